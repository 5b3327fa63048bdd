/*
 * Drives the community page the way a player does, with taps on its tabs, buttons and popups, and
 * checks the toasts, the open tab and the stored chat. The fixture stores the users, signs in,
 * founds the team and only then spawns and opens the page. Changes made through PutUser or the
 * cloud paths have to travel back to the page, so a Run follows them, while edits of the cached
 * records count at once. The tests spawn the popups themselves, and these send through the page's
 * panel, which keeps one set of rules for both. The later tests turn to what the player sees of a
 * list: its rows, their order and its scrolling.
 */
#include "engine/ui/canvas.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/online_test.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/teams/ui/chat/chat_row.hpp"
#include "game/teams/ui/community/chat_height.hpp"
#include "game/teams/ui/community/chat_popup.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/global_tab.hpp"
#include "game/teams/ui/community/heart_ask.hpp"
#include "game/teams/ui/community/layouts.hpp"
#include "game/teams/ui/community/leaderboard_popup.hpp"
#include "game/teams/ui/community/online_count.hpp"
#include "game/teams/ui/community/sticker_picker.hpp"
#include "game/teams/ui/community/team_chat_panel.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"
#include "services/faults.hpp"

namespace dm {
namespace {

using enum MessageType;
using testing::ElementsAre;

/// Anna's community page, open, with her teammate Bob.
class CommunityTest : public OnlineTest {
protected:
    CommunityTest() {
        // The chat of an earlier test's cloud is not this one's.
        Qor_CurrentTeam_ChatManager::FlusOldChatPanel();
        Connect();
        PutUser("1", {{"DisplayName", "Anna"}});
        // Bob last played this morning.
        PutUser("2", {{"DisplayName", "Bob"}, {"TeamID", "T"}, {"LastUpdateTime", Stale()}});
        GoOnline();
        FoundTeam("T", ",2");
        Node& screen = Spawn(View("Screen").With<Canvas>().Children(CommunityPageLayout().Size(1080, 1600)));
        // The leaderboard is laid out for a controller that already sits in the page, so the page
        // has to be spawned first.
        screen.Add(LeaderboardPopupLayout(*screen.GetInChildren<LeaderBoardNewPopupController>()));
        page = screen.GetInChildren<Qor_CommunityPopupCotroller>();
        Run();
        hub().CommunityPanelCicked();
        Run(0.5f);
    }

    Qor_CommunityPopupCotroller& hub() { return *page; }
    // Two hours without an update make a user count as offline. A record put without this field
    // counts as just written, which is how the tests bring somebody online.
    int64_t Stale() { return clock.UtcNow().UnixSeconds() - 2 * 3600; }
    static Qor_CommunityTabController& tabs() { return *Qor_CommunityTabController::instance; }
    static Qor_ChatTeamPanel& panel() { return *Qor_ChatTeamPanel::THIS; }
    bool Shows(CommunityTab tab) { return tabs().Tab(tab).Panel->IsActiveSelf(); }

    // Reads the last toast's text whether or not it still shows, so a test that expects the same
    // words twice has to blank it in between.
    static std::string Toast() { return Qor_ToastMessageController::THIS->toastMessage->message->GetText(); }

    /// The kinds and texts of the stored chat, oldest first, after the founding line.
    std::vector<std::string> Said() {
        // Each line is the kind's name, a blank and the raw text, such as "EmojiType 4". The
        // messages are those that the chat's listener holds, so a post needs a Run before it
        // appears here.
        std::vector<std::string> lines;
        for (const ChatMessage& message : Qor_CurrentTeam_ChatManager::GetChatMessageData())
            lines.push_back(NameOf(message.Messagetype) + " " + message.Message);
        return lines;
    }

    static Ref<kit::LiveList> TeamChat() {
        return tabs().Tab(CommunityTab::TeamChat).Panel->GetInChildren<kit::LiveList>();
    }
    /// What `read` makes of each row on show of the team chat, in order.
    static std::vector<std::string> ShownInChat(const std::function<std::string(const Qor_MainMessage&)>& read) {
        std::vector<std::string> rows;
        // Looks only at the first six places, which is enough for the short chats that use it.
        // Places without a cell, or with one that is switched off, are skipped.
        for (int index = 0; index < 6; ++index) {
            if (const Ref<Node> cell = TeamChat()->rows->CellOf(index); cell && cell->IsActiveSelf())
                rows.push_back(read(*cell->Get<Qor_MainMessage>()));
        }
        return rows;
    }

    // Only the stored record changes here; the page learns of it when the change comes back from
    // the cloud during the Run.
    void LeaveTeam() {
        PutUser("1", {{"DisplayName", "Anna"}, {"TeamID", ""}});
        Run(0.3f);
    }

