// Five players of one team on the cloud server, day after day: levels, the team's and the world's chat, lives, a
// friendship, the boards and the four team events to their prizes, each game started afresh every morning. Every
// balance is checked against what the game paid and took, and nothing may be logged as an error.
// DUNMARROW_FORTNIGHT_DAYS sets how many days are played, 14 at most; by default two.

#include <cstdlib>
#include <map>
#include <memory>

#include "journeys/play.hpp"
#include "journeys/playmates.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"
#include "journeys/team_events.hpp"
#include "support/cloud_server.hpp"

namespace dm {
namespace {

using Json = Player::Json;

/// The first day of a round of the team's quest and of its treasure.
const DateTime Monday = DateTime::From(2026, 3, 2, 10);
constexpr int FirstLevel = 49;
constexpr int HelperReward = 5, HelpedReward = 10, TeamPrice = 100, QuestReward = 50, WelcomeBack = 40;
/// Each member's share of the treasure's first box and of the league's first place, a thirtieth of the prize.
constexpr int BoxShare = 300 / 30, LeagueShare = 150 / 30;
/// The levels of their own that share the treasure's boxes, and those of a duel that beat any opponent in its time.
constexpr int StarsToShare = 10, DuelWins = 13;
/// The stars that the members whose games are not played here gather in each round of the treasure: with the five's,
/// the first box's 500 are reached on its second day.
constexpr int OthersStars = 3 * 160;
/// The day of the first week on which the duel is played to a win, a Thursday; it is claimed on the duel's next day.
constexpr int DuelDay = 4, DuelClaimDay = 6;

/// Two a day, three while the treasure runs, so that each shares its boxes; and one more for one of the five, in
/// turn, so that the boards have a leader.
int WinsOn(int day, int at) {
    const int weekday = (day - 1) % 7;
    return 2 + (weekday <= 3 ? 1 : 0) + ((day + at) % 5 == 0 ? 1 : 0);
}

int DaysToPlay() {
    const char* asked = std::getenv("DUNMARROW_FORTNIGHT_DAYS");
    return asked ? std::clamp(std::atoi(asked), 1, 14) : 2;
}

/// A kind of balance: the key that holds it, and the name of its kind in the game's count of what came and went.
struct Kind {
    const char* balance;
    const char* name;
};
constexpr Kind Kinds[] = {{"CoinsStorage", "Coin"}, {"HintBoosterStorage", "Hint"},
    {"TimeFreezeBoosterStorage", "TimeFreeze"}, {"MagicWandStorage", "MagicWand"}};

/// Of each kind: what is held, and what the game has counted as paid in and taken out.
struct Purse {
    std::map<std::string, int> held, earned, spent;
};

/// Whether a text on screen is exactly `text`.
bool ShowsExactly(Player& player, const std::string& text) {
    const Json look = player.Do("look");
    return std::ranges::any_of(look["texts"], [&](const Json& shown) { return shown["text"] == text; });
}

/// One of the team: a player whose every coin and booster is accounted for.
class Diner : public Player {
public:
    Diner(std::string name, const CloudServer& server, int seed)
        : Player(Options(server, seed)), name(std::move(name)) {}

    const std::string name;
    std::string id;

    Purse Count() {
        Json keys = Json::array();
        for (const Kind& kind : Kinds)
            keys.insert(
                keys.end(), {kind.balance, std::string("Earn_") + kind.name, std::string("Spend_") + kind.name});
        const Json values = Do("get", {{"keys", keys}})["values"];
        const auto number = [&](const std::string& key) {
            const Json& value = values.at(key);
            return value.is_number() ? value.get<int>() : 0;
        };
        Purse purse;
        for (const Kind& kind : Kinds) {
            purse.held[kind.name] = number(kind.balance);
            purse.earned[kind.name] = number(std::string("Earn_") + kind.name);
            purse.spent[kind.name] = number(std::string("Spend_") + kind.name);
        }
        return purse;
    }

    /// From here on, every change of a balance must be one that the game counted, or a level's coins that its win
    /// screen showed.
    void OpenTheBooks() {
        books_ = Count();
        levelCoins_ = 0;
    }

