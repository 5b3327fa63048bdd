// The rankings of the community page, over a cloud that another program has filled with players and teams.

#include "journeys/meeting.hpp"
#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"

namespace dm {
namespace {

constexpr auto Players = "LBData", Teams = "LBTeam";

/// The top of the first text on screen that is `text`.
double Top(Player& player, const std::string& text) {
    const Player::Json look = player.Do("look");
    for (const auto& shown : look["texts"])
        if (shown["text"].get<std::string>() == text) return shown["rect"][1].get<double>();
    ADD_FAILURE() << "no text is " << text << ": " << player.Describe();
    return 0;
}

class TopListsJourney : public MeetingJourney {
protected:
    /// 58 players besides Anna and Bert, and 30 teams: Cleo leads the levels at 21, above Bert, and the others are
    /// below both.
    void Crowd(const Player& player) const;
};

void TopListsJourney::Crowd(const Player& player) const {
    const int64_t now = Start().UnixSeconds();
    std::vector<CloudWrite> writes;
    const auto put = [&](const char* collection, const std::string& id, CloudMap fields) {
        writes.push_back({CloudWrite::Kind::Set, CloudDocument({"FBLeaderBoard", "LeaderBoard", collection, id}),
            std::move(fields)});
    };
    put(Players, "c0", {{"DisplayName", "Cleo"}, {"ReachLevel", 21}, {"LastUpdateTime", now}});
    for (int other = 1; other < 58; ++other)
        put(Players, "c" + std::to_string(other),
            {{"DisplayName", "Cook " + std::to_string(other)}, {"ReachLevel", 1 + (other % 10)},
                {"LastUpdateTime", now}, {"TeamID", "t" + std::to_string(1 + (other % 30))}});
    for (int team = 1; team <= 30; ++team)
        put(Teams, "t" + std::to_string(team),
            {{"TeamID", "t" + std::to_string(team)}, {"TeamName", "Kitchen " + std::to_string(team)},
                {"TeamScore", 1000 - team}, {"Member", 1}, {"TeamUserIDs", "c" + std::to_string(team)}});
    Plant(player, writes);
}

TEST_P(TopListsJourney, ThePlayersRankingFollowsAnotherPlayersWinAndTheTeamsStandByScore) {
    Player anna(Options()), bert(Options());
    anna.StartAtHome(12);
    bert.StartAtHome(20);
    Crowd(anna);
    SignIn(bert, Account("bert"));
    // Bert's game sends his record as its frames run.
    bert.Run(2);
    SignIn(anna, Account("anna"));

    anna.Tap("Community");
    anna.Tap("Rankings");
    // It opens on the players of the world.
    anna.WaitFor("Cleo");
    anna.WaitFor("bert");
    EXPECT_LT(Top(anna, "Cleo"), Top(anna, "bert"));

    WinLevel(bert);
    WinLevel(bert);
    bert.Run(1);
    anna.WaitUntil("Bert to lead", [&] { return Top(anna, "bert") < Top(anna, "Cleo"); });
    EXPECT_TRUE(anna.Sees("22"));

    anna.Tap("TeamsButton");
    anna.Tap("WorldButton");
    anna.WaitFor("Kitchen 1");
    EXPECT_TRUE(anna.Sees("999"));
    EXPECT_TRUE(anna.Sees("4")) << "a place without a medal";
}

INSTANTIATE_TEST_SUITE_P(, TopListsJourney, BothMeetings, NameOfMeeting);

}  // namespace
}  // namespace dm
