/*
 * Drives the team screens of the game (gate, search tab, join popups, team page and member rows)
 * through their click handlers, then checks what the cloud stores, which toast is shown and which
 * nodes are active. The fixtures write user and team records first, go online so that the device
 * caches them, and then spawn a screen over them. A handler starts work that goes on over later
 * frames, so a test calls Run or RunUntil before it reads a stored result. Much hangs on the
 * device's cache and the cloud differing for a moment: tests change one side alone to see which
 * one a decision goes by.
 */
#include "base/strings.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/events/team/common/team_members.hpp"
#include "game/social/playmates/playmate_chat_popup.hpp"
#include "game/social/playmates/playmates_layout.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/online_test.hpp"
#include "game/teams/ui/join/about_join_popup.hpp"
#include "game/teams/ui/join/find_team.hpp"
#include "game/teams/ui/join/find_team_popup.hpp"
#include "game/teams/ui/join/join_layout.hpp"
#include "game/teams/ui/lists/top_lists.hpp"
#include "game/teams/ui/lists/top_lists_layout.hpp"
#include "game/teams/ui/team_popup/leave_team.hpp"
#include "game/teams/ui/team_popup/team_popup.hpp"
#include "game/teams/ui/team_popup/team_popup_layout.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/cloud/cloud_database.hpp"
#include "services/device/device.hpp"
#include "services/faults.hpp"
#include "support/shared_cloud.hpp"

namespace dm {
namespace {

// Reads only the text of the one toast there is, not whether it is visible. A text from an earlier
// step is read just the same, so a check says most when the toast before it had other words.
std::string ShownToast() {
    return Qor_ToastMessageController::THIS->toastMessage->message->GetText();
}

/// Anna ("1", level 25, no team) and three teams: "t1" Night Owls (level 10, score 90), "t2" the private Crumb Club
/// (level 30, score 50) and "t3" Pie (Co.) (level 5, score 70).
class JoinTest : public OnlineTest {
protected:
    /// With `annaLeads`, Anna leads "t1" as its first member.
    explicit JoinTest(bool annaLeads = false) {
        // The level is kept twice, here in the preferences and as ReachLevel in Anna's record.
        // They must agree at the start; a test that changes her level has to pick the copy that
        // the code under test reads, or change both.
        SPrefs::SetInt(Qor_DBKeys::Level, 25);
        Connect();
        PutUser("1", {{"DisplayName", "Anna"}, {"ReachLevel", 25}, {"TeamID", annaLeads ? "t1" : ""}});
        // The first id becomes the leader, so "1,2,3" makes Anna lead while "2,3" leaves the lead
        // to Cook2. This has to match the TeamID written into her record above, as members are
        // told by both sides.
        PutTeam("t1", "Night Owls", annaLeads ? "1,2,3" : "2,3", 10, 90);
        PutTeam("t2", "Crumb Club", "4", 30, 50, "Private");
        PutTeam("t3", "Pie (Co.)", "5", 5, 70);
        GoOnline();
        Run(0.5f);
    }

    // Writes a record for each member and then the team itself, so the team never names a user who
    // is not stored yet. With "2,3" this gives Cook2 and Cook3 at level 20, the leader "2" and a
    // count of 2. The score is stored as given and is no sum of levels: "t1" gets 90 although its
    // two cooks make 40.
    void PutTeam(const std::string& id, const std::string& name, const std::string& ids, int level, int score,
        const std::string& type = "Public") {
        // Anna is skipped because the constructor has written her already, with her own name and
        // level 25 instead of the 20 given here.
        for (const std::string& member : Split(ids, ","))
            if (member != "1") PutUser(member, {{"DisplayName", "Cook" + member}, {"TeamID", id}, {"ReachLevel", 20}});
        Await(Paths::GetLBTeamData(id)->Set({{"TeamID", id}, {"TeamName", name}, {"Leader", Split(ids, ",")[0]},
            {"TeamUserIDs", ids}, {"Member", static_cast<int>(Split(ids, ",").size())}, {"RequiredLevel", level},
            {"TeamScore", score}, {"TeamType", type}}));
    }

    /// The lines of `type` that the team's stored chat holds.
    int Lines(const std::string& teamId, MessageType type) {
        // A history that could not be fetched is taken as an empty one and counts 0.
        int count = 0;
        const std::optional<ChatMessages> history = Await(Qor_Team_Chat_Operations::FetchChatHistory(teamId));
        for (const ChatMessage& message : history.value_or(ChatMessages{})) count += message.Messagetype == type;
        return count;
    }

    /// The requests to join that the team's stored chat holds.
    int Requests(const std::string& teamId) { return Lines(teamId, MessageType::RequestToJoinTeamType); }

    /// The team page, showing the team `teamId` to the player.
    Qor_TeamPopup& TeamPage(const std::string& teamId) {
        // The page component is added before the layout is built, since the layout is made around
        // a reference to it. That reference is used after the view has moved into the scene, and
        // is what the caller gets back.
        View view = View("Screen").With<Canvas>();
        auto& page = view.Add<Qor_TeamPopup>();
        Spawn(std::move(view).Children(TeamViewLayout(page).Size(1080, 1600)));
        Run(0.5f);
        page.SetData(Qor_AllTeams::GetTeamDetail(teamId));
        Run(1);
        return page;
    }

    /// The ids of the teams that `list` shows.
    static std::vector<std::string> Listed(const kit::LiveList& list) {
        // Walks the cells from row 0 and stops at the first index without one, so the ids come in
        // the order shown, and a list without cells gives an empty vector.
        std::vector<std::string> ids;
        for (int index = 0; list.rows->CellOf(index); ++index)
            ids.push_back(list.rows->CellOf(index)->Get<Qor_JoinTeam_LBTeamDetail>()->teamDetail->TeamID);
        return ids;
    }
};

TEST_F(JoinTest, TheGateLocksBelowTheUnlockLevelThenAsksForTheSignInAndTheConnection) {
    View view = View("Gate").With<Canvas>();
    auto& gate = view.Add<Qor_TeamsPanel>();
    Spawn(std::move(view).Children(TeamGateLayout(gate).Size(1080, 1600), View("SignIn").Hidden(), View("Tab")));
    // The sign-in view and the covered tab are plain nodes handed to the gate here, before its
    // first click, so that the test can watch the gate switch them.
    gate.OfflineObjects[Qor_TeamsPanel::Login] = World::Get().Root().Find("SignIn");
    gate.covered = {World::Get().Root().Find("Tab")};
    // Gives the gate's own views in the order of OfflineObjects and the covered tab last, which is
    // the order the expected vectors of the cases are written in.
    const auto shown = [&gate] {
        std::vector<bool> views;
        for (const Ref<Node>& each : gate.OfflineObjects) views.push_back(each->IsActiveSelf());
        views.push_back(gate.covered[0]->IsActiveSelf());
        return views;
    };
    struct Case {
        int level;
        bool signedIn, online;
        std::vector<bool> locked_login_offline_tab;
    };
    // Levels 18 and 19 lie on either side of the unlock level. Each case expects exactly one view:
    // the last one, at level 12 without sign-in or connection, shows only the lock, so the level
    // is looked at before the other two conditions.
    for (const Case& c : std::vector<Case>{{18, true, true, {true, false, false, false}},
             {19, true, true, {false, false, false, true}}, {25, false, true, {false, true, false, false}},
             {25, true, false, {false, false, true, false}}, {12, false, false, {true, false, false, false}}}) {
        // All three conditions are set anew for each case, so no case leans on what the one before
        // it left behind.
        SPrefs::SetInt(Qor_DBKeys::Level, c.level);
        c.signedIn ? Qor_GameUtilities::SetLogin() : Qor_GameUtilities::SetLogout();
        Device::Get().SetOnline(c.online);
        gate.TeamPanelClicked();
        EXPECT_EQ(shown(), c.locked_login_offline_tab) << c.level << c.signedIn << c.online;
    }
}

class JoinTabTest : public JoinTest {
protected:
    // Puts the bar, the browser and the random finder on one node and lets the layout connect
    // them, so a click in the bar reaches the browser as it does in the tab.
    JoinTabTest() {
        View view = View("Screen").With<Canvas>();
        auto& panel = view.Add<Qor_FindTeamPanel>();
        auto& scroller = view.Add<Qor_FindTeamScroller>();
        auto& finder = view.Add<Qor_RandomTeamFinder>();
        Spawn(std::move(view).Children(JoinTabLayout(panel, scroller, finder).Size(1080, 3000)));
        bar = panel;
        browser = scroller;
        // Starts the browsing, which the first test reads before it has searched for anything. A
        // test that wants the state before a search calls Clear.
        browser->OnActive(true);
        Run(0.5f);
    }