    /// What was held, and what came in and went out since the books were opened, agree.
    void Audit(const std::string& when) {
        Purse now = Count();
        for (const Kind& kind : Kinds) {
            const std::string name = kind.name;
            const int expected = books_.held[name] + (now.earned[name] - books_.earned[name]) -
                                 (now.spent[name] - books_.spent[name]) + (name == "Coin" ? levelCoins_ : 0);
            EXPECT_EQ(now.held[name], expected) << this->name << "'s " << name << ", " << when;
            EXPECT_GE(now.held[name], 0) << this->name << "'s " << name << ", " << when;
        }
    }

    /// From the home page, a level won to the home page; its coins must be the number that its win screen showed.
    void Win() {
        FreeHomePage(*this, "Standard Mode");
        const Purse before = Count();
        // An event may have its say once more as the level is asked for; it is closed, and the level asked again.
        for (int tries = 1;; ++tries) {
            try {
                StartLevel(*this);
                break;
            } catch (const std::runtime_error&) {
                if (tries == 3) throw;
                ClearTheWayTo(*this, "Standard Mode", true);
            }
        }
        // A running duel introduces itself over the level; a tap hurries it.
        WaitUntil("the duel's intro to go", [&] {
            if (!Sees("Win levels to score more")) return true;
            if (CanTap("Backdrop")) Tap("Backdrop");
            return false;
        });
        FindAll(*this);
        WaitFor("Completed!");
        Run(2.5);
        const Json shown = Do("look")["texts"];
        Tap("Continue");
        WaitForScene("LevelScene");
        const Purse after = Count();
        const int unexplained = after.held.at("Coin") - before.held.at("Coin") -
                                (after.earned.at("Coin") - before.earned.at("Coin")) +
                                (after.spent.at("Coin") - before.spent.at("Coin"));
        const bool wasShown = std::ranges::any_of(shown, [&](const Json& text) {
            return text["text"] == std::to_string(unexplained) || text["text"] == "+" + std::to_string(unexplained);
        });
        EXPECT_TRUE(unexplained > 0 && wasShown)
            << name << "'s level paid " << unexplained << " coins, shown " << shown.dump();
        levelCoins_ += unexplained;
        ++wins;
        ++today;
    }

    /// Levels won in all, and since the morning.
    int wins = 0, today = 0;

private:
    static std::vector<std::string> Options(const CloudServer& server, int seed) {
        std::vector<std::string> options = server.GameOptions();
        options.insert(options.end(), {"--seed", std::to_string(seed)});
        return options;
    }

