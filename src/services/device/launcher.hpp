#pragma once

#include <map>
#include <string>
#include <utility>

#include "base/ambient.hpp"

namespace dm {

struct LauncherShortcut {
    std::string id, shortLabel, longLabel, iconName;
    int rank = 0;
    /// What the game is opened with; 0 is none.
    int command = 0;
};

/// The entries behind a long press on the game's icon.
class Launcher : public Ambient<Launcher> {
public:
    /// Replaces a shortcut of the same id.
    void Add(const LauncherShortcut& shortcut) { shortcuts_[shortcut.id] = shortcut; }
    void Remove(const std::string& id) { shortcuts_.erase(id); }
    const std::map<std::string, LauncherShortcut>& Shortcuts() const { return shortcuts_; }

    /// The player picks a shortcut, ahead of the game's start or return. False for an unknown one.
    bool Pick(const std::string& id) {
        const auto found = shortcuts_.find(id);
        if (found != shortcuts_.end()) command_ = found->second.command;
        return found != shortcuts_.end();
    }
    /// The command that the game was opened with, once.
    int TakeCommand() { return std::exchange(command_, 0); }

private:
    std::map<std::string, LauncherShortcut> shortcuts_;
    int command_ = 0;
};

}  // namespace dm