    // Lets a search take effect first, then reports rows only while the results are active and
    // their list is ready. An empty answer therefore means hidden, still loading or nothing found,
    // and cells left from an earlier search are not counted.
    std::vector<std::string> Shown() {
        Run(0.1f);
        const bool listed = browser->results->IsActiveInHierarchy() && browser->list->State() == LiveState::Ready;
        return listed ? Listed(*browser->list) : std::vector<std::string>{};
    }

    Ref<Qor_FindTeamPanel> bar;
    Ref<Qor_FindTeamScroller> browser;
};

TEST_F(JoinTabTest, BrowsingListsTheTeamsOfThePlayersLevelBestFirstWhileASearchFindsAnyByPlainText) {
    // Anna is level 25, so "t2" with its level 30 is left out; "t1" with 90 points comes before
    // "t3" with 70.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"t1", "t3"}));
    // Letter case and trailing blanks do not matter, and an id finds its team as a name does. A
    // search also finds "t2", which is private and above Anna's level. Read as a pattern, "."
    // would match every name, but as plain text it is only in "Pie (Co.)". The last keyword
    // contains a whole team name and still finds nothing, since the name has to contain the
    // keyword and not the other way round.
    const std::vector<std::pair<std::string, std::vector<std::string>>> searches = {
        {"OWL", {"t1"}},
        {"crumb  ", {"t2"}},
        {"t3", {"t3"}},
        {"(", {"t3"}},
        {".", {"t3"}},
        {"Night Owls and more", {}},
    };
    for (const auto& [keyword, found] : searches) {
        browser->SearchTeam(keyword);
        EXPECT_EQ(Shown(), found) << keyword;
    }
}

TEST_F(JoinTabTest, TheSearchBarRefusesShortBlankAndEmojiTextsAndClearingPutsTheRowsAway) {
    // Two characters are one short of the least that is allowed. The toast is read without running
    // a frame, so the refusal has to come from within the click.
    bar->FindNameInputField->SetText("Ow");
    bar->SearchClick();
    EXPECT_EQ(ShownToast(), "Please Enter at least 3 characters!");

    bar->FindNameInputField->SetText("Owls");
    bar->SearchClick();
    EXPECT_EQ(Shown(), std::vector<std::string>{"t1"});
    bar->ClearBtnClick();
    EXPECT_EQ(Shown(), std::vector<std::string>{}) << "the old rows went with the search";
    EXPECT_EQ(bar->FindNameInputField->GetText(), "");

    for (const auto& [keyword, refusal] : std::vector<std::pair<std::string, std::string>>{
             {"   ", "Please Enter TeamName or TeamID!"}, {"Owls \xF0\x9F\x8D\xB0", "Invalid Characters!"}}) {
        // A search that finds a row goes before each refused one, so that the empty list
        // afterwards shows that the refusal took the old row away.
        browser->SearchTeam("Owls");
        browser->SearchTeam(keyword);
        EXPECT_EQ(ShownToast(), refusal);
        EXPECT_EQ(Shown(), std::vector<std::string>{}) << keyword;
    }
}

TEST_F(JoinTabTest, SubmittingTheFieldShowsTheTeamsFoundAsTheSearchButtonDoes) {
    // Shown again, as the tab is, the bar hides the results until a search.
    bar->GetNode().SetActive(false);
    // Turning the node off and on again makes the bar start over as it does when the tab is left
    // and reopened.
    bar->GetNode().SetActive(true);
    // The bar hides the results by the alpha of their group and not by switching the node off,
    // which Shown would not notice. That is why alpha and blocksRaycasts are checked beside the
    // rows.
    const Ref<CanvasGroup> results = browser->results->Get<CanvasGroup>();
    ASSERT_EQ(results->alpha, 0);

    bar->FindNameInputField->SetText("Owls");
    // Setting the text does not submit it, so the signal is raised by hand, as the keyboard's
    // enter key would.
    bar->FindNameInputField->onSubmit("Owls");
    EXPECT_EQ(Shown(), std::vector<std::string>{"t1"});
    EXPECT_EQ(results->alpha, 1);
    EXPECT_TRUE(results->blocksRaycasts);
}

TEST_F(JoinTabTest, BeforeASearchTheJoinListShowsTheTeamsOfThePlayersLevelOneOfWhichItsRandomButtonShows) {
    // The random button shows its pick in the about-join popup, so the popup and the manager have
    // to exist before the click.
    Spawn(View("Popups").With<Canvas>().Children(AboutJoinTeamLayout()));
    Spawn<Qor_PopupManager>();
    // Clearing ends the browsing begun by the fixture: the results are hidden and the join list
    // takes their place.
    browser->Clear();
    Run(0.5f);
    Qor_RecyclableScroller_TeamDetails& joinable =
        *World::Get().Root().GetInChildren<Qor_RecyclableScroller_TeamDetails>();
    EXPECT_TRUE(joinable.GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(browser->results->IsActiveInHierarchy());
    // "t2" asks for level 30.
    EXPECT_EQ(Listed(*joinable.list), (std::vector<std::string>{"t1", "t3"}));

    joinable.OnRandomButtonClick();
    // The popup's THIS may still be null while it opens, hence the test for it before its node is
    // asked.
    RunUntil([] { return AboutJoinTeamPopup::THIS && AboutJoinTeamPopup::THIS->GetNode().IsActiveInHierarchy(); });
    Run(1);
    // The pick is random, so either of the two teams within Anna's level is right. "Crumb Club"
    // would mean that the level was ignored.
    const std::string shown = AboutJoinTeamPopup::THIS->aboutTeam.teamName->GetText();
    EXPECT_TRUE(shown == "Night Owls" || shown == "Pie (Co.)") << shown;

    const TeamRecord owls = Qor_AllTeams::GetTeamDetail("t1");
    // A copy under an id that neither the cloud nor the cache holds. Copying matters: changing the
    // cached record itself would rename "t1" for the rest of the test.
    auto gone = std::make_shared<Qor_TeamDetail>(*owls);
    gone->TeamID = "t8";
    const auto refusal = [&](const TeamRecord& team) {
        joinable.JoinClick(team);
        Run(0.1f);
        return ShownToast();
    };
    // Each condition is put back before the next one is broken, so every refusal has a single
    // cause: first no connection, then no sign-in, then her own team, then a team that is gone.
    Device::Get().SetOnline(false);
    EXPECT_EQ(refusal(owls), "Please Check Your Internet Connection!");
    Device::Get().SetOnline(true);
    Qor_GameUtilities::SetLogout();
    EXPECT_EQ(refusal(owls), "Please log-In first!");
    Qor_GameUtilities::SetLogin();
    // Changes only the user in memory; the cloud still says that Anna has no team.
    Qor_CurrentUser::User()->TeamID = "t1";
    EXPECT_EQ(refusal(owls), "It's your Team!");
    EXPECT_EQ(refusal(gone), "Team Is Deleted And All User of Team Left!");

    // Nothing left at her level: a player in a team is told so, and one without looks further, finding none either.
    SPrefs::SetInt(Qor_DBKeys::Level, 1);
    // Level 1 is below what all four teams ask for (10, 30, 5 and 40), so the list runs empty even
    // with a new team in the cloud.
    PutTeam("t4", "Late Bakers", "6", 40, 10);
    Run(0.5f);
    ASSERT_EQ(joinable.list->State(), LiveState::Empty);
    for (const char* team : {"t1", ""}) {
        Qor_CurrentUser::User()->TeamID = team;
        joinable.OnRandomButtonClick();
        Run(0.1f);
        EXPECT_EQ(ShownToast(), "No Team Found") << team;
    }
}

TEST_F(JoinTabTest, AJoinRowCountsTheListedIdsAndATeamGoneOnlyFromTheCacheIsNotDeleted) {
    Qor_JoinTeam_LBTeamDetail& row = *browser->list->rows->CellOf(0)->Get<Qor_JoinTeam_LBTeamDetail>();
    // The row counts the pieces between the commas: an empty text is one piece, and "a,,b" makes
    // three with the blank between. SetData writes the count into the record it is given, so both
    // the record and the label "3/30" are checked.
    for (const auto& [ids, members] : std::vector<std::pair<std::string, int>>{{"a,b,c", 3}, {"", 1}, {"a,,b", 3}}) {
        auto team = std::make_shared<Qor_TeamDetail>();
        team->TeamID = "x";
        team->TeamUserIDs = ids;
        row.SetData(team, 0);
        EXPECT_EQ(team->Member, members) << ids;
        EXPECT_EQ(row.Members->GetText(), std::to_string(members) + "/30") << ids;
    }

    // The cache holds no team without members, so this one is in the cloud but not on the device.
    Await(Paths::GetLBTeamData("t9")->Set({{"TeamID", "t9"}, {"TeamName", "Quiet"}, {"TeamUserIDs", ""}}));
    // A record made by hand that claims a member, so only the look into the cache can turn the
    // join down. The cloud's record must survive, because a team absent from one device's cache
    // may still exist.
    auto unknown = std::make_shared<Qor_TeamDetail>();
    unknown->TeamID = "t9";
    unknown->TeamUserIDs = "7";
    row.SetData(unknown, 0);
    row.JoinClick();
    Run(0.5f);
    EXPECT_EQ(ShownToast(), "Team Is Deleted And All User of Team Left!");
    EXPECT_TRUE(Stored(Paths::GetLBTeamData("t9")).exists);

    // One that the cache knows with nobody in it is gone for good.
    Qor_AllTeams::GetTeamDetail("t3")->TeamUserIDs.clear();
    row.SetData(Qor_AllTeams::GetTeamDetail("t3"), 0);
    row.JoinClick();
    RunUntil([this] { return !Stored(Paths::GetLBTeamData("t3")).exists; });
    EXPECT_FALSE(Stored(Paths::GetLBTeamData("t3")).exists);
}

/// The find-team popup open on its join list, for Anna who leads "t1" (level 10): "t3" (level 5) lies below it.
class FindTeamTest : public JoinTest {
protected:
    // The manager opens the popup first and SetData fills it afterwards; its list is read only
    // once both have had time to run.
    FindTeamTest() : JoinTest(true) {
        Spawn(View("Screen").With<Canvas>().Children(FindTeamPopupLayout()));
        Spawn<Qor_PopupManager>();
        Run(0.5f);
        Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_FindTeamPopup, false);
        Run(1);
        Popup().SetData(false);
        Run(1);
    }
    // Dereferences the popup's singleton, so this may be called only after the constructor has
    // spawned the layout.
    static Qor_FindTeamPopup& Popup() { return *Qor_FindTeamPopup::THIS; }
    static std::vector<std::string> Joinable() { return Listed(*Popup().joinTeams->list); }
};

TEST_F(FindTeamTest, ASearchListsEveryJoinableTeamAndOnlyARefreshOfAllPopupsLeavesOutThoseBelowTheOwnTeam) {
    using Ids = std::vector<std::string>;
    // "t2" is out by Anna's level, 25 against 30. Her own "t1" is listed too.
    EXPECT_EQ(Joinable(), (Ids{"t1", "t3"}));
    // This refresh goes by the level of her own team as well: "t3" asks for 5, less than the 10 of
    // "t1", and drops out. SetData(false) brings it back.
    Qor_PopupManager::THIS->UpdatePopups();
    Run(1);
    EXPECT_EQ(Joinable(), Ids{"t1"});
    Popup().SetData(false);
    Run(1);
    EXPECT_EQ(Joinable(), (Ids{"t1", "t3"}));
}

TEST_F(FindTeamTest, ASearchThatMatchesNothingIsToldEvenWithoutAName) {
    // Both copies of the level go down to 1, below the 5 that the easiest team asks for, and the
    // list is refreshed so that it is empty before the search is clicked.
    SPrefs::SetInt(Qor_DBKeys::Level, 1);
    Qor_CurrentUser::User()->reachLevel = 1;
    Popup().joinTeams->Refresh();
    Run(1);
    ASSERT_EQ(Popup().joinTeams->GetItemCount(), 0);
    // Nothing has been typed. With no items to show, the click is answered by the toast about the
    // name all the same.
    Popup().SearchClick();
    Run(0.1f);
    EXPECT_EQ(ShownToast(), "Please Enter Valid Name!");
}

/// The about-join popup over the teams above.
class AboutJoinTest : public JoinTest {
protected:
    AboutJoinTest() {
        Spawn(View("Screen").With<Canvas>().Children(AboutJoinTeamLayout()));
        Spawn<Qor_PopupManager>();
        Run(0.5f);
    }

