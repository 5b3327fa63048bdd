#pragma once

#include <optional>
#include <string>

#include "base/task.hpp"

namespace dm::sheets {

/// A line for the player to type; it has the focus when the sheet opens.
struct Entry {
    std::string text, placeholder;
    int characterLimit = 0;
    /// Whether a blank line can be accepted.
    bool optional = false;
};

struct Question {
    /// The name of a picture; empty for none.
    std::string picture;
    std::string title, message;
    std::string accept;
    /// Empty for a sheet with one button.
    std::string decline;
    std::optional<Entry> entry;
    /// A second line below the entry, whose letters are hidden; Tab in the entry moves to it.
    std::optional<Entry> password;
    /// As another app in front of it would.
    bool suspendsGame = true;
    /// Hears whether it was accepted before the game has the focus back.
    std::function<void(bool)> beforeResume;
};

struct Answer {
    bool accepted = false;
    /// What the entry and the password held, whether accepted or not.
    std::string text, password;
};

/// Shows a sheet from the next frame until it is answered. The back key declines, and Enter accepts an entry.
Task<Answer> Ask(Question question);

}  // namespace dm::sheets
