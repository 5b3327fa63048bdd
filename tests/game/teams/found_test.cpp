/*
 * Exercises the founding, changing, viewing and leaving of teams against a cloud database that the
 * tests fill and then read back. The first tests call the text rules and the removal of a member
 * directly on plain values. The later ones use fixtures built on OnlineTest: records are put in
 * place, the player goes online, and clicks then start work that finishes while Run or RunUntil
 * lets time pass. Results are read from places that may differ from one another: the last toast,
 * the device's cached records and preferences, and the records stored in the cloud. Armed faults
 * make a cloud write fail, so that a test can check what the failure left unchanged.
 */
#include <limits>

#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/team_users.hpp"
#include "game/teams/online_test.hpp"
#include "game/teams/ui/found/badge_picker.hpp"
#include "game/teams/ui/found/create_team_popup.hpp"
#include "game/teams/ui/found/found_layout.hpp"
#include "game/teams/ui/found/team_form.hpp"
#include "game/teams/ui/found/team_panels.hpp"
#include "game/teams/ui/team_popup/leave_team.hpp"
#include "game/teams/ui/team_popup/team_popup.hpp"
#include "game/teams/ui/team_popup/team_popup_layout.hpp"
#include "game/ui/kit/theme.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"
#include "services/faults.hpp"

namespace dm {
namespace {

// Blank texts are refused before lengths are looked at, and the badge comes last: a 30-letter
// description with badge 0 passes the length test and is refused for the badge alone. An empty
// name is not a blank one: it is refused as too short.
TEST(TeamTexts, TheFirstFailingTestRefusesInEitherWording) {
    struct Case {
        std::string name, description;
        int badge;
        TeamTextWording wording;
        std::string refusal;
    };
    // The limits decide what is accepted and the wording only how a refusal reads. The same 21
    // letters in the same Fixed wording are refused under the popup's 20 and accepted under the
    // panel's default of 30.
    const TeamTextLimits panel{}, popup{.descriptionMax = 20};
    const auto counted = TeamTextWording::Counted, fixed = TeamTextWording::Fixed;
    const std::string desc21(21, 'd'), desc30(30, 'd');
    const std::vector<std::pair<Case, TeamTextLimits>> cases = {
        {{"  ", "   ", 1, counted, "Invalid Characters!"}, panel},
        {{" ", "Bakers", 1, counted, "Invalid Characters in TeamName!"}, panel},
        {{"Owls", "    ", 1, counted, "Invalid Characters in TeamDescription!"}, panel},
        {{"Ow", "We bake", 1, counted, "Please Enter TeamName atleast 3 Characters!"}, panel},
        {{"", "We bake", 1, fixed, "Please Enter TeamName atleast 3 Characters!"}, panel},
        {{"Owls", "Bake", 1, counted, "Please Enter TeamDescription atleast 5 Characters!"}, panel},
        {{"Thirteen Owls", "We bake", 1, fixed, "Please maintain TeamName in 3 to 12 Characters!"}, panel},
        {{"Owls", desc30 + "d", 1, counted, "Please maintain TeamDescription in 5 to 30 Characters!"}, panel},
        {{"Owls", desc21, 1, fixed, "Please maintain TeamDescription in 5 to 20 Characters!"}, popup},
        {{"Owls", desc21, 1, fixed, ""}, panel},
        {{"Owls", desc30, 0, counted, "Please Select TeamBadge!"}, panel},
        // Twelve letters of two bytes each are twelve units, the longest name.
        {{"ÑÑÑÑÑÑÑÑÑÑÑÑ", "We bake", 3, counted, ""}, panel},
    };
    for (const auto& [c, limits] : cases) {
        // TeamTextRefusal may alter the description it is given, so it gets a copy. The copy must
        // come back unchanged here, since none of these texts holds anything that is to be
        // stripped.
        std::string description = c.description;
        EXPECT_EQ(TeamTextRefusal(c.name, description, c.badge, limits, c.wording), c.refusal) << c.name;
        EXPECT_EQ(description, c.description);
    }
}

TEST(TeamTexts, ADescriptionLosesWhatLiesBeyondTheBasicPlaneAndIsRefused) {
    // The four escaped bytes are one UTF-8 character beyond U+FFFF. The blank before "pies" also
    // ends the last hex escape. With the character gone, the blanks on both sides of it remain,
    // hence the two in a row below.
    std::string description = "We bake \xF0\x9F\x8D\xB0 pies";
    EXPECT_EQ(TeamTextRefusal("Owls", description, 1, {}, TeamTextWording::Counted), "Invalid Characters!");
    EXPECT_EQ(description, "We bake  pies");
    // The first call has already stripped the text in place, so a second try with the same string
    // is accepted. The refusal tells the player once that the text was changed.
    EXPECT_EQ(TeamTextRefusal("Owls", description, 1, {}, TeamTextWording::Counted), "");
}

TEST(LeavingATeam, TheLeadGoesToTheCoLeaderWhoThenIsNoLongerCoLeaderAndUnloadedMembersStayListed) {
    Qor_TeamDetail team;
    team.Leader = "me";
    team.CoLeader = "c";
    team.TeamUserIDs = "me,a,c,far";
    team.Member = 4;
    team.TeamScore = 50;
    Qor_LBUserDetail me;
    me.ID = "me";
    me.reachLevel = 20;
    // The list holds the members who may take over the lead. "a" stands first in it, yet the lead
    // goes to "c", because a co-leader comes before the order of the list. "far" is missing from
    // it and still keeps a place in TeamUserIDs. The score falls by the leaver's level, 50 - 20 =
    // 30.
    Qor_TeamManager::TakeOutOfTeam(team, me, {"a", "me", "c"});
    EXPECT_EQ(team.Leader, "c");
    EXPECT_EQ(team.CoLeader, "");
    EXPECT_EQ(team.TeamUserIDs, "a,c,far");
    EXPECT_EQ(team.Member, 3);
    EXPECT_EQ(team.TeamScore, 30);

    team.CoLeader = "a";
    team.Leader = "c";
    Qor_LBUserDetail a;
    a.ID = "a";
    // This is more than the 30 points the team has left: 30 - 99 would be negative, so the total
    // stops at 0.
    a.reachLevel = 99;
    Qor_TeamManager::TakeOutOfTeam(team, a, {"a", "c"});
    EXPECT_EQ(team.Leader, "c") << "a co-leader who leaves hands over nothing";
    EXPECT_EQ(team.CoLeader, "");
    EXPECT_EQ(team.TeamScore, 0);

    // A kicked player's record may hold any level and count: the team's totals stay counts.
    team.TeamScore = 40;
    team.TeamRequest = 2;
    Qor_LBUserDetail odd;
    odd.ID = "far";
    // Subtracting the smallest int32 would overflow, or raise the totals if done in a wider type.
    // Such a negative level or count must take nothing away, so 40 and 2 stay as they are.
    odd.reachLevel = odd.Request = std::numeric_limits<int32_t>::min();
    Qor_TeamManager::TakeOutOfTeam(team, odd, {"c"});
    EXPECT_EQ(std::tuple(team.TeamScore, team.TeamRequest), std::tuple(40, 2));

    Qor_TeamDetail alone;
    alone.Leader = "me";
    alone.TeamUserIDs = "me";
    alone.Member = 1;
    // The only candidate is the leaver herself, who cannot inherit from herself. Leader and Member
    // therefore keep their values instead of becoming empty and 0.
    Qor_TeamManager::TakeOutOfTeam(alone, me, {"me"});
    EXPECT_EQ(alone.Leader, "me") << "nobody cached to lead";
    EXPECT_EQ(alone.Member, 1);
}

// Only a leader's write, or an older game's, lists more than a team holds: one who leaves takes out herself alone, so
// that nobody past the full team is taken out by another's write while her record names it.
TEST(LeavingATeam, ThoseListedPastAFullTeamStayListedWhenAnotherLeavesAndGoAsTheyLeave) {
    // With 33 listed, 32 remain after "2" leaves and 31 after "32" leaves. Member reads 30 both
    // times, because the count stops at a full team while the list keeps each remaining id.
    std::vector<std::string> ids;
    for (int id = 1; id <= 33; ++id) ids.push_back(std::to_string(id));
    Qor_TeamDetail team;
    team.Leader = "1";
    team.TeamUserIDs = Join(ids, ",");
    Qor_LBUserDetail leaver;
    for (const char* id : {"2", "32"}) {
        leaver.ID = id;
        Qor_TeamManager::TakeOutOfTeam(team, leaver, {"1", "3"});
        std::erase(ids, id);
        EXPECT_EQ(team.TeamUserIDs, Join(ids, ",")) << id << " leaves";
        EXPECT_EQ(team.Member, 30);
    }
}

/// Anna, signed in with 500 coins, and the create tab's form.
class FoundTest : public OnlineTest {
protected:
    // The level preference and Anna's record are set before GoOnline, so that signing in finds
    // them. The coins are set after it, which gives the tests a known balance of 500 to count
    // from.
    FoundTest() {
        Qor_CurrentTeam_ChatManager::FlusOldChatPanel();
        SPrefs::SetInt(Qor_DBKeys::Level, 20);
        Connect();
        PutUser("1", {{"DisplayName", "Anna"}, {"ReachLevel", 20}});
        GoOnline();
        Qor_MyDB::SaveRewardData(RewardTypes::Coin, 500);
        View view = View("Screen").With<Canvas>();
        auto& added = view.Add<Qor_CreateTeamPanel>();
        Spawn(std::move(view).Children(CreateTeamLayout(added).Size(1080, 1600)));
        panel = added;
        Run();
    }

