#pragma once

#include <map>
#include <set>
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

/// The numbers of the chat's numbered lines on the screen.
inline std::set<int> NumbersShown(Player& player) {
    std::set<int> numbers;
    for (const auto& [line, height] : LinesShown(player)) numbers.insert(std::stoi(line.substr(5)));
    return numbers;
}

/// The chat's numbered line `number`: long enough to take a few rows, so that a dozen make the chat several screens
/// high.
inline std::string Line(int number) {
    return "Line " + std::to_string(number) +
           ": the soup of the day is a thick one, with warm bread and butter for all";
}

}  // namespace dm