    // Opens the popup through the manager and then gives it the team as the cache holds it, so a
    // change made in the cloud must reach the cache first if the popup is to show it. It is the
    // same popup each time: a reference from an earlier call stays good after the next one.
    AboutJoinTeamPopup& Show(const std::string& teamId) {
        Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::AboutJoinTeamPopup, false);
        Run(1);
        AboutJoinTeamPopup& popup = *AboutJoinTeamPopup::THIS;
        popup.SetData(Qor_AllTeams::GetTeamDetail(teamId));
        Run(1);
        return popup;
    }
};

TEST_F(AboutJoinTest, AnOpenTeamIsJoinedOnceEvenWhenThePlayerIsMissingFromTheUserCache) {
    AboutJoinTeamPopup& popup = Show("t1");
    EXPECT_EQ(popup.aboutTeam.members->GetText(), "2/30");
    // The player's own record has not come into the cache.
    Qor_AllUsers::Users.erase("1");
    // Two taps with no frame between them, so the second comes while the first join is still under
    // way. A second join would list "1" twice or add her level again.
    popup.AboutJoinClick();
    popup.AboutJoinClick();
    Run(1);
    const CloudSnapshot team = Stored(Paths::GetLBTeamData("t1"));
    EXPECT_EQ(team["TeamUserIDs"], "2,3,1");
    EXPECT_EQ(team["Member"], 3);
    // 90 + 25 makes 115. Summed anew from the members' levels it would be 20 + 20 + 25 = 65.
    EXPECT_EQ(team["TeamScore"], 90 + 25) << "the total as stored, which the player outside it leaves, and her level";
    EXPECT_EQ(Qor_CurrentUser::User()->TeamID, "t1");
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"], "t1");
    EXPECT_EQ(SPrefs::GetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID), "t1");
}

// Cook7 joined meanwhile, and a peer wrote a count of its own: the join's count is no sum of that, but the team's list
// as stored, counted as every game counts it.
TEST_F(AboutJoinTest, AJoinCountsTheTeamByItsListAsStoredWhateverCountAPeerWroteMeanwhile) {
    AboutJoinTeamPopup& popup = Show("t1");
    PutUser("7", {{"TeamID", "t1"}});
    Await(Paths::GetLBTeamData("t1")->Update({{"TeamUserIDs", "2,3,7"}, {"Member", 9}}));
    popup.AboutJoinClick();
    Run(1);
    const CloudSnapshot team = Stored(Paths::GetLBTeamData("t1"));
    // The popup was filled while the list was "2,3", yet Cook7 is kept and Anna is put at the end.
    // The count is 3 listed and 1 new, so 4, where the peer's 9 would have led to 10.
    EXPECT_EQ(team["TeamUserIDs"], "2,3,7,1");
    EXPECT_EQ(team["Member"], 4);
}

TEST_F(AboutJoinTest, AnOpenTeamThatOthersFilledMeanwhileTurnsThePlayerAway) {
    AboutJoinTeamPopup& popup = Show("t1");
    std::string ids = "2,3";
    // The ids 10 to 37 are 28 players, which with "2" and "3" fill the team to its 30 places.
    for (int other = 10; other < 38; ++other) {
        PutUser(std::to_string(other), {{"TeamID", "t1"}});
        ids += "," + std::to_string(other);
    }
    // Stored after this device drew the team as 2/30.
    const Task<> filled = Paths::GetLBTeamData("t1")->Update({{"TeamUserIDs", ids}, {"Member", 30}});
    popup.AboutJoinClick();
    Run(1);
    ASSERT_TRUE(filled.Succeeded());
    EXPECT_EQ(ShownToast(), "Team is full!");
    // A join turned away leaves both sides as they were: the team's list, and the TeamID of the
    // player in memory and in the cloud.
    EXPECT_EQ(Stored(Paths::GetLBTeamData("t1"))["TeamUserIDs"], ids);
    EXPECT_EQ(Qor_CurrentUser::User()->TeamID, "");
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"], "");
    EXPECT_TRUE(popup.JoinBtn->IsInteractable()) << "another team may be tried";
}