    Purse books_;
    int levelCoins_ = 0;
};

/// From the home page to the team's chat.
void OpenTeamChat(Player& player) {
    FreeHomePage(player, "Community");
    player.Tap("Community");
    player.WaitUntil("the team's chat", [&] { return player.CanTap("AskLives"); });
}

void Type(Player& player, const std::string& text) {
    player.Tap("ChatButton");
    player.WaitFor("Type here");
    player.Do("type", {{"text", text}});
    player.Tap("Done");
}

/// From the home page to the world's chat.
void OpenWorldChat(Player& player) {
    FreeHomePage(player, "Community");
    player.Tap("Community");
    player.Tap("WorldTab");
    if (player.CanTap("GotIt")) player.Tap("GotIt");
}

void GoHome(Player& player) {
    player.Tap("Home");
    player.WaitForScene("LevelScene");
}

/// The team's score that the treasure's popup shows.
int TreasureShown(Player& player) {
    const Json look = player.Do("look");
    for (const Json& text : look["texts"]) {
        const std::string shown = text["text"];
        if (shown.ends_with("/3000")) return std::stoi(shown);
    }
    return -1;
}

/// From the home page, the team's treasure, which counts the player's wins from now on in this round; back home. A
/// player who took part in the last round sees it first, finished with the stars that it counted, and closing it
/// settles it; the first box was taken in it, and the second out of reach, so it pays nothing more.
void JoinTheTreasure(Player& player, bool lastRound) {
    TapEvent(player, "Varev Avizerir", true);
    player.WaitUntil("the treasure", [&] { return player.CanTap("Play") || player.Sees("/3000"); });
    EXPECT_EQ(player.Sees("/3000"), lastRound) << player.Describe();
    if (player.Sees("/3000")) {
        player.WaitFor("Finished");
        EXPECT_GE(TreasureShown(player), 500) << "the last round reached its first box";
        player.Tap("Close");
        Settle(player);
        EXPECT_TRUE(player.Get("TeamTreasureDataKey").is_null()) << "the last round is settled";
        TapEvent(player, "Varev Avizerir", true);
    }
    player.Tap("Play");
    player.WaitFor("/3000");
    player.Tap("Close");
    Settle(player);
}

/// The team's score in the treasure, as its popup shows it: the player's own stars, those of the other four as
/// their records last told them in this round, which began on `monday`, and the `others`' of the members who are not
/// played here. A game sends its record as it plays only once it has loaded it, which after a start waits for a screen
/// of the team's.
void ExpectTreasure(Diner& viewer, const std::vector<std::unique_ptr<Diner>>& team, DateTime monday, int others) {
    int score = viewer.Get("TeamTreasureScore").get<int>() + others;
    const DateTime roundStart = DateTime::From(monday.Year(), monday.Month(), monday.Day());
    for (const auto& diner : team) {
        if (diner.get() == &viewer) continue;
        const Json record = viewer.Do("record", {{"user", diner->id}})["fields"];
        if (std::stoll(record.value("LastTeamTrmScoreUpdateDate", "0")) >= roundStart.ticks)
            score += std::stoi(record.value("TeamTrmScore", "0"));
    }
    TapEvent(viewer, "Varev Avizerir", true);
    viewer.WaitFor(std::to_string(score) + "/3000");
    viewer.Tap("Close");
    Settle(viewer);
}

/// Whether the player's record of the treasure has her share of the first box paid.
bool HasTheFirstBox(Player& player) {
    const Json stored = player.Get("TeamTreasureDataKey");
    if (!stored.is_string()) return false;
    const Json claims = Json::parse(stored.get<std::string>()).value("claims", Json::array());
    return !claims.empty() && claims[0] == true;
}

/// Once the team has the first box's stars, and the player ten of her own: the box, from the treasure's popup, and
/// her share of it. Closing the popup pays it too, so it may have been paid already, as the player closed the popup
/// that a won level brought up.
void OpenTheFirstBox(Diner& player) {
    TapEvent(player, "Varev Avizerir", true);
    player.WaitFor("/3000");
    if (!HasTheFirstBox(player)) {
        const int coins = player.Coins();
        player.Tap("Box 1");
        player.WaitFor("Take Your Reward!");
        player.WaitUntil(player.name + "'s share of the box", [&] { return player.Coins() == coins + BoxShare; });
        Settle(player);
    }
    EXPECT_TRUE(HasTheFirstBox(player)) << player.name;
    if (player.CanTap("Close")) player.Tap("Close");
    Settle(player);
}

void OpenLeague(Player& player) {
    FreeHomePage(player, "Events");
    TapEventCard(player, "Squad League Card");
    player.Run(2);
}

void JoinTheLeague(Player& player) {
    OpenLeague(player);
    player.WaitFor("Win levels with your team and climb the league!");
    player.Tap("League Play");
    player.WaitFor("Your team's place");
    player.Tap("Close");
    GoHome(player);
}

/// The share of a league that has ended, which the team, alone in it, ended first, each member with points enough;
/// back home.
void CloseTheLeague(Diner& player) {
    OpenLeague(player);
    player.WaitUntil("the league's end", [&] { return player.CanTap("Claim") || player.Sees("This league is over."); });
    ASSERT_TRUE(player.CanTap("Claim")) << player.name << "'s league owes her nothing: " << player.Describe();
    const int coins = player.Coins();
    player.Tap("Claim");
    player.WaitFor("Take Your Reward!");
    player.WaitUntil(player.name + "'s share of the league", [&] { return player.Coins() == coins + LeagueShare; });
    player.Tap("Tap to claim");
    player.Run(2);
    Settle(player);
    if (player.Scene() == "LevelScene" && player.CanTap("Home")) GoHome(player);
}

/// From the home page, the duel's own popup, past the result of one that has ended, whose button claims a win and
/// leaves a loss. Whether a duel was won, whose prize must have come with its chest.
bool PastTheLastDuel(Diner& player) {
    OpenDuel(player, true);
    bool won = false;
    player.WaitUntil("the duel", [&] {
        if (player.Sees("You Won the Duel!") || player.Sees("You Loss the Duel!")) {
            won = player.Sees("You Won the Duel!");
            const Purse before = player.Count();
            player.Tap("Claim");
            if (won) {
                player.WaitFor("Take Your Reward!");
                const Purse after = player.Count();
                EXPECT_EQ(after.held.at("Coin"), before.held.at("Coin") + 1000) << player.name << "'s duel";
                EXPECT_EQ(after.held.at("Hint"), before.held.at("Hint") + 1) << player.name << "'s duel";
                EXPECT_EQ(after.held.at("TimeFreeze"), before.held.at("TimeFreeze") + 1) << player.name << "'s duel";
                player.Tap("Tap to claim");
            }
            player.Run(2);
            return false;
        }
        if (player.CanTap("Start")) return true;
        // The result may hand over to the home page rather than to the duel.
        if (player.CanTap("Events")) OpenDuel(player, true);
        player.Run(0.5);
        return false;
    });
    return won;
}

/// The day's duel, if it is free, whose levels are those that the player wins next. Back home; whether a duel runs.
bool StartFreeDuel(Diner& player) {
    PastTheLastDuel(player);
    if (!player.Sees("Free!")) {
        player.Tap("Close");
        player.Run(1);
        GoHome(player);
        return false;
    }
    player.Tap("Start");
    player.WaitFor("Finding Opponent...");
    player.Run(6);
    player.WaitFor("Use More Level Than your Opponent");
    player.Tap("Close");
    player.Run(1);
    GoHome(player);
    return true;
}

class FortnightJourney : public testing::Test {
protected:
    FortnightJourney() : server(Monday) {
        const char* names[] = {"anna", "bert", "cara", "dina", "emil"};
        for (int at = 0; at < 5; ++at) team.push_back(std::make_unique<Diner>(names[at], server, at + 1));
    }