    TeamForm& form() { return panel->form; }
    // Sets the form's fields as a player's input would. Badge 0 stands for no choice, and founding
    // refuses it.
    void Fill(const std::string& name, const std::string& description, int badge) {
        form().TeamName->SetText(name);
        form().TeamDescription->SetText(description);
        form().SetChangeTeamIcon(badge);
    }
    // The text of the latest toast. Nothing in these tests clears it, so an expected text proves a
    // new toast only if the one before it read differently.
    static std::string Toast() { return Qor_ToastMessageController::THIS->toastMessage->message->GetText(); }
    // The id of the player's team as the device's preferences hold it. It is empty until a
    // founding has succeeded, which makes it the quickest sign that a refused or failed click
    // founded nothing.
    static std::string Founded() { return SPrefs::GetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID); }

    Ref<Qor_CreateTeamPanel> panel;
};

TEST_F(FoundTest, TheFormKeepsWithinItsCardInTheRoomOfTheNarrowestScreen) {
    // Beside the community page's side tabs, a 9:21 screen leaves the tab some 790 of the canvas's units.
    panel->GetNode().Child(0).SetSize({790, 1600});
    Run();
    const Ref<Node> card = panel->GetNode().Find("Card");
    // World units per unit of the card's own layout. The gap below is a layout measure and the
    // rectangles are in world space, so it has to be scaled: at a scale of 0.5, a gap of 10 takes
    // 5 off each side.
    const float unit = card->WorldRect().Width() / card->Size().x;
    const Rect inside = card->WorldRect().Inset(Insets::Symmetric(kit::Gap::Small * unit, 0));
    const Node& fields = card->Child(0);
    // Guards the loop below: with no rows found, its checks would pass without testing anything.
    ASSERT_EQ(fields.ChildCount(), 5);
    for (int row = 0; row < fields.ChildCount(); ++row) {
        const Rect rect = fields.Child(row).WorldRect();
        EXPECT_GE(rect.min.x, inside.min.x) << row;
        EXPECT_LE(rect.max.x, inside.max.x) << row;
    }
}

TEST_F(FoundTest, FoundingCostsAHundredCoinsOnlyOnceTheTeamIsInTheCloud) {
    // One coin short of the price. The form is filled in correctly, so the coins are the only
    // reason left for a refusal.
    Qor_MyDB::SaveRewardData(RewardTypes::Coin, 99);
    Fill("Owls", "We bake", 4);
    panel->CreateBtnClick();
    EXPECT_EQ(Toast(), "You don't have Enough Coins to CreateTeam!");

    Qor_MyDB::SaveRewardData(RewardTypes::Coin, 100);
    Fill("Owls", "We bake", 0);
    panel->CreateBtnClick();
    EXPECT_EQ(Toast(), "Please Select TeamBadge!");

    Fill("Owls", "We bake", 4);
    // The form is valid and the coins suffice, so the click gets as far as the cloud, where the
    // write fails. The charge, the stored id and the record's TeamID must all wait for that write
    // to succeed.
    Faults::Get().Arm("cloud.write");
    panel->CreateBtnClick();
    Run(1);
    ExpectError("The cloud database failed");
    EXPECT_EQ(Coins(), 100) << "nothing was founded";
    EXPECT_EQ(Founded(), "");
    EXPECT_EQ(Qor_CurrentUser::User()->TeamID, "");

    int coinUpdates = 0;
    // Each notice adds 1 if the coins are already gone and 100 if they are not. A sum of 1 thus
    // proves a single notice after the charge: two such notices would give 2, and one early notice
    // followed by a right one 101.
    Qor_GameDelegates::OnCoinUpdate.Add(*panel, [&] { coinUpdates += Coins() == 0 ? 1 : 100; });
    panel->CreateBtnClick();
    // No time passes between the two clicks, so the second comes while the first founding is still
    // under way. It must neither charge again nor found another team.
    panel->CreateBtnClick();
    Run(1);
    EXPECT_EQ(Coins(), 0) << "paid once";
    EXPECT_EQ(coinUpdates, 1) << "the coin counters hear the charge once, after it";
    EXPECT_EQ(Toast(), "Congratulations, You have created a New team");
    const std::string id = Founded();
    ASSERT_FALSE(id.empty());
    const CloudSnapshot team = Stored(Paths::GetLBTeamData(id));
    EXPECT_EQ(team["TeamUserIDs"], "1");
    EXPECT_EQ(team["Leader"], "1");
    EXPECT_EQ(team["TeamIcon"], 4);
    EXPECT_EQ(team["RequiredLevel"], 4);
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"], id);
    const auto chat = Await(Qor_Team_Chat_Operations::FetchChatHistory(id));
    // The history is optional: its presence must be checked before its size, and its size before
    // front().
    ASSERT_TRUE(chat && chat->size() == 1);
    EXPECT_EQ(chat->front().Message, "Anna has started a new Team");

    // Anna has 0 coins now, yet the refusal speaks of her team: membership is tested before the
    // price.
    panel->CreateBtnClick();
    EXPECT_EQ(Toast(), "You Already joined in Other Team!");
}

TEST_F(FoundTest, FoundingUnderAStoredTeamsIdDrawsAnotherAndLeavesThatTeamAsItWas) {
    // Puts a team of somebody else under the very id that the new team is about to use. Writing
    // without looking first would replace it.
    Await(Paths::GetLBTeamData("4242")->Set({{"TeamName", "Owls"}, {"Leader", "9"}}));
    const auto team = FoundedTeam(*Qor_CurrentUser::User(), "4242", "Larks", "We sing");
    // Without a new id it fails, and with one it takes the first free one.
    EXPECT_FALSE(Await(Qor_TeamManager::AddNewTeamToServer(team)));
    ExpectError("a team of the id 4242 exists already");
    Await(Paths::GetLBTeamData("5353")->Set({{"TeamName", "Crows"}, {"Leader", "8"}}));
    int drawn = 0;
    // Hands out ids in a fixed order. 4242 is taken already, then 5353 and 4242 again are drawn
    // and found taken, and 6464 is free, which makes three draws. A fourth would throw from at(),
    // so a search that goes on too long cannot pass unnoticed.
    const auto next = [&] { return std::vector<std::string>{"5353", "4242", "6464"}.at(drawn++); };
    EXPECT_TRUE(Await(Qor_TeamManager::AddNewTeamToServer(team, next)));
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(team->TeamID, "6464");
    EXPECT_EQ(Stored(Paths::GetLBTeamData("6464"))["TeamName"], "Larks");
    EXPECT_EQ(Stored(Paths::GetLBTeamData("4242"))["TeamName"], "Owls");
    EXPECT_EQ(Stored(Paths::GetLBTeamData("5353"))["TeamName"], "Crows");
}

TEST_F(FoundTest, OnlyTheLeaderSavesAChangeAndOnlyASavedOneIsCelebrated) {
    PutUser("2", {{"DisplayName", "Bob"}, {"TeamID", "T"}});
    FoundTeam("T", ",2");
    Await(Qor_TeamManager::GetTeamFromServerByTeamID("T"));
    Run(0.5f);
    // Must be set before Show, which then opens the tab for changing a team instead of founding
    // one. The form starts empty here, so clicking at once is refused for the name.
    panel->isModifiedTeam = true;
    panel->Show();
    EXPECT_EQ(form().Name(), "");
    panel->ModifyBtnClick();
    EXPECT_EQ(Toast(), "Please Enter TeamName atleast 3 Characters!");

    Fill("Owls", "We bake", 3);
    const TeamRecord team = Qor_AllTeams::GetTeamDetail("T");
    ASSERT_TRUE(team);
    // Copies the form into the cached team, so that the two agree. Saving then finds no difference
    // and asks for a change instead of writing.
    form().ApplyTo(*team);
    panel->ModifyBtnClick();
    EXPECT_EQ(Toast(), "Please Modify TeamDetails!");

    form().TeamDescription->SetText("We bake at night");
    Faults::Get().Arm("cloud.write");
    // The new description must reach the cached team only after the cloud has taken it. If the
    // cache were changed first, the failed write would leave the device showing a text that the
    // cloud lacks.
    panel->ModifyBtnClick();
    Run(1.5f);
    ExpectError("The cloud database failed");
    EXPECT_EQ(Toast(), "The team could not be changed. Please try again!");
    EXPECT_EQ(team->TeamDESC, "We bake") << "the shown team stays as the cloud holds it";

    // Cara joins on her device while this one still shows the team without her.
    const Task<> joined = Paths::GetLBTeamData("T")->Update({{"TeamUserIDs", "1,2,7"}, {"Member", 3}});
    panel->ModifyBtnClick();
    Run(1.5f);
    EXPECT_EQ(Toast(), "Team has been Modified Sucessfully");
    const CloudSnapshot edited = Stored(Paths::GetLBTeamData("T"));
    EXPECT_EQ(edited["TeamDESC"], "We bake at night");
    EXPECT_EQ(edited["TeamUserIDs"], "1,2,7") << "the edit changed only what the leader changed";
    EXPECT_EQ(edited["Member"], 3);
    EXPECT_TRUE(joined.Succeeded());

    // A private team that opens loses its requests to join, which nobody would answer now.
    Qor_AllTeams::GetTeamDetail("T")->TeamType = "Private";
    Qor_MessageSendHalper::SendJoinRequest(*Qor_AllUsers::GetUserDetail("2"), "T");
    Run(0.5f);
    form().SetTeamType("Public");
    Faults::Get().Arm("cloud.write");
    // This failure brings another toast than the one for a failed team write above. Clearing the
    // requests is a step of its own, and when it fails the team must not open: otherwise requests
    // would remain in a public team's chat.
    panel->ModifyBtnClick();
    Run(1.5f);
    ExpectError("The cloud database failed");
    EXPECT_EQ(Toast(), "Server Error, Please Modify After sometimes!");
    // Whether the team's chat holds a request to join. A history that could not be read counts as
    // none, so the true result below also shows that reading works before the later false one is
    // trusted.
    const auto asked = [this] {
        const auto chat = Await(Qor_Team_Chat_Operations::FetchChatHistory("T"));
        return chat && std::ranges::any_of(*chat, [](const ChatMessage& message) {
            return message.Messagetype == MessageType::RequestToJoinTeamType;
        });
    };
    EXPECT_TRUE(asked()) << "the request stays, and the team with it";
    EXPECT_EQ(Qor_AllTeams::GetTeamDetail("T")->TeamType, "Private");
    panel->ModifyBtnClick();
    Run(1.5f);
    EXPECT_EQ(Toast(), "Team has been Modified Sucessfully");
    EXPECT_FALSE(asked());

    // Only the device's copy names Bob as leader; the cloud still has Anna. The save must be
    // refused on the device's copy, and it must not write either id into the cloud's Leader.
    Qor_AllTeams::GetTeamDetail("T")->Leader = "2";
    form().TeamDescription->SetText("Bob's now");
    panel->ModifyBtnClick();
    Run(1.5f);
    EXPECT_EQ(Toast(), "Only the team's leader may change it!");
    EXPECT_EQ(Stored(Paths::GetLBTeamData("T"))["Leader"], "1") << "a save never makes its saver the leader";
}

TEST_F(FoundTest, APlayerWhoseTeamIsNotYetConfirmedByTheLoadedUsersFoundsNoSecondTeam) {
    Qor_CurrentUser::User()->TeamID = "elsewhere";
    // Until the users are loaded, nobody can tell whether the team named in the record still
    // exists. The doubt counts as membership, since founding now could leave the player in two
    // teams.
    Qor_AllUsers::isUsersLoaded = false;
    Fill("Owls", "We bake", 4);
    panel->CreateBtnClick();
    // Set back before time runs, so a founding that merely waited for the users would go on during
    // Run. The coins and the stored id show that the click was refused for good.
    Qor_AllUsers::isUsersLoaded = true;
    Run(1);
    EXPECT_EQ(Toast(), "You Already joined in Other Team!");
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Founded(), "");
}

