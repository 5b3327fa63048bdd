/*
 * Exercises the lives inbox from two sides: mails handed straight to it through
 * AddLivesInDictionary, and a mail written to the cloud document that it listens to. The fixture
 * builds the screen, signs Anna in and counts the raises of onLivesRequestCountChanged; the tests
 * then compare coins, toasts, the view, the counts and the stored fields. A mail goes by its time,
 * such as 50, which is also what the removals name. Cloud work and rows need a Run before their
 * results can be checked.
 */
#include "engine/ui/canvas.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/prefs.hpp"
#include "game/teams/data/lives/lives_mail.hpp"
#include "game/teams/online_test.hpp"
#include "game/teams/ui/lives/lives_inbox.hpp"
#include "game/teams/ui/lives/lives_layout.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

using Source = HeartHelpSourceChat;

/// Anna's lives inbox, open, with her teammate Bob in the cloud.
class LivesInboxTest : public OnlineTest {
protected:
    // Bob's record is stored before the sign-in and gives his rows their name. User 9 in a later
    // test has no record, so that row falls back to the name passed in.
    LivesInboxTest() {
        Connect();
        PutUser("1", {{"DisplayName", "Anna"}});
        PutUser("2", {{"DisplayName", "Bob"}});
        GoOnline();
        Node& screen = Spawn(View("Screen").With<Canvas>());
        auto& made = screen.Add<Qor_LifeSendGetManager>();
        screen.Add(LivesInboxLayout(made));
        made.scrollView->ShowRecords(
            made.rows, [](Node& cell, const LivesMail& mail, int) { cell.Get<Qor_LivesData>()->Bind(mail); });
        inbox = &made;
        Run();
        // Added after the first Run, so that nothing raised during the start is counted and
        // `published` begins at 0.
        Qor_LifeSendGetManager::onLivesRequestCountChanged.Add(screen, [this] { ++published; });
    }

    /// The row that shows the newest mail.
    Qor_LivesData& Row() {
        // At least one mail must be held, because the row found is dereferenced. The Run after
        // Show gives the list time to make its cells.
        inbox->Show();
        Run(0.2f);
        return *inbox->scrollView->GetNode().GetInChildren<Qor_LivesData>();
    }
    static std::string Toast() { return Qor_ToastMessageController::THIS->toastMessage->message->GetText(); }

    Ref<Qor_LifeSendGetManager> inbox;
    int published = 0;
};

TEST_F(LivesInboxTest, AMailIsPaidOnceHoweverQuicklyItsAcceptIsTapped) {
    const int coins = Coins();
    inbox->AddLivesInDictionary(50, "2", "Teammate", Source::TEAM_CHAT);
    Qor_LivesData& row = Row();
    EXPECT_EQ(row.userNameText->GetText(), "Bob") << "the cached name, over the given one";

    row.AccecptClick();
    // The second tap comes before any Run, while the first accept is still pending. Paying for
    // both would give 20 coins instead of 10.
    row.AccecptClick();
    Run(0.3f);
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(Toast(), "Congratulations, you have got 10 Coin");
    EXPECT_EQ(inbox->GetLivesCount(), 0);
    EXPECT_EQ(Qor_LifeSendGetManager::livesRequest, 0);
}

TEST_F(LivesInboxTest, AnAcceptOfflineOrSignedOutOnlySaysWhyAndKeepsTheMail) {
    inbox->AddLivesInDictionary(50, "9", "Global Friend", Source::GLOBAL_CHAT);
    Qor_LivesData& row = Row();
    EXPECT_EQ(row.userNameText->GetText(), "Global Friend") << "not cached: the name that the inbox was given";
    const int coins = Coins();

    Device::Get().SetOnline(false);
    row.AccecptClick();
    EXPECT_EQ(Toast(), "Please Check Your Internet Connection!");
    Device::Get().SetOnline(true);
    // This ends the sign-in without raising the logout event, so the mail is still held at the
    // end.
    Qor_GameUtilities::SetLogout();
    row.AccecptClick();
    EXPECT_EQ(Toast(), "Please log-In first!");
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(inbox->Holds(50));
}

