/*
 * Shows the device's own screens as sheets over the game. Share and OpenKeyboard wait for the
 * player's answer and return it, while OpenUrl and OpenSettings start a sheet and return without
 * its result.
 */
#include "services/device/system_ui.hpp"

#include "base/clock.hpp"
#include "base/strings.hpp"
#include "engine/window.hpp"
#include "services/device/notifications.hpp"
#include "services/sheets/sheet.hpp"
#include "services/web/web.hpp"

namespace dm::SystemUi {

void OpenUrl(const std::string& url) {
    const bool valid = IsWebAddress(url);
    // The clock is checked before the browser is called, so a replayed run opens no page. If the
    // browser cannot be opened, the sheet below shows the address instead.
    if (valid && !Clock::Get().IsVirtual() && OpenInBrowser(url)) return;
    sheets::Ask({.picture = "noto/globe-with-meridians",
        .title = "Browser",
        .message = valid ? url : "This copy of the game has no address for that page.",
        .accept = "Close"});
}

void OpenSettings(SettingsPage page) {
    if (page == SettingsPage::AppDetails) {
        // The answer is not needed here, as the request itself stores it.
        Notifications::Get().RequestPermission();
        return;
    }
    sheets::Ask({.picture = "noto/alarm-clock",
        .title = "Date and time",
        .message =
            "This device's date is " + Clock::Get().LocalNow().ToString() + ". Change it in your system's settings.",
        .accept = "Close"});
}

Task<std::string> Share(Shared content) {
    std::vector<std::string> lines = {content.text, content.url, content.file.string()};
    // Empty parts go before the join, so that they leave no blank lines: a text and a URL without
    // a file make two lines.
    std::erase(lines, "");
    const std::string message = Join(lines, "\n");
    const sheets::Answer answer = co_await sheets::Ask({.picture = "noto/outbox-tray",
        .title = content.subject.empty() ? "Share" : content.subject,
        .message = message,
        .accept = "Copy",
        .decline = "Cancel"});
    // On a cancel the clipboard keeps what it had.
    if (!answer.accepted) co_return "";
    Clipboard::Set(message);
    co_return "Clipboard";
}

Task<KeyboardResult> OpenKeyboard(std::string text, int characterLimit) {
    const sheets::Answer answer = co_await sheets::Ask({.title = "Keyboard",
        .accept = "Done",
        .decline = "Cancel",
        .entry =
            sheets::Entry{.text = text, .placeholder = "Type here", .characterLimit = characterLimit, .optional = true},
        .suspendsGame = false});
    // The text comes back on a cancel too, so a caller must look at `done` before using it.
    co_return KeyboardResult{answer.accepted, answer.text};
}

}  // namespace dm::SystemUi
