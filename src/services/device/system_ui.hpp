#pragma once

#include <filesystem>
#include <string>

#include "base/task.hpp"

/// What the device shows above the game when asked.
namespace dm::SystemUi {

/// Hands an http or https address to the browser. With any other text, or under a virtual clock, a sheet says so.
void OpenUrl(const std::string& url);

enum class SettingsPage { DateAndTime, AppDetails };
/// The game loses the focus until the page is closed. `AppDetails` lets the player allow notifications.
void OpenSettings(SettingsPage page);

struct Shared {
    std::string subject, text, url;
    std::filesystem::path file;
};
/// The share sheet, whose one target is the clipboard. The result names the chosen target; it is empty on a cancel.
Task<std::string> Share(Shared content);

struct KeyboardResult {
    bool done = false;
    /// Also when the player cancelled.
    std::string text;
};
/// The on-screen keyboard. The game runs on beneath it.
Task<KeyboardResult> OpenKeyboard(std::string text, int characterLimit);

}  // namespace dm::SystemUi
