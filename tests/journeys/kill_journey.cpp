// Kills of a game, and of its server, at random moments of what the server stores and the game pays. Each test runs a
// few kills of each kind by default; the variables below make it run at length:
//   DUNMARROW_KILLS  of the game, for each kind of operation; the server is killed a tenth as often
//   DUNMARROW_SEED   of the moments

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <ranges>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "base/strings.hpp"
#include "journeys/play.hpp"
#include "journeys/playmates.hpp"
#include "journeys/random_player.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"
#include "journeys/team_events.hpp"
#include "services/cloud/cloud_wire.hpp"
#include "support/answer_hold.hpp"
#include "support/wire_client.hpp"

namespace dm {
namespace {

using Json = Player::Json;

/// Where in an operation that a tap starts a kill lands.
enum class Moment { BeforeTheSend, BeforeTheAnswer, BeforeThePay, DuringThePay };
constexpr std::array Moments = {
    Moment::BeforeTheSend, Moment::BeforeTheAnswer, Moment::BeforeThePay, Moment::DuringThePay};

/// The games play on the server through a hold, which keeps back the server's answer to a commit when a kill asks for
/// it. Each kill picks its moment with the seed.
class Kills : public testing::Test {
protected:
    using Picks = AnswerHold::Picks;

    explicit Kills(Picks picks) : hold_(server.Port(), HeldWhenAsked(std::move(picks), {})) {}
    /// With `payeesClaims` choosing instead, for a kill of the payee's game, the commit of her claim of what she is
    /// paid.
    Kills(Picks picks, Picks payeesClaims)
        : hold_(server.Port(), HeldWhenAsked(std::move(picks), std::move(payeesClaims))) {}
    /// On a server whose clock starts at `start`.
    Kills(Picks picks, DateTime start) : server(start), hold_(server.Port(), HeldWhenAsked(std::move(picks), {})) {}
    /// For a claim that the device keeps and sends to no one: no answer is there to hold back, and a kill lands before
    /// the tap, or before or during the payment. On a server whose clock starts at `start`.
    explicit Kills(DateTime start)
        : server(start), hold_(server.Port(), [](const std::vector<CloudWrite>&) { return false; }), kept_(true) {}
    void TearDown() override {
        fmt::print("{} kills of the game and {} of the server, with the seed {}\n", gameKills_, serverKills_, seed_);
    }

    static int GameKills() { return Option("DUNMARROW_KILLS", 4); }
    static int ServerKills() { return std::max(1, GameKills() / 10); }
    static int AllKills() { return GameKills() + ServerKills(); }

    std::vector<std::string> Options() const {
        std::vector<std::string> options = server.GameOptions();
        *std::ranges::find(options, server.Address()) = hold_.Address();
        return options;
    }
    Moment PickMoment() {
        static constexpr std::array Kept = {Moment::BeforeTheSend, Moment::BeforeThePay, Moment::DuringThePay};
        return kept_ ? random_.Pick(Kept) : random_.Pick(Moments);
    }

    /// Taps `at` and kills the game at `moment`; it starts again and waits for the home page.
    void KillTheGame(Player& player, const Json& at, Moment moment) {
        ++gameKills_;
        switch (moment) {
            case Moment::BeforeTheSend: player.KillDuring("tap", {{"at", at}}, random_.Range(0, 400)); break;
            case Moment::BeforeTheAnswer:
                Hold();
                // What the tap sends may wait for a frame.
                player.Do("tap", {{"at", at}});
                player.KillWhen("run", {{"seconds", 2.0}}, [&] { return hold_.HasAnswer(); });
                holding_ = false;
                break;
            case Moment::BeforeThePay:
                player.Do("tap", {{"at", at}});
                player.KillDuring("run", {{"seconds", 0.2}}, random_.Range(0, 3000));
                break;
            case Moment::DuringThePay:
                player.Do("tap", {{"at", at}});
                player.Run(random_.Value());
                player.KillDuring("run", {{"seconds", 1.0}}, random_.Range(0, 40000));
                break;
        }
        player.WaitForScene("LevelScene");
    }

    /// `payer` taps `at`, and `payee`, who is paid as her game hears of what the tap stored, is killed at a random
    /// moment of that, or with `BeforeTheAnswer` once her game's claim of it is stored and its answer held back; she
    /// starts again and waits for the home page.
    void KillThePayee(Player& payer, const Json& at, Player& payee, Moment moment = Moment::DuringThePay) {
        ++gameKills_;
        if (moment == Moment::BeforeTheAnswer) {
            payeesClaim_ = true;
            Hold();
            payer.Do("tap", {{"at", at}});
            payer.Run(0.2);
            // Her game hears of the tap as the server tells it, in real time, however quickly its frames run; the
            // answer to her claim is held back, and whatever frames run after it, her game has not heard it.
            payee.WaitUntil("her claim stored", [&] { return hold_.HasAnswer(); }, 45);
            // What her game asked after the claim went unanswered too, as on a network that went down.
            payee.ForgiveErrors("The connection to the cloud server was lost");
            payee.KillAndRestart();
            holding_ = false;
            payeesClaim_ = false;
            payee.WaitForScene("LevelScene");
            return;
        }
        // How long her run takes in real time, so that the kill lands before, within or after her hearing of it.
        const auto start = std::chrono::steady_clock::now();
        payee.Run(0.5);
        const auto run =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
        payer.Do("tap", {{"at", at}});
        payer.Run(0.2);
        payee.KillDuring("run", {{"seconds", 0.5}}, random_.Range(0, 2 * static_cast<int>(run)));
        payee.WaitForScene("LevelScene");
    }

    /// Taps `at` and kills the server at `moment`, which comes back a moment later while the game plays on.
    void KillTheServer(Player& player, const Json& at, Moment moment) {
        ++serverKills_;
        const auto comeBack = [&] {
            std::thread restart([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(random_.Range(0, 800)));
                server.Start();
            });
            player.Run(1.5);
            restart.join();
        };
        switch (moment) {
            case Moment::BeforeTheSend:
                server.Kill();
                player.Do("tap", {{"at", at}});
                comeBack();
                break;
            case Moment::BeforeTheAnswer:
                Hold();
                player.Do("tap", {{"at", at}});
                player.WaitUntil("the server's answer", [&] { return hold_.HasAnswer(); }, 10);
                server.Kill();
                holding_ = false;
                comeBack();
                break;
            case Moment::BeforeThePay:
                player.Do("tap", {{"at", at}});
                std::this_thread::sleep_for(std::chrono::microseconds(random_.Range(0, 3000)));
                server.Kill();
                comeBack();
                break;
            case Moment::DuringThePay:
                player.Do("tap", {{"at", at}});
                player.Run(random_.Value());
                server.Kill();
                comeBack();
                break;
        }
        // The game tells of the lost connection; nothing of its own went wrong.
        player.ForgiveErrors();
        player.Restart();
        player.WaitForScene("LevelScene");
    }

    /// `GameKills` kills of the player's game and then `ServerKills` of the server, each at a moment that the seed
    /// picks of a tap on what `open` shows. After a kill of the server the `others` are forgiven the errors of the lost
    /// connection. `check` is told the kill's name and number.
    void KillEach(Player& player, std::initializer_list<Player*> others, const std::function<Json()>& open,
        const std::function<void(const std::string& name, int kill)>& check) {
        for (int kill = 0; kill < AllKills(); ++kill) {
            const bool ofTheServer = kill >= GameKills();
            const Moment moment = PickMoment();
            const std::string name = fmt::format(
                "kill {} of the {} at moment {}", kill, ofTheServer ? "server" : "game", static_cast<int>(moment));
            const Json at = open();
            if (ofTheServer) {
                KillTheServer(player, at, moment);
                for (Player* other : others) other->ForgiveErrors();
            } else {
                KillTheGame(player, at, moment);
            }
            check(name, kill);
            if (HasFatalFailure()) return;
        }
    }

    /// A kill of each kind around a help that `helper` gives `asker` after `ask`, which answers where his help is: of
    /// his game around his tap, of hers as she is paid for it (every other kill of a game, and at `BeforeTheAnswer`
    /// once her claim of it is stored and its answer held back), and of the server. `helped` counts the helps stored,
    /// and `check` is told the kill's name.
    void KillEachHelp(Player& helper, Player& asker, const std::function<Json()>& ask,
        const std::function<int()>& helped, const std::function<void(const std::string& name)>& check) {
        for (int kill = 0; kill < AllKills(); ++kill) {
            const bool ofTheServer = kill >= GameKills();
            const Moment moment = PickMoment();
            const std::string name = fmt::format("kill {} of the {} at moment {}", kill,
                ofTheServer     ? "server"
                : kill % 2 == 1 ? "asker's game"
                                : "helper's game",
                static_cast<int>(moment));
            const Json help = ask();
            if (ofTheServer) {
                KillTheServer(helper, help, moment);
                asker.ForgiveErrors();
            } else if (kill % 2 == 1) {
                // Only the asker is killed: the helper's tap is stored, whatever she hears of it.
                const int before = helped();
                KillThePayee(helper, help, asker, moment);
                helper.WaitUntil(name + ": the help stored", [&] { return helped() > before; }, 15);
            } else {
                KillTheGame(helper, help, moment);
            }
            check(name);
            if (HasFatalFailure()) return;
        }
    }

