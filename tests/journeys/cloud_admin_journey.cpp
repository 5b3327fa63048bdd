/*
 * Tests what can be done to the cloud from the Cloud Admin page: handing over a team's lead,
 * reading a player's analytics, exporting figures and storing test players. Tess acts on one
 * device, and the results are checked in stored documents, in the exported file or on the devices
 * of Anna and Amara, who are in the team before a test body starts. The suite runs once for each
 * kind of meeting; one test stands outside it with a server of its own, to see a change refused.
 */
#include <fstream>

#include "journeys/meeting.hpp"
#include "journeys/sign_in.hpp"

namespace dm {
namespace {

using Json = Player::Json;

constexpr auto Team = "bakers";

std::string TeamField(Player& player, const std::string& field) {
    return player.Do("team", {{"team", Team}})["fields"].value(field, "");
}

/// Anna leads the team that Amara has joined, each on a device of their own; Tess, a tester, looks after the cloud.
class CloudAdminJourney : public MeetingJourney {
protected:
    CloudAdminJourney() {
        MeetInTheTeam(anna, amara);
        amaraId = amara.Get("UserUniqueIDForDataSave");
    }

    std::vector<std::string> TesterOptions() const {
        std::vector<std::string> options = Options();
        options.emplace_back("--tester");
        return options;
    }

    /// A tester signed in on a device of their own, which holds the operator's token when `trusted`.
    void StartTester(Player& tester, const std::string& name, bool trusted) {
        // Without a server there is no token to hand over, and the tester just signs in. The
        // stream closes at the end of its statement, so the file is complete before the restart.
        if (trusted && server) {
            std::ofstream(tester.DataDir() / "settings.json") << Json{{"OperatorToken", server->OperatorToken()}};
            tester.Restart();
        }
        StartSignedIn(tester, 12, Account(name));
        tester.Tap("TopBar/Menu");
        tester.Tap("Settings");
        tester.Tap("Social");
        tester.Do("drag", {{"from", {270, 700}}, {"to", {270, 250}}});
        tester.Run(1);
        tester.Tap("Cloud Admin");
        tester.WaitFor("Statistics");
    }

    void MakeLeader(Player& tester, const std::string& user) {
        tester.TypeInto("User ID Field", user);
        tester.TypeInto("Team ID Field", Team);
        tester.Tap("Make Leader");
    }

