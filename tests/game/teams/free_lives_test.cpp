#include "game/teams/ui/lives/free_lives.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/prefs.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/lives/help_claims.hpp"
#include "game/teams/data/lives/lives_mail.hpp"
#include "game/teams/data/users/users_listener.hpp"
#include "game/teams/online_test.hpp"
#include "game/teams/ui/lives/lives_layout.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/faults.hpp"

namespace dm {
namespace {

constexpr int64_t HelpTime = 1'772'400'000;

/// Anna's free-lives inbox, in her team "T" with Bob, who answers her requests for lives.
class FreeLivesTest : public OnlineTest {
protected:
    FreeLivesTest() {
        Connect();
        PutUser("1", {{"DisplayName", "Anna"}});
        PutUser("2", {{"DisplayName", "Bob"}});
        GoOnline();
        FoundTeam("T", ",2");
        Node& screen = Spawn(View("Screen").With<Canvas>());
        auto& made = screen.Add<Qor_FreeLivesPanelUI>();
        auto& lives = screen.Add<Qor_FreeLivesPanelController>();
        screen.Add(FreeLivesLayout(made, lives));
        made.scrollView->ShowRecords(
            made.rows, [](Node& cell, const HelpMail& mail, int) { cell.Get<Qor_MailData>()->Bind(mail); });
        inbox = &made;
        panel = &lives;
        Run();
    }

    /// Bob's answer in the chat of `team`.
    ChatMessage Answer(int64_t time = HelpTime, const std::string& team = "T") {
        ChatMessage answer{"2", "Bob", team, time, MessageType::HelpType, "1"};
        EXPECT_TRUE(Await(Qor_Team_Chat_Operations::PostMessage(answer)));
        return answer;
    }
    /// The row that shows the newest mail, once the inbox has opened and gathered.
    Qor_MailData& Row() {
        inbox->ShowPopUp();
        Run(1.5f);
        return *inbox->scrollView->GetNode().GetInChildren<Qor_MailData>();
    }
    bool AnswerIsStored(int64_t time = HelpTime) {
        return Stored(Paths::GetChatUserDoc("T", "2")).Has(std::to_string(time));
    }
    static std::string Toast() { return Qor_ToastMessageController::THIS->toastMessage->message->GetText(); }
    /// Two starts of Anna's lives mails, each settling the claims that wait for an answer: they leave her `coins`, and
    /// none waiting.
    void ExpectPaidOnceAcrossStarts(int coins) {
        for (int start = 0; start < 2; ++start) {
            Qor_LifeDocListener::StopListening();
            Qor_LifeDocListener::ListenLivesMails("1");
            Run(1);
            EXPECT_EQ(Coins(), coins) << "start " << start;
        }
        EXPECT_FALSE(SPrefs::HasKey(HelpClaims::AwaitedKey));
    }