    CloudServer server;
    const int seed_ = Option("DUNMARROW_SEED", 1);
    const testing::ScopedTrace trace_{__FILE__, __LINE__, fmt::format("To replay: DUNMARROW_SEED={}", seed_)};

private:
    Picks HeldWhenAsked(Picks picks, Picks payeesClaims) {
        return [this, picks = std::move(picks), payeesClaims = std::move(payeesClaims)](
                   const std::vector<CloudWrite>& writes) {
            return holding_ && (payeesClaim_ && payeesClaims ? payeesClaims(writes) : picks(writes));
        };
    }
    void Hold() {
        hold_.Rearm();
        holding_ = true;
    }

    std::atomic<bool> holding_ = false, payeesClaim_ = false;
    AnswerHold hold_;
    bool kept_ = false;
    Generator random_{static_cast<uint64_t>(seed_)};
    int gameKills_ = 0, serverKills_ = 0;
};

/// Anna's inbox, where the operator posts a gift of a hundred coins before each kill.
class InboxKills : public Kills {
protected:
    static constexpr int Gift = 100;

    InboxKills()
        : Kills([](const std::vector<CloudWrite>& writes) {
              return std::ranges::any_of(
                  writes, [](const CloudWrite& write) { return write.fields.contains("claimedBy"); });
          }) {
        anna.StartAtHome(12);
        SignIn(anna, "anna\tsecret");
        id = anna.Get("UserUniqueIDForDataSave").get<std::string>();
        coins = anna.Coins();
    }

    /// A new gift in the inbox, whose claim button the inbox opened shows first: it is dated before the others.
    Json PostAndOpen() {
        const int64_t sent = firstSent - std::ssize(gifts);
        gifts.push_back("FBLeaderBoard/LeaderBoard/Inbox/" + std::to_string(sent));
        const std::string text = fmt::format("Gift number {}", gifts.size());
        server.Put(
            {{CloudWrite::Kind::Set, CloudDocument({"FBLeaderBoard", "LeaderBoard", "Inbox", std::to_string(sent)}),
                {{"messageSendTime", sent}, {"messageText", text}, {"sendTo", CloudArray{id}},
                    {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 4}, {"Amount", Gift}}}}}}});
        anna.Tap("TopBar/Menu");
        anna.Tap("Inbox");
        anna.WaitFor(text);
        return Player::CentreOf(anna.RestingRect("Claim"));
    }

    /// Every gift whose claim the cloud holds is paid, once; none holds Anna twice.
    void ExpectPaidAsClaimed(const std::string& kill) {
        int claimed = 0;
        for (const std::string& gift : gifts) {
            const Json by = anna.Do("document", {{"path", gift}})["fields"].value("claimedBy", Json::array());
            const auto times = std::ranges::count(by, Json(id));
            ASSERT_LE(times, 1) << kill << ": " << gift;
            claimed += static_cast<int>(times);
        }
        const int owed = coins + Gift * claimed;
        anna.WaitUntil(kill + ": the gifts claimed", [&] { return anna.Coins() == owed; }, 15);
        anna.Run(2);
        ASSERT_EQ(anna.Coins(), owed) << kill;
        paid = claimed;
    }

    Player anna{Options()};
    const int64_t firstSent = server.Now().AddHours(-1).ticks;
    std::string id;
    std::vector<std::string> gifts;
    int coins = 0, paid = 0;
};

TEST_F(InboxKills, AGiftIsPaidOnceWhenItsClaimIsStoredAndNotAtAllWhenItIsNot) {
    KillEach(anna, {}, [&] { return PostAndOpen(); }, [&](const std::string& name, int) { ExpectPaidAsClaimed(name); });
    fmt::print("{} of {} gifts were claimed\n", paid, gifts.size());
}

/// What a game says of a line or a request that the server refused as sent too soon after others.
constexpr auto NotSent = "Your message was not sent";

/// Picks the commit that gives lives, to the asker's lives mail.
bool GivesLives(const std::vector<CloudWrite>& writes) {
    return std::ranges::any_of(writes, [](const CloudWrite& write) {
        return Join(write.document.Path(), "/").find("LBLivesData") != std::string::npos;
    });
}

/// Picks the commit that claims a help in the asker's record.
bool ClaimsAHelp(const std::vector<CloudWrite>& writes) {
    return std::ranges::any_of(writes, [](const CloudWrite& write) { return write.fields.contains("HelpClaims"); });
}

/// Anna and Bert are a team. Before each kill Anna asks it for a life, and Bert helps: five coins to him, and a lives
/// mail of ten to her.
class HelpKills : public Kills {
protected:
    static constexpr int HelperCoins = 5, AskerCoins = 10;

    HelpKills() : HelpKills(GivesLives) {}
    /// With `picks` choosing the commit whose answer a kill holds back.
    explicit HelpKills(Picks picks) : Kills(std::move(picks)) {
        TeamUp(anna, bert, 19);
        annaCoins = anna.Coins();
        bertCoins = bert.Coins();
    }

    /// Anna asks again at once; Bert waits on the team's page for the request, and returns where its help is. The
    /// server takes only so many of a player's lines in a few seconds, which asks as quick as these can pass: Anna's
    /// game then says that the request was not sent, and she asks again a few seconds later, as a player would.
    Json Ask() {
        using namespace std::chrono_literals;
        anna.Set("AskHeart_Timer", nullptr);
        anna.Restart();
        anna.WaitForScene("LevelScene");
        anna.Tap("Community");
        for (int refused = 0;; ++refused) {
            anna.Tap("AskLives");
            anna.WaitUntil("the request, or the word that it was not sent",
                [&] { return anna.Sees("03:59:") || anna.Sees(NotSent); });
            if (!anna.Sees(NotSent)) break;
            if (refused == 10) throw std::runtime_error("The server took none of ten requests for lives");
            anna.ExpectError("Too many messages");
            std::this_thread::sleep_for(2s);
            anna.WaitUntil("the word gone", [&] { return !anna.Sees(NotSent); });
        }
        bert.WaitUntil("Anna's request", [&] { return bert.CanTap("Help"); });
        return Player::CentreOf(bert.RestingRect("Help"));
    }

    /// Each help that Bert was paid for reached Anna, and each that reached her paid him, once.
    void ExpectPaidOnBothSides(const std::string& kill, int asked) {
        const auto helpsOf = [&](Player& player, int before, int each) {
            const int gained = player.Coins() - before;
            EXPECT_EQ(gained % each, 0) << kill << ": " << gained;
            return gained / each;
        };
        const auto even = [&] { return helpsOf(anna, annaCoins, AskerCoins) == helpsOf(bert, bertCoins, HelperCoins); };
        anna.WaitUntil(
            kill + ": the help on both sides",
            [&] {
                bert.Run(0.1);
                return even();
            },
            15);
        anna.Run(2);
        bert.Run(2);
        ASSERT_TRUE(even()) << kill << ": Anna " << anna.Coins() - annaCoins << ", Bert " << bert.Coins() - bertCoins;
        helped = helpsOf(bert, bertCoins, HelperCoins);
        ASSERT_LE(helped, asked) << kill;
    }

    Player anna{Options()}, bert{Options()};
    int annaCoins = 0, bertCoins = 0, helped = 0;
};

TEST_F(HelpKills, AHelpPaysTheHelperOnceExactlyWhenItReachesTheAsker) {
    KillEach(
        bert, {&anna}, [&] { return Ask(); },
        [&](const std::string& name, int kill) {
            bert.Tap("Community");
            ExpectPaidOnBothSides(name, kill + 1);
        });
    fmt::print("{} of {} requests were helped\n", helped, AllKills());
}

/// As `HelpKills`, with Anna's game killed as her help comes: before it claims the help in her record, once the claim
/// is stored and its answer held back, or as it pays. Her game settles the claim as it starts again.
class AskerHelpKills : public HelpKills {
protected:
    AskerHelpKills() : HelpKills(ClaimsAHelp) {}
};

TEST_F(AskerHelpKills, AHelpPaysTheAskerOnceExactlyWhenItPaysTheHelper) {
    for (int kill = 0; kill < GameKills(); ++kill) {
        const Moment moment = PickMoment();
        const std::string name =
            fmt::format("kill {} of the asker's game at moment {}", kill, static_cast<int>(moment));
        const Json help = Ask();
        KillThePayee(bert, help, anna, moment);
        ExpectPaidOnBothSides(name, kill + 1);
        if (HasFatalFailure()) return;
    }
    fmt::print("{} of {} requests were helped\n", helped, GameKills());
}

std::string Text(const Json& value) {
    return value.is_string() ? value.get<std::string>() : "";
}