/// The older create popup and the badge picker, shown by the router, for Anna (level 20, 500 coins).
class CreatePopupTest : public FoundTest {
protected:
    CreatePopupTest() {
        // The base fixture's create tab stays on its own screen beside these popups, so one test
        // can check what both of them receive from the picker.
        Spawn(View("Popups").With<Canvas>().Children(CreateTeamPopupLayout(), TeamBadgePickerLayout()));
        Spawn<Qor_PopupManager>();
        Run(0.5f);
        Open(SelectPopup::Qor_CreateTeamPopup);
    }
    // Shows a popup through the manager and lets a second pass, so that its opening is done before
    // a test touches it.
    void Open(SelectPopup popup) {
        Qor_PopupManager::THIS->WhichPopupOn(popup, false);
        Run(1);
    }
    static Qor_CreateTeamPopup& Popup() { return *Qor_CreateTeamPopup::THIS; }
    static void Type(const std::string& name, const std::string& description) {
        Popup().TeamName->SetText(name);
        Popup().TeamDescription->SetText(description);
    }
};

TEST_F(CreatePopupTest, FoundingAsksForTheConnectionTheAccountAndNoTeamAndTakesTheBadgePickedForIt) {
    // The header, where the team's name will stand, is not left blank meanwhile.
    EXPECT_EQ(Popup().teamTab.nametextbox->VisibleText(), "Create Team");
    Type("Owls", "We bake");
    const struct {
        // "before" breaks one condition and "after" mends it, so each case has a single new reason
        // for refusal. The order of the cases matters, because what "after" leaves behind carries
        // over to the next one.
        std::function<void()> before, after;
        std::string refusal;
    } refusals[] = {
        {[] { Device::Get().SetOnline(false); }, [] { Device::Get().SetOnline(true); },
            std::string(online_texts::Offline)},
        {[] { Qor_CurrentUser::User()->ID.clear(); }, [] { Qor_CurrentUser::User()->ID = "1"; },
            std::string(online_texts::SignedOut)},
        {[] {
             // The loaded teams must really hold team "9" with Anna in it. A TeamID in her record
             // alone would not stop the founding once the teams are loaded.
             auto owls = std::make_shared<Qor_TeamDetail>();
             owls->TeamID = Qor_CurrentUser::User()->TeamID = "9";
             owls->TeamUserIDs = "1";
             owls->Member = 1;
             Qor_AllTeams::AddOrUpdateTeamToAllTeam(owls);
         },
            [] { Qor_CurrentUser::User()->TeamID.clear(); }, "You Already joined in Other Team!"},
        {[] {
             Qor_CurrentUser::User()->TeamID = "not loaded yet";
             // The opposite of the case before: the team is not among the loaded ones, but loading
             // is not finished, so its absence proves nothing and the founding is refused. Only
             // the flag is put back afterwards, and the record keeps its TeamID.
             Qor_AllTeams::isTeamsLoaded = false;
         },
            [] { Qor_AllTeams::isTeamsLoaded = true; }, "You Already joined in Other Team!"},
        // From here the record names a team that the loaded teams lack, which is gone: it does not stop a founding.
        {[] { Qor_CurrentUser::User()->reachLevel = 9; }, [] { Qor_CurrentUser::User()->reachLevel = 10; },
            "Please ReachLevel at least above 10"},
        {[] { Popup().TeamDescription->SetText(std::string(21, 'd')); },
            [] { Popup().TeamDescription->SetText("We bake"); },
            "Please maintain TeamDescription in 5 to 20 Characters!"},
        {[] {}, [] {}, "Please Select TeamBadge!"},
    };
    for (const auto& [before, after, refusal] : refusals) {
        before();
        Popup().CreateBtnClick();
        // Mending comes before time runs, so a click that was wrongly let through would find
        // everything in order and found a team. The check of Founded() would then show it. The
        // level is put back to 10 and not 20: the next case is refused for its description, so 10
        // itself is high enough.
        after();
        Run(1);
        EXPECT_EQ(Toast(), refusal);
        EXPECT_EQ(Founded(), "") << refusal;
    }
    EXPECT_EQ(Coins(), 500);

    // The picker hands its choice to this popup while it is open.
    Open(SelectPopup::Qor_TeamBadgePopup);
    // SelectClick only marks a badge, and ChangeClick confirms it and hands it over. Both are
    // needed before the popup knows the number 5.
    Qor_TeamBadgePopup::THIS->SelectClick(5);
    Qor_TeamBadgePopup::THIS->ChangeClick();
    Run(1);
    EXPECT_EQ(Popup().ChangeTeamIconIndex, 5);
    Popup().CreateBtnClick();
    Popup().CreateBtnClick();
    Run(2);
    EXPECT_EQ(Toast(), "Congratulations, You have created a NewTeam");
    EXPECT_EQ(Coins(), 400) << "paid once";
    const std::string id = Founded();
    ASSERT_FALSE(id.empty());
    const CloudSnapshot team = Stored(Paths::GetLBTeamData(id));
    EXPECT_EQ(team["TeamUserIDs"], "1");
    EXPECT_EQ(team["TeamIcon"], 5);
    EXPECT_EQ(team["RequiredLevel"], 20) << "the level shown, the player's own";
    EXPECT_EQ(Popup().teamTab.nametextbox->VisibleText(), "Owls");
}

