// The inbox: a patch note for every device and a gift for one player, claimed once in the cloud's record.

#include "journeys/account.hpp"
#include "services/cloud/document_file.hpp"

namespace dm {
namespace {

/// The driver's clock starts here.
const DateTime Start = DateTime::From(2026, 3, 2, 10);

const int64_t Sent = Start.AddHours(-1).ticks;

cloud::DocumentFile CloudOf(const Player& player) {
    return cloud::DocumentFile(player.DataDir().parent_path() / "cloud.db");
}

/// The operators' mail to `player`, as their tool writes it into the cloud beside the player's device.
void Post(Player& player) {
    const std::string addressee = player.Get("UserUniqueIDForDataSave").get<std::string>();
    const auto message = [](int64_t sent, CloudMap fields) {
        fields["messageSendTime"] = sent;
        return CloudWrite{CloudWrite::Kind::Set,
            CloudDocument({"FBLeaderBoard", "LeaderBoard", "Inbox", std::to_string(sent)}), std::move(fields)};
    };
    const int64_t sent = Sent;
    CloudOf(player).Commit(
        {message(sent, {{"messageText", "What is new: the leaderboards."}, {"sendTo", CloudArray{"Android"}},
                           {"version", "1.6.2"}}),
            message(
                sent + 1, {{"messageText", "A gift for our first chef"}, {"sendTo", CloudArray{addressee}},
                              {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 4}, {"Amount", 100}}}}})},
        Start);
}

double Top(Player& player, const std::string& text) {
    const Player::Json look = player.Do("look");
    for (const auto& shown : look["texts"])
        if (shown["text"].get<std::string>().starts_with(text)) return shown["rect"][1].get<double>();
    ADD_FAILURE() << "no text begins with " << text << ": " << player.Describe();
    return 0;
}

void OpenInbox(Player& player) {
    player.Tap("TopBar/Menu");
    player.Tap("Inbox");
    player.WaitFor("A gift for our first chef");
}

TEST(InboxJourney, AGiftIsClaimedOnceOnlineAndStaysClaimedWhileAnotherAccountSeesNoneOfIt) {
    Player cleo;
    cleo.StartAtHome(9);
    SignIn(cleo, "cleo");
    Player anna;
    anna.StartAtHome(12);
    SignIn(anna, "anna");
    Post(anna);
    const int coins = anna.Coins();
    OpenInbox(anna);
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
    const CloudSnapshot gift =
        CloudOf(anna).Read(CloudDocument({"FBLeaderBoard", "LeaderBoard", "Inbox", std::to_string(Sent + 1)}));
    ASSERT_EQ(gift["claimedBy"].Items().size(), 1u);
    EXPECT_EQ(gift["claimedBy"].Items()[0].ToString(), anna.Get("UserUniqueIDForDataSave").get<std::string>());

    anna.Restart();
    OpenInbox(anna);
    EXPECT_TRUE(anna.Sees("Claimed"));
    EXPECT_FALSE(anna.CanTap("Claim"));
    EXPECT_EQ(anna.Coins(), coins + 100);

    // Another account on the device.
    anna.Tap("Close");
    anna.Run(0.5);
    anna.Set("IsLoggedIn", 0);
    SignIn(anna, "cleo");
    anna.Tap("TopBar/Menu");
    anna.Tap("Inbox");
    anna.WaitFor("Version:1.6.2");
    EXPECT_FALSE(anna.Sees("A gift for our first chef"));
    EXPECT_FALSE(anna.CanTap("Claim"));
}

}  // namespace
}  // namespace dm
