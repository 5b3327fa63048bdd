/*
 * Plays a new player's game for weeks of game time without knowing in advance which screens come
 * up. The player reads the buttons and texts of the current screen, presses the most welcome
 * answer, and looks again until the home page stays free. On that loop rest the winning of levels
 * and the tour of the side buttons. The test repeats both day by day and checks that coins and
 * level survive the restart between days. A screen that nothing gets past ends in an exception
 * that describes it.
 */
#include <set>

#include "journeys/play.hpp"

namespace dm {
namespace {

using Json = Player::Json;

/// What a thrifty player presses on whatever comes up, from the most welcome to the least.
const std::vector<std::string> Answers{"Tap to claim", "Claim", "Claim Now", "Collect", "Accept", "Tap to continue",
    "Close", "Continue", "OK", "Got it", "Later"};

/// Somebody who knows no screen in advance: they take what is offered, close the rest, and play on.
class Regular : public Player {
public:
    int Level() { return Get("CurrentLevelActiveNo"); }

    /// Deals with everything until the home page has been free for a while. A level that comes up is won.
    void ReachHome() {
        constexpr double Step = 0.3, Calm = 1.2, Patience = 120;
        // The home page has to stay free for 1.2 seconds in a row, because a popup may still
        // follow the last one. One busy look sets `calm` back to 0.
        for (double spent = 0, calm = 0; calm < Calm; spent += Step) {
            if (spent > Patience) throw std::runtime_error("A dead end\n" + Describe());
            const Json look = Do("look");
            const Json buttons = Reachable(look);
            const bool isFree = !look["loading"] && !Named(buttons, "Standard Mode").is_null();
            calm = isFree ? calm + Step : 0;
            // While a reward is being earned nothing is pressed. Known answers go before
            // improvising, and improvising also waits until loading is over.
            if (!isFree && !IsEarning(look) && !Answer(buttons) && !look["loading"]) Improvise(look, buttons);
            Run(Step);
        }
    }

    // Contains no play of its own: in a level the home page is not free, so ReachHome finds the
    // differences and closes what follows the win.
    void WinNextLevel() {
        const int before = Level();
        Tap("Play");
        // Gives the home page time to go, or ReachHome could take the page that is still showing
        // for a calm one.
        Run(1);
        ReachHome();
        if (Level() != before + 1) throw std::runtime_error("The level did not count\n" + Describe());
    }

    /// Opens each side button of the home page once: all of them, or only those with a badge.
    void LookAround(bool atEverything) {
        std::set<std::string> opened;
        // The first round opens what is in view and then scrolls both columns by -20 notches; the
        // second opens what came into view and scrolls them back by 20.
        for (const int notches : {ToColumnsEnd, -ToColumnsEnd}) {
            while (OpenNext(opened, atEverything)) ReachHome();
            for (const int x : {48, 492}) Do("wheel", {{"at", {x, 300}}, {"notches", notches}});
            Run(1);
        }
    }

    int chestsOpened = 0;
    std::set<std::string> visited;

private:
    static constexpr int ToColumnsEnd = -20;

    // Opens at most one button and looks afresh on the next call, since the screen has changed by
    // then. False means that nothing is left to open in this view.
    bool OpenNext(std::set<std::string>& opened, bool evenWithoutBadge) {
        const Json look = Do("look");
        for (const Json& button : Reachable(look)) {
            const std::string path = button["path"];
            const bool isAtSide = path.find("/LeftColumn/") != path.npos || path.find("/RightColumn/") != path.npos;
            if (!isAtSide || !(evenWithoutBadge || HasBadge(button, look["texts"]))) continue;
            // The name is noted before the tap. A button that keeps its badge would otherwise be
            // opened again without end.
            if (!opened.insert(button["name"]).second) continue;
            // `opened` lasts for one tour, `visited` for the whole test, which prints it at the
            // end.
            visited.insert(button["name"]);
            TapRect(button["rect"]);
            Run(1);
            return true;
        }
        return false;
    }

    static Json Reachable(const Json& look) {
        Json buttons = Json::array();
        // The banner is left out, so that it does not count beside the one free control that
        // Improvise looks for.
        std::ranges::copy_if(look["buttons"], std::back_inserter(buttons),
            [](const Json& button) { return button["reachable"] && button["name"] != "Banner"; });
        return buttons;
    }

    // Matches the label or the name, and gives null if neither fits.
    static Json Named(const Json& buttons, const std::string& name) {
        const auto found = std::ranges::find_if(
            buttons, [&](const Json& button) { return button["label"] == name || button["name"] == name; });
        return found == buttons.end() ? Json() : *found;
    }

    static bool IsEarning(const Json& look) {
        return std::ranges::any_of(
            look["texts"], [](const Json& text) { return text["text"].get<std::string>().starts_with("Reward in"); });
    }

    static bool HasBadge(const Json& button, const Json& texts) {
        const auto [left, top, width, height] = button["rect"].get<std::array<double, 4>>();
        return std::ranges::any_of(texts, [&](const Json& text) {
            const double x = text["rect"][0], y = text["rect"][1];
            // The mark sits around the top edge: for a button at 20, 100 of 60 by 40, the "!" must
            // start between 20 and 80 across and between 80 and 120 down.
            return text["text"] == "!" && x > left && x < left + width && std::abs(y - top) < height / 2;
        });
    }

    // The order of Answers decides, not that of the buttons: with "Close" and "Claim" both in
    // reach, "Claim" is pressed.
    bool Answer(const Json& buttons) {
        for (const std::string& answer : Answers) {
            const Json button = Named(buttons, answer);
            if (button.is_null()) continue;
            chestsOpened += answer == "Tap to claim";
            TapRect(button["rect"]);
            return true;
        }
        return false;
    }

    /// Finds a difference, or presses the one control that a tutorial or a panel leaves free.
    void Improvise(const Json& look, Json buttons) {
        if (look["scene"] == "Gameplay") {
            const Json spots = Do("spots")["spots"];
            if (!spots.empty()) TapRect(spots[0]["upper"]);
            return;
        }
        std::erase_if(buttons.get_ref<Json::array_t&>(), [](const Json& button) { return button["name"] == "Skip"; });
        // With several controls left there is no telling which one is meant, so nothing is pressed
        // and ReachHome looks again until its patience ends.
        if (buttons.size() == 1) TapRect(buttons[0]["rect"]);
    }
};

TEST(LongPlayJourney, ANewPlayerWinsSixtyLevelsInThirtyFiveDays) {
    constexpr int Levels = 60, Days = 35;
    Regular player;
    // The goal grows with the days in whole numbers: 60 * 1 / 35 is 1 on the first day, 3 on the
    // second, and 60 on the last.
    for (int day = 1; day <= Days; ++day) {
        SCOPED_TRACE("Day " + std::to_string(day));
        player.ReachHome();
        while (player.Level() < Levels * day / Days) player.WinNextLevel();
        player.LookAround(day % 4 == 0);

        ASSERT_THAT(player.Errors(), testing::IsEmpty());
        const int coins = player.Coins(), level = player.Level();
        player.Restart(Player::Day);
        ASSERT_EQ(player.Coins(), coins);
        ASSERT_EQ(player.Level(), level);
    }
    EXPECT_GE(player.Level(), Levels);
    EXPECT_GT(player.chestsOpened, 2 * Days) << "Every day has its bonus and its free coins";
    std::cout << "Ended with " << player.Coins() << " coins, after " << player.chestsOpened << " chests and visits to "
              << testing::PrintToString(player.visited) << "\n";
}

}  // namespace
}  // namespace dm
