#include <chrono>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "journeys/chat_lines.hpp"
#include "journeys/meeting.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"

namespace dm {
namespace {

/// The middle of the first text on screen that holds `part`, across the screen from 0 to 1.
double Across(Player& player, const std::string& part) {
    const Player::Json look = player.Do("look");
    double width = 0;
    for (const auto& text : look["texts"])
        width = std::max(width, text["rect"][0].get<double>() + text["rect"][2].get<double>());
    for (const auto& text : look["texts"]) {
        if (text["text"].get<std::string>().find(part) == std::string::npos) continue;
        return (text["rect"][0].get<double>() + text["rect"][2].get<double>() / 2) / width;
    }
    ADD_FAILURE() << "no text holds " << part << ": " << player.Describe();
    return 0;
}

/// Anna's team, on two devices: hers, and that of her teammate Amara, who has joined it.
class CommunityJourney : public MeetingJourney {
protected:
    CommunityJourney() { MeetInTheTeam(anna, amara); }

    /// A third device, signed in, on the page of Anna's team.
    void JoinAnnasTeam(Player& player, const std::string& name) const {
        StartSignedIn(player, 12, Account(name));
        player.Open("community_teammate");
    }

    Player anna{Options()}, amara{Options()};
};

TEST_P(CommunityJourney, ATeamsTalkStickersAndRequestsForLivesReachTheOtherSideAndTheWaitOutlastsARestart) {
    anna.WaitFor("No messages yet. Say hello!");
    anna.Tap("ChatButton");
    anna.WaitFor("Type here");
    anna.Do("type", {{"text", "Morning, bakers!"}});
    anna.Tap("Done");
    anna.WaitFor("Morning, bakers!");
    amara.WaitFor("Morning, bakers!");
    // The chat lies right of the side tabs, so a short line of another's stands near the screen's middle.
    const double own = Across(anna, "Morning, bakers!");
    EXPECT_GT(own, 0.5) << "her own, on the right";
    EXPECT_LT(Across(amara, "Morning, bakers!"), own - 0.1) << "another's, on the left";
    EXPECT_TRUE(anna.Sees("You"));
    EXPECT_TRUE(amara.Sees("Anna"));

    anna.Tap("Sticker");
    anna.WaitFor("Stickers");
    anna.Tap("StickerCell");
    anna.Tap("SendSticker");
    amara.WaitUntil("the sticker", [&] {
        const Player::Json look = amara.Do("look");
        return std::ranges::count_if(look["texts"], [](const auto& text) { return text["text"] == "Anna"; }) == 2;
    });

    anna.Tap("AskLives");
    anna.WaitFor("03:59:");
    amara.WaitFor("I need a life!");
    EXPECT_FALSE(anna.CanTap("AskLives")) << "four hours to wait";
    // Her own request's button opens the free lives, where the hearts that answer it wait.
    anna.Tap("Inbox");
    anna.WaitFor("No free lives yet. Help your teammates, and they will help you!");
    anna.Tap("Close");
    anna.Run(1);

    anna.Restart();
    anna.WaitForScene("LevelScene");
    anna.Tap("Community");
    anna.WaitFor("Morning, bakers!");
    anna.WaitFor("03:5");
    EXPECT_FALSE(anna.CanTap("AskLives"));
}

TEST_P(CommunityJourney, ATeammatesHelpPaysTheHelperOnceAndMarksTheRequestAsSentAcrossARestart) {
    anna.Tap("AskLives");
    anna.WaitFor("03:59:");
    amara.WaitFor("I need a life!");
    const int helperCoins = amara.Coins();
    amara.Tap("Help");
    amara.WaitFor("Congratulations, You have got 5 Coins!");
    amara.WaitFor("Sent");
    EXPECT_EQ(amara.Coins(), helperCoins + 5);
    EXPECT_FALSE(amara.CanTap("Help")) << "once a day";
    anna.WaitFor("10/50");
    // Her request's button shows her the heart that answered it.
    anna.Tap("Inbox");
    anna.WaitFor("Free Lives");
    anna.WaitUntil("Amara's heart", [&] { return anna.CanTap("OK"); });
    anna.Tap("Close");

    amara.Restart();
    amara.WaitForScene("LevelScene");
    amara.Tap("Community");
    amara.WaitFor("Sent");
    amara.Run(2);
    EXPECT_EQ(amara.Coins(), helperCoins + 5);
}

TEST_P(CommunityJourney, TwoTeammatesWhoHelpInTheSameMomentAreBothCountedAndBothPaid) {
    Player bo{Options()};
    JoinAnnasTeam(bo, "bo");
    anna.Tap("AskLives");
    amara.WaitFor("I need a life!");
    bo.WaitFor("I need a life!");
    const int amaras = amara.Coins(), bos = bo.Coins();

    // Each device's copy of the request names no helper: the second help must not write the first one away.
    amara.Tap("Help");
    bo.Tap("Help");
    // The label changes with the tap; the helper's coins come as the help is stored.
    EXPECT_TRUE(amara.Sees("Sent"));
    EXPECT_TRUE(bo.Sees("Sent"));
    amara.WaitUntil("the helper's five coins", [&] { return amara.Coins() == amaras + 5; });
    bo.WaitUntil("the helper's five coins", [&] { return bo.Coins() == bos + 5; });
    anna.WaitFor("20/50");
    anna.Run(2);
    EXPECT_TRUE(anna.Sees("20/50"));
}

// Each tap on a row that offers Help pays, one request after another; a request helped on an earlier day offers none.
TEST_P(CommunityJourney, AHelperWhoHelpsEachRequestInTurnIsPaidForEachAndOfferedNoHelpTwice) {
    Player bo{Options()};
    JoinAnnasTeam(bo, "bo");
    anna.Tap("AskLives");
    bo.Tap("AskLives");
    const auto offers = [&] {
        const Player::Json buttons = amara.Do("look")["buttons"];
        return std::ranges::count_if(
            buttons, [](const Player::Json& button) { return button["reachable"] && button["label"] == "Help"; });
    };
    amara.WaitUntil("both asks", [&] { return offers() == 2; });
    for (int left = 2; left > 0; --left) {
        const int before = amara.Coins();
        amara.Tap("Help");
        amara.WaitUntil("the help to pay", [&] { return amara.Coins() == before + 5; });
        amara.Run(2);
        EXPECT_EQ(offers(), left - 1) << amara.Describe();
    }
    anna.WaitFor("10/50");
    bo.WaitFor("10/50");

    // The next day the requests still stand, and each counts her already. The server stamps the trusted time, so its
    // day moves with hers.
    if (server) {
        server->MoveClockTo(server->Now() + TimeSpan::FromDays(1));
        amara.RestartAt(server->Now());
    } else {
        amara.Restart(Player::Day);
    }
    amara.WaitForScene("LevelScene");
    // The home page may greet her back first, and say how an event ended overnight.
    amara.WaitUntil("the way to the community page", [&] {
        if (amara.CanTap("Community")) return true;
        for (const char* away : {"Tap to claim", "Continue", "Close"}) {
            if (!amara.CanTap(away)) continue;
            amara.Tap(away);
            break;
        }
        amara.Run(0.5);
        return false;
    });
    amara.Tap("Community");
    amara.WaitFor("10/50");
    amara.Run(2);
    EXPECT_EQ(offers(), 0) << amara.Describe();
}

TEST_P(CommunityJourney, ATeammatesHelpReachesTheAskerAsALivesMailPaidOnceWithoutAToastAcrossARestart) {
    anna.Tap("AskLives");
    amara.WaitFor("I need a life!");
    const int coins = anna.Coins();
    amara.Tap("Help");
    amara.WaitFor("Congratulations, You have got 5 Coins!");
    anna.WaitUntil("the mail's ten coins", [&] { return anna.Coins() == coins + 10; });
    EXPECT_FALSE(anna.Sees("Congratulations, you have got 10 Coin"));
    anna.WaitUntil("the top bar's coins", [&] { return TopBarCoins(anna) == std::to_string(coins + 10); }, 5);

    anna.Restart();
    anna.WaitForScene("LevelScene");
    anna.Run(2);
    EXPECT_EQ(anna.Coins(), coins + 10);
    anna.Tap("Lives");
    anna.Tap("Lives Mail");
    anna.WaitFor("No lives yet. Ask your team for some!");

    // The help is also an answer in the team's chat, which the free-lives inbox lists: already paid, it only clears.
    anna.Tap("Close");
    anna.Tap("Free Lives");
    anna.WaitFor("Aarav");
    anna.Tap("OK");
    anna.WaitFor("No free lives yet. Help your teammates, and they will help you!");
    EXPECT_EQ(anna.Coins(), coins + 10);
}

TEST_P(CommunityJourney, ATeammatesHelpComesIntoTheOpenFreeLivesInboxWithoutItsReopening) {
    anna.Tap("AskLives");
    amara.WaitFor("I need a life!");
    anna.Tap("Lives");
    anna.Tap("Free Lives");
    anna.WaitFor("No free lives yet. Help your teammates, and they will help you!");
    // The inbox has read the team's chat as it opened.
    anna.Run(2);
    amara.Tap("Help");
    amara.WaitFor("Congratulations, You have got 5 Coins!");
    anna.WaitFor("Aarav");
    EXPECT_FALSE(anna.Sees("No free lives yet. Help your teammates, and they will help you!"));

    // Taken, the answer stays out as the team talks on.
    anna.Tap("Accept");
    anna.WaitFor("No free lives yet. Help your teammates, and they will help you!");
    Say(amara, "Enjoy it!");
    anna.WaitFor("Enjoy it!");
    anna.Run(1);
    EXPECT_TRUE(anna.Sees("No free lives yet. Help your teammates, and they will help you!")) << anna.Describe();
}

TEST_P(CommunityJourney, AnEmptyOrEmojiMessageIsRefusedWithItsReasonAndNothingReachesTheTeam) {
    amara.WaitFor("No messages yet. Say hello!");
    anna.Tap("ChatButton");
    anna.Do("type", {{"text", "Hi \xf0\x9f\x98\x80"}});
    anna.Tap("Done");
    anna.WaitFor("Invalid Characters!");
    anna.Run(1);
    amara.Run(1);
    EXPECT_TRUE(amara.Sees("No messages yet. Say hello!"));
}

// How soon is the bench's concern: this prints it, and only sees that it arrives. The clock runs from the tap that
// sends it to the frame of the teammate's game that shows it, both games running frame by frame meanwhile.
TEST_P(CommunityJourney, ALineShowsOnTheTeammatesScreenAMomentAfterItsSending) {
    amara.WaitFor("No messages yet. Say hello!");
    anna.Tap("ChatButton");
    anna.WaitFor("Type here");
    anna.Do("type", {{"text", "Who is baking tonight?"}});
    const Player::Json done = anna.RestingRect("Done");
    const auto sent = std::chrono::steady_clock::now();
    anna.TapRect(done);
    while (!amara.Sees("Who is baking tonight?")) {
        ASSERT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(10)) << amara.Describe();
        anna.Run(1.0 / 60);
        amara.Run(1.0 / 60);
    }
    std::printf("A line reached the teammate's screen in %.1f ms\n",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
}

// A reader more than a screen up the chat keeps her place while her teammates talk, ask and help; one less than a
// screen up is taken down to what comes; her own line takes her down from anywhere.
TEST_P(CommunityJourney, AReaderWhoScrolledUpKeepsHerPlaceAsTheTeamTalksUntilSheSends) {
    // Each says a few: the server takes only so many lines a moment from one player.
    for (int line = 1; line <= 12; ++line) Say(line % 2 ? anna : amara, Line(line));
    anna.Tap("AskLives");
    amara.WaitFor("I need a life!");
    anna.WaitFor("I need a life!");
    anna.Run(2);
    const std::set<int> atEnd = NumbersShown(anna);
    ASSERT_FALSE(atEnd.empty()) << anna.Describe();

    ASSERT_NO_FATAL_FAILURE(ScrollFarUp(anna, atEnd));
    const std::map<std::string, double> read = LinesShown(anna);

    amara.Tap("Help");
    amara.WaitFor("Congratulations, You have got 5 Coins!");
    Say(amara, Line(13));
    amara.Tap("AskLives");
    amara.WaitFor("03:59:");
    anna.Run(3);
    EXPECT_EQ(LinesShown(anna), read) << anna.Describe();

    // Less than a screen up, she is taken down to what comes.
    ASSERT_NO_FATAL_FAILURE(ScrollANotchUp(anna));
    Say(amara, Line(14));
    WaitForLineShown(anna, 14);

    WheelChat(anna, 60);
    ASSERT_FALSE(NumbersShown(anna).contains(14));
    Say(anna, Line(15));
    EXPECT_TRUE(NumbersShown(anna).contains(15)) << anna.Describe();
}

class CommunityPageJourney : public MeetingJourney {};

TEST_P(CommunityPageJourney, ASignedOutPlayerSignsInFromTheJoinTabAndTheOfflineNoticeFollowsTheConnection) {
    Player player(Options());
    player.StartAtHome(20);
    player.Tap("Community");
    player.WaitFor("Create Team");
    player.Tap("JoinTab");
    player.WaitFor("Sign in to find a team and play together.");
    player.Tap("SignIn");
    player.WaitFor("Google account");
    player.Do("type", {{"text", Account("anna")}});
    player.Tap("Continue");
    player.WaitFor("Signed In!");
    player.Tap("OK");
    player.WaitForScene("LevelScene");

    player.Tap("Community");
    player.Tap("JoinTab");
    player.Run(1);
    EXPECT_FALSE(player.Sees("Sign in to find a team and play together."));
    player.Do("online", {{"on", false}});
    player.WaitFor("Please Check Your Internet Connection!");
    EXPECT_FALSE(player.CanTap("CreateTab")) << "the notice covers the page";
    player.Do("online", {{"on", true}});
    player.WaitUntil("the notice to go", [&] { return player.CanTap("CreateTab"); });
    EXPECT_FALSE(player.Sees("Please Check Your Internet Connection!"));
}

// The narrowest screen leaves the team's chat the least room beside its tabs.
TEST(CommunityPageShape, TheTeamChatsRowsStayWithinThePageOnTheNarrowestScreen) {
    Player player({"--size", "450x1050"});
    player.Do("seed");
    player.Open("community");
    const Player::Json buttons = player.Do("look")["buttons"];
    const auto rightEdge = [&](const std::string& label) {
        for (const Player::Json& button : buttons) {
            if (button["label"] == label) return button["rect"][0].get<double>() + button["rect"][2].get<double>();
        }
        ADD_FAILURE() << "No button " << label;
        return 0.0;
    };
    EXPECT_LE(rightEdge("Help"), rightEdge("Ask Lives"));
}

// However a chat comes up, it stands where the player reads it, and is left as the screens around it are.
TEST(ChatScreens, EveryChatIsLeftForTheHomePageByTheBackKeyAndThePrivateOneByItsClose) {
    for (const bool byClose : {false, true}) {
        for (const char* screen : {"chat_team", "chat_global", "chat_playmate"}) {
            if (byClose && screen != std::string("chat_playmate")) continue;
            SCOPED_TRACE(screen);
            Player player;
            player.Do("seed");
            player.Open(screen);
            byClose ? player.Tap("Close") : player.Back();
            player.Run(1);
            EXPECT_TRUE(player.CanTap("Standard Mode")) << player.Describe();
            EXPECT_FALSE(player.CanTap("Exit")) << "not asked to quit the game";
        }
    }
}

// The picker that the team chat's sticker button brings up sends the sticker chosen in it, and closes.
TEST(ChatScreens, TheStickerPickerOverTheTeamChatSendsTheChosenStickerThere) {
    Player player;
    player.Do("seed");
    player.Open("chat_stickers");
    const auto sent = [&] {
        std::vector<std::string> stickers;
        const Player::Json chat =
            player.Do("document", {{"path", "FBLeaderBoard/LeaderBoard/LBChat/bakers/Messages/marta"}});
        for (const auto& [time, value] : chat["fields"].items()) {
            if (value.get<std::string>().starts_with("EmojiType:")) stickers.push_back(value);
        }
        return stickers;
    };
    const size_t before = sent().size();
    std::vector<Player::Json> cells;
    player.WaitUntil("the stickers", [&] {
        cells.clear();
        const Player::Json look = player.Do("look");
        for (const Player::Json& button : look["buttons"]) {
            if (button["reachable"] && button["path"].get<std::string>().ends_with("StickerCell"))
                cells.push_back(button);
        }
        return cells.size() >= 3;
    });
    player.TapRect(cells[2]["rect"]);
    player.Tap("SendSticker");
    player.WaitUntil("the sticker", [&] { return sent().size() == before + 1; });
    EXPECT_THAT(sent(), testing::Contains("EmojiType:2"));
    player.Run(1);
    EXPECT_FALSE(player.CanTap("SendSticker")) << "the picker has closed";
}

TEST(CommunityPageShape, AGiftsWordsInTheTeamChatStayClearOfItsCoinsOnTheNarrowestScreen) {
    Player player({"--size", "450x1050"});
    player.Do("seed");
    player.Open("chat_team_start");
    player.WaitFor("shared a gift with the team!");
    const Player::Json look = player.Do("look");
    const auto rectOf = [&](const std::string& text) {
        for (const Player::Json& shown : look["texts"]) {
            if (shown["text"] == text) return shown["rect"];
        }
        ADD_FAILURE() << "No text " << text;
        return Player::Json::array({0, 0, 0, 0});
    };
    const Player::Json words = rectOf("shared a gift with the team!"), coins = rectOf("50");
    EXPECT_LE(words[0].get<double>() + words[2].get<double>(), coins[0].get<double>());
}

INSTANTIATE_TEST_SUITE_P(, CommunityJourney, BothMeetings, NameOfMeeting);
INSTANTIATE_TEST_SUITE_P(, CommunityPageJourney, BothMeetings, NameOfMeeting);

}  // namespace
}  // namespace dm
