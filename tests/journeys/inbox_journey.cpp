// The inbox: a patch note for every device and a gift for one player, claimed once in the cloud's record.

#include "journeys/meeting.hpp"
#include "journeys/sign_in.hpp"
#include "services/cloud/cloud_database.hpp"
#include "support/answer_hold.hpp"
#include "support/wire_client.hpp"

namespace dm {
namespace {

void OpenInbox(Player& player) {
    player.Tap("TopBar/Menu");
    player.Tap("Inbox");
    player.WaitFor("A gift for our first chef");
}

class InboxJourney : public MeetingJourney {
protected:
    /// The operators' mail to `player`: a note of the version for every phone, and a gift for the player, with
    /// `claims` among its fields.
    void Post(Player& player, const CloudMap& claims = {}) {
        const std::string addressee = player.Get("UserUniqueIDForDataSave").get<std::string>();
        const auto message = [](int64_t at, CloudMap fields) {
            fields["messageSendTime"] = at;
            return CloudWrite{CloudWrite::Kind::Set,
                CloudDocument({"FBLeaderBoard", "LeaderBoard", "Inbox", std::to_string(at)}), std::move(fields)};
        };
        if (sent == 0) sent = Start().AddHours(-1).ticks;
        CloudMap gift{{"messageText", "A gift for our first chef"}, {"sendTo", CloudArray{addressee}},
            {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 4}, {"Amount", 100}}}}};
        gift.insert(claims.begin(), claims.end());
        Plant(player, {message(sent, {{"messageText", "What is new: the leaderboards."},
                                         {"sendTo", CloudArray{"Android"}}, {"version", "1.6.2"}}),
                          message(sent + 1, std::move(gift))});
    }

    /// Anna at home, signed in, and in her inbox, which holds the mail; her coins before its gift.
    int AtHerGift(Player& anna) {
        anna.StartAtHome(12);
        SignIn(anna, Account("anna"));
        Post(anna);
        const int coins = anna.Coins();
        OpenInbox(anna);
        return coins;
    }

    int64_t sent = 0;
};

double Top(Player& player, const std::string& text) {
    const Player::Json look = player.Do("look");
    for (const auto& shown : look["texts"])
        if (shown["text"].get<std::string>().starts_with(text)) return shown["rect"][1].get<double>();
    ADD_FAILURE() << "no text begins with " << text << ": " << player.Describe();
    return 0;
}

TEST_P(InboxJourney, AGiftIsClaimedOnceOnlineAndStaysClaimedWhileAnotherAccountSeesNoneOfIt) {
    Player cleo(Options());
    cleo.StartAtHome(9);
    SignIn(cleo, Account("cleo"));
    Player anna(Options());
    const int coins = AtHerGift(anna);
    // The patch note comes first.
    EXPECT_LT(Top(anna, "Version:"), Top(anna, "+100"));
    EXPECT_TRUE(anna.Sees("Version:1.6.2"));

    anna.Do("online", {{"on", false}});
    anna.Tap("Claim");
    anna.WaitFor("Please connect to internet to claim reward!");
    anna.Do("online", {{"on", true}});
    anna.Run(4);
    anna.Tap("Claim");
    anna.WaitUntil("the coins", [&] { return anna.Coins() == coins + 100; });
    anna.Run(3);
    const Player::Json gift =
        anna.Do("document", {{"path", "FBLeaderBoard/LeaderBoard/Inbox/" + std::to_string(sent + 1)}})["fields"];
    EXPECT_EQ(gift.value("claimedBy", Player::Json()), Player::Json::array({anna.Get("UserUniqueIDForDataSave")}));

    anna.Restart();
    OpenInbox(anna);
    EXPECT_TRUE(anna.Sees("Claimed"));
    EXPECT_FALSE(anna.CanTap("Claim"));
    EXPECT_EQ(anna.Coins(), coins + 100);

    // Another account on the device.
    anna.Tap("Close");
    anna.Run(0.5);
    anna.Set("IsLoggedIn", 0);
    SignIn(anna, Account("cleo"));
    anna.Tap("TopBar/Menu");
    anna.Tap("Inbox");
    anna.WaitFor("Version:1.6.2");
    EXPECT_FALSE(anna.Sees("A gift for our first chef"));
    EXPECT_FALSE(anna.CanTap("Claim"));
}