TEST_F(AboutJoinTest, JoiningClosesAnOpenPrivateChat) {
    Node& screens = Spawn(View("Playmates").With<Canvas>());
    auto& chat = screens.Add<Qor_GameFriendChatPopUpController>();
    screens.Add(PlaymateChatPopupLayout(chat));
    Run();
    GameFriendshipData friendship;
    // The chat counts as open by its friendship data and its active detector node. Both are set by
    // hand here, and the join has to clear both.
    friendship.friendshipUniqueID = "1_2";
    chat.currentChatPopUpGameFriendshipData = friendship;
    chat.detector->GetNode().SetActive(true);
    Run();
    AboutJoinTeamPopup& popup = Show("t1");
    popup.AboutJoinClick();
    Run(1);
    ASSERT_EQ(Qor_CurrentUser::User()->TeamID, "t1");
    EXPECT_FALSE(chat.detector->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(chat.OpenFriendshipId(), "");
}

TEST_F(AboutJoinTest, TheLevelAndTheCapRefuseAndAPrivateTeamIsAskedOnce) {
    // One level below the 30 that "t2" asks for.
    SPrefs::SetInt(Qor_DBKeys::Level, 29);
    Qor_CurrentUser::User()->reachLevel = 29;
    AboutJoinTeamPopup& popup = Show("t2");
    popup.AboutJoinClick();
    EXPECT_EQ(ShownToast(), "Your level is not enough for this team");

    // Only the user's own level is raised and the preferences stay at 29, so the popup must be
    // going by the user's record when it lets the request through.
    Qor_CurrentUser::User()->reachLevel = 30;
    popup.AboutJoinClick();
    Run(1);
    EXPECT_EQ(Requests("t2"), 1);
    EXPECT_TRUE(popup.RequestingBtn->GetNode().IsActiveSelf());
    // Shown again, the popup finds the request in the team's chat.
    Show("t2");
    EXPECT_TRUE(popup.RequestingBtn->GetNode().IsActiveSelf());
    EXPECT_FALSE(popup.JoinBtn->GetNode().IsActiveSelf());
    // The button that stands in place of the join only tells the player about the request; the
    // chat still holds one.
    popup.RequestedClicked();
    EXPECT_EQ(ShownToast(), "You already requested to join team!!");
    EXPECT_EQ(Requests("t2"), 1);

    // Forty members, far more than a team may hold.
    std::string ids = "4";
    // The ids 10 to 48 are 39 players, and "4" makes 40.
    for (int extra = 10; extra < 49; ++extra) {
        PutUser(std::to_string(extra), {{"TeamID", "t2"}});
        ids += "," + std::to_string(extra);
    }
    Await(Paths::GetLBTeamData("t2")->Update({{"TeamUserIDs", ids}, {"Member", 40}}));
    // Show takes the team from the cache, so the cache has to hear of the new list first.
    RunUntil([] { return Qor_AllTeams::GetTeamDetail("t2")->Member == 40; });
    Show("t2");
    // The label stops at the cap and shows 30/30 for the 40 listed.
    EXPECT_EQ(popup.aboutTeam.members->GetText(), "30/30");
    popup.AboutJoinClick();
    EXPECT_EQ(ShownToast(), "Team is full!");
}

TEST_F(AboutJoinTest, ATeamIsSizedByTheMembersItListsWhateverCountAnyPlayerWritesIntoIt) {
    // "t1" lists two and says it is full; "t3" lists thirty and says it holds one.
    std::string ids = "5";
    // The ids 10 to 38 are 29 players, and "5" makes 30, a full team.
    for (int other = 10; other < 39; ++other) {
        PutUser(std::to_string(other), {{"TeamID", "t3"}, {"ReachLevel", 20}});
        ids += "," + std::to_string(other);
    }
    Await(Paths::GetLBTeamData("t1")->Update({{"Member", 99}}));
    Await(Paths::GetLBTeamData("t3")->Update({{"TeamUserIDs", ids}, {"Member", 1}}));
    RunUntil([] {
        return Qor_AllTeams::GetTeamDetail("t1")->Member == 99 && Qor_AllTeams::GetTeamDetail("t3")->Member == 1;
    });
    std::vector<std::string> joinable;
    for (const TeamRecord& team : Qor_AllTeams::GetJoinableTeams(0)) joinable.push_back(team->TeamID);
    // "t2" is above Anna's level and "t3" is full by its list, which leaves "t1". Going by the
    // written counts, 99 and 1, the answer would have been "t3".
    EXPECT_EQ(joinable, std::vector<std::string>{"t1"});
    // With one candidate left the random pick is certain, so it can be compared with an id.
    const TeamRecord drawn = Qor_AllTeams::GetRandomTeam(1);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->TeamID, "t1");

    AboutJoinTeamPopup& popup = Show("t3");
    popup.AboutJoinClick();
    Run(1);
    EXPECT_EQ(ShownToast(), "Team is full!");
    EXPECT_EQ(Stored(Paths::GetLBTeamData("t3"))["TeamUserIDs"], ids);

    Show("t1");
    popup.AboutJoinClick();
    Run(1);
    EXPECT_EQ(Stored(Paths::GetLBTeamData("t1"))["TeamUserIDs"], "2,3,1");
    EXPECT_EQ(Qor_CurrentUser::User()->TeamID, "t1");
}

TEST_F(AboutJoinTest, BlanksThatAPeerPadsAnOpenTeamsListWithFillNoPlaceOfIt) {
    // The text has 63 commas and so 64 pieces, of which only "2" and "3" are ids. Counting pieces
    // would put the team far above its 30 places and refuse the join.
    Await(Paths::GetLBTeamData("t1")->Update({{"TeamUserIDs", std::string(60, ',') + " , 2, , 3"}}));
    // The padded text is 69 characters long and the old list "2,3" only 3, so the length tells
    // when the cache has the new one.
    RunUntil([] { return Qor_AllTeams::GetTeamDetail("t1")->TeamUserIDs.size() > 60; });
    EXPECT_EQ(Qor_AllTeams::GetTeamMembers("t1").size(), 2);
    AboutJoinTeamPopup& popup = Show("t1");
    popup.AboutJoinClick();
    Run(1);
    EXPECT_EQ(Qor_CurrentUser::User()->TeamID, "t1");
    // The join may keep the padding or drop it. Blanks become commas and empty pieces are removed,
    // so only the ids and their order are compared.
    std::vector<std::string> listed =
        Split(Replace(Stored(Paths::GetLBTeamData("t1"))["TeamUserIDs"].ToString(), " ", ","), ",");
    std::erase_if(listed, [](const std::string& id) { return id.empty(); });
    EXPECT_EQ(listed, (std::vector<std::string>{"2", "3", "1"}));
}

TEST_F(AboutJoinTest, ARequestThatTheCloudDidNotTakeIsToldAndMayBeSentAgain) {
    Qor_CurrentUser::User()->reachLevel = 30;
    AboutJoinTeamPopup& popup = Show("t2");
    // As the server refuses a request sent too soon after others.
    Faults::Get().Arm("cloud.write");
    popup.AboutJoinClick();
    // Checked before a frame runs: the buttons change within the tap, ahead of the cloud's answer,
    // and have to change back when the write fails.
    EXPECT_TRUE(popup.RequestingBtn->GetNode().IsActiveSelf()) << "shown as asked for while it is sent";
    Run(1);
    ExpectError("The team's chat could not be changed");
    EXPECT_EQ(ShownToast(), "Your request was not sent. Please try again in a few seconds!");
    EXPECT_EQ(Requests("t2"), 0);
    EXPECT_FALSE(popup.RequestingBtn->GetNode().IsActiveSelf());
    ASSERT_TRUE(popup.JoinBtn->GetNode().IsActiveSelf());

    // The armed failure was used up by the first request, so this one is stored and the chat holds
    // one request, not two.
    popup.AboutJoinClick();
    Run(1);
    EXPECT_EQ(Requests("t2"), 1);
    EXPECT_TRUE(popup.RequestingBtn->GetNode().IsActiveSelf());
    EXPECT_FALSE(popup.JoinBtn->GetNode().IsActiveSelf());
}