std::vector<std::string> Listed(const std::string& ids) {
    std::vector<std::string> listed;
    for (const std::string_view id : std::views::split(ids, ',') | std::views::transform([](auto part) {
             return std::string_view(part.begin(), part.end());
         }))
        if (!id.empty()) listed.emplace_back(id);
    return listed;
}

/// Anna leads the open team Owls. Before each kill Bert joins it, or leaves it once he is in.
class MembershipKills : public Kills {
protected:
    MembershipKills()
        : Kills([](const std::vector<CloudWrite>& writes) {
              return std::ranges::any_of(writes, [](const CloudWrite& write) {
                  return Join(write.document.Path(), "/").find("LBTeam/") != std::string::npos;
              });
          }) {
        anna.StartAtHome(25);
        SignIn(anna, "anna\tsecret");
        bert.StartAtHome(25);
        SignIn(bert, "bert\tsecret");
        anna.Tap("Community");
        anna.WaitFor("Create Team");
        FoundTeam(anna, "Owls", "We bake at night");
        anna.WaitFor("Congratulations, You have created a New team");
        owls = anna.Get("CurrentUser_TeamID");
        annaId = anna.Get("UserUniqueIDForDataSave");
        bertId = bert.Get("UserUniqueIDForDataSave");
    }

    /// From the home page to the button that joins Bert to the team, or takes him out of it.
    Json JoinOrLeave(bool in) {
        bert.Tap("Community");
        bert.WaitFor(in ? "Owls" : "Create Team");
        if (in) {
            bert.Tap("MyTeamTab");
            bert.Tap("LeaveTeam");
            bert.WaitFor("Do you really want to leave your team?");
            return Player::CentreOf(bert.RestingRect("LeaveYes"));
        }
        bert.Tap("JoinTab");
        bert.TypeInto("FindTeamField", "Owls");
        bert.Tap("SearchTeams");
        bert.WaitFor("/30");
        bert.Tap("JoinTeamRow");
        bert.WaitFor("We bake at night");
        return Player::CentreOf(bert.RestingRect("JoinThisTeam"));
    }

    /// Whether Bert is in the team, as its record, his and his game tell alike; the team counts its members and
    /// keeps its leader.
    bool IsIn(const std::string& kill) {
        bool whole = false, in = false, onCommunity = false;
        std::string told;
        const auto read = [&] {
            const Json team = anna.Do("team", {{"team", owls}})["fields"];
            const std::vector<std::string> listed = Listed(team.value("TeamUserIDs", ""));
            const std::string named = anna.Do("record", {{"user", bertId}})["fields"].value("TeamID", "");
            const auto times = std::ranges::count(listed, bertId);
            in = times == 1;
            whole = times <= 1 && std::ranges::count(listed, annaId) == 1 &&
                    team.value("Member", "") == std::to_string(listed.size()) && (named == owls) == in &&
                    (!onCommunity || Text(bert.Get("CurrentUser_TeamID")) == named);
            told = fmt::format("the team lists {} of {} members; Bert's record names \"{}\", his game \"{}\"",
                team.value("TeamUserIDs", ""), team.value("Member", ""), named, Text(bert.Get("CurrentUser_TeamID")));
        };
        const auto wait = [&](const std::string& what) {
            try {
                anna.WaitUntil(
                    kill + ": " + what,
                    [&] {
                        bert.Run(0.1);
                        read();
                        return whole;
                    },
                    15);
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(told + "\n" + error.what());
            }
        };
        wait("one story of Bert's team in the cloud");
        // His game learns its team as the community page opens.
        bert.Tap("Community");
        onCommunity = true;
        wait("the same on his game");
        bert.Tap("Home");
        bert.WaitForScene("LevelScene");
        bert.Run(1.5);
        return in;
    }

    Player anna{Options()}, bert{Options()};
    std::string owls, annaId, bertId;
};

TEST_F(MembershipKills, AJoinOrALeaveIsWhollyStoredOrNotAtAll) {
    bool in = false;
    int changes = 0;
    KillEach(
        bert, {&anna}, [&] { return JoinOrLeave(in); },
        [&](const std::string& name, int) {
            const bool now = IsIn(name + (in ? ", leaving" : ", joining"));
            changes += now != in;
            in = now;
        });
    fmt::print("{} of {} joins and leaves were stored\n", changes, AllKills());
}

/// From a page over the home page back to it, once it has settled. The team's form covers the bar that leads home,
/// and has a close button of its own.
void GoHome(Player& player) {
    player.WaitForScene("LevelScene");
    player.WaitUntil("the home page", [&] {
        if (player.CanTap("Play")) return true;
        for (const char* way : {"Home", "Close"}) {
            if (player.CanTap(way)) {
                player.Tap(way);
                break;
            }
        }
        player.Run(0.5);
        return false;
    });
    player.Run(1);
}

/// Picks the commit that changes a team.
bool ChangesATeam(const std::vector<CloudWrite>& writes) {
    return std::ranges::any_of(writes,
        [](const CloudWrite& write) { return Join(write.document.Path(), "/").find("LBTeam/") != std::string::npos; });
}

/// How the teams and Bert's record tell of him, for a check that they agree.
struct Standing {
    std::string named;
    std::map<std::string, int> listings;
    bool whole = true;
    std::string told;
};

/// Each of `teams` lists its leader once and counts its members; Bert's record names the one team that lists him,
/// once, or none that does.
Standing StandingOf(Player& reader, const std::vector<std::string>& teams, const std::string& bertId) {
    Standing standing{.named = reader.Do("record", {{"user", bertId}})["fields"].value("TeamID", "")};
    standing.told = fmt::format("Bert's record names \"{}\";", standing.named);
    for (const std::string& team : teams) {
        const Json fields = reader.Do("team", {{"team", team}})["fields"];
        const std::vector<std::string> listed = Listed(fields.value("TeamUserIDs", ""));
        const int times = static_cast<int>(std::ranges::count(listed, bertId));
        standing.listings[team] = times;
        standing.whole = standing.whole && times == (standing.named == team ? 1 : 0) &&
                         std::ranges::count(listed, fields.value("Leader", "")) == 1 &&
                         fields.value("Member", "") == std::to_string(listed.size());
        standing.told += fmt::format(" {} lists {} of {} members, led by {};", team, fields.value("TeamUserIDs", ""),
            fields.value("Member", ""), fields.value("Leader", ""));
    }
    return standing;
}

/// Picks the commit that changes a document whose path holds `part`.
bool Changes(const std::vector<CloudWrite>& writes, std::string_view part) {
    return std::ranges::any_of(writes,
        [part](const CloudWrite& write) { return Join(write.document.Path(), "/").find(part) != std::string::npos; });
}

/// Anna and Bert, each signed in at level 19 on a game of their own. Before each kill Anna asks for a life in a chat,
/// and Bert helps: ten coins to her.
class ChatHelpKills : public Kills {
protected:
    static constexpr int AskerCoins = 10;

    explicit ChatHelpKills(Picks picks) : Kills(std::move(picks), ClaimsAHelp) {
        anna.StartAtHome(19);
        SignIn(anna, "anna\tsecret");
        bert.StartAtHome(19);
        SignIn(bert, "bert\tsecret");
        annaId = anna.Get("UserUniqueIDForDataSave");
    }

    /// Restarts both games, once the server's clock has moved on since the last ask: a help is known by its second,
    /// and the wait between asks keeps helps minutes apart. Here they come seconds apart, on games that start again on
    /// the server's time, which a game that runs its frames faster than the server's clock has run ahead of.
    void RestartToAskAgain(const std::string& timerKey) {
        while (server.Now().UnixSeconds() < lastAsk + 4) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        lastAsk = server.Now().UnixSeconds();
        anna.Set(timerKey, "0");
        anna.Restart();
        bert.Restart();
        bert.WaitForScene("LevelScene");
        anna.WaitForScene("LevelScene");
    }

    /// Each help that `helped` counts paid Anna, once.
    void ExpectPaidAsHelped(const std::string& kill, const std::function<int()>& helped) {
        const auto owed = [&] { return coins + AskerCoins * helped(); };
        anna.WaitUntil(
            kill + ": the helps",
            [&] {
                bert.Run(0.1);
                return anna.Coins() == owed();
            },
            15);
        anna.Run(2);
        ASSERT_EQ(anna.Coins(), owed()) << kill;
        helps = helped();
    }

    Player anna{Options()}, bert{Options()};
    std::string annaId;
    int coins = 0, asked = 0, helps = 0;

private:
    int64_t lastAsk = 0;
};

/// Anna and Bert are playmates, who help in their chat. The game killed is his around his tap, or hers as she is paid.
class FriendHelpKills : public ChatHelpKills {
protected:
    FriendHelpKills()
        : ChatHelpKills([](const auto& writes) { return Changes(writes, "UserGameFriendshipDataBase"); }) {
        Befriend(anna, bert, "bert");
        anna.Tap("Close");
        friendship = "UserGameFriendshipDataBase/" + FriendshipOf(anna);
        coins = anna.Coins();
    }