TEST_F(CreatePopupTest, AFoundingGoesOnToItsEndWhenTheTabOrThePopupThatStartedItGoes) {
    // The message of the founded team's chat, or an empty text if there is no team, no readable
    // history or not exactly one message. A greeting that was lost and one that was sent twice
    // therefore both fail the comparison.
    const auto founded = [this] {
        const std::string id = Founded();
        const auto chat = Await(Qor_Team_Chat_Operations::FetchChatHistory(id));
        return id.empty() || !chat || chat->size() != 1 ? std::string() : chat->front().Message;
    };
    Fill("Owls", "We bake", 4);
    panel->CreateBtnClick();
    // The tab goes off directly after the click, before any time has passed. The charge, the
    // greeting and the toast are still to come, so they must not depend on the tab staying active.
    panel->GetNode().SetActive(false);
    Run(1.5f);
    EXPECT_EQ(Toast(), "Congratulations, You have created a New team");
    EXPECT_EQ(founded(), "Anna has started a new Team");
    EXPECT_EQ(Coins(), 400);

    // Both traces of the first team have to go. The record's TeamID would have the second founding
    // refused, and the stored id would let founded() read the first team's chat again.
    SPrefs::DeleteKey(TeamChatModuleCommonStringKeys::CurrentUser_TeamID);
    Qor_CurrentUser::User()->TeamID.clear();
    Type("Larks", "We sing");
    Popup().SetChangeTeamIcon(5);
    Popup().CreateBtnClick();
    Popup().CloseClick();
    Run(2);
    EXPECT_EQ(Toast(), "Congratulations, You have created a NewTeam");
    EXPECT_EQ(founded(), "Anna has started a new Team");
    // Two foundings from 500 coins, at 100 each.
    EXPECT_EQ(Coins(), 300);
}

