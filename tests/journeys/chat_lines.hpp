#pragma once

#include <map>
#include <string>

#include "journeys/player.hpp"

namespace dm {

/// The texts on screen that start with `prefix`, as a chat's numbered lines, each with its height on the screen.
inline std::map<std::string, double> LinesShown(Player& player, const std::string& prefix = "Line ") {
    std::map<std::string, double> lines;
    const Player::Json look = player.Do("look");
    for (const auto& text : look["texts"]) {
        if (text["text"].get<std::string>().starts_with(prefix)) lines[text["text"]] = text["rect"][1];
    }
    return lines;
}

}  // namespace dm