    /// From a restart, Anna asks again at once in the chat, which she opens from her playmates; Bert opens the chat
    /// from his, and returns where its help is.
    Json Ask() {
        RestartToAskAgain("AskHeart_TimerPrivateChat");
        OpenPlaymates(anna);
        anna.WaitFor("bert");
        // A tap while the list takes in what the start has heard may fall between its rows.
        anna.WaitUntil("the chat", [&] {
            if (anna.CanTap("AskLives")) return true;
            if (anna.CanTap("Chat")) anna.Tap("Chat");
            anna.Run(0.5);
            return false;
        });
        anna.Tap("AskLives");
        anna.WaitUntil("her request", [&] { return Requests().second > asked; });
        ++asked;
        anna.Tap("Close");
        anna.Tap("Close");
        OpenPlaymates(bert);
        bert.WaitFor("anna");
        bert.Tap("Chat");
        bert.WaitUntil("Anna's request", [&] { return bert.CanTap("Help"); });
        // Opening the chat marks it read, and the list takes in the change that comes back.
        bert.Run(1.5);
        return Player::CentreOf(bert.RestingRect("Help"));
    }

    /// How many helps Anna's requests in the chat count, and how many requests it holds. Two asks of one second are
    /// one to a help, whose count may then read two.
    std::pair<int, int> Requests() {
        const std::string stored =
            anna.Do("document", {{"path", friendship}})["fields"].value("UserGameFriendShipData", "{}");
        int helps = 0, all = 0;
        for (const Json& message : Json::parse(stored).value("gameFriendChatDatas", Json::array())) {
            if (message.value("chatMessageType", 0) != 3 || message.value("chatUserID", "") != annaId) continue;
            ++all;
            helps += std::stoi(message.value("chatMessage", "0/"));
        }
        return {helps, all};
    }

    std::string friendship;
};

TEST_F(FriendHelpKills, AHelpInThePlaymatesChatPaysTheAskerOnceExactlyWhenItIsStored) {
    KillEachHelp(
        bert, anna, [&] { return Ask(); }, [&] { return Requests().first; },
        [&](const std::string& name) { ExpectPaidAsHelped(name, [&] { return Requests().first; }); });
    fmt::print("{} helps answered {} requests\n", helps, asked);
}

/// Before each kill Anna asks the world chat for lives, and Bert helps. The game killed is his around his tap, or hers
/// as she is paid.
class WorldHelpKills : public ChatHelpKills {
protected:
    WorldHelpKills() : ChatHelpKills([](const auto& writes) { return Changes(writes, "GlobalChatDataBase"); }) {
        bertId = bert.Get("UserUniqueIDForDataSave");
        coins = anna.Coins();
    }

    /// The page takes in what the start has heard first, and may show another tab.
    static void OpenWorldChat(Player& player) {
        player.Tap("Community");
        player.WaitUntil("the World tab", [&] {
            if (player.CanTap("GotIt")) player.Tap("GotIt");
            if (player.CanTap("ChatButton")) return true;
            if (player.CanTap("WorldTab")) player.Tap("WorldTab");
            player.Run(0.5);
            return false;
        });
    }

    /// From a restart of both, Anna asks again at once on the World tab; Bert opens it, and returns where the help of
    /// her latest request is.
    Json Ask() {
        RestartToAskAgain("AskHeart_TimerGlobalChat");
        // A help answers her latest request stamped before it, and a request comes hours after the helps of the last
        // one. Here it comes seconds after, and Bert's clock ran ahead of hers: were hers behind his latest help, that
        // help would answer her new request, which then takes no other help of his. Hers is brought past it.
        const double lastHelp = Helps() > 0 ? static_cast<double>(*helpsSeen.rbegin()) : 0;
        BringClockTo(anna, "her clock past his latest help", lastHelp + 1);
        OpenWorldChat(anna);
        anna.WaitUntil("the ask button", [&] {
            anna.Run(0.5);
            return anna.CanTap("AskLives");
        });
        anna.Tap("AskLives");
        anna.WaitUntil("her request", [&] { return Seen(requests, annaId, 3, "") > asked; });
        ++asked;
        // A game's clock runs as its frames do from the cloud's time at its start, and Anna's ran on alone: Bert's is
        // brought to the second of her request, where a device's would stand, so that his help is stamped after it.
        BringClockTo(bert, "his clock at her request", static_cast<double>(*requests.rbegin()));
        OpenWorldChat(bert);
        bert.WaitUntil("Anna's request", [&] {
            bert.Run(0.5);
            return bert.CanTap("Help");
        });
        bert.Run(1);
        return Player::CentreOf(bert.RestingRect("Help"));
    }

    /// Runs the player's game until the clock that stamps its messages reads `at`.
    static void BringClockTo(Player& player, const std::string& what, double at) {
        player.WaitUntil(what, [&] {
            if (player.Do("get", {{"key", "UserUniqueIDForDataSave"}}).value("clock", 0.0) >= at) return true;
            player.Run(0.5);
            return false;
        });
    }

    /// Adds to `seen` the times of the messages of that kind that the sender's document of the world chat holds, of
    /// that text where one is given, and answers how many it has seen in all: the room keeps only its newest
    /// messages, and a game that opens it deletes the older ones.
    int Seen(std::set<int64_t>& seen, const std::string& sender, int kind, const std::string& text) {
        const Json fields = anna.Do("document", {{"path", WorldChat + sender}}).value("fields", Json::object());
        for (const auto& [name, value] : fields.items()) {
            const Json message = Json::parse(value.get<std::string>(), nullptr, false);
            if (message.is_object() && message.value("chatMessageType", 0) == kind &&
                (text.empty() || message.value("chatMessage", "") == text))
                seen.insert(message.value("chatTime", int64_t{0}));
        }
        return static_cast<int>(seen.size());
    }

    /// The helps to Anna that the room holds or held, each of a request of hers.
    int Helps() { return Seen(helpsSeen, bertId, 5, annaId); }

    static constexpr auto WorldChat = "GlobalChatDataBase/GlobalChatDocumentData/GlobalChatMessagesData/";
    std::string bertId;
    std::set<int64_t> requests, helpsSeen;
};

TEST_F(WorldHelpKills, AHelpInTheWorldChatPaysTheAskerOnceExactlyWhenItIsStored) {
    KillEachHelp(
        bert, anna, [&] { return Ask(); }, [&] { return Helps(); },
        [&](const std::string& name) {
            // A game that started again hears the room once she opens it.
            if (!anna.CanTap("ChatButton")) OpenWorldChat(anna);
            ExpectPaidAsHelped(name, [&] { return Helps(); });
        });
    fmt::print("{} helps answered {} requests\n", helps, asked);
}

/// Picks the commit that claims a gift of the team's chat, which names the gift in its sender's chat.
bool ClaimsATeamGift(const std::vector<CloudWrite>& writes) {
    return std::ranges::any_of(writes, [](const CloudWrite& write) {
        return Join(write.document.Path(), "/").find("LBChat") != std::string::npos &&
               std::ranges::any_of(write.fields,
                   [](const auto& field) { return field.second.ToString().starts_with("CookPassType:"); });
    });
}

/// Anna and Bert are a team, and Bert plays on a second game too. Before each kill Anna shares a gift with the team, as
/// her season pass does, and Bert claims it on his first game: a hundred coins. His second game claims what the kill
/// left unclaimed before his first opens the chat again.
class TeamGiftKills : public Kills {
protected:
    static constexpr int GiftCoins = 100;

    TeamGiftKills() : Kills(ClaimsATeamGift) {
        TeamUp(anna, bert, 19);
        bertToo.StartAtHome(19);
        SignIn(bertToo, "bert\tsecret");
        owls = Text(anna.Get("CurrentUser_TeamID"));
        annaId = Text(anna.Get("UserUniqueIDForDataSave"));
        bertId = Text(bert.Get("UserUniqueIDForDataSave"));
        chat = "FBLeaderBoard/LeaderBoard/LBChat/" + owls + "/Messages/" + annaId;
        coins = CoinsOnBoth(bert, bertToo);
    }

    /// The lowest gift's claim button that the player can reach, the newest's at the foot of the chat; null without
    /// one.
    static Json NewestClaim(Player& player) {
        Json lowest;
        const Json buttons = player.Do("look")["buttons"];
        for (const Json& button : buttons) {
            if (button["reachable"] && button["label"] == "Claim" &&
                (lowest.is_null() || button["rect"][1].get<double>() > lowest[1].get<double>()))
                lowest = button["rect"];
        }
        return lowest;
    }

    /// Anna's gift, new in the chat that Bert's first game shows, and where its claim button is.
    Json Share() {
        sent = std::max(sent + 1, server.Now().UnixSeconds());
        // The operator replaces her chat's document whole, with what it holds.
        CloudMap fields;
        const Json stored = anna.Do("document", {{"path", chat}})["fields"];
        for (const auto& [second, value] : stored.items()) fields[second] = Text(value);
        fields[std::to_string(sent)] = "CookPassType:Coin/250/" + annaId;
        server.Put({{CloudWrite::Kind::Set,
            CloudDocument({"FBLeaderBoard", "LeaderBoard", "LBChat", owls, "Messages", annaId}), std::move(fields)}});
        ++shared;
        if (!bert.CanTap("AskLives")) bert.Tap("Community");
        bert.WaitUntil("the gift", [&] {
            bert.Run(0.2);
            return Claims().size() == static_cast<size_t>(shared) && !NewestClaim(bert).is_null();
        });
        return Player::CentreOf(NewestClaim(bert));
    }