// The gift is paid as its claim is stored, whether or not its card still waits: a kill while it flies into the bag,
// or an inbox closed before the answer, loses none of it and pays it once.
TEST_P(InboxJourney, AGiftClaimedJustBeforeAKillIsPaidOnceAfterTheRestart) {
    Player anna(Options());
    const int coins = AtHerGift(anna);
    const Player::Json claim = Player::CentreOf(anna.RestingRect("Claim"));
    anna.Do("tap", {{"at", claim}});
    anna.Do("tap", {{"at", claim}});
    anna.Tap("Close");
    anna.Run(2);
    anna.KillAndRestart();
    anna.WaitForScene("LevelScene");
    EXPECT_EQ(anna.Coins(), coins + 100);
    OpenInbox(anna);
    EXPECT_TRUE(anna.Sees("Claimed"));
    EXPECT_FALSE(anna.CanTap("Claim"));
    EXPECT_EQ(anna.Coins(), coins + 100);
}

// Her other device claimed the gift after this one read the inbox: the tap finds it claimed there, shows it so and pays
// nothing, and is offered no more.
TEST_P(InboxJourney, AGiftClaimedOnHerOtherDeviceSinceTheInboxWasReadShowsAsClaimedAndPaysNothingHere) {
    Player anna(Options());
    const int coins = AtHerGift(anna);
    const std::string id = anna.Get("UserUniqueIDForDataSave").get<std::string>();
    Post(anna, {{"claimedBy", CloudArray{id}}, {"claimTokens", CloudMap{{id, "her other device's"}}}});
    anna.Run(1);
    anna.Tap("Claim");
    anna.WaitUntil("the gift shown as claimed", [&] { return !anna.CanTap("Claim"); });
    EXPECT_TRUE(anna.Sees("Claimed"));
    anna.Run(3);
    EXPECT_FALSE(anna.Sees("Something Went Wrong ! Please Try Again Later !"));
    EXPECT_FALSE(anna.CanTap("Claim"));
    EXPECT_EQ(anna.Coins(), coins);
    anna.Restart();
    OpenInbox(anna);
    EXPECT_TRUE(anna.Sees("Claimed"));
    EXPECT_FALSE(anna.CanTap("Claim"));
    EXPECT_EQ(anna.Coins(), coins);
}

// One gift to two players: each claims it on her own game and is paid once, and each claim's token stands beside the
// other's, though the server shows neither game the other's.
TEST_P(InboxJourney, AGiftToTwoPlayersPaysEachOnceWhereverTheOtherClaimedFirst) {
    Player anna(Options()), cleo(Options());
    cleo.StartAtHome(9);
    SignIn(cleo, Account("cleo"));
    anna.StartAtHome(12);
    SignIn(anna, Account("anna"));
    const std::string annas = anna.Get("UserUniqueIDForDataSave").get<std::string>(),
                      cleos = cleo.Get("UserUniqueIDForDataSave").get<std::string>();
    sent = Start().AddHours(-1).ticks;
    const std::string path = "FBLeaderBoard/LeaderBoard/Inbox/" + std::to_string(sent);
    Plant(anna, {CloudWrite{CloudWrite::Kind::Set,
                    CloudDocument({"FBLeaderBoard", "LeaderBoard", "Inbox", std::to_string(sent)}),
                    {{"messageSendTime", sent}, {"messageText", "A gift for our first chef"},
                        {"sendTo", CloudArray{annas, cleos}},
                        {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 4}, {"Amount", 100}}}}}}});
    for (Player* player : {&anna, &cleo}) {
        const int coins = player->Coins();
        OpenInbox(*player);
        player->Tap("Claim");
        player->WaitUntil("the coins", [&] { return player->Coins() == coins + 100; });
        player->WaitUntil("the gift shown as claimed", [&] { return !player->CanTap("Claim"); });
        player->Run(2);
        EXPECT_EQ(player->Coins(), coins + 100);
    }
    const Player::Json stored = anna.Do("document", {{"path", path}})["fields"];
    EXPECT_EQ(stored.value("claimedBy", Player::Json()), Player::Json::array({annas, cleos}));
    // The server shows a game its own player's token alone; the file beside the devices holds both.
    const Player::Json tokens = stored.value("claimTokens", Player::Json::object());
    EXPECT_TRUE(tokens.contains(annas)) << tokens.dump();
    EXPECT_EQ(tokens.contains(cleos), !server.has_value()) << tokens.dump();
}

INSTANTIATE_TEST_SUITE_P(, InboxJourney, BothMeetings, NameOfMeeting);

/// Where an answer of the server can be lost on its way.
class InboxOverANetwork : public InboxJourney {};