// The team page that shows another team than the player's own has a join of its own.
TEST_F(JoinTest, TheTeamPagesJoinOfAPrivateTeamThatTheCloudDidNotTakeIsToldAndOfferedAgain) {
    // "t2" asks for level 30 and Anna starts at 25; without this the level would stop the join
    // before any request.
    SPrefs::SetInt(Qor_DBKeys::Level, 30);
    Qor_TeamPopup& page = TeamPage("t2");
    ASSERT_FALSE(Qor_TeamPopup::IsViewTeam);
    // The two buttons swap by switching their nodes on and off, so references taken once serve for
    // the whole test.
    const Node &join = page.JoinBtn->GetNode(), &requested = page.RequestingBtn->GetNode();
    ASSERT_TRUE(join.IsActiveSelf());

    // As the server refuses a request sent too soon after others.
    Faults::Get().Arm("cloud.write");
    page.AboutJoinClick();
    EXPECT_TRUE(requested.IsActiveSelf()) << "shown as asked for while it is sent";
    Run(1);
    ExpectError("The team's chat could not be changed");
    EXPECT_EQ(ShownToast(), "Your request was not sent. Please try again in a few seconds!");
    EXPECT_EQ(Requests("t2"), 0);
    EXPECT_FALSE(requested.IsActiveSelf());
    ASSERT_TRUE(join.IsActiveSelf()) << "the join is offered again";

    page.AboutJoinClick();
    page.AboutJoinClick();
    Run(1);
    EXPECT_EQ(Requests("t2"), 1) << "a second tap asks nothing more";
    EXPECT_TRUE(requested.IsActiveSelf());
    EXPECT_FALSE(join.IsActiveSelf());
}

TEST_F(JoinTest, TheTeamPagesJoinOfAnOpenTeamTappedTwiceJoinsOnceAndTellsTheTeamOnce) {
    Qor_TeamPopup& page = TeamPage("t1");
    ASSERT_FALSE(Qor_TeamPopup::IsViewTeam);
    // A join that the cloud did not take may be tapped again.
    Faults::Get().Arm("cloud.write");
    page.AboutJoinClick();
    Run(1);
    ExpectError("The team t1 could not be changed");
    EXPECT_EQ(ShownToast(), "Please Check Your Internet Connection!");
    EXPECT_EQ(Stored(Paths::GetLBTeamData("t1"))["TeamUserIDs"], "2,3");

    // The guard against a second tap has to open again after the failed join and still hold while
    // this one is under way. If it stayed shut Anna would not join; if it did not hold, the chat
    // would get two lines.
    page.AboutJoinClick();
    page.AboutJoinClick();
    Run(1);
    EXPECT_EQ(Qor_CurrentUser::User()->TeamID, "t1");
    EXPECT_EQ(Stored(Paths::GetLBTeamData("t1"))["TeamUserIDs"], "2,3,1");
    EXPECT_EQ(Stored(Paths::GetLBTeamData("t1"))["Member"], 3);
    EXPECT_EQ(Lines("t1", MessageType::JoinedTeamType), 1) << "the team hears of the join once";
}

TEST_F(AboutJoinTest, ALeaderNotAmongTheCachedMembersManagesTheTeamAndAPeersTypeShowsAsWritten) {
    // Cook77 cannot be read offline, so the team is not mended, and Anna, who leads it, is not in it on this device.
    Await(Paths::GetLBTeamData("t1")->Update({{"Leader", "1"}, {"TeamUserIDs", "2,3,77"}, {"Member", 3}}));
    Await(Paths::GetLBTeamData("t3")->Update({{"TeamType", "Leader"}}));
    // The popup is filled from the cache, so the new leader must have arrived before the device
    // goes offline.
    RunUntil([] { return Qor_AllTeams::GetTeamDetail("t1")->Leader == "1"; });
    Device::Get().SetOnline(false);
    // In Spanish a translated type differs from the stored word, which tells the two cases apart:
    // "Private" becomes "Privado", while "Leader" stays as it was written.
    Language::Set("es");
    AboutJoinTeamPopup& popup = Show("t1");
    // The Leader id alone gives Anna the edit and clear-chat buttons, though the list "2,3,77"
    // does not name her. Neither leaving nor joining is offered.
    EXPECT_TRUE(popup.editBtn->GetNode().IsActiveSelf());
    EXPECT_TRUE(popup.clearChatBtn->GetNode().IsActiveSelf());
    EXPECT_FALSE(popup.leaveBtn->GetNode().IsActiveSelf());
    EXPECT_FALSE(popup.JoinBtn->GetNode().IsActiveSelf());
    Device::Get().SetOnline(true);

    Show("t2");
    EXPECT_EQ(popup.aboutTeam.teamType->GetText(), "Privado");
    Show("t3");
    EXPECT_EQ(popup.aboutTeam.teamType->GetText(), "Leader") << "a type that a peer wrote is no term of the game's";
    // The language is set for the whole program, so it is put back for the tests that run after
    // this one.
    Language::Set("en");
}

TEST_F(AboutJoinTest, ATeamsTypeStandsBesideItsIconInALanguageReadFromTheRight) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        Language::Set(language);
        AboutJoinTeamPopup& popup = Show("t2");
        Text& type = *popup.aboutTeam.teamType;
        // The icon is the first child of the row that holds the type's text.
        const Node& icon = type.GetNode().Parent()->Child(0);
        // Measures the letters themselves and not the text's box, which may be wider than the word
        // and would hide letters that stand at its far end.
        const Rect ink = type.GetNode().LocalToWorld().Bounds(type.LetterBounds()), picture = icon.WorldRect();
        // In the canvas's units: the row's gap, and the letters' own bearing.
        const float gap = (ink.min.x - picture.max.x) * icon.Size().x / picture.Width();
        EXPECT_GE(gap, 0);
        EXPECT_LE(gap, kit::Gap::Tiny + 8);
    }
    Language::Set("en");
}

TEST_F(AboutJoinTest, ATeamWithNoneOfItsMembersLeftIsClosedWithoutTouchingItsRecord) {
    // Cook4's record is written without a TeamID while the team still lists "4", so the team has a
    // listed member but none whose record names it.
    PutUser("4", {{"DisplayName", "Cook4"}});
    Run(0.5f);
    AboutJoinTeamPopup& popup = Show("t2");
    Run(1);
    EXPECT_EQ(ShownToast(), "Team has been deleted by Leader!");
    const CloudSnapshot team = Stored(Paths::GetLBTeamData("t2"));
    EXPECT_EQ(team["Member"], 1);
    EXPECT_EQ(team["TeamUserIDs"], "4");
    // The closing may still be playing, so a popup that is off, hidden or on its way out counts as
    // closed.
    EXPECT_FALSE(popup.isPopupOn && popup.GetNode().IsActiveSelf() && !popup.IsClosing);
}

/// On a server: Anna ("1", level 40), Bob ("2", level 20) and Eve ("3", level 30), a stranger who writes the id of
/// Anna's team into her own record, as any player may; the operator writes the others' records for them.
class StrangerTest : public SharedCloud, public OnlineTest {
protected:
    static constexpr auto T = "T";

    // SharedCloud has to stay the first base: bases are built in the order of the class's base
    // list, and OnlineTest is given the server and the values that SharedCloud provides.
    StrangerTest() : SharedCloud(Meeting::Server), OnlineTest(Start(), Place(), &*server) {
        Qor_CurrentTeam_ChatManager::FlusOldChatPanel();
        SPrefs::SetInt(Qor_DBKeys::Level, 40);
        Connect();
        PutUser("1", {{"DisplayName", "Anna"}, {"ReachLevel", 40}});
        PutUser("2", {{"DisplayName", "Bob"}, {"TeamID", T}, {"ReachLevel", 20}});
        // The constructor does not go online. The tests and helpers do so themselves, after
        // writing whatever further records the game should find at its start.
        PutUser("3", {{"DisplayName", "Eve"}, {"TeamID", T}, {"ReachLevel", 30}});
    }

    /// Anna's device has cached everything that the team's repair goes by.
    void Cached() {
        // Waits for the team and for Eve's record with its claim, not for a fixed time. Without
        // her record in the cache, a check that she is left out would prove nothing.
        RunUntil([] {
            const UserRecord eve = Qor_AllUsers::GetUserDetail("3");
            return Qor_AllTeams::GetTeamDetail(T) && eve && eve->TeamID == T;
        });
    }

    CloudSnapshot StoredTeam() { return Stored(Paths::GetLBTeamData(T)); }