    /// How often each of Anna's gifts lists Bert, by its second.
    std::map<std::string, int> Claims() {
        std::map<std::string, int> claims;
        const Json stored = anna.Do("document", {{"path", chat}})["fields"];
        for (const auto& [second, value] : stored.items()) {
            const std::string text = Text(value);
            if (!text.starts_with("CookPassType:")) continue;
            const std::string ids = text.substr(text.rfind('/') + 1);
            claims[second] = static_cast<int>(std::ranges::count(Listed(ids), bertId));
        }
        return claims;
    }

    /// Bert's second game claims the gift if it still shows as his to claim, and his first opens the chat again: each
    /// gift that lists him paid him once, on one game or the other, and none lists him twice.
    void ExpectPaidAsClaimed(const std::string& kill) {
        if (!bertToo.CanTap("AskLives")) bertToo.Tap("Community");
        bertToo.Run(1.5);
        if (const Json claim = NewestClaim(bertToo); !claim.is_null()) {
            bertToo.TapRect(claim);
            bertToo.Run(1);
        }
        if (!bert.CanTap("AskLives")) bert.Tap("Community");
        int listed = 0;
        for (const auto& [second, times] : Claims()) {
            ASSERT_LE(times, 1) << kill << ": the gift of " << second;
            listed += times;
        }
        const int owed = coins + GiftCoins * listed;
        anna.WaitUntil(
            kill + ": the gifts claimed",
            [&] {
                bert.Run(0.1);
                bertToo.Run(0.1);
                return CoinsOnBoth(bert, bertToo) == owed;
            },
            15);
        bert.Run(2);
        bertToo.Run(2);
        ASSERT_EQ(CoinsOnBoth(bert, bertToo), owed) << kill;
        claimed = listed;
    }

    Player anna{Options()}, bert{Options()}, bertToo{Options()};
    std::string owls, annaId, bertId, chat;
    int64_t sent = 0;
    int coins = 0, shared = 0, claimed = 0;
};

TEST_F(TeamGiftKills, AGiftOfTheTeamsChatPaysOnceExactlyWhenItsClaimIsStored) {
    KillEach(
        bert, {&anna, &bertToo}, [&] { return Share(); },
        [&](const std::string& name, int) { ExpectPaidAsClaimed(name); });
    fmt::print("{} of {} gifts were claimed\n", claimed, shared);
}

// The chat's documents are the team's: Anna's own game, through the server, takes Bert out of her gift's claimers after
// he was paid for it, and may not write his record. His tap on its Claim again pays nothing.
TEST_F(TeamGiftKills, AGiftWhoseClaimersATeammateRewrotePaysOnce) {
    namespace wire = cloud::wire;
    bert.Do("tap", {{"at", Share()}});
    const std::string gift = std::to_string(sent);
    bert.WaitUntil("the gift's pay", [&] { return CoinsOnBoth(bert, bertToo) == coins + GiftCoins; });
    ASSERT_EQ(Claims()[gift], 1);

    server::TestGame annas(static_cast<uint16_t>(server.Port()));
    annas.SignIn("Google", "anna", "secret");
    const CloudDocument annasChat({"FBLeaderBoard", "LeaderBoard", "LBChat", owls, "Messages", annaId});
    annas.Expect<wire::Done>(wire::Commit{{{CloudWrite::Kind::Update, annasChat, {{gift, "CookPassType:Coin/250/"}}}}});
    const wire::Outcome outcome = annas.Ask(wire::Commit{{{CloudWrite::Kind::Update,
        CloudDocument({"FBLeaderBoard", "LeaderBoard", "LBData", bertId}), {{"GiftClaims", "[]"}}}}});
    const auto* refused = std::get_if<wire::Failure>(&outcome);
    EXPECT_TRUE(refused && refused->code == wire::Failure::Code::Denied) << "Anna wrote Bert's claims";

    bert.WaitUntil("the gift to claim again", [&] {
        bert.Run(0.2);
        return !NewestClaim(bert).is_null();
    });
    bert.TapRect(NewestClaim(bert));
    bert.WaitFor("Already Claimed");
    bert.Run(2);
    EXPECT_EQ(CoinsOnBoth(bert, bertToo), coins + GiftCoins);
    EXPECT_EQ(Claims()[gift], 0);
}

/// Anna leads the private team Owls. Before each kill Bert asks to join it and Anna, on its chat, takes him in; once
/// he is in, he leaves again.
class AdmissionKills : public Kills {
protected:
    AdmissionKills() : Kills(ChangesATeam) {
        FoundOwls(anna, bert, 19);
        owls = anna.Get("CurrentUser_TeamID");
        bertId = bert.Get("UserUniqueIDForDataSave");
        GoHome(anna);
    }

    /// From Anna's home page to the accept of Bert's request on the team's chat; he asks unless a request waits.
    Json AskAndOpen() {
        anna.Tap("Community");
        anna.WaitFor("Owls");
        anna.Run(2);
        if (!anna.CanTap("Accept")) {
            // His record is loaded as the community page opens.
            bert.Tap("Community");
            bert.WaitFor("Create Team");
            AskToJoin(bert, owls);
            GoHome(bert);
            anna.WaitFor("bert wants to join");
        }
        return Player::CentreOf(anna.RestingRect("Accept"));
    }

    /// Bert is in the team exactly when his record names it, as the cloud and his game tell alike.
    bool IsIn(const std::string& kill) {
        Standing standing;
        anna.WaitUntil(
            kill + ": one story of Bert's team",
            [&] {
                bert.Run(0.1);
                standing = StandingOf(anna, {owls}, bertId);
                return standing.whole && (standing.named.empty() || standing.named == owls);
            },
            15);
        EXPECT_TRUE(standing.whole) << standing.told;
        return standing.named == owls;
    }

    /// By taps, as a player leaves, with no kill.
    void Leave() {
        bert.Restart();
        bert.WaitForScene("LevelScene");
        bert.Tap("Community");
        bert.WaitFor("Owls");
        bert.Tap("MyTeamTab");
        bert.Tap("LeaveTeam");
        bert.Tap("LeaveYes");
        bert.WaitFor("Create Team");
        GoHome(bert);
        // He leaves quicker than a player would after his request: the server may refuse the line that tells the team.
        bert.ForgiveErrors(TooManyMessages);
    }

    Player anna{Options()}, bert{Options()};
    std::string owls, bertId;
};

TEST_F(AdmissionKills, AnAcceptIsWhollyStoredOrNotAtAll) {
    int admitted = 0;
    KillEach(
        anna, {&bert}, [&] { return AskAndOpen(); },
        [&](const std::string& name, int) {
            if (!IsIn(name)) return;
            ++admitted;
            Leave();
            ASSERT_FALSE(IsIn(name + ", then a leave"));
        });
    fmt::print("{} of {} accepts were stored\n", admitted, AllKills());
}

/// Bert switches between the open teams Owls, which Anna leads, and Hawks, which Cleo leads, and is killed on the way.
class SwitchKills : public Kills {
protected:
    SwitchKills() : Kills(ChangesATeam) {
        for (auto [player, account] :
            {std::pair{&anna, "anna\tsecret"}, {&bert, "bert\tsecret"}, {&cleo, "cleo\tsecret"}}) {
            player->StartAtHome(25);
            SignIn(*player, account);
        }
        for (auto [leader, team, description] :
            {std::tuple{&anna, "Owls", Descriptions[0]}, {&cleo, "Hawks", Descriptions[1]}}) {
            leader->Tap("Community");
            leader->WaitFor("Create Team");
            FoundTeam(*leader, team, description);
            leader->WaitFor("Congratulations, You have created a New team");
            GoHome(*leader);
        }
        teams = {anna.Get("CurrentUser_TeamID"), cleo.Get("CurrentUser_TeamID")};
        bertId = bert.Get("UserUniqueIDForDataSave");
        JoinFirst();
    }

    /// Bert joins Owls from the join tab, with no kill.
    void JoinFirst() {
        bert.Tap("Community");
        bert.WaitFor("Create Team");
        bert.Tap("JoinTab");
        bert.TypeInto("FindTeamField", "Owls");
        bert.Tap("SearchTeams");
        bert.WaitFor("/30");
        bert.Tap("JoinTeamRow");
        bert.WaitFor(Descriptions[0]);
        bert.Tap("JoinThisTeam");
        bert.WaitUntil("Bert in Owls", [&] { return StandingOf(anna, teams, bertId).named == teams[0]; });
        GoHome(bert);
    }