// The server stores the claim, and the game is killed before its answer arrives: the next start finds the claim in
// the message, and pays it once.
TEST_P(InboxOverANetwork, AGiftWhoseClaimWasStoredAsTheGameWasKilledIsPaidOnceAtTheNextStart) {
    const AnswerHold hold(server->Port(), [](const std::vector<CloudWrite>& writes) {
        return std::ranges::any_of(writes, [](const CloudWrite& write) { return write.fields.contains("claimedBy"); });
    });
    std::vector<std::string> options = Options();
    *std::ranges::find(options, server->Address()) = hold.Address();
    Player anna(options);
    const int coins = AtHerGift(anna);
    anna.KillWhen("tap", {{"at", Player::CentreOf(anna.RestingRect("Claim"))}}, [&] { return hold.HasAnswer(); });
    ASSERT_TRUE(hold.WasStored());
    EXPECT_EQ(anna.Coins(), coins);
    anna.WaitForScene("LevelScene");
    anna.WaitUntil("the gift", [&] { return anna.Coins() == coins + 100; });
    OpenInbox(anna);
    EXPECT_TRUE(anna.Sees("Claimed"));
    EXPECT_FALSE(anna.CanTap("Claim"));
    anna.Restart();
    anna.WaitForScene("LevelScene");
    anna.Run(3);
    EXPECT_EQ(anna.Coins(), coins + 100);
}

// The operators' gift to Anna carries so many other words that one more claimant takes it past what a document may
// hold: the server refuses her claim. She is told that it went wrong, is paid nothing, and may claim it again; once the
// operators have sent the gift without those words, her claim pays once, across a restart.
TEST_P(InboxOverANetwork, AGiftWhoseClaimTheServerRefusesAsTooLargeIsOfferedAgainAndPaysOnceWhenItFits) {
    Player anna(Options());
    anna.StartAtHome(12);
    SignIn(anna, Account("anna"));
    const std::string addressee = anna.Get("UserUniqueIDForDataSave").get<std::string>();
    sent = Start().AddHours(-1).ticks;
    const auto gift = [&](size_t bytes) {
        CloudMap fields{{"messageSendTime", sent}, {"messageText", "A gift for our first chef"},
            {"sendTo", CloudArray{addressee}},
            {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 4}, {"Amount", 100}}}}};
        // Words that no game reads, which bring the message to `bytes` as the server stores it.
        fields["operatorsNote"] = "";
        const size_t bare = cloud::wire::EncodeFields(fields).size();
        fields["operatorsNote"] = std::string(bytes > bare ? bytes - bare : 0, 'x');
        return CloudWrite{CloudWrite::Kind::Set,
            CloudDocument({"FBLeaderBoard", "LeaderBoard", "Inbox", std::to_string(sent)}), std::move(fields)};
    };
    // Through the operator's session, as the operator's tool takes no message of this size.
    server::TestGame desk(static_cast<uint16_t>(server->Port()));
    desk.SignInGuest("the operators' desk");
    const auto post = [&](size_t bytes) {
        desk.Expect<cloud::wire::Done>(cloud::wire::Commit{{gift(bytes)}}, server->OperatorToken());
    };
    // Short of the most by less than a claimant and her token.
    post(CloudDatabase::MaxDocumentBytes - 40);
    const int coins = anna.Coins();
    OpenInbox(anna);

    anna.Tap("Claim");
    anna.WaitFor("Something Went Wrong ! Please Try Again Later !");
    anna.ExpectError("larger than 1 MiB");
    anna.WaitUntil("the claim offered again", [&] { return anna.CanTap("Claim"); });
    anna.Run(2);
    EXPECT_EQ(anna.Coins(), coins);
    const std::string path = "FBLeaderBoard/LeaderBoard/Inbox/" + std::to_string(sent);
    EXPECT_FALSE(anna.Do("document", {{"path", path}})["fields"].contains("claimedBy"));
    EXPECT_TRUE(anna.Get("InboxClaimsAwaitingAnswer").is_null()) << "her game waits for no answer of it";

    post(0);
    anna.Run(1);
    anna.Tap("Claim");
    anna.WaitUntil("the coins", [&] { return anna.Coins() == coins + 100; });
    anna.Run(3);
    EXPECT_EQ(anna.Do("document", {{"path", path}})["fields"].value("claimedBy", Player::Json()),
        Player::Json::array({addressee}));
    anna.Restart();
    OpenInbox(anna);
    EXPECT_TRUE(anna.Sees("Claimed"));
    EXPECT_FALSE(anna.CanTap("Claim"));
    EXPECT_EQ(anna.Coins(), coins + 100);
}

INSTANTIATE_TEST_SUITE_P(, InboxOverANetwork, testing::Values(Meeting::Server), NameOfMeeting);

}  // namespace
}  // namespace dm