    Diner& At(int day, int offset) { return *team[(day + offset) % team.size()]; }

    /// Each starts as a returning player, signs in, and joins Anna's team "Owls", which she founds and pays for.
    void MeetAsATeam() {
        for (const auto& diner : team) {
            diner->StartAtHome(FirstLevel);
            SignIn(*diner, diner->name + "\tsecret");
            diner->id = diner->Get("UserUniqueIDForDataSave");
            diner->OpenTheBooks();
        }
        Diner& anna = *team[0];
        const int coins = anna.Coins();
        FreeHomePage(anna, "Community");
        anna.Tap("Community");
        PayForTeam(anna, "Owls", "We bake at night");
        anna.WaitFor("Congratulations, You have created a New team");
        EXPECT_EQ(anna.Coins(), coins - TeamPrice);
        teamId = anna.Get("CurrentUser_TeamID");
        GoHome(anna);
        for (size_t at = 1; at < team.size(); ++at) {
            Diner& diner = *team[at];
            FreeHomePage(diner, "Community");
            diner.Tap("Community");
            diner.WaitFor("Create Team");
            diner.Tap("JoinTab");
            diner.TypeInto("FindTeamField", "Owls");
            diner.Tap("SearchTeams");
            diner.WaitFor(std::to_string(at) + "/30");
            diner.Tap("JoinTeamRow");
            diner.WaitFor("We bake at night");
            diner.Tap("JoinThisTeam");
            diner.WaitFor(diner.name + " has joined the Team");
            EXPECT_EQ(diner.Get("CurrentUser_TeamID"), teamId);
            GoHome(diner);
        }
        anna.WaitUntil("the whole team in its record",
            [&] { return anna.Do("team", {{"team", teamId}})["fields"].value("Member", "") == "5"; });
    }

    /// Anna asks Bert by his id, and he takes her as his playmate.
    void Befriend(Diner& anna, Diner& bert) {
        OpenPlaymates(bert);
        bert.Tap("Close");
        OpenPlaymates(anna);
        anna.Tap("AddMates");
        anna.WaitFor("Find Playmates");
        anna.WaitUntil("the record", [&] { return !anna.Do("record", {{"user", bert.id}})["fields"].empty(); });
        anna.TypeInto("PlaymateSearchField", bert.id);
        anna.Tap("Search");
        anna.WaitFor(bert.name);
        anna.Tap("AddPlaymate");
        anna.WaitFor("Request sent");
        bert.WaitFor("Friend Request");
        bert.Tap("AcceptRequest");
        bert.WaitFor("Friend Request Accepted!");
        anna.Back();
        anna.WaitFor(bert.name);
        anna.Tap("Close");
        Settle(anna);
        Settle(bert);
    }