    /// From the home page, by the teams' rankings, to the confirmation of a switch to the team that Bert is not in.
    Json OpenSwitch(bool inOwls) {
        bert.Tap("Community");
        bert.WaitFor(inOwls ? "Owls" : "Hawks");
        bert.Tap("Rankings");
        bert.Tap("TeamsButton");
        bert.Tap(inOwls ? "Hawks" : "Owls");
        bert.WaitFor(Descriptions[inOwls ? 1 : 0]);
        bert.Tap("JoinThisTeam");
        bert.WaitFor("Leave your team to join this one?");
        return Player::CentreOf(bert.RestingRect("ChangeYes"));
    }

    /// Bert is in one team, which alone lists him, as the cloud and then his game tell; true for Owls.
    bool InOwls(const std::string& kill) {
        Standing standing;
        const auto wait = [&](const std::string& what, bool onGame) {
            try {
                anna.WaitUntil(
                    kill + ": " + what,
                    [&] {
                        bert.Run(0.1);
                        standing = StandingOf(anna, teams, bertId);
                        return standing.whole && std::ranges::count(teams, standing.named) == 1 &&
                               (!onGame || Text(bert.Get("CurrentUser_TeamID")) == standing.named);
                    },
                    20);
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(standing.told + "\n" + error.what());
            }
        };
        wait("one story of Bert's team in the cloud", false);
        bert.Tap("Community");
        wait("the same on his game", true);
        GoHome(bert);
        return standing.named == teams[0];
    }

    static constexpr std::array Descriptions = {"We bake at night", "We fry at dawn"};
    Player anna{Options()}, bert{Options()}, cleo{Options()};
    std::vector<std::string> teams;
    std::string bertId;
};

TEST_F(SwitchKills, ASwitchLeavesBertInOneTeamThatAloneListsHim) {
    bool inOwls = true;
    int switches = 0;
    KillEach(
        bert, {&anna, &cleo}, [&] { return OpenSwitch(inOwls); },
        [&](const std::string& name, int) {
            const bool now = InOwls(name + (inOwls ? ", from Owls" : ", from Hawks"));
            switches += now != inOwls;
            inOwls = now;
        });
    fmt::print("{} of {} switches were stored\n", switches, AllKills());
}

/// The first day of a round of Rovad Uviredo and of Varev Avizerir.
const DateTime RoundStart = DateTime::From(2026, 3, 2, 10);

/// Picks the commit that stores a chest of the team quest as claimed in the player's record.
bool ClaimsATeamChest(const std::vector<CloudWrite>& writes) {
    return std::ranges::any_of(writes, [](const CloudWrite& write) {
        const auto state = write.fields.find("TeamQuestPrefsDataString");
        if (state == write.fields.end()) return false;
        const Json parsed = Json::parse(state->second.ToString(), nullptr, false);
        return parsed.is_object() &&
               parsed.value("myRewardCollectedIds", Json::array()).dump().find("Chest") != std::string::npos;
    });
}

/// Anna's team of five, whose four made-up members did quests worth 30 stars this round: with her own lives quest,
/// done and paid, the team reaches all three chests of the team quest. Before each kill her round is put back as it
/// was before any chest was claimed, in the cloud and on her device, and she claims the next chest in turn.
class TeamChestKills : public Kills {
protected:
    /// A chest's share for each member: its coins, and boosters of the kind kept under `booster`.
    struct Share {
        int coins;
        const char* booster;
        int boosters;
    };
    static constexpr std::array<Share, 3> Shares = {
        {{10, "HintBoosterStorage", 0}, {20, "HintBoosterStorage", 2}, {50, "TimeFreezeBoosterStorage", 3}}};

    TeamChestKills() : TeamChestKills(ClaimsATeamChest) {}
    /// With `picks` choosing the commit whose answer a kill holds back.
    explicit TeamChestKills(Picks picks) : Kills(std::move(picks), RoundStart) {
        anna.StartAtHome(49);
        SignIn(anna, "anna\tsecret");
        anna.Tap("Community");
        FoundTeam(anna, "Owls", "We bake at night");
        anna.WaitFor("Congratulations, You have created a New team");
        id = anna.Get("UserUniqueIDForDataSave");
        const std::string team = anna.Get("CurrentUser_TeamID");
        AddMadeUpTeammates(server, anna,
            {QuestsDone(server, team,
                 {"TeamQuest_7", "TeamQuest_6", "TeamQuest_5", "TeamQuest_4", "TeamQuest_3", "TeamQuest_2",
                     "TeamQuest_1"}),
                QuestsDone(server, team, {"TeamQuest_7", "TeamQuest_6", "TeamQuest_5"}),
                QuestsDone(server, team, {"TeamQuest_4", "TeamQuest_3"}), QuestsDone(server, team, {})});
        GoHome(anna);
        round = Json{{"EventStartDate", server.Now().ticks}, {"currentTeamID", team},
            {"myDoneTasks", Json::array({"TeamQuest_1"})}, {"myRewardCollectedIds", Json::array({"TeamQuest_1"})}}
                    .dump();
        PutBack();
        // The information comes first, once in the round.
        TapEvent(anna, "Rovad Uviredo");
        anna.Tap("Play");
        anna.WaitFor("is taken");
        anna.Tap("Close");
    }

    /// Her round as it was before any chest was claimed, from her next start, in the cloud and on her device.
    void PutBack() {
        const std::string wire = anna.Do("record", {{"user", id}, {"wire", true}})["wire"];
        CloudMap record = cloud::wire::DecodeFields(wire);
        record.insert_or_assign("TeamQuestPrefsDataString", round);
        record.erase("TeamQuestClaims");
        anna.Quit();
        server.Put({{CloudWrite::Kind::Set, CloudDocument({"FBLeaderBoard", "LeaderBoard", "LBData", id}), record}});
        anna.Restart();
        anna.Set("TeamQuestPaidClaims_" + id, nullptr);
        anna.Set("TeamQuestClaimsAwaitingAnswer", nullptr);
        anna.WaitForScene("LevelScene");
    }

    /// From the home page to the next chest, once the team's stars reach it.
    Json OpenChest() {
        chest = turn++ % std::ssize(Shares);
        coins = anna.Coins();
        boosters = Held(anna, Shares[chest].booster);
        TapEvent(anna, "Rovad Uviredo");
        anna.WaitUntil("the team's stars", [&] { return LabelOf(anna, "Team Stars") == "31"; });
        return Player::CentreOf(anna.RestingRect(fmt::format("Chest {}", chest + 1)));
    }

    /// How often her record in the cloud holds a claim of the chest.
    int Claims() { return ClaimsOf(fmt::format("TeamQuest_Chest_{}", chest + 1)); }
    /// How often her record in the cloud holds a claim of the reward `reward`.
    int ClaimsOf(const std::string& reward) {
        const std::string stored = anna.Do("record", {{"user", id}})["fields"].value("TeamQuestClaims", "");
        const Json claims = Json::parse(stored.empty() ? "[]" : stored);
        return static_cast<int>(
            std::ranges::count_if(claims, [&](const Json& claim) { return claim.value("id", "") == reward; }));
    }

    /// The chest whose claim her record holds paid her share once, and one that it does not hold paid nothing. A claim
    /// stored before a kill and left unanswered is paid as the game starts again.
    void ExpectPaidAsClaimed(const std::string& kill) {
        const Share& share = Shares[chest];
        TapEvent(anna, "Rovad Uviredo");
        anna.WaitUntil("the team's stars", [&] { return LabelOf(anna, "Team Stars") == "31"; });
        const auto even = [&] {
            const int times = Claims();
            return anna.Coins() - coins == times * share.coins &&
                   Held(anna, share.booster) - boosters == times * share.boosters;
        };
        for (int wait = 0; wait < 30 && !even(); ++wait) anna.Run(0.5);
        ASSERT_TRUE(even()) << kill << ": " << Claims() << " claims, " << anna.Coins() - coins << " coins, "
                            << Held(anna, share.booster) - boosters << " boosters";
        anna.Run(2);
        const int times = Claims();
        ASSERT_LE(times, 1) << kill;
        ASSERT_TRUE(even()) << kill << ": " << times << " claims, " << anna.Coins() - coins << " coins";
        claimed += times;
        PutBack();
    }

    Player anna{Options()};
    std::string id, round;
    int turn = 0, chest = 0, coins = 0, boosters = 0, claimed = 0;
};

TEST_F(TeamChestKills, AChestClaimedWhileTheCloudCannotHearItPaysNothingUntilItsClaimIsStoredOnceOnlineAgain) {
    const Json at = OpenChest();
    anna.Do("online", {{"on", false}});
    anna.Do("tap", {{"at", at}});
    anna.Run(3);
    EXPECT_EQ(anna.Coins(), coins) << "nothing is paid that her record does not hold";
    anna.Do("online", {{"on", true}});
    anna.ForgiveErrors();
    anna.KillAndRestart();
    anna.WaitForScene("LevelScene");
    TapEvent(anna, "Rovad Uviredo");
    anna.WaitUntil("the team's stars", [&] { return LabelOf(anna, "Team Stars") == "31"; });
    anna.Tap("Chest 1");
    anna.WaitUntil("the chest's share", [&] { return anna.Coins() == coins + Shares[0].coins; });
    anna.KillAndRestart();
    anna.WaitForScene("LevelScene");
    ExpectPaidAsClaimed("once online again");
    EXPECT_EQ(claimed, 1);
}