    Player anna{Options()}, amara{Options()};
    std::string amaraId;
};

TEST_P(CloudAdminJourney, TheAdminHandsTheLeadToATeammateAndBothTeamScreensFollow) {
    Player tess(TesterOptions());
    StartTester(tess, "tess", true);
    MakeLeader(tess, amaraId);
    tess.WaitFor("The team has a new leader");
    EXPECT_EQ(TeamField(tess, "Leader"), amaraId);

    amara.Tap("MyTeamTab");
    amara.WaitUntil("Amara to lead", [&] { return amara.CanTap("EditTeam"); });
    anna.Tap("MyTeamTab");
    // Her team page has to be up before the next check: until then EditTeam cannot be tapped
    // either, and the wait would end at once.
    anna.WaitFor("Midnight Bakers");
    anna.WaitUntil("Anna to lead no more", [&] { return !anna.CanTap("EditTeam"); });
}

TEST_P(CloudAdminJourney, TheAdminReadsAnotherPlayersAnalyticsAndExportsTheFiguresOfTheCachedUsers) {
    const std::string annaId = anna.Get("UserUniqueIDForDataSave");
    // The passes are stored in one string with `$` between them, so `june$july` must be exported
    // as a count of 2.
    Plant(anna, {{CloudWrite::Kind::Set, CloudDocument({"SaveUserDataRoot", "SaveData", "AllUsers", annaId}),
                    {{"CoinsStorage", 4321}, {"CurrentLevelActiveNo", 12}, {"seasonPassPurchaseIDs", "june$july"},
                        {"GlobalAnalyticsData", R"({"Coins_Usd":250,"Watch_Ads":3})"}}}});
    Player tess(TesterOptions());
    StartTester(tess, "tess", true);
    tess.TypeInto("Player ID Field", annaId);
    tess.Tap("Read");
    tess.WaitFor("Read the analytics of " + annaId);
    tess.TypeInto("Player ID Field", "/");
    tess.Tap("Read");
    tess.WaitFor("does not have data");
    tess.ExpectError("does not have data");

    tess.TypeInto("Most Users Field", "50");
    tess.Tap("Export");
    tess.WaitFor("Wrote");

    const Json written = Json::parse(std::ifstream(tess.DataDir() / "Statistics" / "UserStatistics.json"));
    const Json& users = written.at("allUserData");
    // From here on `anna` is the entry found in the file and hides the player of that name. The
    // assertion below comes before the entry is dereferenced.
    const auto anna = std::ranges::find_if(users, [&](const Json& user) { return user["userId"] == annaId; });
    ASSERT_NE(anna, users.end()) << written.dump();
    EXPECT_EQ((*anna)["coin"], 4321);
    EXPECT_EQ((*anna)["levelNumber"], 12);
    EXPECT_EQ((*anna)["seasonPassBoughtCount"], 2);
    EXPECT_EQ((*anna)["displayName"], "Anna");
}

TEST_P(CloudAdminJourney, TheAdminMakesTestPlayersOnceAndStoresThemWhereEveryDeviceFindsThem) {
    Player tess(TesterOptions());
    StartTester(tess, "tess", true);
    // Nothing has been made yet, so this upload has to be turned down.
    tess.Tap("Upload");
    tess.WaitFor("Make the test players first");
    tess.Tap("Generate");
    tess.WaitFor("Made 10 test players");
    // Takes only the digits from "the first" onwards, so that a count earlier in the same text
    // does not get into the id.
    std::string first;
    const Json look = tess.Do("look");
    for (const Json& shown : look["texts"]) {
        const std::string text = shown["text"];
        // The line may break anywhere before the id.
        if (const size_t at = text.find("the first"); at != std::string::npos)
            std::ranges::copy_if(text.substr(at), std::back_inserter(first), [](char c) { return std::isdigit(c); });
    }
    ASSERT_FALSE(first.empty()) << tess.Describe();
    tess.Tap("Generate");
    tess.WaitFor("Already Generated!");

    tess.Tap("Upload");
    tess.WaitFor("The test players are in the cloud");
    // Anna's device does the reading, which shows that the record is in the cloud and not only
    // with Tess.
    const Json stored = anna.Do("record", {{"user", first}});
    EXPECT_TRUE(stored["exists"]);
    EXPECT_FALSE(stored["fields"].value("DisplayName", "").empty());
    EXPECT_EQ(stored["fields"].value("ID", ""), first);
}

/// On the server, the lead moves only under the operator's token: a tester's device without one asks in vain.
TEST(CloudAdminServerJourney, WithoutTheOperatorsTokenTheLeadStays) {
    // Declared before the players, the server is destroyed after them.
    CloudServer server;
    Player anna(server.GameOptions()), rookie([&] {
        std::vector<std::string> options = server.GameOptions();
        options.emplace_back("--tester");
        return options;
    }());
    StartSignedIn(anna, 12, "anna\tsecret");
    anna.Open("community_empty");
    // The last check compares the stored leader with this id: she must still lead after the
    // refusal.
    const std::string annaId = anna.Get("UserUniqueIDForDataSave");

    StartSignedIn(rookie, 12, "rookie\tsecret");
    rookie.Tap("TopBar/Menu");
    rookie.Tap("Settings");
    rookie.Tap("Social");
    rookie.Do("drag", {{"from", {270, 700}}, {"to", {270, 250}}});
    rookie.Run(1);
    rookie.Tap("Cloud Admin");
    rookie.TypeInto("User ID Field", rookie.Get("UserUniqueIDForDataSave"));
    rookie.TypeInto("Team ID Field", Team);
    rookie.Tap("Make Leader");
    rookie.WaitFor("no operator's token");
    rookie.ExpectError("the cloud refused the change");
    EXPECT_EQ(TeamField(rookie, "Leader"), annaId);
}

INSTANTIATE_TEST_SUITE_P(, CloudAdminJourney, BothMeetings, NameOfMeeting);

}  // namespace
}  // namespace dm