    static void OpenPlaymates(Player& player) {
        FreeHomePage(player, "Profile");
        player.Tap("Profile");
        player.Tap("Playmates");
        player.WaitFor("Add Playmates");
    }

    /// One writes in the team's chat, and another reads it.
    void TalkInTheTeam(Diner& writer, Diner& reader, const std::string& text) {
        OpenTeamChat(writer);
        Type(writer, text);
        writer.WaitFor(text);
        OpenTeamChat(reader);
        reader.WaitFor(text);
        GoHome(writer);
        GoHome(reader);
    }

    /// Where the team's chat keeps the lines of one of the five.
    std::string ChatOf(const Diner& diner) const {
        return "FBLeaderBoard/LeaderBoard/LBChat/" + teamId + "/Messages/" + diner.id;
    }

    /// Each of `askers` asks the team for lives, and `helper` answers every ask that the chat offers, older ones
    /// too: five coins for the helper each time, and ten for each who asked today.
    void AskAndHelp(const std::vector<Diner*>& askers, Diner& helper) {
        std::map<Diner*, int> coins;
        for (Diner* asker : askers) {
            OpenTeamChat(*asker);
            coins[asker] = asker->Coins();
            asker->Tap("AskLives");
            asker->WaitFor("03:59:");
        }
        OpenTeamChat(helper);
        const auto asks = [&] {
            const Json buttons = helper.Do("look")["buttons"];
            return std::ranges::count_if(
                buttons, [](const Json& button) { return button["reachable"] && button["label"] == "Help"; });
        };
        helper.WaitUntil("the asks", [&] { return asks() >= std::ssize(askers); });
        for (int helps = asks(); helps > 0; --helps) {
            const int before = helper.Coins();
            helper.Tap("Help");
            try {
                helper.WaitUntil("the help to count", [&] { return helper.Coins() != before; });
            } catch (const std::runtime_error& waited) {
                // What the cloud holds of the asks tells a lost ask from a help counted twice.
                std::string stored;
                for (const auto& diner : team)
                    stored += "\n" + diner->name + "'s: " + helper.Do("document", {{"path", ChatOf(*diner)}}).dump();
                throw std::runtime_error(waited.what() + stored);
            }
            // It goes out in the frames after the tap.
            helper.Run(2);
            EXPECT_EQ(helper.Coins(), before + HelperReward) << helper.name;
        }
        for (Diner* asker : askers) {
            asker->WaitUntil(asker->name + "'s coins", [&] { return asker->Coins() == coins[asker] + HelpedReward; });
            GoHome(*asker);
        }
        GoHome(helper);
    }

    /// Two playmates write to each other in their own chat.
    void TalkAsFriends(Diner& writer, Diner& reader, const std::string& text) {
        for (Diner* each : {&writer, &reader}) {
            OpenPlaymates(*each);
            each->WaitFor((each == &writer ? reader : writer).name);
            each->Tap("Chat");
        }
        writer.Tap("ChatButton");
        writer.WaitFor("Keyboard");
        writer.Do("type", {{"text", text}});
        writer.Tap("Done");
        writer.WaitFor(text);
        reader.WaitFor(text);
        for (Diner* each : {&writer, &reader}) {
            each->Back();
            each->Tap("Close");
            Settle(*each);
        }
    }

    void TalkInTheWorld(Diner& writer, Diner& reader, const std::string& text) {
        OpenWorldChat(writer);
        Type(writer, text);
        OpenWorldChat(reader);
        reader.WaitUntil(text, [&] { return ShowsExactly(reader, text); });
        GoHome(writer);
        GoHome(reader);
    }