TEST_F(CreatePopupTest, TheTypeReadsInThePlayersLanguageAndTheTeamStoresItsName) {
    Language::Set("es");
    // Opened again after the switch to Spanish, so that the popup fills its texts in that
    // language.
    Open(SelectPopup::Qor_CreateTeamPopup);
    // A reference to the live text, not a copy of its words: the checks below read what it shows
    // after the toggle and after the change of language.
    const Text& type = *Popup().TeamTypeText.textbox;
    EXPECT_EQ(type.GetText(), "Público");
    EXPECT_EQ(Popup().teamTab.nametextbox->GetText(), "Crear equipo");
    Popup().ToggleTeamType();
    EXPECT_EQ(type.GetText(), "Privado");
    Type("Owls", "We bake");
    Popup().SetChangeTeamIcon(5);
    Popup().CreateBtnClick();
    Run(2);
    Language::Set("en");
    const std::string id = Founded();
    ASSERT_FALSE(id.empty());
    // The shown "Privado" must not reach the record. Code compares the stored type with fixed
    // English names, so a translated one would be neither public nor private to other players.
    EXPECT_EQ(Stored(Paths::GetLBTeamData(id))["TeamType"], "Private");
    EXPECT_EQ(type.GetText(), "Private") << "and again when the language changes";
}

TEST_F(CreatePopupTest, ThePickerOffersEveryBadgeButThePlaceholderAndKeepsItsChoiceUntilConfirmed) {
    Open(SelectPopup::Qor_TeamBadgePopup);
    Qor_TeamBadgePopup& picker = *Qor_TeamBadgePopup::THIS;
    // Index 0 of the icon list is the placeholder and gets no entry. An entry's place in BadgeList
    // is thus one less than its badge: badge 7 is BadgeList[6].
    ASSERT_EQ(std::ssize(picker.BadgeList), TeamModule().TeamIconList.Count() - 1);
    EXPECT_EQ(picker.BadgeList.front()->index, 1);
    EXPECT_EQ(picker.BadgeList.back()->index, TeamModule().TeamIconList.Count() - 1);
    // Gives the popup a badge that the picker knows nothing of. Confirming without a tap replaces
    // this 2 with 0, so it hands over the picker's own state and does not keep the older choice.
    Popup().SetChangeTeamIcon(2);
    picker.ChangeClick();
    Run(1);
    EXPECT_EQ(Popup().ChangeTeamIconIndex, 0) << "nothing tapped yet: no badge";

    Open(SelectPopup::Qor_TeamBadgePopup);
    picker.SelectClick(7);
    // Closing without confirming keeps the mark on badge 7 in the picker, so the next opening can
    // confirm it without another tap.
    picker.CloseClick();
    Run(1);
    Open(SelectPopup::Qor_TeamBadgePopup);
    EXPECT_TRUE(picker.BadgeList[6]->select->IsActiveSelf()) << "still marked";
    EXPECT_FALSE(picker.BadgeList[0]->select->IsActiveSelf());
    picker.ChangeClick();
    Run(1);
    EXPECT_EQ(Popup().ChangeTeamIconIndex, 7);
    EXPECT_EQ(panel->GetCurrentTeamBadgeSelect(), 7) << "the create tab takes it as well";
}

