/*
 * Runs the team chat and the lives mail against the tests' cloud, from posting to what a listening
 * player gets to see. The tests start ListenMyTeamChat before they read Chat(), and post, change
 * or delete through the chat operations. Several operations are deliberately left unawaited, so
 * that others overlap them, while Await is used where the outcome matters. Armed failures of cloud
 * writes show what remains when a step does not go through. The last test plays both sides,
 * switching between two devices that meet only in the cloud.
 */
#include "game/core/scene_controller.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"
#include "game/start/install.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/lives/lives_mail.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/online_test.hpp"
#include "support/two_devices.hpp"

namespace dm {
namespace {

using namespace Qor_Team_Chat_Operations;
using Qor_CurrentTeam_ChatManager::ListenMyTeamChat;
using Qor_LifeDocListener::ListenLivesMails;
using Qor_LifeReqSendGetFunctionality::AddLifeRequest;
using testing::ElementsAre;

// No sender's name is set, so the names in the expected chat have to come from the sender's ID.
ChatMessage Line(std::string sender, int64_t time, std::string text, MessageType kind = MessageType::ChatType) {
    return {.UserID = std::move(sender),
        .TeamID = "T",
        .Messagetime = time,
        .Messagetype = kind,
        .Message = std::move(text)};
}

/// Anna, and her teammate Player2.
class OnlineChat : public OnlineTest {
protected:
    // Membership is kept twice, as the team's ID in the user's record and as the user's ID in the
    // team's list, and both are filled here.
    OnlineChat() {
        GoOnline();
        PutUser("2", {{"TeamID", "T"}});
        FoundTeam("T", ",2");
    }
};

TEST_F(OnlineChat, MessagesOfOneSecondNeitherReplaceNorHideEachOther) {
    ListenMyTeamChat("T");
    PostMessage(Line("1", 10, "one"));
    // Both lines ask for second 10, which Anna has already used. They end up behind Player2's line
    // of second 10 although that one is posted later, so each has moved to a time of its own. The
    // colon in "a:b" must survive, as a stored value has the form kind:text.
    PostMessagesAsync({Line("1", 10, "two"), Line("1", 10, "a:b")});
    PostMessage(Line("2", 10, "hello"));
    EXPECT_THAT(Chat(), ElementsAre("Anna: one", "Player2: hello", "Anna: two", "Anna: a:b"));

    ModifiedMessage("T", Line("2", 10, "hi"));
    DeleteMessage("T", Line("1", 10, ""));
    // Second 10 of Anna was just deleted, so there is nothing to modify; the call fails and must
    // not bring the message back.
    EXPECT_FALSE(Await(ModifiedMessage("T", Line("1", 10, "back"))));
    EXPECT_THAT(Chat(), ElementsAre("Player2: hi", "Anna: two", "Anna: a:b"));
}

TEST_F(OnlineChat, AFailedPostSaysSo) {
    // The armed failure hits one write, so the second post goes through.
    Faults::Get().Arm("cloud.write");
    EXPECT_FALSE(Await(PostMessage(Line("1", 10, "lost"))));
    ExpectError("The cloud database failed");
    EXPECT_TRUE(Await(PostMessage(Line("1", 10, "kept"))));
}

TEST_F(OnlineChat, ARemovalKeepsWhatArrivesMeanwhileAndBothAreHeard) {
    const CloudDocument sender = *Paths::GetChatUserDoc("T", "2");
    // Fields are named by time and hold kind:text. A name that is no number, a value that is a
    // number and a null are passed over, which leaves two messages.
    Await(sender.Set({{"10", "ChatType:old"}, {"11", "RequestingHeartType:0/5/"}, {"soon", "ChatType:x"}, {"12", 4},
        {"13", nullptr}}));
    ListenMyTeamChat("T");
    EXPECT_THAT(Chat(), ElementsAre("Player2: old", "Player2: 0/5/"));

    // The removal is started but not awaited, so the merge falls into it. It may take out only the
    // request's field: writing the whole document back would lose the new line.
    const Task<bool> removal = DeleteRequestingHeartMessages("T", "2");
    sender.Merge({{"14", "Nonsense:new"}});
    EXPECT_TRUE(Await(removal));
    EXPECT_THAT(Chat(), ElementsAre("Player2: old", "Player2: new"));

    // One update removes a message and adds another, so the count stays at two. A listener that
    // compared only counts would miss the change.
    sender.Update({{"10", CloudValue::Delete()}, {"15", "ChatType:swap"}});
    EXPECT_THAT(Chat(), ElementsAre("Player2: new", "Player2: swap"));
}

TEST_F(OnlineChat, AFloodedSendersDocumentIsReadForItsNewestMessagesAndTheOthersStay) {
    CloudMap flood;
    // The times run from 1000 to 30999, which makes 30000 messages. The newest 500 begin at 30500,
    // and Anna's line makes 501. The times must be compared as numbers, because as text "9999"
    // would come after "30999".
    for (int time = 1000; time < 31'000; ++time) flood[std::to_string(time)] = "ChatType:" + std::to_string(time);
    Await(Paths::GetChatUserDoc("T", "2")->Set(flood));
    ListenMyTeamChat("T");
    PostMessage(Line("1", 40'000, "still here"));
    const std::vector<std::string> lines = Chat();
    ASSERT_EQ(lines.size(), 501u);
    EXPECT_EQ(lines.front(), "Player2: 30500");
    EXPECT_EQ(lines.back(), "Anna: still here");
}

TEST_F(OnlineChat, TheFoundingLineLeadsRequestsTrailAndBothOutlastAClearing) {
    Qor_APIHandler::IsCommingSoon = true;
    ListenMyTeamChat("T");
    Qor_APIHandler::IsCommingSoon = false;
    // The first call ran with the flag up; this one, for the same team, must still bring the chat.
    ListenMyTeamChat("T");
    PostMessagesAsync({Line("2", 1, "x", MessageType::RequestToJoinTeamType), Line("2", 2, "talk"),
        Line("1", 3, "x", MessageType::StartNewTeamType), Line("2", 4, "x", MessageType::StartNewTeamType)});
    const auto founding = "Anna: Anna has started a new Team", request = "Player2: Player2 wants to join the Team";
    // The kind outranks the time here: the founding line of second 3 comes before the talk of
    // second 2, the request of second 1 comes last, and the second founding line does not show.
    EXPECT_THAT(Chat(), ElementsAre(founding, "Player2: talk", request));
    EXPECT_TRUE(Await(Qor_CurrentTeam_ChatManager::DeleteChatTypeAllMessages()));
    EXPECT_THAT(Chat(), ElementsAre(founding, request));
}

TEST_F(OnlineChat, DeletingTheChatClearsOnlyTheTeamOfAnotherMemberAndKeepsTheRestOfTheirRecord) {
    // The cache holds an older record of Player2 than the one stored.
    Await(Paths::GetLBUserData("2")->Update({{"ReachLevel", 30}}));
    // The cache says 5 while the store says 30. Finding 30 afterwards proves that the cached
    // record was not written over the stored one.
    Qor_AllUsers::GetUserDetail("2")->reachLevel = 5;
    DeleteChat("T");
    Run(0.3f);
    const CloudSnapshot stored = Stored(Paths::GetLBUserData("2"));
    EXPECT_EQ(stored["TeamID"].ToString(), "");
    EXPECT_EQ(stored["ReachLevel"].ToLong(), 30);
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"].ToString(), "");
}

TEST_F(OnlineChat, AStrongPlayerWhomTheCacheLeftOutIsReadSoThatTheirRequestToJoinShows) {
    ListenMyTeamChat("T");
    PutUser("9", {{"ReachLevel", 60}});
    Run(0.3f);
    ASSERT_FALSE(Qor_AllUsers::GetUserDetail("9")) << "the cache skips a strong player who is nobody to us";
    // The request makes the listener fetch its sender's record, so player 9 is in the cache
    // afterwards, with the stored level of 60.
    PostMessagesAsync({Line("9", 5, "x", MessageType::RequestToJoinTeamType)});
    EXPECT_THAT(Chat(), testing::Contains("Player9: Player9 wants to join the Team"));
    ASSERT_TRUE(Qor_AllUsers::GetUserDetail("9"));
    EXPECT_EQ(Qor_AllUsers::GetUserDetail("9")->reachLevel, 60);
}

TEST_F(OnlineChat, AMailThatCannotBeRemovedIsNotPaidAgainByANewListener) {
    const int coins = Coins();
    AddLifeRequest("1", "2");
    Await(AddLifeRequest("1", "2", clock.UtcNow().UnixSeconds()));
    Await(Paths::GetLBLifeUserData("1")->Merge({{"junk", CloudArray{1}}}));
    // The two mails' claims are stored in her record, and their removal fails.
    Faults::Get().Arm("cloud.write", 1, 2);
    ListenLivesMails("1");
    Run(0.5f);
    ExpectError("The cloud database failed");
    // Two mails at 10 coins each are paid although their removal failed, so three fields remain:
    // both mails and the junk.
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_EQ(Stored(Paths::GetLBLifeUserData("1")).fields.size(), 3);

    // Turning to player 2 and back starts a fresh listener, which meets the two old mails again.
    // Only the mail of time 99 may add its 10 coins. All three mails then go, and the field that
    // is no mail stays.
    ListenLivesMails("2");
    ListenLivesMails("1");
    AddLifeRequest("1", "2", 99);
    Run(0.5f);
    EXPECT_EQ(Coins(), coins + 30);
    EXPECT_THAT(Stored(Paths::GetLBLifeUserData("1")).fields, ElementsAre(testing::Key("junk")));
}

TEST_F(OnlineTest, TwoDevicesShareAWinATeamItsChatAndALivesMail) {
    TwoDevices on;
    on.First([&] { GoOnline("1", "Anna"); });
    on.Second([&] { GoOnline("2", "Bert"); });
    on.First([&] {
        InstallSceneController(Spawn(View("Lasting")));
        SPrefs::SetInt("CurrentLevelActiveNo", 8);
        Qor_InGameEventsHandler::GameWonCallback();
        Run(0.2f);
    });
    on.Second([&] {
        Run(0.2f);
        // Bert's device reads these values from its own cache, so Anna's win must have come to it
        // through the cloud.
        EXPECT_EQ(Qor_AllUsers::GetUserDetail("1")->reachLevel, 8);
        EXPECT_EQ(Qor_AllUsers::GetUserDetail("1")->winStreak, 1);
        EXPECT_TRUE(Qor_AllUsers::IsUserOnline("1"));
    });
    on.First([&] {
        FoundTeam("T");
        Await(PostMessagesAsync({Line("1", 10, "hello"), Line("1", 11, "oops")}));
    });
    on.Second([&] {
        ListenMyTeamChat("T");
        EXPECT_THAT(Chat(), ElementsAre("Anna: hello", "Anna: oops"));
        EXPECT_EQ(Qor_AllTeams::GetTeamDetail("T")->Leader, "1");
        // Joining is written both to the cached record and to the store, before Bert starts
        // listening for mail.
        Qor_CurrentUser::User()->TeamID = "T";
        Await(Paths::GetLBUserData("2")->Update({{"TeamID", "T"}}));
        ListenLivesMails("2");
    });
    on.First([&] {
        ModifiedMessage("T", Line("1", 10, "welcome"));
        DeleteMessage("T", Line("1", 11, ""));
        EXPECT_TRUE(Await(AddLifeRequest("2", "1")));
    });
    on.Second([&] {
        const int coins = Coins();
        EXPECT_THAT(Chat(), ElementsAre("Anna: welcome"));
        // Once the mail's claim is stored in Bert's record.
        RunUntil([&] { return Coins() == coins + 10; });
        // The extra time would reveal a second payment. The mail was the document's only content,
        // so the whole document is gone after it is removed.
        Run(0.5f);
        EXPECT_EQ(Coins(), coins + 10);
        EXPECT_FALSE(Stored(Paths::GetLBLifeUserData("2")).exists);
    });
}

}  // namespace
}  // namespace dm