    Ref<Qor_CommunityPopupCotroller> page;
};

TEST_F(CommunityTest, AMemberLandsOnTheChatAndMovesToCreateAtOnceWhenTheTeamGoesAndBackWhenItComes) {
    // The side tabs are numbered: 1 is the chat, 2 the player's own team and 3 the creation of a
    // team.
    EXPECT_EQ(tabs().CurrentOpenSideTab, 1);
    EXPECT_TRUE(Shows(CommunityTab::TeamChat));
    EXPECT_TRUE(tabs().ChatTapButton->IsActiveSelf());
    EXPECT_FALSE(tabs().CreateTeamTapButton->IsActiveSelf());

    LeaveTeam();
    EXPECT_EQ(tabs().CurrentOpenSideTab, 3) << "at once";
    EXPECT_TRUE(Shows(CommunityTab::Create));
    EXPECT_FALSE(Shows(CommunityTab::TeamChat));
    EXPECT_EQ(hub().TeamNameAr[0]->GetText(), "Create Team");

    // The team's ID comes back the same way it went, through the stored record, and the page
    // returns to the chat by itself.
    PutUser("1", {{"DisplayName", "Anna"}, {"TeamID", "T"}});
    Run(0.3f);
    EXPECT_EQ(tabs().CurrentOpenSideTab, 1);
    EXPECT_NE(hub().TeamNameAr[0]->GetText(), "Create Team");
}

TEST_F(CommunityTest, ARefreshMovesMembersOffOutsidersTabsButATeamsChangeNeverMovesAnOutsider) {
    // The Join tab is for players without a team, so a refresh sends Anna, who has one, back to
    // her chat.
    tabs().SideTabClick(CommunityTab::Join);
    hub().UpdateTeamIcon();
    EXPECT_EQ(tabs().CurrentOpenSideTab, 1);

    // Clearing the cached ID tells nobody, so the page stays where it is until it is refreshed.
    // Passing a team to the refresh leaves the tab alone; the call without one moves her to tab 3.
    Qor_AllUsers::GetUserDetail("1")->TeamID.clear();
    tabs().SideTabClick(CommunityTab::TeamChat);
    hub().UpdateTeamIcon(Qor_CurrentTeam::Team());
    EXPECT_EQ(tabs().CurrentOpenSideTab, 1) << "the change of one team";
    hub().UpdateTeamIcon();
    EXPECT_EQ(tabs().CurrentOpenSideTab, 3);
}

TEST_F(CommunityTest, ATeamsEventOpensTheOwnTeamOrMovesAPlayerWithoutOneToCreate) {
    Qor_CommunityPopupCotroller::OpenForTeamEvent();
    EXPECT_EQ(tabs().CurrentOpenSideTab, 2);
    Qor_AllUsers::GetUserDetail("1")->TeamID.clear();
    Qor_CommunityPopupCotroller::OpenForTeamEvent();
    EXPECT_EQ(tabs().CurrentOpenSideTab, 3);
}

TEST_F(CommunityTest, TheHeadersButtonsSayWhyTheyCannot) {
    Device::Get().SetOnline(false);
    for (auto button :
        {&Qor_CommunityPopupCotroller::ViewTeamClick, &Qor_CommunityPopupCotroller::OnLoginButtonClick}) {
        // Both buttons lead to the same words, so the toast is blanked first. Otherwise the second
        // check would pass on the text left by the first button.
        Qor_ToastMessageController::ShowToastMessage("");
        (hub().*button)();
        EXPECT_EQ(Toast(), "Please Check Your Internet Connection!");
    }
    Device::Get().SetOnline(true);
    // With the connection back, the missing team is the reason that remains, and it has a toast of
    // its own.
    Qor_CurrentUser::User()->TeamID.clear();
    hub().TeamIconClick();
    EXPECT_EQ(Toast(), "Please create or join the team!");
}

TEST_F(CommunityTest, TheJoinTabIsCoveredWhileSignedOut) {
    int shown = 0, hidden = 0;
    CommunityBoardPanel& join = tabs().Tab(CommunityTab::Join);
    // The handlers count how often the panel is told of its opening and closing. Over the whole
    // test it must hear of one opening, so the covered attempt does not count as one.
    join.ActiveEvent.Add(hub(), [&] { ++shown; });
    join.DeactiveEvent.Add(hub(), [&] { ++hidden; });
    SPrefs::SetBool(TeamChatModuleCommonStringKeys::IsLoggedIn, false);
    tabs().SideTabClick(CommunityTab::Join);
    EXPECT_TRUE(tabs().ConnectFBBlock->IsActiveSelf());
    EXPECT_FALSE(Shows(CommunityTab::Join));
    // The covered tab is told that it is closed, even though the player has just chosen it.
    EXPECT_EQ(hidden, 1);

    Qor_GameUtilities::SetLogin();
    tabs().SideTabClick(CommunityTab::Join);
    EXPECT_FALSE(tabs().ConnectFBBlock->IsActiveSelf());
    EXPECT_TRUE(Shows(CommunityTab::Join));
    EXPECT_EQ(shown, 1);
}

TEST_F(CommunityTest, TheHeadersOnlineLineCountsThePlayerWithinTheTeamWhileTheTeamsOwnShowsWhatItCounts) {
    // The label is built by hand, and its text is handed to the component before the label is
    // spawned. The reference to the component stays in use after the view has been moved into
    // Spawn.
    View label = View("Online").With<Text>();
    auto& count = label.Add<Qor_OnlineTeamUsersCount>();
    count.onlineTeamUsersText = label.GetNode().Get<Text>();
    Spawn(std::move(label));
    // The header keeps its count between 1, the player herself, and the number of members: nobody
    // online gives "1/5", and two online in a team of one give "1/1". The team's own line shows
    // the bare numbers, "0/5" and "2/1".
    const struct {
        std::vector<std::string> online;
        int members;
        const char *header, *team;
    } cases[] = {
        {{}, 5, "Online : 1/5", "Online : 0/5"},
        {{"1", "2"}, 1, "Online : 1/1", "Online : 2/1"},
        {{"2"}, 2, "Online : 1/2", "Online : 1/2"},
    };
    for (const auto& [online, members, header, team] : cases) {
        // The set is replaced directly, which tells nobody, so both lines are asked to refresh,
        // each in its own way: the header by a call and the team's line through the delegate.
        Qor_AllUsers::OnlineUsers = {online.begin(), online.end()};
        Qor_CurrentTeam::Team()->Member = members;
        hub().SetOnlineUsersCount();
        Qor_GameDelegates::RaiseOnOnlineUsersCountChange();
        EXPECT_EQ(hub().OnlineUsersText->GetText(), header);
        EXPECT_EQ(count.onlineTeamUsersText->GetText(), team);
    }
}

TEST_F(CommunityTest, TheOnlineLinesFollowWhoComesOnlineAndJoinsWhileThePageShows) {
    View label = View("Online").With<Text>();
    auto& count = label.Add<Qor_OnlineTeamUsersCount>();
    count.onlineTeamUsersText = label.GetNode().Get<Text>();
    Spawn(std::move(label));
    // Bob's stored time is two hours old, so only Anna counts at first.
    EXPECT_EQ(hub().OnlineUsersText->GetText(), "Online : 1/2");
    PutUser("2", {{"DisplayName", "Bob"}, {"TeamID", "T"}, {"Help", 1}});
    Run(0.3f);
    EXPECT_EQ(hub().OnlineUsersText->GetText(), "Online : 2/2") << "Bob wrote his record";
    EXPECT_EQ(count.onlineTeamUsersText->GetText(), "Online : 2/2");

    PutUser("3", {{"DisplayName", "Cleo"}, {"TeamID", "T"}, {"LastUpdateTime", Stale()}});
    // The list and the count of members change in one update, because the number after the stroke
    // is the stored count and would not follow from the list alone.
    Await(Paths::GetLBTeamData("T")->Update({{"TeamUserIDs", "1,2,3"}, {"Member", 3}}));
    Run(0.3f);
    EXPECT_EQ(hub().OnlineUsersText->GetText(), "Online : 2/3") << "Cleo joined";
    EXPECT_EQ(count.onlineTeamUsersText->GetText(), "Online : 2/3") << "the team's own line too";
    // Writing Cleo's record without an old time brings her online, which lifts the first number
    // from 2 to 3 while the second stays.
    PutUser("3", {{"DisplayName", "Cleo"}, {"TeamID", "T"}, {"Help", 1}});
    Run(0.3f);
    EXPECT_EQ(hub().OnlineUsersText->GetText(), "Online : 3/3");
}

TEST_F(CommunityTest, ATextIsCheckedBeforeItIsSent) {
    // The four escaped bytes are one emoji in UTF-8. It must be taken out as a whole, which leaves
    // "Hi !" with its blank and exclamation mark.
    const std::string emoji = "Hi \xf0\x9f\x98\x80!";
    const struct {
        std::string text, toast, left;
    } refusals[] = {
        {"", "Please Enter Message!", ""},
        {"   ", "Invalid Characters!", "   "},
        {emoji, "Invalid Characters!", "Hi !"},
    };
    for (const auto& [text, toast, left] : refusals) {
        panel().ChatMessage_inp->SetText(text);
        panel().SendBtnClick();
        EXPECT_EQ(Toast(), toast) << text;
        EXPECT_EQ(panel().ChatMessage_inp->GetText(), left);
    }
    // The last refusal left "Hi !" in the field, so the first tap sends that. The second comes
    // before anything has run and must neither send it again nor wait for the first to finish.
    panel().SendBtnClick();
    panel().SendBtnClick();
    Run(0.5f);
    EXPECT_THAT(Said(), ElementsAre("ChatType Hi !")) << "once, however quick the second tap";
    EXPECT_EQ(panel().ChatMessage_inp->GetText(), "") << "emptied after a send";
}

TEST_F(CommunityTest, APlayerWhoseRecordLostItsTeamIsSentToCreateBeforeAnyTestOfTheConnection) {
    // Both reasons to refuse hold at once, no connection and no team, so the toast tells which is
    // tested first.
    Device::Get().SetOnline(false);
    Qor_CurrentUser::User()->TeamID.clear();
    panel().SendMessageBtnClick("hello");
    EXPECT_EQ(Toast(), "Please refresh, You are not a member of this team");
    EXPECT_EQ(tabs().CurrentOpenSideTab, 3);
}

TEST_F(CommunityTest, ARequestForLivesIsPostedOnceAndWaitsFourHoursWhicheverScreenAsked) {
    // The second tap comes before the first request has reached the cloud, so the wait has to
    // begin with the tap and not with the answer.
    panel().AskHeartBtnClick();
    panel().AskHeartBtnClick();
    Run(0.5f);
    EXPECT_THAT(Said(), ElementsAre("RequestingHeartType 0/5/"));
    EXPECT_FALSE(panel().isHeartBtnOn);
    EXPECT_EQ(panel().AskHeartTimertext->GetText(), " 04:00:00 ");
    EXPECT_FALSE(panel().AskHeartBtn->IsActiveSelf());

    // The popup asks through the panel, so it posts nothing while the wait runs, and shows the same countdown.
    Qor_ChatPopup& popup =
        *Spawn(View("Popup").With<Canvas>().Children(ChatPopupLayout())).GetInChildren<Qor_ChatPopup>();
    Run();
    // The popup starts while the wait from the panel's request is running, so it must find its own
    // button closed without having asked for anything itself.
    popup.Initilized();
    popup.AskHeartBtnClick();
    Run(0.5f);
    EXPECT_EQ(Said().size(), 1u);
    EXPECT_FALSE(popup.isHeartBtnOn);

    // The clock jumps over the whole wait, and the Run after it gives the countdown time to notice
    // and to bring the button back.
    clock.Advance(TimeSpan::FromHours(4));
    Run(1.5f);
    EXPECT_TRUE(panel().isHeartBtnOn);
    popup.AskHeartBtnClick();
    Run(0.5f);
    EXPECT_EQ(Said().size(), 2u) << "the popup's request is a real one";
}

TEST_F(CommunityTest, ALineOrARequestForLivesThatTheCloudDidNotTakeIsToldAndBlocksNothing) {
    // As the server refuses what is sent too soon after others.
    Faults::Get().Arm("cloud.write");
    panel().SendMessageBtnClick("hello");
    Run(0.5f);
    ExpectError("The team's chat could not be changed");
    EXPECT_EQ(Toast(), "Your message was not sent. Please try again in a few seconds!");
    EXPECT_THAT(Said(), ElementsAre());
    EXPECT_EQ(panel().ChatMessage_inp->GetText(), "hello") << "kept for another try";
    // No text is typed again: the tap sends what the failed send left in the field.
    panel().SendBtnClick();
    Run(0.5f);
    EXPECT_THAT(Said(), ElementsAre("ChatType hello"));
    EXPECT_EQ(panel().ChatMessage_inp->GetText(), "");

    // The wait goes into the player's record first.
    Faults::Get().Arm("cloud.write", 1, 1);
    panel().AskHeartBtnClick();
    Run(0.5f);
    ExpectError("The team's chat could not be changed");
    EXPECT_EQ(Toast(), "Your message was not sent. Please try again in a few seconds!");
    EXPECT_EQ(Said().size(), 1u);
    // The failure was armed to let one write pass, so the wait was already in the record when the
    // post failed. It has to be taken back, or the button would stay closed for four hours over a
    // request that was not posted.
    ASSERT_TRUE(panel().isHeartBtnOn) << "no wait follows a request that nobody can see";
    EXPECT_TRUE(panel().AskHeartBtn->IsActiveSelf());

    panel().AskHeartBtnClick();
    Run(0.5f);
    EXPECT_THAT(Said(), ElementsAre("ChatType hello", "RequestingHeartType 0/5/"));
    EXPECT_FALSE(panel().isHeartBtnOn);
    EXPECT_EQ(panel().AskHeartTimertext->GetText(), " 04:00:00 ");
}

TEST_F(CommunityTest, ThePopupSendsItsTextAndStickerThroughThePanel) {
    Qor_ChatPopup& popup =
        *Spawn(View("Popup").With<Canvas>().Children(ChatPopupLayout())).GetInChildren<Qor_ChatPopup>();
    Run();
    popup.Initilized();
    // A text that the panel refuses stays to be sent again, less what was refused.
    popup.SendMessageBtnClick("From the popup \xF0\x9F\x98\x80");
    EXPECT_EQ(Toast(), "Invalid Characters!");
    Run(0.5f);
    EXPECT_EQ(popup.ChatMessage_inp->GetText(), "From the popup ");
    EXPECT_TRUE(Said().empty());
    popup.ChatMessage_inp->SetText("From the popup");
    // An empty argument means that the popup's own field is sent.
    popup.SendMessageBtnClick("");
    // A sticker travels as its index in text form, so choosing number 4 stores "EmojiType 4".
    popup.SelectedEmojiSticker(4);
    Run(0.5f);
    EXPECT_THAT(Said(), ElementsAre("ChatType From the popup", "EmojiType 4"));
}

// A reader far up the popup's chat, as far up the page's, is taken down to the newest in both by a line that she sends
// from the popup.
TEST_F(CommunityTest, ALineSentFromThePopupTakesThePopupsListAndThePagesDownToTheNewest) {
    ChatMessages lines;
    // The times rise by one second a line, from 100 to 129, which keeps the lines in order and
    // makes the chat long enough to scroll.
    for (int index = 0; index < 30; ++index) lines.push_back({"2", "Bob", "T", 100 + index, ChatType, "line"});
    Await(Qor_Team_Chat_Operations::PostMessagesAsync(lines));
    Qor_ChatPopup& popup =
        *Spawn(View("Popup").With<Canvas>().Children(ChatPopupLayout())).GetInChildren<Qor_ChatPopup>();
    Run();
    popup.Show();
    Run(2);
    ScrollView& inPopup = *popup.chatList->list->rows->GetNode().Get<ScrollView>();
    ScrollView& onPage =
        *tabs().Tab(CommunityTab::TeamChat).Panel->GetInChildren<RecyclingList>()->GetNode().Get<ScrollView>();
    // A reader less than a screen above the end is taken down by anybody's line. The chat must be
    // longer than that, so that only a line of her own explains the move.
    ASSERT_GT(inPopup.MaxOffset(), inPopup.ViewLength());
    // Offset 0 is the top, where the oldest line is. The popup and the page scroll separately, so
    // both are moved up and both must come down.
    inPopup.JumpTo(0);
    onPage.JumpTo(0);

    popup.SendMessageBtnClick("From the popup");
    Run(2);
    EXPECT_EQ(Said().back(), "ChatType From the popup");
    EXPECT_FLOAT_EQ(inPopup.Offset(), inPopup.MaxOffset());
    EXPECT_FLOAT_EQ(onPage.Offset(), onPage.MaxOffset());
}

using HeartAskTest = OnlineTest;

TEST_F(HeartAskTest, TheWaitIsFourHoursAndARequestOfYesterdayOrADamagedOrFarFutureOneIsForgotten) {
    const DateTime now = DateTime::From(2026, 3, 2, 12);
    constexpr auto Key = "AskHeart_Test";
    // After 3 of the 4 hours 1 is left. After 5 the wait is over but the request is still
    // remembered, so it is not free and its remainder is zero or less. After 25 hours it is
    // forgotten. A time 1 hour ahead still counts and gives 1 + 4 = 5 hours, while one 5 hours
    // ahead lies beyond the length of a wait and is dropped, like a text that is no number.
    const struct {
        std::optional<std::string> stored;
        bool free;
        std::string label;
    } cases[] = {
        {std::nullopt, true, ""},
        {std::to_string((now - TimeSpan::FromHours(3)).ticks), false, " 01:00:00 "},
        {std::to_string((now - TimeSpan::FromHours(5)).ticks), false, ""},
        {std::to_string((now - TimeSpan::FromHours(25)).ticks), true, ""},
        {"soup", true, ""},
        {std::to_string((now + TimeSpan::FromHours(5)).ticks), true, ""},
        {std::to_string((now + TimeSpan::FromHours(1)).ticks), false, " 05:00:00 "},
    };
    for (const auto& [stored, free, label] : cases) {
        // The first case needs the key to be absent, which differs from an empty text, so it is
        // deleted rather than set.
        if (stored)
            SPrefs::SetString(Key, *stored);
        else
            SPrefs::DeleteKey(Key);
        EXPECT_EQ(HeartAsk::IsFree(now, Key), free) << stored.value_or("none");
        const TimeSpan remaining = HeartAsk::Remaining(now, Key);
        if (!label.empty()) EXPECT_EQ(HeartAsk::Format(remaining), label);
        // Only the request of five hours ago comes here, being neither free nor labelled.
        if (label.empty() && !free) EXPECT_LE(remaining.ticks, 0) << "over: the button is back";
    }
}

TEST_F(CommunityTest, TheStickerGoesToTheChatThatAskedForItAndOtherwiseToTheTeam) {
    Qor_ChooseStickerPopup& picker =
        *Spawn(View("Picker").With<Canvas>().Children(StickerPickerLayout())).GetInChildren<Qor_ChooseStickerPopup>();
    Run();
    picker.Initilized();
    // Sticker number 3 is chosen below, so the picker needs at least four.
    ASSERT_GT(picker.EmojiList.size(), 3u);

    std::vector<int> asked;
    picker.Show();
    // The action is given after Show and serves one opening. The second tap on the button finds
    // the sticker already delivered and must not deliver it again.
    picker.InitOnSelectedEmojiAction([&](int index) { asked.push_back(index); });
    picker.SelectClick(3);
    EXPECT_TRUE(picker.EmojiList[3]->select->IsActiveSelf());
    EXPECT_FALSE(picker.EmojiList[0]->select->IsActiveSelf());
    picker.OnSelectEmojiClick();
    picker.OnSelectEmojiClick();
    Run(1);
    EXPECT_THAT(asked, ElementsAre(3));
    EXPECT_TRUE(Said().empty()) << "nothing to the team";

    // This opening gets no action, so the sticker goes to the team's chat. The choice of number 3
    // is still in place and is not made again.
    picker.Show();
    Device::Get().SetOnline(false);
    // Offline the tap sends nothing and keeps the popup open, so the same choice can be sent once
    // the connection is back.
    picker.OnSelectEmojiClick();
    EXPECT_TRUE(picker.isPopupOn) << "offline, it stays";
    Device::Get().SetOnline(true);
    picker.OnSelectEmojiClick();
    Run(0.5f);
    EXPECT_THAT(Said(), ElementsAre("EmojiType 3"));
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(CommunityTest, OnlyTheLeaderClearsTheChatWhichThenShowsOnItsTab) {
    Qor_ClearChatPopup& popup =
        *Spawn(View("Clear").With<Canvas>().Children(ClearChatLayout())).GetInChildren<Qor_ClearChatPopup>();
    Run();
    popup.Initilized();
    panel().SendMessageBtnClick("soon gone");
    Run(0.5f);

    // The leader is changed in the cached record alone, which the popup reads when Yes is tapped.
    // The refusal leaves both the popup and the chat as they were.
    Qor_CurrentTeam::Team()->Leader = "2";
    popup.Show();
    popup.YesClick();
    Run(0.5f);
    EXPECT_TRUE(popup.isPopupOn);
    EXPECT_EQ(Said().size(), 1u);

    Qor_CurrentTeam::Team()->Leader = "1";
    // The popup is still open from the refused attempt, so Yes works without another Show. The
    // page is moved to another tab first, as otherwise its return to the chat could not be seen.
    tabs().SideTabClick(CommunityTab::MyTeam);
    popup.YesClick();
    Run(1);
    EXPECT_THAT(Said(), testing::IsEmpty());
    EXPECT_EQ(Toast(), "Chat history has been deleted");
    EXPECT_EQ(tabs().CurrentOpenSideTab, 1);

    // So does the own team's confirmation, which clears it without this popup.
    tabs().SideTabClick(CommunityTab::MyTeam);
    // The tab follows the clearing itself and not the popup, so the direct call has the same
    // effect.
    EXPECT_TRUE(Await(Qor_CurrentTeam_ChatManager::DeleteChatTypeAllMessages()));
    EXPECT_EQ(tabs().CurrentOpenSideTab, 1);
}

TEST_F(CommunityTest, AMessageDeletedInTheStoreLeavesTheListEvenWhenAnotherArrivesWithIt) {
    using namespace Qor_Team_Chat_Operations;
    Await(PostMessagesAsync({{"2", "Bob", "T", 10, ChatType, "one"}, {"2", "Bob", "T", 11, ChatType, "two"}}));
    Run(0.5f);
    const auto shown = [] { return ShownInChat([](const Qor_MainMessage& row) { return row.msg; }); };
    EXPECT_THAT(shown(), ElementsAre("one", "two"));
    // Neither call is awaited, so the removal and the new line can reach the list together. It
    // holds two rows before and after, and a comparison of counts would find no change.
    DeleteMessage("T", {"2", "Bob", "T", 10, ChatType, "one"});
    PostMessage({"2", "Bob", "T", 12, ChatType, "three"});
    Run(0.5f);
    EXPECT_THAT(shown(), ElementsAre("two", "three"));
}

TEST_F(CommunityTest, TheWorldChatWarningShowsOnTheFirstOpeningEverAndAtEachStartUntilClosed) {
    // Goes to the world chat and leaves it again, which is why isActive is false afterwards.
    auto open = [&] {
        tabs().SideTabClick(CommunityTab::GlobalChat);
        tabs().SideTabClick(CommunityTab::TeamChat);
    };
    Qor_GlobalTabContent& world = *tabs().Tab(CommunityTab::GlobalChat).Panel->GetInChildren<Qor_GlobalTabContent>();
    tabs().SideTabClick(CommunityTab::GlobalChat);
    EXPECT_TRUE(world.chatWarning->IsActiveSelf());
    EXPECT_TRUE(world.isActive);
    // Hides the warning's node without closing it properly, so nothing is recorded as closed. That
    // separates the rule of the first opening from the rule of each start.
    world.chatWarning->SetActive(false);
    open();
    EXPECT_FALSE(world.chatWarning->IsActiveSelf()) << "only the first opening";
    EXPECT_FALSE(world.isActive);

    // Start is called by hand to act as another start of the game. It shows the warning until
    // CloseChatWarning has stored a 1 under the key.
    world.Start();
    EXPECT_TRUE(world.chatWarning->IsActiveSelf()) << "each start until it is closed";
    world.CloseChatWarning();
    world.Start();
    EXPECT_FALSE(world.chatWarning->IsActiveSelf());
    EXPECT_EQ(Qor_MyDB::GetIntData(Qor_GlobalTabContent::ClosedKey), 1);
}

TEST_F(CommunityTest, TheLeaderboardOpensOnTheWorldsPlayersAndABoardChosenAgainWakesAgain) {
    LeaderBoardNewPopupController& boards = *LeaderBoardNewPopupController::instance;
    boards.NewLeaderBoardClick();
    Run(0.5f);
    EXPECT_TRUE(boards.isActive);
    const auto& players = boards.Topbar1Btns[static_cast<int>(LeaderboardBoard::Players)];
    EXPECT_TRUE(players.Panel->IsActiveSelf());
    // Block 0 is the look of a board that is not chosen and block 1 that of the chosen one, so
    // exactly one of them shows.
    EXPECT_FALSE(players.ToggleBlocks[0]->IsActiveSelf());
    EXPECT_TRUE(players.ToggleBlocks[1]->IsActiveSelf());
    EXPECT_FALSE(boards.Topbar2Btns[1].button->IsInteractable());

    // Counts how often its node is switched on. Choosing the board that is already open must
    // switch its panel off and on again, as OnEnable does not run for a panel that simply stays
    // on.
    struct Waker : Component {
        explicit Waker(int& wakes) : wakes(wakes) {}
        int& wakes;
        void OnEnable() override { ++wakes; }
    };
    int wakes = 0;
    players.Panel->Add<Waker>(wakes);
    // Adding the component to a panel that is already on may wake it, so the count starts again
    // from zero.
    wakes = 0;
    boards.Topbar1BtnClick(static_cast<int>(LeaderboardBoard::Players));
    boards.Topbar1BtnClick(static_cast<int>(LeaderboardBoard::Players));
    EXPECT_EQ(wakes, 2);
    boards.Topbar1BtnClick(static_cast<int>(LeaderboardBoard::Teams));
    EXPECT_FALSE(players.Panel->IsActiveSelf());
    EXPECT_TRUE(boards.Topbar1Btns[0].ToggleBlocks[0]->IsActiveSelf());
}

TEST_F(CommunityTest, TheWayDownShowsWellAboveTheNewestLineGoesFourSecondsAfterTheLastMoveAndGlidesDown) {
    ChatMessages lines;
    for (int index = 0; index < 30; ++index) lines.push_back({"2", "Bob", "T", 100 + index, ChatType, "line"});
    Await(Qor_Team_Chat_Operations::PostMessagesAsync(lines));
    Run(2);
    Qor_SetChatHeight& height = *tabs().Tab(CommunityTab::TeamChat).Panel->GetInChildren<Qor_SetChatHeight>();
    ScrollView& scroll = *height.scroll;
    // The list must have been brought to its end once before the test moves it, or that first
    // placing could overrule the jumps.
    ASSERT_TRUE(height.alreadySet);
    EXPECT_FALSE(height.bottomButton->IsActiveSelf());

    // 150 above the end still counts as being at the newest line, so no button is offered.
    scroll.JumpTo(scroll.MaxOffset() - 150);
    Run(0.1f);
    EXPECT_FALSE(height.bottomButton->IsActiveSelf()) << "near the end";
    scroll.JumpTo(0);
    // The button lasts four seconds after the last move: it still shows after 3.5 and is gone
    // after another 0.6, which makes 4.1.
    Run(3.5f);
    EXPECT_TRUE(height.bottomButton->IsActiveSelf());
    Run(0.6f);
    EXPECT_FALSE(height.bottomButton->IsActiveSelf());

    // A quarter of a second into the glide the list must still be on its way, by more than 1 so
    // that rounding cannot decide, and after 0.55 seconds it has arrived.
    height.GotoBottom();
    Run(0.25f);
    EXPECT_LT(scroll.Offset(), scroll.MaxOffset() - 1);
    Run(0.3f);
    EXPECT_FLOAT_EQ(scroll.Offset(), scroll.MaxOffset());

    // A new line takes a reader less than a screen above the newest one down to it, and leaves one further up.
    scroll.JumpTo(scroll.MaxOffset() - scroll.ViewLength() / 2);
    // The reader is half a screen above the end here. The line is Bob's, so it is her place in the
    // list that takes her down and not her own sending.
    Await(Qor_Team_Chat_Operations::PostMessage({"2", "Bob", "T", 200, ChatType, "new"}));
    Run(0.5f);
    EXPECT_FLOAT_EQ(scroll.Offset(), scroll.MaxOffset());
    ChatMessages more;
    // The lines have rising times from 300 on, so they join at the end and the top moves further
    // from the newest line.
    for (int index = 0; index < 40; ++index) more.push_back({"2", "Bob", "T", 300 + index, ChatType, "more"});
    Await(Qor_Team_Chat_Operations::PostMessagesAsync(more));
    Run(0.5f);
    scroll.JumpTo(0);
    ASSERT_GT(scroll.MaxOffset(), scroll.ViewLength());
    Await(Qor_Team_Chat_Operations::PostMessage({"2", "Bob", "T", 400, ChatType, "newer"}));
    Run(0.5f);
    // At more than a screen above the end another member's line must not move her at all, so the
    // offset stays at exactly 0.
    EXPECT_FLOAT_EQ(scroll.Offset(), 0);
}

// Two messages come into a short chat that shows one request to join: Bob's new line, and the team's first line, which
// reached Anna's game late. The request keeps its row and its place, and the newcomers follow it: a finger on its
// Accept stays on it, which a list this short could not keep by scrolling.
TEST_F(CommunityTest, MessagesThatComeAfterTheChatIsShownFollowItsRowsAndMoveNoneOfThem) {
    PutUser("3", {{"DisplayName", "Cleo"}});
    // Cleo is in no team of ours, so her record is fetched and put into the cache by hand before
    // her request is drawn.
    Qor_AllUsers::AddOrUpdateUserToAllUser(Await(Qor_UserManager::FetchUser("3")));
    // A request to join keeps its row only in a private team led by the player. The type is
    // changed in the cloud, and the check below makes sure that the change has come back.
    Await(Paths::GetLBTeamData("T")->Update({{Qor_TeamDetail::TeamType_Path, "Private"}}));
    Run(0.2f);
    ASSERT_EQ(Qor_CurrentTeam::Team()->TeamType, "Private");
    const int64_t now = Qor_GameUtilities::Now().UnixSeconds();
    using namespace Qor_Team_Chat_Operations;
    Await(PostMessage({"3", "Cleo", "T", now, RequestToJoinTeamType, "Cleo wants to join the Team"}));
    Run(0.5f);
    const Ref<kit::LiveList> list = TeamChat();
    const auto shown = [] { return ShownInChat([](const Qor_MainMessage& row) { return NameOf(row.selectType); }); };
    ASSERT_THAT(shown(), ElementsAre("RequestToJoinTeamType"));
    // The node itself is kept, so the later comparison shows that the same cell still holds the
    // request and not a new one with the same content.
    const Ref<Node> request = list->rows->CellOf(0);
    const Node& accept = request->Get<Qor_MainMessage>()->requestToJoinTeamTypeBlock.YesBtn->GetNode();
    const Vec2 before = accept.WorldRect().Center();

    // Anna's line is ten minutes older than the request and would stand above it if the list were
    // sorted by time again. It goes below instead, and only the two newcomers are ordered between
    // themselves, the older first.
    Await(PostMessagesAsync({{"2", "Bob", "T", now + 1, ChatType, "Welcome!"},
        {"1", "Anna", "T", now - 600, StartNewTeamType, "Anna has started a new Team"}}));
    Run(0.5f);
    EXPECT_THAT(shown(), ElementsAre("RequestToJoinTeamType", "StartNewTeamType", "ChatType"));
    EXPECT_EQ(list->rows->CellOf(0), request);
    // The position is compared in world space, so a shift by scrolling would show just as well as
    // one by a new row above.
    EXPECT_NEAR(glm::distance(accept.WorldRect().Center(), before), 0, 0.01f);
}

}  // namespace
}  // namespace dm