TEST_F(CreatePopupTest, OnlyTheLeaderChangesTheTeamToANameNoOtherTeamHoldsAndOnlyASavedChangeIsCelebrated) {
    PutUser("2", {{"DisplayName", "Bob"}, {"TeamID", "T"}});
    FoundTeam("T", ",2");
    // A team of another id that exists only in the device's cache. The refusal of its name comes
    // without any time passing, so it is decided from the cached teams.
    auto larks = std::make_shared<Qor_TeamDetail>();
    larks->TeamID = "L";
    larks->TeamName = "Larks";
    larks->TeamUserIDs = "7";
    larks->Member = 1;
    Qor_AllTeams::AddOrUpdateTeamToAllTeam(larks);
    // The popup changes the current team, so the team read from the cloud has to be made current
    // before Show.
    Qor_CurrentTeam::UpdateTeamWithGivenTeamDetails(Await(Qor_TeamManager::GetTeamFromServerByTeamID("T")));
    Popup().isModifiedTeam = true;
    Popup().Show();
    ASSERT_TRUE(Popup().ModifyTeamBtn->GetNode().IsActiveSelf());
    Popup().SetChangeTeamIcon(3);

    Type("Larks", "We bake");
    Popup().ModifyBtnClick();
    EXPECT_EQ(Toast(), "TeamName Already Exist!");

    Type("Owls", "We bake");
    Faults::Get().Arm("cloud.write");
    Popup().ModifyBtnClick();
    Run(2);
    ExpectError("The cloud database failed");
    EXPECT_EQ(Toast(), "The team could not be changed. Please try again!");

    // As in the tab, the refusal rests on the device's copy of the leader. The cloud's record is
    // left alone, and the copy is set back below for the save that succeeds.
    Qor_CurrentTeam::Team()->Leader = "2";
    Popup().ModifyBtnClick();
    Run(2);
    EXPECT_EQ(Toast(), "Only the team's leader may change it!");
    EXPECT_EQ(Stored(Paths::GetLBTeamData("T"))["Leader"], "1");

    Qor_CurrentTeam::Team()->Leader = "1";
    Popup().ModifyBtnClick();
    // Long enough for the overlay to appear and too short for the save to end. The longer run
    // after it shows that the overlay goes away again.
    Run(0.2f);
    EXPECT_TRUE(Qor_LoaderController::THIS->IsActive()) << "the game's loading overlay covers the save";
    Run(2);
    EXPECT_FALSE(Qor_LoaderController::THIS->IsActive());
    EXPECT_EQ(Toast(), "Team has been Modified Sucessfully.");
    const CloudSnapshot saved = Stored(Paths::GetLBTeamData("T"));
    EXPECT_EQ(saved["TeamName"], "Owls");
    EXPECT_EQ(saved["TeamIcon"], 3);
    EXPECT_EQ(saved["TeamUserIDs"], "1,2");
}

/// Anna's team T with the members listed in `ids`.
class TeamViewTest : public OnlineTest {
protected:
    const std::string T = "T";

    // Stops short of going online, unlike FoundTest. Each test first puts its team and members
    // into the cloud and then calls Load or Open, so that the first loading already sees them.
    TeamViewTest() {
        Qor_CurrentTeam_ChatManager::FlusOldChatPanel();
        SPrefs::SetInt(Qor_DBKeys::Level, 40);
        Connect();
        PutUser("1", {{"DisplayName", "Anna"}, {"TeamID", T}, {"ReachLevel", 40}});
    }

    /// Signed in, with the team cached as the player's.
    void Load() {
        GoOnline();
        // Going online does not fill the cache at once. UpdateTeam takes the current team from
        // what is cached, so both the team and Anna's record naming it must have arrived before it
        // is called.
        RunUntil([this] {
            const UserRecord me = Qor_AllUsers::GetUserDetail("1");
            return Qor_AllTeams::GetTeamDetail(T) && me && me->TeamID == T;
        });
        Qor_CurrentTeam::UpdateTeam();
    }

    void Open() {
        Load();
        View view = View("Screen").With<Canvas>();
        auto& added = view.Add<Qor_TeamPopup>();
        Spawn(std::move(view).Children(TeamViewLayout(added).Size(1080, 1600)));
        shown = added;
        Run(1);
    }

    // Stores leader, list and count just as given, without making them agree. Several tests need a
    // record that contradicts itself to see it mended.
    void PutTeam(const std::string& leader, const std::string& ids, int member) {
        Await(Paths::GetLBTeamData(T)->Set({{"TeamID", T}, {"Leader", leader}, {"TeamUserIDs", ids}, {"Member", member},
            {"TeamName", "Owls"}, {"TeamScore", 0}}));
    }

    Ref<Qor_TeamPopup> shown;
};

TEST_F(TeamViewTest, TheRecordIsMendedOnlyOnceEveryListedMemberHasBeenLoaded) {
    // Carl played long ago, so the cache has not loaded him.
    PutUser("3", {{"DisplayName", "Carl"}, {"TeamID", T}, {"LastUpdateTime", 1000}});
    PutTeam("3", "1,3", 2);
    Open();
    EXPECT_EQ(Stored(Paths::GetLBTeamData(T))["Leader"], "3") << "Carl was loaded, and leads";
    EXPECT_EQ(shown->members.size(), 2U);

    // Only the cached copy gets the unknown leader. Showing the team again has to notice it and
    // write a real member to the cloud. Either of the two will do, so the check accepts both.
    Qor_AllTeams::GetTeamDetail(T)->Leader = "gone";
    shown->SetData(Qor_AllTeams::GetTeamDetail(T));
    Run(1);
    const std::string leader = Stored(Paths::GetLBTeamData(T))["Leader"].ToString();
    EXPECT_TRUE(leader == "1" || leader == "3") << "a leader who is not a member is replaced: " << leader;
}