TEST_F(TeamChestKills, AChestOfTheTeamQuestPaysItsShareOnceExactlyWhenItsClaimIsStored) {
    KillEach(anna, {}, [&] { return OpenChest(); }, [&](const std::string& name, int) { ExpectPaidAsClaimed(name); });
    fmt::print("{} of {} chests were claimed\n", claimed, AllKills());
}

/// Picks the commit that claims the lives quest of the team quest in the player's record.
bool ClaimsTheLivesQuest(const std::vector<CloudWrite>& writes) {
    return std::ranges::any_of(writes, [](const CloudWrite& write) {
        const auto claims = write.fields.find("TeamQuestClaims");
        return claims != write.fields.end() && claims->second.ToString().find("\"TeamQuest_1\"") != std::string::npos;
    });
}

/// As `TeamChestKills`, with Anna's own lives quest done and its reward of 50 coins still to be claimed, which a tap
/// on the quest claims. Before each kill her round is put back as it was before the claim.
class TeamQuestRewardKills : public TeamChestKills {
protected:
    static constexpr int Reward = 50;

    TeamQuestRewardKills() : TeamChestKills(ClaimsTheLivesQuest) {
        Json state = Json::parse(round);
        state["myDoneTasks"] = Json::array();
        state["myRewardCollectedIds"] = Json::array();
        state["myActiveTask"] = "TeamQuest_1";
        state["myActiveTaskProgress"] = Json::array({2});
        state["myRewardsToCollectIds"] = Json::array({"TeamQuest_1"});
        round = state.dump();
        PutBack();
    }

    /// From the home page to the quest, whose reward waits.
    Json OpenQuest() {
        coins = anna.Coins();
        TapEvent(anna, "Rovad Uviredo");
        anna.WaitFor("Give 2 lives to teammates");
        return Player::CentreOf(anna.RestingRect("Quest 1"));
    }

    /// The reward whose claim her record holds paid her once, and one that it does not hold paid nothing.
    void ExpectPaidAsClaimed(const std::string& kill) {
        const auto even = [&] { return anna.Coins() - coins == Reward * ClaimsOf("TeamQuest_1"); };
        for (int wait = 0; wait < 30 && !even(); ++wait) anna.Run(0.5);
        ASSERT_TRUE(even()) << kill << ": " << ClaimsOf("TeamQuest_1") << " claims, " << anna.Coins() - coins
                            << " coins";
        anna.Run(2);
        const int times = ClaimsOf("TeamQuest_1");
        ASSERT_LE(times, 1) << kill;
        ASSERT_TRUE(even()) << kill << ": " << times << " claims, " << anna.Coins() - coins << " coins";
        claimed += times;
        PutBack();
    }
};

TEST_F(TeamQuestRewardKills, TheQuestsRewardPaysOnceExactlyWhenItsClaimIsStored) {
    KillEach(anna, {}, [&] { return OpenQuest(); }, [&](const std::string& name, int) { ExpectPaidAsClaimed(name); });
    fmt::print("{} of {} rewards were claimed\n", claimed, AllKills());
}

/// A box of the team treasure that a tap takes, or the last of those that closing its popup takes, in the round or,
/// with the place's prize, after it.
struct TreasureBox {
    const char* name;
    /// The stars of Anna's four teammates: with her own ten the team reaches the box.
    int others;
    const char* button;
    int box, coins;
    /// After the round, the prize of her place, which closing the popup takes with the box: all but three of the
    /// teammates' stars are one teammate's, and hers are the team's second most.
    int place = 0;
};

/// Anna's team of five on the server, in a round of the team treasure, with the boxes before the one that a kill
/// takes taken. Her record decides which claim takes a box, and its answer is held back when a kill asks. The device
/// keeps her round, and it is put back before each kill, with her record's claims.
class TreasureKills : public Kills, public testing::WithParamInterface<TreasureBox> {
protected:
    TreasureKills()
        : Kills(
              [](const std::vector<CloudWrite>& writes) {
                  return std::ranges::any_of(
                      writes, [](const CloudWrite& write) { return write.fields.contains("TeamTreasureClaims"); });
              },
              RoundStart) {
        const TreasureBox& box = GetParam();
        anna.StartAtHome(50);
        SignIn(anna, "anna\tsecret");
        anna.Tap("Community");
        FoundTeam(anna, "Owls", "We bake at night");
        anna.WaitFor("Congratulations, You have created a New team");
        std::vector<CloudMap> teammates;
        for (int mate = 0; mate < 4; ++mate) {
            const int even = box.others / 4 + (mate < box.others % 4 ? 1 : 0), first = box.others - 3;
            teammates.push_back({{"TeamTrmScore", box.place == 0 ? even
                                                  : mate == 0    ? first
                                                                 : 1},
                {"LastTeamTrmScoreUpdateDate", server.Now().ticks}});
        }
        AddMadeUpTeammates(server, anna, teammates);
        GoHome(anna);
        StartTheTreasure(anna, fmt::format("{}/3000", box.others));
        WinTreasureStars(anna, 10);
        OpenBoxes();
        for (int taken = 0; taken < box.box; ++taken) {
            anna.Tap(fmt::format("Box {}", taken + 1));
            anna.Tap("Tap to claim");
            anna.WaitUntil("the box taken", [&] { return TreasureBoxTaken(anna, taken); });
        }
        if (box.place != 0) {
            anna.Quit();
            server.MoveClockTo(RoundStart + TimeSpan::FromDays(4));
            anna.RestartAt(server.Now());
            anna.WaitForScene("LevelScene");
            Settle(anna);
        }
        // Closing the popup would take the box.
        round = anna.Get("TeamTreasureDataKey");
        id = anna.Get("UserUniqueIDForDataSave");
        anna.WaitUntil("the boxes taken in her record", [&] { return CloudClaims() == anna.Get(PaidKey()); });
        paid = CloudClaims();
        PutBack();
    }

    void OpenBoxes() {
        // After the round the home page brings up what the new week offers.
        if (GetParam().place != 0) Settle(anna);
        TapEvent(anna, "Varev Avizerir");
        anna.WaitFor(fmt::format("{}/3000", GetParam().others + 10));
    }

    /// The boxes taken, as her record in the cloud holds them.
    Json CloudClaims() {
        const Json fields = anna.Do("record", {{"user", id}})["fields"];
        const auto claims = fields.find("TeamTreasureClaims");
        return claims == fields.end() || !claims->is_string() || claims->get<std::string>().empty() ? Json() : *claims;
    }

    /// Her round, and the boxes taken, as they were before the box was taken, from her next start, in the cloud and
    /// on her device.
    void PutBack() {
        const std::string wire = anna.Do("record", {{"user", id}, {"wire", true}})["wire"];
        CloudMap record = cloud::wire::DecodeFields(wire);
        if (paid.is_string())
            record.insert_or_assign("TeamTreasureClaims", paid.get<std::string>());
        else
            record.erase("TeamTreasureClaims");
        anna.Quit();
        server.Put({{CloudWrite::Kind::Set, CloudDocument({"FBLeaderBoard", "LeaderBoard", "LBData", id}), record}});
        anna.Restart();
        anna.Set("TeamTreasureDataKey", round);
        anna.Set(PaidKey(), paid);
        anna.Set("TeamTreasureClaimsAwaitingAnswer", Json());
        anna.WaitForScene("LevelScene");
    }

    /// Whether her record holds the box, or with `Place` her place, as taken.
    bool TakenInTheCloud(int box) {
        const Json claims = CloudClaims();
        if (!claims.is_string()) return false;
        const Json rounds = Json::parse(claims.get<std::string>()).value("rounds", Json::array());
        return std::ranges::any_of(rounds, [&](const Json& round) {
            if (box == Place) return round.value("rankPaid", false);
            const Json taken = round.value("claims", Json::array());
            return box < std::ssize(taken) && taken[box] == true;
        });
    }

    /// The box, and the place, that her record holds as taken paid her share once, as her game settles it after a
    /// kill, and her device keeps the box as taken; one that her record does not hold paid nothing.
    void ExpectPaidAsTaken(const std::string& kill) {
        const TreasureBox& box = GetParam();
        const bool taken = TakenInTheCloud(box.box), placed = TakenInTheCloud(Place);
        const int owed = coins + (taken ? box.coins : 0) + (placed ? box.place : 0);
        anna.WaitUntil(kill + ": the box settled", [&] { return anna.Coins() == owed; }, 15);
        anna.Run(2);
        ASSERT_EQ(anna.Coins(), owed) << kill << ", later";
        if (box.place == 0) ASSERT_EQ(TreasureBoxTaken(anna, box.box), taken) << kill;
        // The place is claimed with the box, in one transaction.
        if (box.place != 0) ASSERT_EQ(placed, taken) << kill;
        claimed += taken;
        PutBack();
    }

    static constexpr int Place = -1;