    /// Anna founds the team listing `listed` (Bob and Carl) and leaves it while neither of their records is cached
    /// and the first `lostReads` reads of the cloud fail; returns the team as stored after her leave.
    CloudSnapshot LeaveWithNoOtherRecordCached(const std::string& listed, int lostReads) {
        PutUser("4", {{"DisplayName", "Carl"}, {"TeamID", T}, {"ReachLevel", 10}});
        GoOnline();
        // The founder's id goes in front of `listed`, which is why it starts with a comma: ",2,4"
        // is stored as "1,2,4".
        FoundTeam(T, listed);
        Cached();
        Qor_CurrentTeam::UpdateTeam();
        Spawn<Qor_PopupManager>();
        // The order matters: the records are dropped after the team has been set up, so the leave
        // must read them, and the failing reads are armed last, so that no earlier read uses them
        // up.
        for (const char* id : {"2", "4"}) Qor_AllUsers::Users.erase(id);
        Faults::Get().Arm("cloud.read", lostReads);
        LeaveTeam(nullptr);
        // The leave goes on over several frames. The team is read only after it has ended.
        RunUntil([] { return !Qor_LeaveCurrentTeam::IsLeaving(); });
        Run(0.5f);
        ExpectError("The cloud database failed");
        EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"], "");
        return StoredTeam();
    }

    /// Bob's public team, which lists `listed` and counts `members`, with Anna's record naming it; then Anna's game
    /// starts and caches what it hears.
    void StartInBobsTeam(const std::string& listed, int64_t members) {
        PutUser("1", {{"DisplayName", "Anna"}, {"TeamID", T}, {"ReachLevel", 40}});
        // Put straight into the server before Anna's game goes online, so the game first hears of
        // the team with this list and this count, however little they agree.
        server->Put({{CloudWrite::Kind::Set, *Paths::GetLBTeamData(T),
            {{"TeamID", T}, {"TeamName", "Owls"}, {"Leader", "2"}, {"TeamUserIDs", listed}, {"Member", members},
                {"TeamType", "Public"}}}});
        GoOnline();
        Cached();
    }
};

TEST_F(StrangerTest, TheTeamPageOfItsLeaderListsNoStrangerWhoseRecordNamesTheTeamAndDropsOneWhoLeft) {
    GoOnline();
    FoundTeam(T, ",2");
    Cached();
    Qor_CurrentTeam::UpdateTeam();
    View view = View("Screen").With<Canvas>();
    auto& page = view.Add<Qor_TeamPopup>();
    Spawn(std::move(view).Children(TeamViewLayout(page).Size(1080, 1600)));
    Run(1);
    EXPECT_EQ(StoredTeam()["TeamUserIDs"], "1,2") << "Eve is in no team that the server lets the leader list her in";
    EXPECT_EQ(Qor_AllTeams::GetTeamDetail(T)->TeamUserIDs, "1,2");

    // Carl is listed still, but has moved to another team meanwhile; Dora's record has been deleted.
    PutUser("4", {{"DisplayName", "Carl"}, {"TeamID", "U"}, {"ReachLevel", 10}});
    // Written with the operator's token, so the change comes from outside Anna's game, like one
    // made on another device. "4" is Carl, who is now in "U", and "6" is Dora, who has no record.
    Await(CloudDatabase::Get().CommitAsOperator(
        {{CloudWrite::Kind::Update, *Paths::GetLBTeamData(T), {{"TeamUserIDs", "1,2,4,6"}, {"Member", 4}}}},
        server->OperatorToken()));
    // Waits for Carl's record as well as for the list, since the page needs it to tell that he has
    // moved.
    RunUntil(
        [] { return Qor_AllTeams::GetTeamDetail(T)->TeamUserIDs == "1,2,4,6" && Qor_AllUsers::Users.contains("4"); });
    page.SetData(Qor_AllTeams::GetTeamDetail(T));
    Run(1);
    const CloudSnapshot team = StoredTeam();
    EXPECT_EQ(team["TeamUserIDs"], "1,2");
    EXPECT_EQ(team["Member"], 2);
    // The score is made anew from the levels of those who stay, Anna's 40 and Bob's 20.
    EXPECT_EQ(team["TeamScore"], 40 + 20);
    EXPECT_EQ(page.aboutTeam.members->GetText(), "2/30");
}

TEST_F(StrangerTest, ALeaderWhoLeavesWhileHerDeviceHoldsNoOtherMembersRecordHandsTheLeadToOneReadForTheLeave) {
    // The leave's own load of them is lost once, and read again.
    const CloudSnapshot team = LeaveWithNoOtherRecordCached(",2,4", 2);
    // A load reads two records, Bob's and Carl's, so two lost reads cost one load and the next one
    // succeeds. Bob at level 20 then comes before Carl at 10.
    EXPECT_EQ(team["Leader"], "2") << "the best of the members, by their records as read for the leave";
    EXPECT_EQ(team["TeamUserIDs"], "2,4");
}

TEST_F(StrangerTest, ALeaderWhoLeavesWhileNoRecordOfThoseWhoStayCanBeReadHandsTheLeadToTheFirstListed) {
    // Both of the leave's loads of them are lost.
    const CloudSnapshot team = LeaveWithNoOtherRecordCached(",4,2", 4);
    // Four lost reads cost both loads, so no levels are known. Carl is listed first but has the
    // lower level, so the lead going to him shows that the order of the list decided.
    EXPECT_EQ(team["Leader"], "4") << "the first of the other members, as the team lists them";
    EXPECT_EQ(team["TeamUserIDs"], "4,2");
}

TEST_F(StrangerTest, AStrangerWhoseRecordNamesTheTeamIsNeitherShownCountedNorSummedAmongItsMembers) {
    GoOnline();
    FoundTeam(T, ",2");
    // Both scores carry today's date. Eve's 700 is far above Bob's 5, so a total that let her in
    // could not be mistaken for the right one.
    const int64_t today = Qor_GameUtilities::Now().ticks;
    PutUser("2", {{"DisplayName", "Bob"}, {"TeamID", T}, {"ReachLevel", 20}, {"TrmScore", 5},
                     {"LastTrmScoreUpdatedDate", today}});
    PutUser("3", {{"DisplayName", "Eve"}, {"TeamID", T}, {"ReachLevel", 30}, {"TrmScore", 700},
                     {"LastTrmScoreUpdatedDate", today}});
    // The leader may write anything into the list: Bob twice is still one member.
    Await(CloudDatabase::Get().CommitAsOperator(
        {{CloudWrite::Kind::Update, *Paths::GetLBTeamData(T), {{"TeamUserIDs", "1,2,2"}}}}, server->OperatorToken()));
    // The list, Eve's score and Bob's reach the cache separately, and the checks below need all
    // three.
    RunUntil([] {
        const UserRecord eve = Qor_AllUsers::GetUserDetail("3"), bob = Qor_AllUsers::GetUserDetail("2");
        const TeamRecord team = Qor_AllTeams::GetTeamDetail(T);
        return team && team->TeamUserIDs == "1,2,2" && eve && eve->TeamTournamentScore == 700 && bob &&
               bob->TeamTournamentScore == 5;
    });
    Qor_CurrentTeam::UpdateTeam();
    const auto ids = [](const UserList& users) {
        std::vector<std::string> listed;
        for (const UserRecord& user : users) listed.push_back(user->ID);
        return listed;
    };
    using Ids = std::vector<std::string>;
    EXPECT_EQ(ids(Qor_AllTeams::GetTeamMembers(T)), (Ids{"1", "2"}));
    // This one leaves out the player herself, unlike the lists of records around it.
    EXPECT_EQ(Qor_AllTeams::GetTeamMembersIds(T), Ids{"2"});
    EXPECT_EQ(ids(TeamEvents::Members()), (Ids{"1", "2"}));
    EXPECT_EQ(ids(Qor_CurrentTeam::GetMembers()), (Ids{"1", "2"}));
    EXPECT_EQ(Qor_TeamManager::GetTotalUsersInTeamFromAllUsersData(T), 2);
    // Makes sure that Eve is online, for only then would a count that took her in come out too
    // high in the next check.
    ASSERT_TRUE(Qor_AllUsers::IsUserOnline("3"));
    EXPECT_EQ(Qor_TeamManager::GetOnlineTeamMembersCount(),
        Qor_AllUsers::IsUserOnline("1") + Qor_AllUsers::IsUserOnline("2"));
    // Bob's 5 points alone. With Eve it would be 705, and with Bob taken twice 10.
    EXPECT_EQ(Qor_AllTeams::GetGlobalTeamScore(T), 5);
    EXPECT_EQ(Qor_AllTeams::TournamentTotalOf(Qor_AllUsers::GetUsersInTeam(T), true), 5);

    View view = View("Screen").With<Canvas>();
    auto& page = view.Add<Qor_TeamPopup>();
    Spawn(std::move(view).Children(TeamViewLayout(page).Size(1080, 1600)));
    Run(1);
    Ids shown;
    for (int index = 0; page.RecyclableScrollView->rows->CellOf(index); ++index)
        shown.push_back(
            page.RecyclableScrollView->rows->CellOf(index)->Get<Qor_TopPlayers_LBUserDetail>()->CurrentPrefabUser->ID);
    EXPECT_EQ(shown, (Ids{"1", "2"}));
    // Opening the leader's page has also mended the stored list, from "1,2,2" to "1,2".
    EXPECT_EQ(StoredTeam()["TeamUserIDs"], "1,2");
}