TEST_F(TeamViewTest, AListedMemberWhoCouldNotBeReadStaysWhileOneWhoLeftOrHasNoRecordGoes) {
    // Anna is in the team; Bob moved to "U", and Eve to none; Carl could not be read, and Dora has no record.
    for (const auto& [id, team] : std::vector<std::pair<std::string, std::string>>{{"1", T}, {"2", "U"}, {"5", ""}}) {
        const auto user = std::make_shared<Qor_LBUserDetail>();
        user->ID = id;
        user->TeamID = team;
        user->reachLevel = 10;
        Qor_AllUsers::AddOrUpdateUserToAllUser(user);
    }
    Qor_TeamDetail team;
    team.TeamID = T;
    // The blank before 5 and the second 1 are deliberate. If " 5" were not trimmed, it would pass
    // for an unread member and stay. If 1 counted twice, the levels would come to 20 and not 10.
    team.TeamUserIDs = "1,2,3,4, 5,1";
    // The second argument names those known to have no record. It parts Dora, who goes, from Carl,
    // who is merely absent from the cache: he stays in ids but is not in known, and adds nothing
    // to levels.
    const StayingMembers staying(team, {"4"});
    EXPECT_EQ(staying.ids, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(staying.known, std::vector<std::string>{"1"});
    EXPECT_EQ(staying.levels, 10);
}

// The cloud reads a record's team with its blanks trimmed: so does every game, or its mends would take out a member
// whom the cloud holds in the team.
TEST_F(TeamViewTest, AMemberWhoseRecordNamesTheTeamWithBlanksAroundItStaysInIt) {
    PutUser("2", {{"DisplayName", "Bob"}, {"TeamID", T + " \t"}});
    PutTeam("1", "1,2", 2);
    Load();
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(T);
    const UserRecord bob = Qor_AllUsers::GetUserDetail("2");
    ASSERT_TRUE(team && bob);
    EXPECT_EQ(bob->TeamID, T);
    EXPECT_TRUE(Qor_AllUsers::IsInTeam(*bob, T));
    EXPECT_EQ(StayingMembers(*team, {}).ids, (std::vector<std::string>{"1", "2"}));
    // Repeats the question through the separate lookup. If the two answers differed over the
    // blanks, one path would take out a member whom the other keeps.
    EXPECT_EQ(Await(Qor_LoadTeamUsersFromFirebase::FindStillInTeam(T, {"2"})), std::vector<std::string>{"2"});
}

TEST_F(TeamViewTest, ALeaderWhoCouldNotBeReadKeepsTheLeadAsTheRecordIsMended) {
    // Carl leads; this device could not read his record, so he stays listed, though only Anna is known.
    PutTeam("3", "1,3", 5);
    Load();
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(T);
    ASSERT_TRUE(team);
    const StayingMembers staying(*team, {});
    ASSERT_EQ(staying.known, std::vector<std::string>{"1"});
    // Anna's id is passed in and she is the only known member, but the lead stays with "3",
    // because a leader who is still listed counts as present. The count of 5 becomes 2, for both
    // who are listed.
    MendTeamRecord(team, staying, "1", true);
    Run(2);
    const CloudSnapshot stored = Stored(Paths::GetLBTeamData(T));
    EXPECT_EQ(stored["Member"], 2) << "the count is mended";
    EXPECT_EQ(stored["Leader"], "3");
}

// Members level up after they join: a player outside the team never raises its total as she mends it, or the cloud
// would refuse the whole mend; she lowers it to the levels of those who stay only as she takes out one who left.
TEST_F(TeamViewTest, APlayerOutsideTheTeamMendsItWithoutRaisingItsTotal) {
    struct Case {
        const char* listed;
        int stored, total;
    };
    // Her record names no team, so Load cannot be used here: it waits until the cached record
    // names T. GoOnline alone is enough, as the loop fills the cache itself.
    PutUser("1", {{"DisplayName", "Anna"}, {"TeamID", ""}, {"ReachLevel", 40}});
    GoOnline();
    // Members 2 and 3 are at level 15, so those who stay add up to 30. The stored 20 stays 20 in
    // the first and last case, since 30 would raise it, while the stored 40 falls to 30 as the
    // departed "4" is taken out.
    for (const Case& at : {Case{"2,3", 20, 20}, Case{"2,3,4", 40, 30}, Case{"2,3,4", 20, 20}}) {
        for (const auto& [id, team] :
            std::vector<std::pair<std::string, std::string>>{{"2", T}, {"3", T}, {"4", "U"}}) {
            const auto user = std::make_shared<Qor_LBUserDetail>();
            user->ID = id;
            user->TeamID = team;
            user->reachLevel = 15;
            Qor_AllUsers::AddOrUpdateUserToAllUser(user);
        }
        Await(Paths::GetLBTeamData(T)->Set({{"TeamID", T}, {"Leader", "2"}, {"TeamUserIDs", at.listed}, {"Member", 5},
            {"TeamName", "Owls"}, {"TeamScore", at.stored}}));
        // Built from what the cloud holds, so the mend starts from the stored total and not from a
        // value left over from the case before.
        const auto team = std::make_shared<Qor_TeamDetail>(Stored(Paths::GetLBTeamData(T)).fields, T);
        MendTeamRecord(team, StayingMembers(*team, {}), "2", true);
        Run(2);
        const CloudSnapshot stored = Stored(Paths::GetLBTeamData(T));
        EXPECT_EQ(stored["TeamUserIDs"], "2,3") << at.listed;
        EXPECT_EQ(stored["Member"], 2) << at.listed;
        EXPECT_EQ(stored["TeamScore"], at.total) << at.listed;
    }
}

TEST_F(TeamViewTest, TrimmingABigTeamWritesOnlyTheTeamOfThoseCutAndLeavesTheirProgress) {
    std::string ids = "1";
    for (int i = 2; i <= 32; ++i) {
        // Levels fall as ids rise: 10 for "30", 9 for "31" and 8 for "32". The two past the limit
        // of 30 are therefore the lowest by level as well as the last in the list.
        PutUser(std::to_string(i), {{"TeamID", T}, {"ReachLevel", 40 - i}, {"Help", 7}});
        ids += "," + std::to_string(i);
    }
    PutTeam("1", ids, 32);
    Open();
    // The device's copy of the last one is out of date; the trim must not send it.
    ASSERT_TRUE(Qor_AllUsers::GetUserDetail("32"));
    // The cache now says 0 where the cloud has 7. Writing the whole cached record would store the
    // 0, so the 7 expected below shows that only TeamID was sent.
    Qor_AllUsers::GetUserDetail("32")->Help = 0;
    shown->SetData(Qor_AllTeams::GetTeamDetail(T));
    Run(1);
    for (const char* cut : {"31", "32"}) {
        const CloudSnapshot user = Stored(Paths::GetLBUserData(cut));
        EXPECT_EQ(user["TeamID"], "") << cut;
        EXPECT_EQ(user["Help"], 7) << cut;
    }
    EXPECT_EQ(Stored(Paths::GetLBUserData("30"))["TeamID"], T);
}

/// Anna leaves team T, or changes it for "U".
class LeaveTest : public TeamViewTest {
protected:
    LeaveTest() { Spawn<Qor_PopupManager>(); }

    // Confirms twice in a row, as a double tap would, then waits until the flow reports its end
    // and a little longer for what follows it. Without a new team the player just leaves; with one
    // she changes over to it.
    void Leave(TeamRecord newTeam = nullptr) {
        LeaveTeam(newTeam);
        LeaveTeam(newTeam);
        RunUntil([] { return !Qor_LeaveCurrentTeam::IsLeaving(); });
        Run(0.5f);
    }
    // Counts the messages in the team's chat that tell of a leaving. An unreadable history counts
    // as 0, so a 0 expected here should be backed by other checks.
    int Left() {
        const auto history = Await(Qor_Team_Chat_Operations::FetchChatHistory(T));
        int count = 0;
        for (const ChatMessage& message : history.value_or(ChatMessages{}))
            count += message.Messagetype == MessageType::LeaveType;
        return count;
    }
};

TEST_F(LeaveTest, TheLastMemberDeletesTheTeamButNotWhileItsListNamesSomebodyElse) {
    // Dora is listed, but her record names no team: the cache counts Anna alone.
    PutUser("4", {{"DisplayName", "Dora"}});
    // The list and the count of 2 include Dora, although her own record names no team. Deleting
    // must go by the list, or the team would vanish from under someone it still names.
    PutTeam("1", "1,4", 2);
    Load();
    Leave();
    const CloudSnapshot team = Stored(Paths::GetLBTeamData(T));
    ASSERT_TRUE(team.exists) << "Dora is still listed";
    EXPECT_EQ(team["TeamUserIDs"], "4");
    EXPECT_EQ(Left(), 1) << "a second yes started no second flow";
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"], "");
    EXPECT_EQ(Qor_CurrentUser::User()->TeamID, "");

    // Puts Anna back as the only one listed. The short run and UpdateTeam bring the device's
    // copies in line before she leaves again; otherwise the flow would start from the state after
    // her first leaving.
    PutUser("1", {{"DisplayName", "Anna"}, {"TeamID", T}, {"ReachLevel", 40}});
    PutTeam("1", "1", 1);
    Run(0.5f);
    Qor_CurrentTeam::UpdateTeam();
    Leave();
    EXPECT_FALSE(Stored(Paths::GetLBTeamData(T)).exists);
}

TEST_F(LeaveTest, ALastMembersLeaveWhoseDeleteWasLostDeletesTheTeamAtTheNextStart) {
    PutTeam("1", "1", 1);
    Load();
    // The chat's delete and her record's go through; the team's is lost.
    Faults::Get().Arm("cloud.write", 1, 2);
    Leave();
    ExpectError("The cloud database failed");
    ASSERT_TRUE(Stored(Paths::GetLBTeamData(T)).exists);
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"], "");
    // The device remembers the team whose deletion is still owed. Anna's record no longer names
    // it, so without this note nothing would lead back to it.
    EXPECT_EQ(SPrefs::GetString(TeamChatModuleCommonStringKeys::UnfinishedLeave), T);

    // Stands in for the next start. The note may be cleared only once the team is gone, or another
    // failure would leave the team behind for good.
    Await(Qor_TeamManager::FinishLeaving());
    EXPECT_FALSE(Stored(Paths::GetLBTeamData(T)).exists);
    EXPECT_EQ(SPrefs::GetString(TeamChatModuleCommonStringKeys::UnfinishedLeave), "");
}

TEST_F(LeaveTest, ChangingTeamListsThePlayerInTheNewOne) {
    PutUser("2", {{"DisplayName", "Bob"}, {"TeamID", T}});
    PutUser("5", {{"DisplayName", "Eve"}, {"TeamID", "U"}});
    PutTeam("1", "1,2", 2);
    Await(Paths::GetLBTeamData("U")->Set(
        {{"TeamID", "U"}, {"Leader", "5"}, {"TeamUserIDs", "5"}, {"Member", 1}, {"TeamName", "Crumbs"}}));
    Load();
    Leave(Await(Qor_TeamManager::GetTeamFromServerByTeamID("U")));
    const CloudSnapshot team = Stored(Paths::GetLBTeamData("U"));
    EXPECT_EQ(team["TeamUserIDs"], "5,1");
    EXPECT_EQ(team["Member"], 2);
    // Bob is the only one left in the old team, so he inherits the lead. Changing teams thus does
    // the same work on the old team as plain leaving, besides the entry in the new one.
    EXPECT_EQ(Stored(Paths::GetLBTeamData(T))["Leader"], "2");
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"], "U");
}

}  // namespace
TEST_F(LeaveTest, ChangingToATeamThatOthersFilledMeanwhileKeepsThePlayerInTheirOwn) {
    PutUser("2", {{"DisplayName", "Bob"}, {"TeamID", T}});
    PutTeam("1", "1,2", 2);
    Await(Paths::GetLBTeamData("U")->Set(
        {{"TeamID", "U"}, {"Leader", "5"}, {"TeamUserIDs", "5"}, {"Member", 1}, {"TeamName", "Crumbs"}}));
    Load();
    // Read while the team has one member, and not refreshed afterwards. The device goes on
    // believing that there is room.
    const TeamRecord chosen = Await(Qor_TeamManager::GetTeamFromServerByTeamID("U"));
    std::string full = "5";
    // Adds the ids 10 to 38, which are 29, to the "5" already there: 30 members, a full team.
    for (int other = 10; other < 39; ++other) full += "," + std::to_string(other);
    Await(Paths::GetLBTeamData("U")->Update({{"TeamUserIDs", full}, {"Member", 30}}));
    Leave(chosen);
    EXPECT_EQ(Qor_ToastMessageController::THIS->toastMessage->message->GetText(), "Team is full!");
    EXPECT_EQ(Stored(Paths::GetLBTeamData("U"))["TeamUserIDs"], full);
    EXPECT_EQ(Stored(Paths::GetLBTeamData(T))["TeamUserIDs"], "1,2");
    EXPECT_EQ(Stored(Paths::GetLBUserData("1"))["TeamID"], T);
    // No word of a leaving in the old chat, and both lists as before. Room in the new team has to
    // be settled before anything of the old membership is given up, or the player would end up in
    // neither team.
    EXPECT_EQ(Left(), 0);
}

}  // namespace dm
