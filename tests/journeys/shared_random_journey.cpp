// Two to four random players on one cloud server, whose connections drop and whose server restarts at random moments.
// Each test runs briefly by default; DUNMARROW_ACTIONS (for all the games together) and DUNMARROW_SEED make it run at
// length.

#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "base/strings.hpp"
#include "journeys/random_player.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"
#include "support/cloud_server.hpp"
#include "support/drop_relay.hpp"

namespace dm {
namespace {

using Json = Player::Json;
using WallClock = std::chrono::steady_clock;

/// The operators' gift in each player's inbox: more magic wands than anything else pays in a run, so that the wands
/// earned tell how often it was paid.
constexpr int GiftWands = 5000;
/// For all the games together, unless DUNMARROW_ACTIONS says otherwise.
constexpr int UsualActions = 1000;

/// What befalls the network or the server, some real milliseconds into the next turn of play.
enum class Trouble { None, Drop, Restart, Kill };

class SharedRandomPlay : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const int games = random_.Range(2, 5);
        std::vector<std::string> options = server_.GameOptions();
        options[1] = relay_.Address();
        for (int game = 0; game < games; ++game) {
            players_.push_back(std::make_unique<RandomPlayer>(seed_ * 8 + game, options, true, true));
            Player& player = players_.back()->Game();
            player.StartAtHome(random_.Pick(std::array{19, 30, 48, 60, 120, 198}));
            SignIn(player, fmt::format("chef{}\tsecret", game));
        }
        if (random_.Chance(0.75f)) FoundATeamOfAll();
        for (size_t game = 0; game < players_.size(); ++game) {
            Player& player = players_[game]->Game();
            Account& account = accounts_.emplace_back();
            account.id = player.Get("UserUniqueIDForDataSave");
            const int64_t sent = server_.Now().AddHours(-1).ticks + static_cast<int64_t>(game);
            account.gift = "FBLeaderBoard/LeaderBoard/Inbox/" + std::to_string(sent);
            server_.Put(
                {{CloudWrite::Kind::Set, CloudDocument({"FBLeaderBoard", "LeaderBoard", "Inbox", std::to_string(sent)}),
                    {{"messageText", "A gift for a brave chef"}, {"sendTo", CloudArray{account.id}},
                        {"messageSendTime", sent},
                        {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 3}, {"Amount", GiftWands}}}}}}});
            Notice(account, player.Do("get", {{"keys", Watched}})["values"]);
            players_[game]->Watch({Watched.begin(), Watched.end()},
                [this, game](const Json& values) { Notice(accounts_[game], values); });
        }
    }

    /// A failure's log tells how far the run came, for its count of actions.
    void TearDown() override {
        if (!HasFailure()) return;
        int played = 0;
        for (const auto& player : players_) played += player->Played();
        fmt::print("{} actions were played before the failure\n", played);
    }

    /// The first player founds a private team, and takes in each of the others.
    void FoundATeamOfAll() {
        Player& leader = players_[0]->Game();
        leader.Tap("Community");
        leader.WaitFor("Create Team");
        leader.Tap("TypeRight");
        leader.WaitFor("Private");
        FoundTeam(leader, "Owls", "We bake at night");
        leader.WaitFor("Congratulations, You have created a New team");
        for (size_t game = 1; game < players_.size(); ++game)
            TakeIn(leader, players_[game]->Game(), fmt::format("chef{}", game));
    }

    /// A player's account, and the wands that its gift paid while the device was signed in to it.
    struct Account {
        std::string id, gift;
        int earned = 0, paid = 0;
        /// Once the device has signed out, or in to another account, its store no longer tells what this one got.
        bool left = false;
    };
    static constexpr std::array Watched = {"UserUniqueIDForDataSave", "Earn_MagicWand"};

    static void Notice(Account& account, const Json& values) {
        const int earned = values["Earn_MagicWand"].is_number() ? values["Earn_MagicWand"].get<int>() : 0;
        account.left |= values["UserUniqueIDForDataSave"] != account.id;
        if (!account.left && earned > account.earned) account.paid += (earned - account.earned) / GiftWands;
        account.earned = earned;
    }

    /// Sets off the trouble in its own thread, for `Play` to meet at a moment that nobody chose.
    std::jthread Begin(Trouble trouble) {
        if (trouble == Trouble::None) return {};
        const int delay = random_.Range(0, 400);
        return std::jthread([this, trouble, delay] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            if (trouble == Trouble::Drop) return relay_.Drop();
            trouble == Trouble::Kill ? server_.Kill() : server_.Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            try {
                server_.Start();
                ++restarts_;
            } catch (const std::exception& error) {
                std::lock_guard lock(troubleMutex_);
                troubleFailure_ = error.what();
            }
        });
    }

    /// What went wrong in the trouble's thread, once it has ended.
    std::string TroubleFailure() {
        std::lock_guard lock(troubleMutex_);
        return troubleFailure_;
    }

    /// Every game online again on a running server, started afresh and given time to hear what it waited for. Then
    /// each gift's claim is stored at most once, and has been paid exactly once if so, unless the device left the
    /// account. Returns how many were claimed.
    int ExpectEachGiftPaidOnceAtMost() {
        int claimed = 0;
        for (size_t game = 0; game < players_.size(); ++game) {
            Player& player = players_[game]->Game();
            Account& account = accounts_[game];
            SCOPED_TRACE(fmt::format("game {}", game));
            player.Restart();
            player.Do("online", {{"on", true}});
            player.WaitForScene("LevelScene");
            player.Run(8);
            Notice(account, player.Do("get", {{"keys", Watched}})["values"]);
            const Json gift = player.Do("document", {{"path", account.gift}})["fields"];
            const auto claims = std::ranges::count(gift.value("claimedBy", Json::array()), Json(account.id));
            EXPECT_LE(claims, 1);
            if (account.left)
                EXPECT_LE(account.paid, 1);
            else
                EXPECT_EQ(account.paid, claims);
            player.ForgiveErrors();
            claimed += static_cast<int>(claims);
        }
        return claimed;
    }

    /// After the settling of `ExpectEachGiftPaidOnceAtMost`: the team of each player who is in one lists them, and
    /// nobody twice. Returns how many players were in a team.
    int ExpectEachTeamToListItsMembersOnce() {
        int members = 0;
        for (size_t game = 0; game < players_.size(); ++game) {
            Player& player = players_[game]->Game();
            const Json team = player.Get("CurrentUser_TeamID");
            if (!team.is_string() || team.get_ref<const std::string&>().empty() || accounts_[game].left) continue;
            const Json record = player.Do("team", {{"team", team}});
            if (!record["exists"]) continue;
            const std::string ids = record["fields"].value("TeamUserIDs", "");
            SCOPED_TRACE(fmt::format("game {}, team {}: {}", game, team.get<std::string>(), ids));
            std::vector<std::string> listed = Split(ids, ",");
            EXPECT_EQ(std::ranges::count(listed, accounts_[game].id), 1);
            std::ranges::sort(listed);
            EXPECT_EQ(std::ranges::adjacent_find(listed), listed.end()) << "a member listed twice";
            ++members;
        }
        return members;
    }

    const int seed_ = Option("DUNMARROW_SEED", 0) + GetParam();
    const testing::ScopedTrace trace_{__FILE__, __LINE__,
        fmt::format("To replay: DUNMARROW_SEED={} DUNMARROW_ACTIONS={} with the filter Seeds/SharedRandomPlay.*/0",
            seed_, Option("DUNMARROW_ACTIONS", UsualActions))};
    Generator random_{static_cast<uint64_t>(seed_)};
    CloudServer server_;
    DropRelay relay_{static_cast<uint16_t>(server_.Port())};
    std::vector<std::unique_ptr<RandomPlayer>> players_;
    std::vector<Account> accounts_;
    std::atomic<int> restarts_ = 0;
    std::mutex troubleMutex_;
    std::string troubleFailure_;
};

