/*
 * Drives one game with seeded random input and checks after each action that no errors are
 * reported and no listed balance is negative. Play loops over waiting for reachable buttons,
 * acting on them, letting the game run for a random pause and then checking. AwaitInput hands its
 * buttons to Act and notes whether a level is on screen, which TapADifference relies on. Choices
 * are drawn from the one seeded generator, so an added, dropped or reordered draw changes
 * everything a given seed does afterwards.
 */
#include "journeys/random_player.hpp"

#include <algorithm>
#include <stdexcept>

namespace dm {

using Json = Player::Json;

RandomPlayer::RandomPlayer(int seed) : random_(seed), storm_(seed % 2 == 1), player_({"--seed", std::to_string(seed)}) {
    // A drawn 0 means no level is seeded, so the game stays as it started.
    if (const int level = random_.Pick(std::array{0, 4, 18, 48, 60, 198}); level > 0)
        player_.Do("seed", {{"level", level}});
}

RandomPlayer::RandomPlayer(int seed, std::vector<std::string> options, bool storm, bool social)
    : random_(seed), storm_(storm), social_(social), player_([&] {
          // The seed has to join the options before the player is constructed, hence a lambda run
          // inside the initializer.
          options.insert(options.end(), {"--seed", std::to_string(seed)});
          return std::move(options);
      }()) {}

// The count is a total over the object's life, not per call: Play(100) followed by Play(150)
// performs 50 more actions. A failed check returns before the increment.
void RandomPlayer::Play(int actions) {
    for (; played_ < actions; ++played_) {
        const int action = played_;
        try {
            Act(AwaitInput());
            const double pause = random_.Pick(std::array{0.0, 0.0, 0.05, 0.2, 0.5, 1.0, 3.0});
            // A game told to quit may go some frames later.
            if (player_.IsRunning()) player_.Run(pause);
            if (!player_.IsRunning()) player_.Restart();
        } catch (const std::exception& error) {
            // Exceptions from the driver or from AwaitInput end up here, so the failure names the
            // action that led to them.
            FAIL() << "In action " << action << ": " << error.what();
        }
        if (storm_) player_.ForgiveErrors();
        ASSERT_EQ(player_.Errors(), std::vector<std::string>()) << "after action " << action << "\n"
                                                                << player_.Describe();
        std::vector<std::string> keys(Balances.begin(), Balances.end());
        keys.insert(keys.end(), watched_.begin(), watched_.end());
        const Json values = player_.Do("get", {{"keys", keys}})["values"];
        for (const char* key : Balances) {
            // A balance without a numeric value is skipped, not treated as zero.
            if (values[key].is_number()) ASSERT_GE(values[key], 0) << key << " after action " << action;
        }
        // The callback gets the balances together with the watched keys, and only once the checks
        // above have passed.
        if (seen_) seen_(values);
    }
}

Json RandomPlayer::Anywhere() {
    return {random_.Range(0, 540), random_.Range(0, 960)};
}

/// The buttons that can be reached, once there are any.
Json RandomPlayer::AwaitInput() {
    constexpr int LongestBlock = 30;
    for (int waited = 0; waited <= LongestBlock; ++waited) {
        Json look = player_.Do("look", {{"only", "reachable"}});
        inLevel_ = look["scene"] == "Gameplay";
        Json& buttons = look["buttons"];
        // Exit is dropped before the emptiness test, so a screen offering nothing else counts as
        // blocked.
        std::erase_if(buttons.get_ref<Json::array_t&>(), [](const Json& button) { return button["label"] == "Exit"; });
        if (!buttons.empty()) return std::move(buttons);
        // The first-move tutorial waits for a difference to be tapped.
        TapADifference();
        player_.Run(1);
    }
    // Reached after 31 looks without a button, each followed by a run of 1.
    throw std::runtime_error("The input is blocked\n" + player_.Describe());
}

bool RandomPlayer::TapADifference() {
    // Only a level has differences, and asking elsewhere is slow.
    if (!inLevel_) return false;
    const Json spots = player_.Do("spots")["spots"];
    // Each spot has an upper and a lower rectangle, and either may be tapped.
    if (!spots.empty()) player_.TapRect(random_.Pick(spots)[random_.Chance(0.5f) ? "upper" : "lower"]);
    return !spots.empty();
}

/// One of the buttons on the way to the community page, the chats, the friends, the inbox, the boards and the team
/// events, or of what they offer, if any can be reached.
bool RandomPlayer::TapASocialButton(const Json& buttons) {
    static constexpr std::array Ways = {"Community", "Leaderboard", "Events", "Menu", "Inbox", "Playmates",
        "TeamChatTab", "MyTeamTab", "JoinTab", "WorldTab", "ChatButton", "AskLives", "Help", "Send", "Claim", "Weekly",
        "Local", "AddMates", "AcceptRequest", "Chat"};
    std::vector<Json> social;
    for (const Json& button : buttons) {
        const std::string path = button.value("path", ""), label = button.value("label", "");
        // The slash makes a path match by its whole last part: "Top/Inbox" matches "Inbox",
        // "Top/OldInbox" does not.
        const auto named = [&](std::string_view way) {
            return label == way || path.ends_with("/" + std::string(way)) || path == way;
        };
        if (std::ranges::any_of(Ways, named)) social.push_back(button);
    }
    if (social.empty()) return false;
    player_.TapRect(random_.Pick(social)["rect"]);
    return true;
}

void RandomPlayer::Act(const Json& buttons) {
    // Outside a level, or with no spots left, this falls through to the choices below.
    if (random_.Chance(0.55f) && TapADifference()) return;
    if (social_ && random_.Chance(0.2f) && TapASocialButton(buttons)) return;
    // The bounds are cumulative, so a band's width is its weight: buttons get 740 of about 1000,
    // Back gets 60. A roll of 960 reaches Interrupt as 5, which sends the game to the background.
    const int roll = random_.Range(0, 1000);
    if (roll < 740) {
        const Json rect = random_.Pick(buttons)["rect"];
        // The second tap reuses the rectangle found earlier, even if the first has changed the
        // screen, and is left out if the game has quit.
        for (int taps = random_.Chance(0.15f) ? 2 : 1; taps > 0 && player_.IsRunning(); --taps) player_.TapRect(rect);
    } else if (roll < 800) {
        player_.Do("tap", {{"at", Anywhere()}});
    } else if (roll < 870) {
        player_.Do("drag", {{"from", Anywhere()}, {"to", Anywhere()}});
    } else if (roll < 930) {
        player_.Back();
    } else if (roll < 945) {
        player_.Do("pinch", {{"at", Anywhere()}, {"from", random_.Range(20, 300)}, {"to", random_.Range(20, 300)}});
        const Json wheel = {{"at", Anywhere()}, {"notches", random_.Range(-5, 5)}};
        if (player_.IsRunning()) player_.Do("wheel", wheel);
    } else if (roll < 955) {
        player_.Do("type", {{"text", random_.Pick(std::array{"cook", "<size=9>/'", "😀"})}});
    } else {
        Interrupt(roll - 955);
    }
    if (!player_.IsRunning()) player_.Restart();
}

void RandomPlayer::Interrupt(int roll) {
    const double away = random_.Pick(std::array{5.0, 600.0, 5 * Player::Hour, Player::Day, 9 * Player::Day});
    if (roll < 8) {
        player_.Do("background");
        player_.Skip(away);
        player_.Do("foreground");
    } else if (roll < 12) {
        // The jump can go backwards as well as forwards.
        player_.Do("skip", {{"seconds", random_.Chance(0.5f) ? away : -away}, {"device_only", true}});
    } else if (roll < 15) {
        player_.Restart(away);
    } else if (roll < 17) {
        // Rolls from 17 up do nothing unless storm_ is set.
        player_.KillAndRestart();
    } else if (storm_ && roll < 27) {
        player_.Do("online", {{"on", random_.Chance(0.65f)}});
    } else if (storm_) {
        const auto service = random_.Pick(std::array{
            "cloud.read", "cloud.write", "sign_in", "purchase", "ad.load", "ad.show", "consent", "config", "web"});
        player_.Fail(service, random_.Range(1, 4));
    }
}

}  // namespace dm