TEST_F(StrangerTest, AJoinerWhoseRecordThisDeviceHasNotHeardChangeYetStaysListedOnTheLeadersPage) {
    GoOnline();
    FoundTeam(T, ",2");
    Cached();
    Qor_CurrentTeam::UpdateTeam();
    PutUser("4", {{"DisplayName", "Carl"}, {"ReachLevel", 10}});
    // The cache must know Carl without a team before he joins, so that his old record is what the
    // device goes by.
    RunUntil([] { return Qor_AllUsers::Users.contains("4"); });
    View view = View("Screen").With<Canvas>();
    auto& page = view.Add<Qor_TeamPopup>();
    Spawn(std::move(view).Children(TeamViewLayout(page).Size(1080, 1600)));
    Run(1);
    // Carl joins: the team's list and his record change in one write.
    Await(CloudDatabase::Get().CommitAsOperator(
        {{CloudWrite::Kind::Update, *Paths::GetLBTeamData(T), {{"TeamUserIDs", "1,2,4"}, {"Member", 3}}},
            {CloudWrite::Kind::Update, *Paths::GetLBUserData("4"), {{"TeamID", T}}}},
        server->OperatorToken()));
    RunUntil([] { return Qor_AllTeams::GetTeamDetail(T)->TeamUserIDs == "1,2,4"; });
    // Anna's device has heard the team's side of it, and not yet his record's, which its feed takes a few a frame.
    Qor_AllUsers::GetUserDetail("4")->TeamID = "";
    page.SetData(Qor_AllTeams::GetTeamDetail(T));
    Run(1);
    // Going by the cached record alone, the page would drop Carl; his stored one names the team,
    // so he stays and the count remains 3.
    EXPECT_EQ(StoredTeam()["TeamUserIDs"], "1,2,4");
    EXPECT_EQ(StoredTeam()["Member"], 3);
}

TEST_F(StrangerTest, AMembersAboutPageListsNoStrangerWhoseRecordNamesTheTeamWhateverShapeSheGivesItsList) {
    // Bob leads; Eve has written the team's count, and its list in another shape, to be taken in by a mend.
    StartInBobsTeam("2, 1", 4);
    Spawn(View("Screen").With<Canvas>().Children(AboutJoinTeamLayout()));
    Spawn<Qor_PopupManager>();
    Run(0.5f);
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::AboutJoinTeamPopup, false);
    Run(1);
    AboutJoinTeamPopup::THIS->SetData(Qor_AllTeams::GetTeamDetail(T));
    Run(1);
    const CloudSnapshot team = StoredTeam();
    // The mend takes out the blank and corrects the count from 4 to 2. Eve's "3" is not added,
    // though her record names the team.
    EXPECT_EQ(team["TeamUserIDs"], "2,1");
    EXPECT_EQ(team["Member"], 2);
    EXPECT_EQ(team["Leader"], "2");
    EXPECT_EQ(Qor_AllTeams::GetTeamDetail(T)->TeamUserIDs, "2,1");
}

TEST_F(StrangerTest, ATeamWhoseCountAStrangerSetToNoneKeepsItsMembersOnAGameThatHearsItAfresh) {
    // Any player may write the team's count, and one has written none before Anna's game starts.
    StartInBobsTeam("2,1", 0);
    std::vector<std::string> members;
    for (const UserRecord& user : Qor_AllTeams::GetTeamMembers(T)) members.push_back(user->ID);
    EXPECT_EQ(members, (std::vector<std::string>{"1", "2"}));
}

/// Anna leads "t1" with Cook2 and Cook3 as members; the rows of its members are those of the team view.
class MemberRowTest : public JoinTest {
protected:
    MemberRowTest() : JoinTest(true) {
        // Makes the cached record the current user and then the cached team the current one, so
        // the rows see Anna as the leader. This has to come before the rows are filled.
        Qor_CurrentUser::SetCurrentUser(Qor_AllUsers::GetUserDetail("1"));
        Qor_CurrentTeam::UpdateTeam();
        View view = MemberList().Size(1080, 3000);
        Spawn(View("Screen").With<Canvas>().Children(std::move(view).Into(list)));
        // The query is made here and not with the fixture's fields, because the records must be
        // there first; hence the optional.
        members.emplace(live::MembersOf("t1"));
        list->ShowRecords(*members, [](Node& row, const UserRecord& user, int place) {
            row.Get<Qor_TopPlayers_LBUserDetail>()->SetData(user, place, SelectPopup::AboutJoinTeamPopup);
        });
        Run(0.5f);
    }

    // Looks the row up by the user it shows at this moment. Cells are used again for other users,
    // so a test asks anew after the list has been redrawn. An unknown id throws, which ends the
    // test instead of returning a wrong row.
    Qor_TopPlayers_LBUserDetail& Row(const std::string& id) {
        for (int index = 0; list->rows->CellOf(index); ++index) {
            auto& row = *list->rows->CellOf(index)->Get<Qor_TopPlayers_LBUserDetail>();
            if (row.CurrentPrefabUser->ID == id) return row;
        }
        throw std::runtime_error("no row of " + id);
    }

    /// How many messages of `type` the team's chat holds.
    int Posted(MessageType type) {
        int count = 0;
        const std::optional<ChatMessages> history = Await(Qor_Team_Chat_Operations::FetchChatHistory("t1"));
        for (const ChatMessage& message : history.value_or(ChatMessages{})) count += message.Messagetype == type;
        return count;
    }

    Ref<kit::LiveList> list;
    std::optional<live::UserQuery> members;
};

TEST_F(MemberRowTest, ASecondQuickTapOfAPanelButtonChangesTheTeamAndTellsTheChatOnce) {
    Qor_TopPlayers_LBUserDetail& cook = Row("2");
    // Both taps come before a frame runs, so the second finds the promotion under way.
    cook.PromoteBtnClick();
    cook.PromoteBtnClick();
    Run(1);
    EXPECT_EQ(Posted(MessageType::PromoteType), 1);
    EXPECT_EQ(Posted(MessageType::DemoteType), 0) << "the one just promoted is not demoted";

    cook.DemoteBtnClick();
    cook.DemoteBtnClick();
    Run(1);
    EXPECT_EQ(Posted(MessageType::DemoteType), 1);

    const TeamRecord team = Qor_CurrentTeam::Team();
    // Copied as numbers, because the team's record is shared and the kick may change it before the
    // comparison.
    const int members = team->Member, score = team->TeamScore;
    Qor_TopPlayers_LBUserDetail& kicked = Row("3");
    kicked.KickBtnClick();
    kicked.KickBtnClick();
    Run(1);
    EXPECT_EQ(Posted(MessageType::LeaveType), 1);
    const CloudSnapshot stored = Stored(Paths::GetLBTeamData("t1"));
    EXPECT_EQ(stored["Member"], members - 1);
    // Cook3's level of 20 is taken off, but the score does not fall below the 25 of Anna, who
    // kicks: 90 would become 70, and 30 would become 25.
    EXPECT_EQ(stored["TeamScore"], std::max(score - 20, 25));
    EXPECT_EQ(stored["TeamUserIDs"], "1,2");
}