TEST_P(SharedRandomPlay, NothingBreaksNothingBlocksAndNoGiftIsPaidTwice) {
    const int actions = Option("DUNMARROW_ACTIONS", UsualActions);
    const auto start = WallClock::now();
    int played = 0;
    while (played < actions) {
        RandomPlayer& player = *players_[random_.Range(0, static_cast<int>(players_.size()))];
        const int turn = std::min(random_.Range(1, 30), actions - played);
        const int roll = random_.Range(0, 100);
        const Trouble trouble = roll < 8    ? Trouble::Drop
                                : roll < 10 ? Trouble::Restart
                                : roll < 11 ? Trouble::Kill
                                            : Trouble::None;
        {
            const std::jthread befalls = Begin(trouble);
            player.Play(player.Played() + turn);
        }
        // A long run tells how far it has come.
        if ((played + turn) / 1000 > played / 1000) {
            const double seconds = std::chrono::duration<double>(WallClock::now() - start).count();
            fmt::print("{} actions in {:.0f} s; {} connections dropped, {} server restarts\n", played + turn, seconds,
                relay_.Dropped(), restarts_.load());
            std::fflush(stdout);
        }
        played += turn;
        ASSERT_EQ(TroubleFailure(), "");
        ASSERT_EQ(server_.Faults(), "");
        if (HasFatalFailure()) return;
    }
    const double seconds = std::chrono::duration<double>(WallClock::now() - start).count();
    fmt::print("{} games played {} actions in {:.0f} s, {:.1f} a second; {} connections dropped, {} server restarts\n",
        players_.size(), played, seconds, played / seconds, relay_.Dropped(), restarts_.load());
    const int claimed = ExpectEachGiftPaidOnceAtMost();
    const int members = ExpectEachTeamToListItsMembersOnce();
    fmt::print("{} of the {} gifts were claimed; {} games left their account; {} players were in a team\n", claimed,
        players_.size(), std::ranges::count_if(accounts_, &Account::left), members);
    server_.Stop();
    EXPECT_EQ(server_.Faults(), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, SharedRandomPlay, testing::Range(0, 3));

}  // namespace
}  // namespace dm