    /// The board on screen lists the five by their `scores`, the most first, each with the score beside the name.
    void ExpectRanked(Diner& reader, const std::string& board, const std::map<std::string, int>& scores) {
        std::string order;
        for (const auto& [name, score] : scores) order += " " + name + " " + std::to_string(score);
        reader.WaitUntil(board + " board listing" + order + " in order", [&] {
            const Json texts = reader.Do("look")["texts"];
            std::map<std::string, double> rowOf;
            for (const auto& [name, score] : scores) {
                for (const Json& text : texts) {
                    if (text["text"] != name) continue;
                    const double top = text["rect"][1], bottom = top + text["rect"][3].get<double>();
                    const double right = text["rect"][0].get<double>() + text["rect"][2].get<double>();
                    // The score stands right of the name, the place left of it.
                    const bool scored = std::ranges::any_of(texts, [&](const Json& other) {
                        const double middle = other["rect"][1].get<double>() + other["rect"][3].get<double>() / 2;
                        return other["text"] == std::to_string(score) && other["rect"][0].get<double>() > right &&
                               middle >= top - 30 && middle <= bottom + 30;
                    });
                    // The reader's own row may show again below the list.
                    if (scored && (!rowOf.contains(name) || top < rowOf[name])) rowOf[name] = top;
                }
            }
            if (rowOf.size() != scores.size()) return false;
            for (const auto& [higher, more] : scores)
                for (const auto& [lower, less] : scores)
                    if (more > less && rowOf[higher] >= rowOf[lower]) return false;
            return true;
        });
    }

    /// The day's board and the week's list the five as their wins say.
    void ReadTheBoards(Diner& reader, const std::map<std::string, int>& weekFrom) {
        std::map<std::string, int> daily, weekly;
        for (const auto& diner : team) {
            daily[diner->name] = diner->today;
            weekly[diner->name] = diner->wins - weekFrom.at(diner->name);
        }
        FreeHomePage(reader, "Leaderboard/Leaderboard");
        reader.Tap("Leaderboard/Leaderboard");
        reader.WaitFor("Ends in");
        ExpectRanked(reader, "the day's", daily);
        reader.Tap("Weekly");
        ExpectRanked(reader, "the week's", weekly);
        reader.Back();
        reader.WaitForScene("LevelScene");
    }

    /// The operator adds three members to the team who do not play here, with the stars that they gathered this
    /// round in the treasure, `week` telling them apart from those of other rounds.
    void OthersJoinWithStars(int week) {
        const CloudMap stars = {{"TeamTrmScore", OthersStars / 3}, {"LastTeamTrmScoreUpdateDate", server.Now().ticks}};
        AddMadeUpTeammates(server, *team[0], {stars, stars, stars}, "w" + std::to_string(week) + "-");
    }

    /// Everybody stops for the night; the server's clock moves to the next morning, and every game starts again.
    void NextMorning(int day) {
        std::map<std::string, Purse> evening;
        for (const auto& diner : team) {
            evening[diner->name] = diner->Count();
            diner->Quit();
        }
        server.MoveClockTo(Monday + TimeSpan::FromDays(day));
        for (const auto& diner : team) {
            diner->RestartAt(server.Now());
            diner->today = 0;
            // Before its first frame, the game holds what it held when it stopped.
            EXPECT_EQ(diner->Count().held, evening[diner->name].held) << diner->name << " overnight";
            diner->WaitForScene("LevelScene");
            // A full day after the last one, the welcome back shows its chest, which pays the first tier's coins as
            // it shows; other chests may wait behind it.
            bool welcomed = false;
            for (int glance = 0; glance < 8 && !welcomed; ++glance) {
                diner->Run(0.5);
                welcomed = diner->Sees("Welcome Back!");
            }
            if (!welcomed) continue;
            diner->WaitUntil(
                "the welcome back's coins", [&] { return ShowsExactly(*diner, std::to_string(WelcomeBack)); });
            EXPECT_GE(diner->Count().earned.at("Coin") - evening[diner->name].earned.at("Coin"), WelcomeBack)
                << diner->name << "'s welcome back";
        }
    }