TEST_F(MemberRowTest, TheLeaderPromotesThenSeesDemoteAndAKickWritesOnlyTheTeamOfTheKicked) {
    Qor_TopPlayers_LBUserDetail& cook = Row("2");
    cook.OnClick();
    Run(0.3f);
    EXPECT_TRUE(cook.KickBlockObject->IsActiveSelf());
    EXPECT_TRUE(cook.PromoteBtn->GetNode().IsActiveSelf());
    EXPECT_FALSE(cook.DemoteBtn->GetNode().IsActiveSelf());
    cook.PromoteBtnClick();
    Run(1);
    EXPECT_EQ(Stored(Paths::GetLBTeamData("t1"))["CoLeader"], "2");
    EXPECT_EQ(ShownToast(), "User has been promoted by you");
    Run(2);
    EXPECT_FALSE(cook.KickBlockObject->IsActiveSelf()) << "the panel folds by itself";

    // The tab is left for the chat, and shows the change when it comes back.
    list->GetNode().SetActive(false);
    list->GetNode().SetActive(true);
    Run(0.1f);
    // The row is looked up again, since the list has been switched off and on and may have filled
    // its cells anew.
    Qor_TopPlayers_LBUserDetail& again = Row("2");
    EXPECT_EQ(again.userblock.LeaderTag->GetInChildren<Text>()->GetText(), "Co-Leader");
    again.OnClick();
    Run(0.3f);
    EXPECT_FALSE(again.PromoteBtn->GetNode().IsActiveSelf());
    EXPECT_TRUE(again.DemoteBtn->GetNode().IsActiveSelf());

    // Cook2 has climbed far since this device loaded him, and keeps it.
    Await(Paths::GetLBUserData("2")->Update({{"ReachLevel", 200}, {"Help", 9}}));
    Run(0.5f);
    // The cloud says level 200 and the cache 120. A kick that wrote the whole cached record would
    // put 120 over the 200; only the TeamID may change. This is set after the run, so that the
    // cloud's value does not overwrite it.
    Qor_AllUsers::GetUserDetail("2")->reachLevel = 120;
    Row("2").KickBtnClick();
    Run(1);
    EXPECT_EQ(ShownToast(), "User has been removed");
    const CloudSnapshot kicked = Stored(Paths::GetLBUserData("2"));
    EXPECT_EQ(kicked["TeamID"], "");
    EXPECT_EQ(kicked["ReachLevel"], 200);
    EXPECT_EQ(kicked["Help"], 9);
    const CloudSnapshot team = Stored(Paths::GetLBTeamData("t1"));
    // Cook2 was the co-leader, so the kick must clear that post too, or the team would name
    // someone who is no longer in it.
    EXPECT_EQ(team["CoLeader"], "");
    EXPECT_EQ(team["TeamUserIDs"], "1,3");
    EXPECT_EQ(team["Member"], 2);
    EXPECT_EQ(team["TeamScore"], 25) << "never below the kicker's own level";
}

// Cook9 joins, and the team is renamed, on other devices while this one still shows the team as it was.
TEST_F(MemberRowTest, AKickOrADemotionFromAnOldViewKeepsWhatChangedMeanwhile) {
    // No frame is run between this write and the kick, so the row is tapped in the old view. The
    // kick has to take "3" out of the stored list and keep "9", leaving 3 members and a score of
    // 85 - 20 = 65.
    Await(Paths::GetLBTeamData("t1")->Update({{"TeamUserIDs", "1,2,3,9"}, {"Member", 4}, {"TeamScore", 85}}));
    Row("3").KickBtnClick();
    Run(1);
    CloudSnapshot team = Stored(Paths::GetLBTeamData("t1"));
    EXPECT_EQ(team["TeamUserIDs"], "1,2,9");
    EXPECT_EQ(team["Member"], 3);
    EXPECT_EQ(team["TeamScore"], 65);

    Await(Paths::GetLBTeamData("t1")->Update({{"CoLeader", "2"}, {"TeamName", "Night Hawks"}}));
    // The post is set in the cached team by hand, so that the row can be demoted at once without
    // waiting to hear of it.
    Qor_CurrentTeam::Team()->CoLeader = "2";
    Row("2").DemoteBtnClick();
    Run(1);
    team = Stored(Paths::GetLBTeamData("t1"));
    EXPECT_EQ(team["CoLeader"], "");
    EXPECT_EQ(team["TeamName"], "Night Hawks") << "the demotion changed only the co-leader";
    EXPECT_EQ(team["TeamUserIDs"], "1,2,9");
}

TEST_F(MemberRowTest, AKickCountsTheTeamByItsListAsStoredWhateverCountAPeerWroteMeanwhile) {
    Await(Paths::GetLBTeamData("t1")->Update({{"Member", 9}}));
    Row("3").KickBtnClick();
    Run(1);
    const CloudSnapshot team = Stored(Paths::GetLBTeamData("t1"));
    EXPECT_EQ(team["TeamUserIDs"], "1,2");
    // The stored list has three ids and loses one, which makes 2; taking one from the peer's 9
    // would give 8.
    EXPECT_EQ(team["Member"], 2);
}

// Her device's clock ran ten minutes ahead of the kicker's: her leave is told after her last lines all the same, so
// that the team shows them as hers from her time in it. A line a week ahead is none that a clock wrote.
TEST_F(MemberRowTest, AKickTellsTheLeaveAfterTheKickedPlayersLinesWhateverTheKickersClockSays) {
    const int64_t now = Qor_GameUtilities::Now().UnixSeconds();
    // The field names are times in seconds. The last line that counts is at now + 601, so the
    // leave goes one second after it, at now + 602. The line a week ahead is passed over, or the
    // leave would land behind that one.
    Await(Paths::GetChatUserDoc("t1", "3")->Set({{std::to_string(now + 600), "ChatType:hello"},
        {std::to_string(now + 601), "EmojiType:3"}, {std::to_string(now + 7 * 24 * 3600), "ChatType:junk"}}));
    Row("3").KickBtnClick();
    Run(1);
    std::vector<int64_t> leaves;
    for (const auto& [name, value] : Stored(Paths::GetChatUserDoc("t1", "3")).fields) {
        if (value.ToString().starts_with("LeaveType:")) leaves.push_back(std::stoll(name));
    }
    // Exactly one leave line is expected, so a second one fails the test as a wrong time would.
    EXPECT_THAT(leaves, testing::ElementsAre(now + 602));
}

TEST_F(MemberRowTest, AKickOfAMemberWhoMovedToAnotherTeamMeanwhileLeavesThemThere) {
    // Not awaited, so the row still shows Cook3 in "t1" when it is tapped. The kick must look at
    // the stored record before it clears the team; the list of "t1" loses the id either way.
    const Task<> moved = Paths::GetLBUserData("3")->Update({{"TeamID", "t2"}});
    Row("3").KickBtnClick();
    Run(1);
    ASSERT_TRUE(moved.Succeeded());
    EXPECT_EQ(Stored(Paths::GetLBUserData("3"))["TeamID"], "t2");
    EXPECT_EQ(Stored(Paths::GetLBTeamData("t1"))["TeamUserIDs"], "1,2");
}

TEST_F(MemberRowTest, AKickTakesOutAMemberWhoseRecordNamesTheTeamWithBlanksAroundIt) {
    // Compared as it stands, " t1 " is not "t1", and Cook3 would pass for someone who has moved to
    // another team and keep the TeamID.
    Await(Paths::GetLBUserData("3")->Update({{"TeamID", " t1 "}}));
    Run(0.5f);
    Row("3").KickBtnClick();
    Run(1);
    EXPECT_EQ(Stored(Paths::GetLBUserData("3"))["TeamID"], "");
    EXPECT_EQ(Stored(Paths::GetLBTeamData("t1"))["TeamUserIDs"], "1,2");
}

TEST_F(MemberRowTest, OnlyTheLeaderAndTheCoLeaderGetAPanelAndTheLeadersRowOpensNone) {
    Qor_TopPlayers_LBUserDetail& own = Row("1");
    own.OnClick();
    EXPECT_FALSE(own.KickBlockObject->IsActiveSelf()) << "the player's own row";

    // Cook3 is the co-leader on this device: the leader's row opens nothing, another member's only the kick.
    Qor_CurrentTeam::Team()->CoLeader = "3";
    Qor_CurrentTeam::Team()->Leader = "2";
    // The player is known both as the current user and by the id in the preferences. Both are
    // switched to Cook3, so that no check still takes the device for Anna's.
    Qor_CurrentUser::SetCurrentUser(Qor_AllUsers::GetUserDetail("3"));
    SPrefs::SetString("UserUniqueIDForDataSave", "3");
    Qor_TopPlayers_LBUserDetail& leader = Row("2");
    leader.OnClick();
    EXPECT_FALSE(leader.KickBlockObject->IsActiveSelf());
    Qor_TopPlayers_LBUserDetail& anna = Row("1");
    anna.OnClick();
    Run(0.3f);
    EXPECT_TRUE(anna.KickBlockObject->IsActiveSelf());
    EXPECT_TRUE(anna.KickBtn->GetNode().IsActiveSelf());
    EXPECT_FALSE(anna.PromoteBtn->GetNode().IsActiveSelf());
    EXPECT_FALSE(anna.DemoteBtn->GetNode().IsActiveSelf());
    // Called although the button is hidden: the handler checks the right to promote by itself and
    // does not rely on the button being out of reach.
    anna.PromoteBtnClick();
    EXPECT_EQ(ShownToast(), "You can't promote!");
}

}  // namespace
}  // namespace dm