TEST_F(LivesInboxTest, TheViewFollowsTheSignInTheTeamAndTheMails) {
    EXPECT_EQ(inbox->DecideView(), Qor_LifeSendGetManager::NoTeamView);
    FoundTeam("T");
    EXPECT_EQ(inbox->DecideView(), Qor_LifeSendGetManager::EmptyView);
    inbox->AddLivesInDictionary(50, "2", "", Source::TEAM_CHAT);
    EXPECT_EQ(inbox->DecideView(), Qor_LifeSendGetManager::MailsView);
    Qor_GameUtilities::SetLogout();
    EXPECT_EQ(inbox->DecideView(), Qor_LifeSendGetManager::NoTeamView) << "signed out, whatever is held";
}

TEST_F(LivesInboxTest, ASignOutEmptiesTheInboxSoThatTheNextAccountAcceptsNoneOfTheLastOnesHearts) {
    FoundTeam("T");
    inbox->AddLivesInDictionary(50, "2", "", Source::TEAM_CHAT);
    ASSERT_EQ(Qor_LifeSendGetManager::livesRequest, 1);

    Qor_GameUtilities::SetLogout();
    // The event is raised by hand, since SetLogout alone leaves the mails in the inbox.
    Qor_GameDelegates::RaiseOnLogout();
    GoOnline("3", "Cleo");
    inbox->Show();
    Run(0.2f);
    EXPECT_FALSE(inbox->Holds(50));
    EXPECT_EQ(inbox->GetLivesCount(), 0);
    EXPECT_EQ(Qor_LifeSendGetManager::livesRequest, 0) << "the badge counts none of them";
    EXPECT_EQ(inbox->TotalMailText->GetText(), "0");
    EXPECT_EQ(inbox->scrollView->GetNode().GetInChildren<Qor_LivesData>(), nullptr);
}

TEST_F(LivesInboxTest, EveryCountIsPublishedAndOnlyHeldTimesReachTheCloud) {
    inbox->AddLivesInDictionary(50, "2", "", Source::TEAM_CHAT);
    // The same time again adds no second mail, so the count stays 1 while the event is raised
    // twice.
    inbox->AddLivesInDictionary(50, "2", "", Source::TEAM_CHAT);
    EXPECT_EQ(inbox->GetLivesCount(), 1);
    EXPECT_EQ(published, 2) << "also when the count stays";
    EXPECT_EQ(inbox->TotalMailText->GetText(), "1");

    // Not a mail, so the listener leaves it.
    Await(Paths::GetLBLifeUserData("1")->Merge({{"70", "kept"}}));
    // The cloud has a field for 70 but the inbox holds no such mail, so neither this call nor the
    // empty list deletes or publishes anything.
    inbox->RemoveLifeRequest(70);
    inbox->RemoveGivenLifeRequest({});
    Run(0.3f);
    EXPECT_EQ(published, 2);
    EXPECT_EQ(Stored(Paths::GetLBLifeUserData("1")).fields.size(), 1) << "a time that is not shown stays";

    // With 50 held, the whole list goes through: the field for 70 is deleted too, and the batch
    // raises the event once, from 2 to 3.
    inbox->RemoveGivenLifeRequest({50, 70});
    Run(0.3f);
    EXPECT_EQ(inbox->GetLivesCount(), 0);
    EXPECT_EQ(published, 3);
    EXPECT_TRUE(Stored(Paths::GetLBLifeUserData("1")).fields.empty());
}

TEST_F(LivesInboxTest, ItsStartHearsTheLivesDocumentAndPaysEachMailOnceWithoutAToast) {
    const int coins = Coins();
    // The mail goes only into Anna's document, with no row shown or tapped, so the payment can
    // come only from the listener. The emptied document shows that the paid mail was taken out.
    ASSERT_TRUE(Await(Qor_LifeReqSendGetFunctionality::AddLifeRequest("1", "2", 50)));
    Run(1);
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_NE(Toast(), "Congratulations, you have got 10 Coin");
    EXPECT_TRUE(Stored(Paths::GetLBLifeUserData("1")).fields.empty());
}

}  // namespace
}  // namespace dm