    CloudServer server;
    std::vector<std::unique_ptr<Diner>> team;
    std::string teamId;
};

TEST_F(FortnightJourney, FivePlayersOfATeamPlayDayAfterDayByTapsAndEveryCoinIsAccountedFor) {
    const int days = DaysToPlay();
    MeetAsATeam();
    Befriend(*team[0], *team[1]);
    std::map<std::string, int> leagueFrom, weekFrom;
    Diner* duelWinner = nullptr;
    for (int day = 1; day <= days; ++day) {
        SCOPED_TRACE("Day " + std::to_string(day));
        // Monday is 0.
        const int weekday = (day - 1) % 7;
        const bool roundRuns = weekday <= 3, leagueRuns = weekday >= 4;
        if (weekday == 0 && day > 1) {
            for (const auto& diner : team) CloseTheLeague(*diner);
        }
        if (weekday == 0) {
            OthersJoinWithStars(day / 7 + 1);
            for (const auto& diner : team) weekFrom[diner->name] = diner->wins;
            for (const auto& diner : team) JoinTheTreasure(*diner, day > 1);
            TakeTheLivesQuest(At(day, 2), true);
        }
        if (weekday == 4) {
            for (const auto& diner : team) {
                leagueFrom[diner->name] = diner->wins;
                JoinTheLeague(*diner);
            }
        }
        if (day == DuelClaimDay && duelWinner) {
            EXPECT_TRUE(PastTheLastDuel(*duelWinner)) << duelWinner->name << "'s duel of yesterday";
            duelWinner->Tap("Close");
            duelWinner->Run(1);
            GoHome(*duelWinner);
            duelWinner = nullptr;
        }
        for (int at = 0; at < std::ssize(team); ++at) {
            Diner& diner = *team[at];
            while (diner.today < WinsOn(day, at)) diner.Win();
            EXPECT_EQ(diner.Get("DailyLeaderBoardScore"), diner.today) << diner.name;
        }
        // A duel, from level 50 on, counts the levels that are won after it has started; each is free once a week,
        // and three of the five play one each week. One is won by as many levels as no opponent wins in its half hour.
        if (weekday == 0 || weekday == 3 || weekday == 5) {
            Diner& duelist = *team[((day - 1) / 7 * 3 + (weekday + 1) / 2) % team.size()];
            if (StartFreeDuel(duelist)) {
                const int levels = day == DuelDay ? DuelWins : 1;
                for (int won = 0; won < levels; ++won) duelist.Win();
                if (day == DuelDay) duelWinner = &duelist;
            } else {
                ADD_FAILURE() << duelist.name << "'s duel of the day is not free";
            }
        }
        if (roundRuns) {
            for (const auto& diner : team)
                EXPECT_EQ(diner->Get("TeamTreasureScore"), diner->wins - weekFrom[diner->name]) << diner->name;
            ExpectTreasure(At(day, 4), team, Monday + TimeSpan::FromDays(day - 1 - weekday), OthersStars);
        }
        // The last day of the round, when each of the five has stars enough of her own.
        if (weekday == 3) {
            for (const auto& diner : team) {
                ASSERT_GE(diner->wins - weekFrom[diner->name], StarsToShare) << diner->name;
                OpenTheFirstBox(*diner);
            }
        }
        if (leagueRuns) {
            for (const auto& diner : team)
                EXPECT_EQ(diner->Get("TeamTournamentScore"), diner->wins - leagueFrom[diner->name]) << diner->name;
        }

        TalkInTheTeam(At(day, 0), At(day, 1), "Good morning from " + At(day, 0).name);
        // The day's helper answers two asks; on a Monday that is her quest, which pays once she opens it.
        Diner& helper = At(day, 2);
        AskAndHelp({&At(day, 1), &At(day, 3)}, helper);
        if (weekday == 0) {
            FreeHomePage(helper, "Community");
            const int coins = helper.Coins();
            TapEvent(helper, "Rovad Uviredo");
            helper.WaitUntil("the quest's reward", [&] { return helper.Coins() == coins + QuestReward; });
            helper.Tap("Close");
            Settle(helper);
        }
        TalkInTheWorld(At(day, 2), At(day, 3), "Day " + std::to_string(day) + " at the Owls");
        ReadTheBoards(At(day, 4), weekFrom);
        TalkAsFriends(*team[day % 2], *team[1 - day % 2], "See you tomorrow, day " + std::to_string(day));

        for (const auto& diner : team) {
            EXPECT_EQ(diner->Get("WeeklyLeaderBoardScore"), diner->wins - weekFrom[diner->name]) << diner->name;
            diner->Audit("at the end of day " + std::to_string(day));
            EXPECT_THAT(diner->Errors(), testing::IsEmpty()) << diner->name;
        }
        if (day < days) NextMorning(day);
    }
}

}  // namespace
}  // namespace dm
