/*
 * Takes a game through whole stretches of play for the journey tests, using nothing but the Player
 * passed in. The helpers keep no state of their own and build on one another: winning a level
 * starts it, taps the spots that the driver lists until none is left, and waits for the home scene
 * again. On the home page, popups are dealt with before a button is tapped, since they can cover
 * it. A wait in vain throws from the Player and ends the helper midway.
 */
#include "journeys/play.hpp"

namespace dm {
namespace {

using Json = Player::Json;

Json Spots(Player& player) {
    return player.Do("spots")["spots"];
}

// Edges count as inside, so `Miss` steps past a point on a difference's border.
bool Holds(const Json& rect, double x, double y) {
    const auto [left, top, width, height] = rect.get<std::array<double, 4>>();
    return x >= left && x <= left + width && y >= top && y <= top + height;
}

}  // namespace

void StartLevel(Player& player, const std::string& mode) {
    player.Tap(mode);
    player.Tap("Play");
    player.WaitForScene("Gameplay");
    player.Run(2.5);
    if (player.Sees("Extra Time")) {
        player.Tap("Close");
        player.Run(0.5);
    }
}

void FindAll(Player& player, const std::string& board) {
    for (Json spots = Spots(player); !spots.empty();) {
        player.TapRect(spots[0][board]);
        // The fresh list drives the loop: a found difference drops out of it. An unchanged list
        // means that the tap did nothing, and without the throw the same spot would be tapped for
        // ever.
        const Json before = std::exchange(spots, Spots(player));
        if (spots == before) throw std::runtime_error("A tap did not find " + before[0].dump());
    }
}

void Miss(Player& player, int times) {
    const Json spots = Spots(player);
    // The first free point in line with a difference is sure to lie on the upper board.
    const Json& first = spots.at(0)["upper"];
    // With a single difference at [56, 300, 40, 20], y is 310 and x goes from 60 by fours to 96,
    // which still touches the right edge, and stops at 100. At least one difference must be left,
    // or `at(0)` throws.
    const double y = first[1].get<double>() + first[3].get<double>() / 2;
    double x = 60;
    while (std::ranges::any_of(spots, [&](const Json& spot) { return Holds(spot["upper"], x, y); })) x += 4;
    for (; times > 0; --times) {
        player.Do("tap", {{"at", {x, y}}});
        player.Run(0.4);
    }
}

void WinLevel(Player& player, const std::string& mode) {
    StartLevel(player, mode);
    FindAll(player);
    player.Tap("Continue");
    player.WaitForScene("LevelScene");
}

void LoseLevel(Player& player) {
    StartLevel(player);
    Miss(player, 3);
    player.WaitFor("Out of Lives");
    player.Tap("Close");
    player.Tap("Give Up");
    player.WaitForScene("LevelScene");
}

void Settle(Player& player) {
    // Three checks in a row must find nothing, as one popup may follow another: a popup at the
    // second check makes the count 1, 0, 1, 2, 3. After 30 checks it returns without a throw, even
    // if popups still come.
    for (int quiet = 0, check = 0; quiet < 3 && check < 30; ++check) {
        player.Run(2);
        // A chest that has only just come takes its tap once its lid is open; the tap waits for that.
        const bool chest = player.Sees("Tap to claim"), popup = chest || player.CanTap("Close");
        quiet = popup ? 0 : quiet + 1;
        if (chest)
            player.Tap("Tap to claim");
        else if (popup)
            player.Tap("Close");
    }
}

void ClearTheWayTo(Player& player, const std::string& button, bool claim) {
    std::vector<std::string> ways = {"Tap to claim", "Header/Close", "Close"};
    // Prizes go after the chest but ahead of both ways to close, as the first way that can be
    // tapped is taken.
    if (claim) ways.insert(ways.begin() + 1, "Claim");
    player.WaitUntil(
        button,
        [&] {
            // Asked before anything is closed, so a popup that leaves the button reachable stays
            // up.
            if (player.CanTap(button)) return true;
            for (const std::string& close : ways) {
                if (player.CanTap(close)) {
                    player.Tap(close);
                    break;
                }
            }
            player.Run(0.5);
            return false;
        },
        60);
}

void FreeHomePage(Player& player, const std::string& button) {
    Settle(player);
    ClearTheWayTo(player, button, true);
}

void ShowEventCard(Player& player, const std::string& card) {
    player.Tap("Events");
    player.WaitUntil("the card " + card, [&] {
        if (player.CanTap(card)) return true;
        // One notch a round; the frames that the wait runs in between let the page scroll before
        // the card is looked for again.
        player.Do("wheel", {{"at", {270, 600}}, {"notches", -1}});
        return false;
    });
}

void TapEventCard(Player& player, const std::string& card) {
    ShowEventCard(player, card);
    player.Tap(card);
}

void TapEvent(Player& player, const std::string& event, bool takeOffers) {
    if (takeOffers) FreeHomePage(player, "Community");
    player.WaitUntil("the home button of " + event, [&] { return player.RevealSideButton(event); });
    player.Tap(event);
}

void OpenSquadLeague(Player& player) {
    Settle(player);
    TapEventCard(player, "Squad League Card");
    player.Run(2);
}

void JoinSquadLeague(Player& player) {
    OpenSquadLeague(player);
    player.WaitFor("Win levels with your team and climb the league!");
    player.Tap("League Play");
    player.WaitFor("Your team's place");
    player.Tap("Close");
    player.Tap("Home");
}

void StartTheTreasure(Player& player, const std::string& score) {
    TapEvent(player, "Varev Avizerir");
    player.Tap("Play");
    player.WaitFor(score);
    player.Tap("Close");
}

void WinTreasureStars(Player& player, int own) {
    // Stores one star less than asked for, as the level won next adds the last: for 5, it stores
    // 4.
    player.Set("TeamTreasureScore", own - 1);
    WinLevel(player);
}

bool TreasureBoxTaken(Player& player, int box) {
    const Json stored = player.Get("TeamTreasureDataKey");
    // The store keeps the record as JSON text inside a string. Without one there are no claims,
    // and a box past the end of the list counts as not taken.
    const Json claims =
        stored.is_string() ? Json::parse(stored.get<std::string>()).value("claims", Json::array()) : Json::array();
    return box < std::ssize(claims) && claims[box] == true;
}

std::string LabelOf(Player& player, const std::string& name) {
    const Json look = player.Do("look");
    for (const Json& button : look["buttons"]) {
        if (button["reachable"] && button["path"].get<std::string>().ends_with("/" + name)) return button["label"];
    }
    return "";
}

int Held(Player& player, const std::string& key) {
    const Json held = player.Get(key);
    return held.is_null() ? 0 : held.get<int>();
}

void OpenDuel(Player& player, bool takeOffers) {
    if (takeOffers)
        FreeHomePage(player, "Events");
    else
        ClearTheWayTo(player, "Events");
    TapEventCard(player, "Vuru Davura Card");
    player.Run(1);
}

void PlantWonDuel(Player& player) {
    // A run of zero seconds just reads the device's clock, which need not agree with the real one.
    const Player::Json now = player.Do("run", {{"seconds", 0}})["now"];
    // Turns Unix seconds into ticks of 100 nanoseconds counted from the year 1.
    const int64_t ticks = (now.get<int64_t>() + 62135596800LL) * 10'000'000LL;
    // The duel began 40 minutes ago and lasts 30, so it ended 10 minutes ago. The LL suffixes
    // matter: 40 minutes are 24,000,000,000 ticks, too many for 32 bits.
    const int64_t start = ticks - 40LL * 60 * 10'000'000LL, end = start + 30LL * 60 * 10'000'000LL;
    const Player::Json duel{{"StartDate", start}, {"End30MinTime", end}, {"TotalMinutes", 30}, {"IsClaimed", false},
        {"CurrentUser", {{"UserID", "GuestID"}, {"DisplayName", "Anna"}}},
        {"OpponentUser", {{"UserID", "512093847"}, {"DisplayName", "Mirela"}, {"LevelTime", 310}}}};
    player.Set(DuelKey, duel.dump());
    player.Set("_30MinTimer", std::to_string(end));
    player.Set("ZivevozorEdoruScore", 9);
}

}  // namespace dm