    Ref<Qor_FreeLivesPanelUI> inbox;
    Ref<Qor_FreeLivesPanelController> panel;
};

TEST_F(FreeLivesTest, AHelpWhoseLivesMailPaidIsShownAndClearedWithoutASecondPayment) {
    Qor_LifeDocListener::ListenLivesMails("1");
    ASSERT_TRUE(Await(Qor_LifeReqSendGetFunctionality::AddLifeRequest("1", "2", HelpTime)));
    Run(1);
    const int paid = Coins();
    Answer();

    Qor_MailData& row = Row();
    EXPECT_EQ(row.userNameText->GetText(), "Bob");
    EXPECT_EQ(row.AcceptText->GetText(), "OK") << "nothing left to take";
    EXPECT_EQ(Qor_FreeLivesPanelUI::livesRequest, 1);
    row.AccecptClick();
    Run(0.5f);
    EXPECT_EQ(Coins(), paid);
    EXPECT_TRUE(inbox->MailList.empty());
    EXPECT_FALSE(AnswerIsStored()) << "the answer leaves the chat";
}

TEST_F(FreeLivesTest, AHelpWhoseMailNeverCamePaysOnceHereAndALateMailPaysNothing) {
    const int coins = Coins();
    Answer();
    Qor_MailData& row = Row();
    EXPECT_EQ(row.AcceptText->GetText(), "Accept");
    row.AccecptClick();
    row.AccecptClick();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(Toast(), "Congratulations, you have got 10 Coin");

    // The mail of the same help, a second later, as a taken second would put it.
    Qor_LifeDocListener::ListenLivesMails("1");
    ASSERT_TRUE(Await(Qor_LifeReqSendGetFunctionality::AddLifeRequest("1", "2", HelpTime + 1)));
    Run(1);
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_TRUE(Stored(Paths::GetLBLifeUserData("1")).fields.empty()) << "consumed all the same";
}

// A claim that the cloud refuses wrote nothing: the tap says so and pays nothing, and the claim goes again at the next
// start, which pays it once.
TEST_F(FreeLivesTest, AHelpsClaimThatTheCloudRefusesSaysSoAndIsSentAgainAtTheNextStart) {
    const int coins = Coins();
    Answer();
    Qor_MailData& row = Row();
    // The claim and the answer's removal from the chat.
    Faults::Get().Arm("cloud.refusal", 2);
    row.AccecptClick();
    Run(0.5f);
    ExpectError("Too many writes");
    EXPECT_EQ(Toast(), "Something Went Wrong ! Please Try Again Later !");
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(SPrefs::HasKey(HelpClaims::AwaitedKey));
    ExpectPaidOnceAcrossStarts(coins + 10);
}

// The team chat as this device hears it may still hold an answer taken in the open inbox, until the chat hears that it
// left: heard again then, with the chat's next message, it is not filed again and pays nothing more.
TEST_F(FreeLivesTest, AnAnswerTakenInTheOpenInboxIsNotFiledAgainWhileItsChatStillHoldsIt) {
    const int coins = Coins();
    const ChatMessage answer = Answer();
    Row().AccecptClick();
    Run(0.5f);
    ASSERT_EQ(Coins(), coins + 10);
    ASSERT_TRUE(inbox->MailList.empty());

    Qor_TeamChatHistory::CurrentTeamChatHistoryData = {
        answer, {"2", "Bob", "T", HelpTime + 5, MessageType::ChatType, "Enjoy it!"}};
    Qor_CurrentTeam_ChatManager::onNewMsgAddUpdate();
    Run(0.5f);
    EXPECT_TRUE(inbox->MailList.empty());
    EXPECT_EQ(Qor_FreeLivesPanelUI::livesRequest, 0);
    EXPECT_EQ(Coins(), coins + 10);
}

// The hourglass tells that the inbox is being filled: a chat's message that brings nothing new to an inbox that shows
// its mails shows none, and an inbox opened with no mail shows it only until the first comes.
TEST_F(FreeLivesTest, TheHourglassShowsOnlyWhileTheInboxHasNothingToShow) {
    const ChatMessage answer = Answer();
    Row();
    ASSERT_EQ(inbox->MailList.size(), 1u);
    ASSERT_FALSE(inbox->loading->IsActiveSelf());
    Qor_TeamChatHistory::CurrentTeamChatHistoryData = {answer};
    for (int64_t said = 5; said <= 15; said += 5) {
        Qor_TeamChatHistory::CurrentTeamChatHistoryData.push_back(
            {"2", "Bob", "T", HelpTime + said, MessageType::ChatType, "Enjoy it!"});
        Qor_CurrentTeam_ChatManager::onNewMsgAddUpdate();
        Run(0.1f);
        EXPECT_FALSE(inbox->loading->IsActiveSelf()) << "message " << said;
    }
    EXPECT_EQ(inbox->MailList.size(), 1u);

    inbox->HidePopUp();
    inbox->MailList.clear();
    Qor_TeamChatHistory::CurrentTeamChatHistoryData.clear();
    inbox->ShowPopUp();
    EXPECT_TRUE(inbox->loading->IsActiveSelf()) << "opened with nothing to show";
    Qor_TeamChatHistory::CurrentTeamChatHistoryData = {answer};
    Qor_CurrentTeam_ChatManager::onNewMsgAddUpdate();
    Run(0.1f);
    EXPECT_EQ(inbox->MailList.size(), 1u);
    EXPECT_FALSE(inbox->loading->IsActiveSelf()) << "a mail to show";
}

// Anna plays on another game too, which took the help's mail first: its answer here pays nothing, whichever game
// shows it, and her tap on it is told so. Her record as this game hears it says so on the row before the tap.
TEST_F(FreeLivesTest, AHelpWhoseMailAnotherGameOfThePlayerTookPaysNothingByItsAnswerHere) {
    ASSERT_TRUE(Await(Qor_AllUsersListener::WaitUserListenig()));
    const int coins = Coins();
    Answer();
    Qor_MailData& row = Row();
    EXPECT_EQ(row.AcceptText->GetText(), "Accept");
    const std::vector<HelpClaims::Claim> taken{{.from = "2", .at = HelpTime, .paid = true, .token = "theirs"}};
    Await(Paths::GetLBUserData("1")->Update({{HelpClaims::Field, ToJson(taken)}}));
    Run(1);
    EXPECT_EQ(row.AcceptText->GetText(), "Claimed");
    row.AccecptClick();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Toast(), "Already Claimed");
    EXPECT_TRUE(inbox->MailList.empty());
    EXPECT_FALSE(SPrefs::HasKey(HelpClaims::AwaitedKey));
}

// A run claimed helps and heard no answer: the next start pays the one that the record holds with this device's token,
// nothing for the one that another game's token holds, and claims again the one that the record lacks.
TEST_F(FreeLivesTest, AHelpsClaimWhoseAnswerWasLostPaysAtTheNextStartOnlyWhereTheRecordHoldsThisDevicesToken) {
    const std::vector<HelpClaims::Claim> stored{{.from = "2", .at = HelpTime, .paid = true, .token = "mine"},
        {.from = "2", .at = HelpTime + 1000, .paid = true, .token = "theirs"}};
    Await(Paths::GetLBUserData("1")->Update({{HelpClaims::Field, ToJson(stored)}}));
    for (const int64_t at : {HelpTime, HelpTime + 1000, HelpTime + 2000})
        HelpClaims::Awaited().Await({"1", "2", at, false}, "mine");
    ExpectPaidOnceAcrossStarts(Coins() + 20);
}

// A run claimed a help by its answer and stopped before the claim went out; the next start settles it as its answer
// is taken again, and the two claims of one arrival, with one token, pay once.
TEST_F(FreeLivesTest, AHelpSettledAtTheStartWhileItsAnswerIsTakenAgainPaysOnce) {
    HelpClaims::Awaited().Await({"1", "2", HelpTime, true}, "mine");
    const int coins = Coins();
    Qor_LifeDocListener::StopListening();
    Qor_LifeDocListener::ListenLivesMails("1");
    Qor_LifeDocListener::PayHelp("2", HelpTime, Qor_LifeDocListener::HelpRoad::Answer, false);
    Run(1);
    EXPECT_EQ(Coins(), coins + 10) << "once";
}

// Anna's game claims a help of hers, and Cara signs in on it before the claim's answer comes: the answer pays neither
// of them there, and Anna's next start on it pays her, once.
TEST_F(FreeLivesTest, AHelpsAnswerHeardAfterAnotherPlayerSignedInPaysItsOwnPlayerAtHerNextStart) {
    const int coins = Coins();
    Qor_LifeDocListener::PayHelp("2", HelpTime, Qor_LifeDocListener::HelpRoad::Answer, false);
    SPrefs::SetString(Qor_DBKeys::UserUniqueIDForDataSave, "3");
    Run(1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(HelpClaims::Awaited().TokenOf({"1", "2", HelpTime, true}).has_value()) << "kept for Anna";
    EXPECT_FALSE(SPrefs::HasKey("PaidHelps_3")) << "nothing of Anna's among Cara's";

    SPrefs::SetString(Qor_DBKeys::UserUniqueIDForDataSave, "1");
    ExpectPaidOnceAcrossStarts(coins + 10);
}

TEST_F(FreeLivesTest, TheRememberedTeamsAreReadOnceEachAndATeamWithoutAnAnswerIsForgotten) {
    SPrefs::SetString("User_HeartRequestRoot_1", "A, ,B,A,");
    EXPECT_THAT(inbox->GetTeamIds("1"), testing::ElementsAre("A", "B"));
    EXPECT_EQ(SPrefs::GetString("User_HeartRequestRoot_1"), "A,B,");

    Answer(HelpTime, "A");
    Answer(HelpTime + 60);
    Row();
    EXPECT_EQ(inbox->MailList.size(), 2);
    EXPECT_EQ(SPrefs::GetString("User_HeartRequestRoot_1"), "A,T,") << "B held no answer; her own team joins";

    inbox->HidePopUp();
    Row();
    EXPECT_EQ(inbox->MailList.size(), 2) << "opened again, nothing twice";
}

TEST_F(FreeLivesTest, TheClaimBadgeShowsTheLivesInboxCountOnlyWhileSignedIn) {
    Node& holder = Spawn(View("Badge").Children(View("Dot").Children(kit::Label("0"))));
    auto& badge = holder.Add<Qor_FreeRequestLivesClaimText>();
    badge.mainParent = holder.Child(0);
    badge.textToUpdate = holder.GetInChildren<Text>();
    Run();
    Qor_LifeSendGetManager::ChangeLivesRequest(0);
    EXPECT_FALSE(badge.mainParent->IsActiveSelf());
    Qor_LifeSendGetManager::ChangeLivesRequest(3);
    EXPECT_TRUE(badge.mainParent->IsActiveSelf());
    EXPECT_EQ(badge.textToUpdate->GetText(), "3");
    Qor_GameUtilities::SetLogout();
    Qor_GameDelegates::RaiseOnLogout();
    EXPECT_FALSE(badge.mainParent->IsActiveSelf());
}

TEST_F(FreeLivesTest, ALifeToCollectIsAddedOnceAndOnlyWhereThereIsRoomForIt) {
    SPrefs::SetInt("LifeStorage", 3);
    panel->pendingLives = {"Bob-12/27/2026", "Cleo-12/28/2026"};
    panel->Start();
    ASSERT_EQ(panel->spawnedMessage.size(), 2);
    EXPECT_EQ(panel->lifeCanCollect[1].GetString(), "Cleo-12/28/2026");

    SPrefs::SetDate(Qor_DBKeys::UnlimitedPlayTimeTimer, Qor_GameUtilities::Now() + TimeSpan::FromHours(1));
    panel->spawnedMessage[0]->ClickedOnAddBtn();
    EXPECT_EQ(Toast(), "Your Have Unlimited Life !") << "even below the most";
    EXPECT_EQ(panel->lifeCanCollect.size(), 2);

    SPrefs::DeleteKey(Qor_DBKeys::UnlimitedPlayTimeTimer);
    Qor_CollectableLifeMessage& cleo = *panel->spawnedMessage[1];
    cleo.ClickedOnAddBtn();
    EXPECT_EQ(Toast(), "Congratulations You have got 1 more life!");
    EXPECT_EQ(SPrefs::GetInt("LifeStorage"), 4);
    ASSERT_EQ(panel->lifeCanCollect.size(), 1);
    EXPECT_EQ(panel->lifeCanCollect[0].senderName, "Bob");
    EXPECT_EQ(panel->totalLivesInPanel->GetText(), "1");

    SPrefs::SetInt("LifeStorage", 5);
    panel->spawnedMessage[0]->ClickedOnAddBtn();
    EXPECT_EQ(Toast(), "Your Life is already Full!");
    EXPECT_EQ(panel->lifeCanCollect.size(), 1);
}

}  // namespace
}  // namespace dm