    std::string PaidKey() const { return "TeamTreasurePaidClaims_" + id; }
    Player anna{Options()};
    Json round, paid;
    std::string id;
    int coins = 0, claimed = 0;
};

TEST_P(TreasureKills, ABoxPaysItsShareOnceExactlyWhenHerRecordHoldsItsClaim) {
    KillEach(
        anna, {},
        [&] {
            coins = anna.Coins();
            OpenBoxes();
            return Player::CentreOf(anna.RestingRect(GetParam().button));
        },
        [&](const std::string& name, int) { ExpectPaidAsTaken(name); });
    fmt::print("{} of {} boxes were taken\n", claimed, AllKills());
}

INSTANTIATE_TEST_SUITE_P(EachBox, TreasureKills,
    testing::Values(TreasureBox{"first", 490, "Box 1", 0, 10}, TreasureBox{"second", 1490, "Box 2", 1, 30},
        TreasureBox{"third", 2990, "Box 3", 2, 60}, TreasureBox{"closing", 2990, "Close", 2, 60},
        TreasureBox{"place", 490, "Close", 0, 10, 90}),
    [](const testing::TestParamInfo<TreasureBox>& info) { return std::string(info.param.name); });

/// Anna's team Owls on the server, whose four made-up members scored 14 in the Squad League that has ended, and she
/// 5 of her own: the only team, the first, whose 150 coins share out in thirtieths. Her record takes the claim; it and
/// the device's league are put back before each kill as they were before she claimed.
class LeagueKills : public Kills {
protected:
    static constexpr int Share = 5;

    LeagueKills()
        : Kills(
              [](const std::vector<CloudWrite>& writes) {
                  return std::ranges::any_of(
                      writes, [](const CloudWrite& write) { return write.fields.contains("SquadLeagueClaims"); });
              },
              LeagueEnd - TimeSpan::FromHours(1)) {
        FoundALeagueTeam(server, anna, "anna\tsecret", "Owls", "o", {5, 4, 3, 2});
        id = anna.Get("UserUniqueIDForDataSave");
        JoinSquadLeague(anna);
        for (int won = 0; won < 5; ++won) WinLevel(anna);
        anna.Run(2);
        anna.Quit();
        server.MoveClockTo(LeagueEnd + TimeSpan::FromMinutes(1));
        anna.RestartAt(server.Now());
        anna.WaitForScene("LevelScene");
        Settle(anna);
        OpenSquadLeague(anna);
        anna.WaitFor("Your team's place");
        league = {anna.Get("TeamTournamentDataKey"), anna.Get("TeamTournamentScore")};
        PutBack();
    }

    void PutBack() {
        const std::string wire = anna.Do("record", {{"user", id}, {"wire", true}})["wire"];
        CloudMap record = cloud::wire::DecodeFields(wire);
        record.erase("SquadLeagueClaims");
        anna.Quit();
        server.Put({{CloudWrite::Kind::Set, CloudDocument({"FBLeaderBoard", "LeaderBoard", "LBData", id}), record}});
        anna.Restart();
        anna.Set("TeamTournamentDataKey", league.first);
        anna.Set("TeamTournamentScore", league.second);
        anna.Set("SquadLeagueClaimsAwaitingAnswer", nullptr);
        anna.WaitForScene("LevelScene");
    }

    /// Whether her record in the cloud holds a claim of the league.
    bool Claimed() {
        const std::string stored = anna.Do("record", {{"user", id}})["fields"].value("SquadLeagueClaims", "");
        return !Json::parse(stored.empty() ? "[]" : stored).empty();
    }

    /// The share whose claim her record holds was paid once, and one that it does not hold was not paid. A claim
    /// stored before a kill and left unanswered is paid as the game starts again.
    void ExpectPaidAsClaimed(const std::string& kill) {
        const bool taken = Claimed();
        anna.WaitUntil(kill, [&] { return anna.Coins() - coins == (taken ? Share : 0); });
        anna.Run(2);
        ASSERT_EQ(anna.Coins() - coins, taken ? Share : 0) << kill << ", later";
        claimed += taken;
        PutBack();
    }

    Player anna{Options()};
    std::string id;
    std::pair<Json, Json> league;
    int coins = 0, claimed = 0;
};

TEST_F(LeagueKills, TheSharePaysOnceExactlyWhenItsClaimIsKept) {
    KillEach(
        anna, {},
        [&] {
            Settle(anna);
            coins = anna.Coins();
            OpenSquadLeague(anna);
            anna.WaitFor("Your team's place");
            return Player::CentreOf(anna.RestingRect("Claim"));
        },
        [&](const std::string& name, int) { ExpectPaidAsClaimed(name); });
    fmt::print("{} of {} shares were claimed\n", claimed, AllKills());
}

/// Before each kill Anna, who is not Bert's playmate, asks him to be one unless her request stands, and he accepts it
/// in his playmates; once they are playmates she takes him off hers again.
class BefriendingKills : public Kills {
protected:
    BefriendingKills()
        : Kills([](const std::vector<CloudWrite>& writes) {
              return std::ranges::any_of(
                  writes, [](const CloudWrite& write) { return write.fields.contains("UserGameFriendShipData"); });
          }) {
        anna.StartAtHome(19);
        SignIn(anna, "anna\tsecret");
        bert.StartAtHome(19);
        SignIn(bert, "bert\tsecret");
        annaId = anna.Get("UserUniqueIDForDataSave");
        bertId = bert.Get("UserUniqueIDForDataSave");
        // His look at his playmates puts his record in the cloud.
        OpenPlaymates(bert);
        GoHome(bert);
    }

    /// A user's friends record as the cloud holds it.
    Json FriendsOf(const std::string& id) {
        const Json stored = anna.Do("document", {{"path", "UserGameFriendDataBase/" + id}})["fields"];
        return Json::parse(stored.value("UserGameFriendsData", "{}"));
    }
    /// The friendship under which one lists the other; empty when it lists none.
    static std::string Listed(const Json& record, const std::string& other) {
        for (const Json& entry : record.value("gameFriends", Json::array()))
            if (entry.value("userID", "") == other) return entry.value("friendshipUniqueID", "");
        return "";
    }
    static bool Requested(const Json& record, const std::string& from, const std::string& to) {
        return std::ranges::any_of(record.value("gameFriendRequests", Json::array()), [&](const Json& request) {
            return request.value("sentFromUser", "") == from && request.value("sentToUser", "") == to;
        });
    }

    /// From both home pages to Bert's accept of Anna's request in his playmates.
    Json AskAndOpen() {
        if (friends) {
            OpenPlaymates(anna);
            anna.WaitFor("bert");
            anna.Tap("Avatar");
            anna.Tap("Unfriend");
            anna.Tap("Yes");
            anna.WaitFor("No playmates yet. Add some and play together!");
            anna.WaitUntil("the friendship to go",
                [&] { return Listed(FriendsOf(annaId), bertId).empty() && Listed(FriendsOf(bertId), annaId).empty(); });
            GoHome(anna);
        }
        if (!Requested(FriendsOf(bertId), annaId, bertId)) {
            OpenPlaymates(anna);
            anna.Tap("AddMates");
            anna.WaitFor("Find Playmates");
            AskToPlay(anna, bertId, "bert");
            anna.Back();
            GoHome(anna);
            anna.WaitUntil("her request", [&] { return Requested(FriendsOf(bertId), annaId, bertId); });
        }
        // Started again, his game pops up no notice of the request, which waits in his playmates.
        bert.Restart();
        bert.WaitForScene("LevelScene");
        OpenPlaymates(bert);
        bert.WaitFor("anna");
        return Player::CentreOf(bert.RestingRect("Accept"));
    }

    /// Both records list each other under one friendship, which exists, or neither lists the other and Anna's request
    /// stands to be accepted again.
    void ExpectWhole(const std::string& kill) {
        bert.Run(2);
        const Json annas = FriendsOf(annaId), berts = FriendsOf(bertId);
        const std::string hers = Listed(annas, bertId), his = Listed(berts, annaId);
        EXPECT_EQ(hers, his) << kill << ": " << annas.dump() << " " << berts.dump();
        friends = !hers.empty();
        if (friends) {
            EXPECT_TRUE(anna.Do("document", {{"path", "UserGameFriendshipDataBase/" + hers}})["exists"].get<bool>())
                << kill;
            EXPECT_FALSE(Requested(berts, annaId, bertId)) << kill;
            ++befriended;
        } else {
            EXPECT_TRUE(Requested(berts, annaId, bertId)) << kill << ": " << berts.dump();
        }
        GoHome(bert);
    }

    Player anna{Options()}, bert{Options()};
    std::string annaId, bertId;
    bool friends = false;
    int befriended = 0;
};

TEST_F(BefriendingKills, AnAcceptMakesBothPlaymatesAndTheirChatAtOnceOrNothing) {
    KillEach(bert, {&anna}, [&] { return AskAndOpen(); }, [&](const std::string& name, int) { ExpectWhole(name); });
    fmt::print("{} of {} accepts were stored\n", befriended, AllKills());
}

}  // namespace
}  // namespace dm
