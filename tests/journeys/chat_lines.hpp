#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "journeys/player.hpp"

namespace dm {

/// Where a text lies on the screen: one of its rect's parts.
enum class Extent { Top = 1, Width = 2 };

/// The texts on screen that start with `prefix`, as a chat's numbered lines, each with its height on the screen or
/// another `extent`.
inline std::map<std::string, double> LinesShown(
    Player& player, const std::string& prefix = "Line ", Extent extent = Extent::Top) {
    std::map<std::string, double> lines;
    const Player::Json look = player.Do("look");
    for (const auto& text : look["texts"]) {
        if (text["text"].get<std::string>().starts_with(prefix))
            lines[text["text"]] = text["rect"][static_cast<int>(extent)];
    }
    return lines;
}

/// The chat's numbered lines on the screen, each with its width there.
inline std::map<std::string, double> LineWidths(Player& player) {
    return LinesShown(player, "Line ", Extent::Width);
}

/// The numbers of the chat's numbered lines on the screen.
inline std::set<int> NumbersShown(Player& player) {
    std::set<int> numbers;
    for (const auto& [line, height] : LinesShown(player)) numbers.insert(std::stoi(line.substr(5)));
    return numbers;
}

/// Waits until the chat's numbered line `number` is on the screen. Another game's line comes as the server passes it
/// on, which a loaded machine may take longer to do than the reader's game takes to run a few seconds of frames.
inline void WaitForLineShown(Player& player, int number) {
    player.WaitUntil(
        "line " + std::to_string(number) + " on the screen", [&] { return NumbersShown(player).contains(number); });
}

/// The chat's numbered line `number`: long enough to take a few rows, so that a dozen make the chat several screens
/// high.
inline std::string Line(int number) {
    return "Line " + std::to_string(number) +
           ": the soup of the day is a thick one, with warm bread and butter for all";
}

/// Opens the device's keyboard from the chat's bar, types `text` and sends it.
inline void TypeInChat(Player& player, const std::string& text) {
    player.Tap("ChatButton");
    player.WaitFor("Type here");
    player.Do("type", {{"text", text}});
    player.Tap("Done");
}

/// Sends `line` into the chat and waits for it there.
inline void Say(Player& player, const std::string& line) {
    TypeInChat(player, line);
    player.WaitFor(line);
}

/// Waits until the chat's numbered lines are on the screen and hold still: its list is filled, laid out and at rest.
inline void WaitForChatAtRest(Player& player) {
    std::map<std::string, double> before;
    player.WaitUntil("the chat's lines to hold still", [&] {
        const std::map<std::string, double> now = LinesShown(player);
        return !now.empty() && std::exchange(before, now) == now;
    });
}

/// Turns the wheel over the chat's list at rest by `notches`, up the chat for more than nought, and waits until it has
/// come to rest again.
inline void WheelChat(Player& player, int notches) {
    WaitForChatAtRest(player);
    player.Do("wheel", {{"at", {270, 500}}, {"notches", notches}});
    player.Run(1);
    WaitForChatAtRest(player);
}

/// Turns the wheel as `WheelChat` does, and expects each line that `widths` holds to be drawn as wide as there while
/// the chat moves: no row that the scroll shows grows in.
inline void WheelChatAtFullWidth(Player& player, int notches, const std::map<std::string, double>& widths) {
    WaitForChatAtRest(player);
    player.Do("wheel", {{"at", {270, 500}}, {"notches", notches}});
    for (int frame = 0; frame < 30; ++frame) {
        player.Run(1.0 / 30);
        for (const auto& [line, width] : LineWidths(player)) {
            if (widths.contains(line)) EXPECT_NEAR(width, widths.at(line), 1) << "as the chat scrolls: " << line;
        }
    }
    WaitForChatAtRest(player);
}

/// Takes the reader far up the chat, where a whole line lies between what she reads and the lines `atEnd` that its
/// last screen shows. Call it in `ASSERT_NO_FATAL_FAILURE`, as a test can go on from nowhere else.
inline void ScrollFarUp(Player& player, const std::set<int>& atEnd) {
    ASSERT_FALSE(atEnd.empty()) << player.Describe();
    WheelChat(player, 60);
    const std::set<int> far = NumbersShown(player);
    ASSERT_FALSE(far.empty()) << player.Describe();
    ASSERT_LT(*far.rbegin() + 1, *atEnd.begin()) << "more than a screen up: " << player.Describe();
}

/// Takes the reader down to the chat's newest line and then a notch up from it: less than a screen up. Call it in
/// `ASSERT_NO_FATAL_FAILURE`.
inline void ScrollANotchUp(Player& player) {
    WheelChat(player, -60);
    const std::map<std::string, double> end = LinesShown(player);
    WheelChat(player, 1);
    ASSERT_NE(LinesShown(player), end) << "a notch up: " << player.Describe();
}

}  // namespace dm
