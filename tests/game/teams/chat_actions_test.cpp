#include "game/teams/ui/join/chat_actions.hpp"

#include "base/format.hpp"
#include "base/json.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/prefs.hpp"
#include "game/core/waits.hpp"
#include "game/teams/chat_fixture.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/chat/chat_row.hpp"
#include "game/teams/ui/chat/chat_row_layout.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"
#include "services/faults.hpp"
#include "support/shared_cloud.hpp"

namespace dm {
namespace {

using enum MessageType;
using testing::Each;

/// One team chat row on screen, with the chat's operations behind its buttons. Anna ("1") plays.
class ChatActionsTest : public ChatFixture {
protected:
    ChatActionsTest() {
        ChatActions::Install();
        PutUser("1", {{"DisplayName", "Anna"}, {"TeamID", "T"}});
        Spawn(View("Routines").With<Qor_CoroutineHandler>());
        Spawn(View("Chat").With<Canvas>().Children(ChatRow().Size(1080, 400).Into(row)));
        Run();
        Qor_GameDelegates::onSendHeartHelp.Add(*row, [this] { ++questHelps; });
    }

    /// Posts the message and draws it on the row.
    ChatMessage Show(const std::string& sender, MessageType type, std::string text) {
        const UserRecord user = Qor_AllUsers::GetUserDetail(sender);
        // A request to join is posted to the team that it asks for.
        ChatMessage message{
            sender, user->DisplayName, "T", Qor_GameUtilities::Now().UnixSeconds() - 60, type, std::move(text)};
        EXPECT_TRUE(Await(Qor_Team_Chat_Operations::PostMessage(message)));
        row->SetMessage(user, type, message.Messagetime, message.Message, false);
        return message;
    }
    ChatMessages StoredChat() {
        return Await(Qor_Team_Chat_Operations::FetchChatHistory("T")).value_or(ChatMessages{});
    }
    std::optional<ChatMessage> StoredOf(const std::string& sender, MessageType type) {
        for (const ChatMessage& message : StoredChat())
            if (message.UserID == sender && message.Messagetype == type) return message;
        return std::nullopt;
    }
    CloudMap UserDoc(const std::string& id) { return Stored(Paths::GetLBUserData(id)).fields; }
    /// Changes a field of somebody's document behind the cache's back, as their own device would.
    void ChangeElsewhere(const std::string& id, const std::string& field, int value) {
        Await(Paths::GetLBUserData(id)->Update({{field, value}}));
    }
    static std::string Toast() { return Qor_ToastMessageController::THIS->toastMessage->message->GetText(); }
    /// Draws the gifts twice more, as later runs would, each time letting their claims be answered: the coins after
    /// each drawing.
    std::vector<int> DrawnTwice(const std::vector<ChatMessage>& gifts) {
        std::vector<int> coins;
        for (int drawn = 0; drawn < 2; ++drawn) {
            for (const ChatMessage& gift : gifts)
                row->SetMessage(
                    Qor_AllUsers::GetUserDetail(gift.UserID), CookPassType, gift.Messagetime, gift.Message, false);
            Run(0.5f);
            coins.push_back(Coins());
        }
        return coins;
    }

    Ref<Qor_MainMessage> row;
    /// The helps counted towards the quests.
    int questHelps = 0;
};

TEST_F(ChatActionsTest, AHelpPaysFiveCoinsCountsAtOnceAndStoresTheHelperWithoutUndoingTheRequestersProgress) {
    const DateTime earlier = Qor_GameUtilities::Now() - TimeSpan::FromHours(1);
    Show("2", RequestingHeartType,
        Qor_ChatHandler::SetHeartCountIntoStringFormat(2, 5, {{"1_3", earlier.ticks}, {"2_4", earlier.ticks}}));
    ChangeElsewhere("2", Qor_LBUserDetail::ReachLevel_Path, 40);
    const int coins = Coins();
    auto& other = row->HeartTypeBlock.LeftSide;

    row->HelpBtnClick();
    EXPECT_EQ(Coins(), coins) << "paid as the help is stored";
    EXPECT_EQ(other.textbox->GetText(), "30/50");
    EXPECT_FLOAT_EQ(other.FillHeart->fillAmount, 0.6f);
    EXPECT_FALSE(other.Btn->IsInteractable());
    EXPECT_EQ(other.BtnLabel->GetText(), "Sent");
    EXPECT_EQ(questHelps, 0) << "counted towards the quests as the help is stored";
    Run(0.5f);
    EXPECT_EQ(Coins(), coins + ChatActions::HelpCoins);
    EXPECT_EQ(questHelps, 1);
    EXPECT_EQ(Toast(), "Congratulations, You have got 5 Coins!");

    const auto stored = StoredOf("2", RequestingHeartType);
    ASSERT_TRUE(stored);
    const auto request = Qor_ChatHandler::GetHeartCountFromStringFormat(stored->Message);
    EXPECT_EQ(request.received, 3);
    EXPECT_TRUE(request.givers.contains("3_1"));
    const CloudMap bob = UserDoc("2");
    EXPECT_EQ(FieldOf(bob, Qor_LBUserDetail::Request_Path).ToInt(), 1);
    EXPECT_EQ(FieldOf(bob, Qor_LBUserDetail::ReachLevel_Path).ToInt(), 40) << "the cached level was written back";
    EXPECT_EQ(Stored(Paths::GetLBLifeUserData("2")).fields.size(), 1u) << "one lives mail for Bob";
    EXPECT_EQ(FieldOf(UserDoc("1"), Qor_LBUserDetail::Help_Path).ToInt(), 1);
}

TEST_F(ChatActionsTest, AHelpThatGoesNowhereSaysSoAndCountsAndPaysNothing) {
    struct Case {
        const char* why;
        /// Before the tap, and in the frame after it, before the mail is made.
        std::function<void(const ChatMessage& request)> before, after;
        const char* toast;
    };
    const Case cases[] = {
        {"a request that went before the help reached the cloud",
            [this](const ChatMessage& request) { Await(Qor_Team_Chat_Operations::DeleteMessage("T", request)); }, {},
            "This request takes no more help. Nothing was sent."},
        {"a lives mail that cannot be made as the teams are read again", {},
            [](const ChatMessage&) { Qor_AllTeams::isTeamsLoaded = false; },
            "The help could not be sent. Please try again!"},
    };
    const DateTime earlier = Qor_GameUtilities::Now() - TimeSpan::FromHours(1);
    const std::string text = Qor_ChatHandler::SetHeartCountIntoStringFormat(1, 5, {{"1_3", earlier.ticks}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ChatMessage request = Show("2", RequestingHeartType, text);
        if (c.before) c.before(request);
        const int coins = Coins();
        const int teamHelps = Qor_CurrentTeam::Team()->Help;
        auto& other = row->HeartTypeBlock.LeftSide;

        row->HelpBtnClick();
        if (c.after) c.after(request);
        Run(0.5f);
        Qor_AllTeams::isTeamsLoaded = true;
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(Coins(), coins);
        EXPECT_FALSE(Stored(Paths::GetLBLifeUserData("2")).exists) << "no lives mail for Bob";
        if (const auto stored = StoredOf("2", RequestingHeartType))
            EXPECT_EQ(stored->Message, text) << "the request counts no help";
        EXPECT_EQ(FieldOf(UserDoc("1"), Qor_LBUserDetail::Help_Path).ToInt(), 0) << "no help counted";
        EXPECT_EQ(FieldOf(UserDoc("2"), Qor_LBUserDetail::Request_Path).ToInt(), 0);
        EXPECT_EQ(Qor_CurrentUser::User()->Help, 0);
        EXPECT_EQ(Qor_CurrentTeam::Team()->Help, teamHelps);
        EXPECT_EQ(questHelps, 0) << "nothing counted towards the quests";
        // The row shows the request as it stood, and the help may be tried again.
        EXPECT_EQ(other.textbox->GetText(), "10/50");
        EXPECT_EQ(other.BtnLabel->GetText(), "Help");
        EXPECT_TRUE(other.Btn->IsInteractable());
    }
}

// The cloud's refusal, as of a flood of writes, is an answer: nothing was written. The row offers the help again as it
// stood before the tap, says why, and pays nothing; sent again, the help pays once.
TEST_F(ChatActionsTest, AHelpThatTheCloudRefusesIsOfferedAgainAndPaysOnceWhenSentAgain) {
    const DateTime earlier = Qor_GameUtilities::Now() - TimeSpan::FromHours(1);
    const std::string text = Qor_ChatHandler::SetHeartCountIntoStringFormat(1, 5, {{"1_3", earlier.ticks}});
    Show("2", RequestingHeartType, text);
    const int coins = Coins();
    auto& other = row->HeartTypeBlock.LeftSide;

    row->HelpBtnClick();
    // The counts that the tap wrote went already: the help's commit is refused.
    Faults::Get().Arm("cloud.refusal");
    EXPECT_EQ(other.BtnLabel->GetText(), "Sent");
    Run(0.5f);
    ExpectError("Too many writes");
    EXPECT_EQ(Toast(), "The help could not be sent. Please try again!");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(questHelps, 0);
    EXPECT_EQ(StoredOf("2", RequestingHeartType)->Message, text);
    EXPECT_FALSE(Stored(Paths::GetLBLifeUserData("2")).exists) << "no lives mail for Bob";
    EXPECT_EQ(FieldOf(UserDoc("1"), Qor_LBUserDetail::Help_Path).ToInt(), 0);
    EXPECT_EQ(Qor_CurrentUser::User()->Help, 0);
    EXPECT_EQ(other.textbox->GetText(), "10/50");
    EXPECT_EQ(other.BtnLabel->GetText(), "Help");
    EXPECT_TRUE(other.Btn->IsInteractable());
    EXPECT_FALSE(SPrefs::HasKey("AwaitedTeamHelps"));

    row->HelpBtnClick();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins + ChatActions::HelpCoins);
    EXPECT_EQ(questHelps, 1);
    EXPECT_EQ(Qor_ChatHandler::GetHeartCountFromStringFormat(StoredOf("2", RequestingHeartType)->Message).received, 2);
    EXPECT_EQ(other.BtnLabel->GetText(), "Sent");
}

TEST_F(ChatActionsTest, AHelpOfARequestThatCountsTheHelperAlreadyPaysNobodyAndLeavesTheMessage) {
    const DateTime earlier = Qor_GameUtilities::Now() - TimeSpan::FromHours(1);
    // A damaged request: one helper counted, with the key that the next helper would take.
    const std::string text = Qor_ChatHandler::SetHeartCountIntoStringFormat(1, 5, {{"2_1", earlier.ticks}});
    Show("2", RequestingHeartType, text);
    const int coins = Coins();

    row->HelpBtnClick();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(StoredOf("2", RequestingHeartType)->Message, text);
    EXPECT_FALSE(Stored(Paths::GetLBLifeUserData("2")).exists) << "no lives mail for Bob";
    EXPECT_EQ(row->HeartTypeBlock.LeftSide.BtnLabel->GetText(), "Sent") << "it counts the player";
}

// Bob's request stands on the row from before a kick took him off the team's list; his own record still names it.
TEST_F(ChatActionsTest, AHelpOfARequestFromOutsideTheTeamPaysNothingAndTakesTheRowAway) {
    const std::string text = Qor_ChatHandler::SetHeartCountIntoStringFormat(0, 5);
    Show("2", RequestingHeartType, text);
    const TeamRecord team = Qor_AllTeams::GetTeamDetail("T");
    ASSERT_TRUE(team);
    team->TeamUserIDs = team->Leader;
    const int coins = Coins();

    row->HelpBtnClick();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(questHelps, 0);
    EXPECT_EQ(Toast(), "This request takes no more help. Nothing was sent.");
    EXPECT_FALSE(row->GetNode().IsActiveSelf());
    EXPECT_FALSE(Stored(Paths::GetLBLifeUserData("2")).exists) << "no lives mail for Bob";
    EXPECT_EQ(StoredOf("2", RequestingHeartType)->Message, text);
    EXPECT_EQ(FieldOf(UserDoc("1"), Qor_LBUserDetail::Help_Path).ToInt(), 0);
    EXPECT_EQ(FieldOf(UserDoc("2"), Qor_LBUserDetail::Request_Path).ToInt(), 0);
}

// A help that an earlier run kept with its ticks and stopped before sending: the request drawn now counts the player by
// another game's help, of other ticks, which was paid there, and this one pays nothing. Counted by its own, it pays.
TEST_F(ChatActionsTest, AHelpLeftAwaitedPaysOnlyWhereTheStoredRequestCountsThePlayerByItsTicks) {
    const int64_t sent = (Qor_GameUtilities::Now() - TimeSpan::FromMinutes(5)).ticks;
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "its own help" : "another game's help");
        const ChatMessage request =
            Show("2", RequestingHeartType, Qor_ChatHandler::SetHeartCountIntoStringFormat(0, 5));
        const std::string text =
            Qor_ChatHandler::SetHeartCountIntoStringFormat(2, 5, {{"1_3", sent}, {"2_1", own ? sent : sent + 7}});
        SPrefs::SetString("AwaitedTeamHelps",
            fmt::format(R"([{{"requester":"2","request":{},"entry":"1_1","token":"{}"}}])", request.Messagetime, sent));
        const int coins = Coins();
        for (int drawn = 0; drawn < 2; ++drawn)
            row->SetMessage(Qor_AllUsers::GetUserDetail("2"), RequestingHeartType, request.Messagetime, text, false);
        Run(0.5f);
        EXPECT_EQ(Coins(), coins + (own ? ChatActions::HelpCoins : 0));
        EXPECT_FALSE(SPrefs::HasKey("AwaitedTeamHelps"));
    }
}

TEST_F(ChatActionsTest, TwoHelpersAtOnceAreBothCountedAndPaid) {
    // Bob's request as this row shows it; a teammate's help reaches the cloud before the player's.
    const ChatMessage shown = Show("2", RequestingHeartType, Qor_ChatHandler::SetHeartCountIntoStringFormat(0, 5));
    Await(Paths::GetChatUserDoc("T", "2")->Update({{std::to_string(shown.Messagetime),
        "RequestingHeartType:" + Qor_ChatHandler::SetHeartCountIntoStringFormat(1, 5, {{"1_3", 7}})}}));
    const int coins = Coins();
    row->HelpBtnClick();
    Run(0.5f);

    EXPECT_EQ(Coins(), coins + ChatActions::HelpCoins);
    const auto request = Qor_ChatHandler::GetHeartCountFromStringFormat(StoredOf("2", RequestingHeartType)->Message);
    EXPECT_EQ(request.received, 2);
    EXPECT_TRUE(request.givers.contains("1_3")) << "the teammate's help stays";
    EXPECT_TRUE(request.givers.contains("2_1"));
}

// An earlier run sent the player's help and stopped before its answer, leaving it awaited on the device in the form
// that devices have always stored. The request drawn now settles it: paid where it counts the player, once, and not
// where it does not; a help of another request stays awaited as it was stored.
TEST_F(ChatActionsTest, AHelpLeftAwaitedByAnEarlierRunPaysOnceWhereItsStoredRequestCountsThePlayer) {
    const DateTime earlier = Qor_GameUtilities::Now() - TimeSpan::FromHours(1);
    for (const bool counted : {true, false}) {
        SCOPED_TRACE(counted ? "counted" : "not counted");
        const std::string text =
            counted
                ? Qor_ChatHandler::SetHeartCountIntoStringFormat(2, 5, {{"1_3", earlier.ticks}, {"2_1", earlier.ticks}})
                : Qor_ChatHandler::SetHeartCountIntoStringFormat(1, 5, {{"1_3", earlier.ticks}});
        const ChatMessage request = Show("2", RequestingHeartType, text);
        const std::string other = R"({"requester":"3","request":7,"entry":"1_1"})";
        SPrefs::SetString("AwaitedTeamHelps",
            fmt::format(R"([{{"requester":"2","request":{},"entry":"2_1"}},{}])", request.Messagetime, other));
        const int coins = Coins();
        row->SetMessage(Qor_AllUsers::GetUserDetail("2"), RequestingHeartType, request.Messagetime,
            StoredOf("2", RequestingHeartType)->Message, false);
        row->SetMessage(Qor_AllUsers::GetUserDetail("2"), RequestingHeartType, request.Messagetime,
            StoredOf("2", RequestingHeartType)->Message, false);
        Run(0.5f);
        EXPECT_EQ(Coins(), coins + (counted ? ChatActions::HelpCoins : 0));
        EXPECT_EQ(questHelps, counted ? 1 : 0);
        EXPECT_EQ(SPrefs::GetString("AwaitedTeamHelps"), "[" + other + "]");
        questHelps = 0;
        Await(Qor_Team_Chat_Operations::DeleteMessage("T", request));
    }
}

TEST_F(ChatActionsTest, AcceptingAJoinRequestAddsTheRequesterAndWritesOnlyTheirTeam) {
    Show("3", RequestToJoinTeamType, "T");
    ChangeElsewhere("3", Qor_LBUserDetail::ReachLevel_Path, 33);

    row->RequestToJoinYesClick();
    EXPECT_FALSE(row->requestToJoinTeamTypeBlock.YesBtn->IsInteractable());
    row->RequestToJoinYesClick();  // a second tap admits nobody twice
    Run(1);

    const CloudMap cleo = UserDoc("3");
    EXPECT_EQ(FieldOf(cleo, Qor_LBUserDetail::TeamID_Path).ToString(), "T");
    EXPECT_EQ(FieldOf(cleo, Qor_LBUserDetail::ReachLevel_Path).ToInt(), 33);
    const TeamRecord team = Await(Qor_TeamManager::FetchTeam("T"));
    ASSERT_TRUE(team);
    EXPECT_EQ(team->Member, 3);
    EXPECT_EQ(team->TeamUserIDs, "1,2,3");
    EXPECT_FALSE(StoredOf("3", RequestToJoinTeamType));
    EXPECT_TRUE(StoredOf("3", JoinedTeamType));
    EXPECT_FALSE(row->GetNode().IsActiveSelf());
}

TEST_F(ChatActionsTest, AJoinRequestThatCannotBeAcceptedSaysWhyAndStillGoes) {
    struct Case {
        const char* why;
        std::function<void()> arrange;
        const char* toast;
        bool requestKept;
    };
    // The full team comes last, since its members stay.
    const Case cases[] = {
        {"a requester who joined another team",
            [this] {
                Await(Paths::GetLBTeamData("U")->Set({{"TeamID", "U"}, {"Leader", "3"}, {"TeamUserIDs", "3"}}));
                Await(Paths::GetLBUserData("3")->Update({{Qor_LBUserDetail::TeamID_Path, "U"}}));
            },
            "User has been already Joined other team!", false},
        {"a full team",
            [] {
                // Members whom the team lists and whose own records name it.
                const TeamRecord team = Qor_AllTeams::GetTeamDetail("T");
                for (int member = 4; member < 32; ++member) {
                    auto user = std::make_shared<Qor_LBUserDetail>();
                    user->ID = std::to_string(member);
                    user->TeamID = "T";
                    Qor_AllUsers::AddOrUpdateUserToAllUser(user);
                    team->TeamUserIDs += "," + user->ID;
                }
            },
            "Team is full!", true},
    };
    for (const Case& c : cases) {
        Show("3", RequestToJoinTeamType, "T");
        c.arrange();
        row->RequestToJoinYesClick();
        Run(1);
        EXPECT_EQ(Toast(), c.toast) << c.why;
        EXPECT_EQ(StoredOf("3", RequestToJoinTeamType).has_value(), c.requestKept) << c.why;
        EXPECT_FALSE(row->GetNode().IsActiveSelf()) << c.why;
        EXPECT_EQ(Await(Qor_TeamManager::FetchTeam("T"))->Member, 2) << c.why;
        row->GetNode().SetActive(true);
    }
}

TEST_F(ChatActionsTest, ARequesterWhoJoinsAnotherTeamWhileTheAcceptIsUnderwayStaysThere) {
    Show("3", RequestToJoinTeamType, "T");
    row->RequestToJoinYesClick();
    // After the accept has read Cleo's record, and before it writes.
    const Task<> elsewhere = Paths::GetLBUserData("3")->Update({{Qor_LBUserDetail::TeamID_Path, "U"}});
    Run(1);
    ASSERT_TRUE(elsewhere.Succeeded());
    EXPECT_EQ(FieldOf(UserDoc("3"), Qor_LBUserDetail::TeamID_Path).ToString(), "U");
    const TeamRecord team = Await(Qor_TeamManager::FetchTeam("T"));
    EXPECT_EQ(team->TeamUserIDs, "1,2");
    EXPECT_EQ(team->Member, 2);
    EXPECT_EQ(Toast(), "User has been already Joined other team!");
    EXPECT_FALSE(StoredOf("3", JoinedTeamType)) << "the team is not told of a member it does not have";
}

TEST_F(ChatActionsTest, AnAcceptThatTheStoredTeamCannotTakeLeavesTheRequesterFreeAndTellsNobody) {
    std::string thirty = "1,2";
    for (int other = 4; other < 32; ++other) thirty += "," + std::to_string(other);
    struct Case {
        const char* why;
        std::function<Task<>()> meanwhile;
        const char* toast;
    };
    const Case cases[] = {
        {"a team that others filled",
            [&] { return Paths::GetLBTeamData("T")->Update({{"TeamUserIDs", thirty}, {"Member", 30}}); },
            "Team is full!"},
        {"a team deleted", [] { return Paths::GetLBTeamData("T")->Delete(); }, nullptr},
    };
    for (const Case& c : cases) {
        Show("3", RequestToJoinTeamType, "T");
        row->RequestToJoinYesClick();
        const Task<> change = c.meanwhile();
        Run(1);
        ASSERT_TRUE(change.Succeeded()) << c.why;
        if (c.toast) EXPECT_EQ(Toast(), c.toast) << c.why;
        EXPECT_EQ(FieldOf(UserDoc("3"), Qor_LBUserDetail::TeamID_Path).ToString(), "") << c.why;
        EXPECT_FALSE(StoredOf("3", JoinedTeamType)) << c.why;
        EXPECT_TRUE(StoredOf("3", RequestToJoinTeamType)) << c.why << ": the request waits to be answered again";
    }
}

TEST_F(ChatActionsTest, ARequesterInTheTeamAlreadyIsListedOnceAndNobodyIsToldOfAnotherTeam) {
    Await(Paths::GetLBUserData("3")->Update({{Qor_LBUserDetail::TeamID_Path, "T"}}));
    Show("3", RequestToJoinTeamType, "T");
    Qor_ToastMessageController::ShowToastMessage("-");
    row->RequestToJoinYesClick();
    Run(1);
    EXPECT_EQ(Toast(), "-");
    EXPECT_EQ(Await(Qor_TeamManager::FetchTeam("T"))->TeamUserIDs, "1,2,3");
    EXPECT_FALSE(StoredOf("3", RequestToJoinTeamType));
    EXPECT_FALSE(StoredOf("3", JoinedTeamType));
}

TEST_F(ChatActionsTest, ARowReusedForAnotherRequestWhileAnAcceptIsUnderwayShowsAndAcceptsIt) {
    PutUser("4", {{"DisplayName", "Dora"}});
    Qor_AllUsers::AddOrUpdateUserToAllUser(Await(Qor_UserManager::FetchUser("4")));
    // Only the leader of a private team sees the requests.
    Await(Paths::GetLBTeamData("T")->Update({{Qor_TeamDetail::TeamType_Path, "Private"}}));
    Run(0.2f);
    ASSERT_EQ(Qor_CurrentTeam::Team()->TeamType, "Private");
    const ChatMessage dora = Show("4", RequestToJoinTeamType, "T");
    Run(1.5f);
    Show("3", RequestToJoinTeamType, "T");
    row->RequestToJoinYesClick();
    // The list gives the row another message before the cloud has answered the accept.
    row->SetMessage(Qor_AllUsers::GetUserDetail("4"), RequestToJoinTeamType, dora.Messagetime, dora.Message, false);
    Run(1);
    ASSERT_EQ(FieldOf(UserDoc("3"), Qor_LBUserDetail::TeamID_Path).ToString(), "T");
    EXPECT_TRUE(row->GetNode().IsActiveSelf()) << "the first answer put away the second request";
    EXPECT_TRUE(row->requestToJoinTeamTypeBlock.YesBtn->IsInteractable());
    row->RequestToJoinYesClick();
    Run(1);
    EXPECT_EQ(FieldOf(UserDoc("4"), Qor_LBUserDetail::TeamID_Path).ToString(), "T");
    EXPECT_EQ(Await(Qor_TeamManager::FetchTeam("T"))->TeamUserIDs, "1,2,3,4");
}

TEST_F(ChatActionsTest, DecliningDeletesTheRequest) {
    Show("3", RequestToJoinTeamType, "T");
    row->RequestToJoinNoClick();
    Run(0.5f);
    EXPECT_FALSE(StoredOf("3", RequestToJoinTeamType));
    EXPECT_FALSE(row->GetNode().IsActiveSelf());
    EXPECT_EQ(FieldOf(UserDoc("3"), Qor_LBUserDetail::TeamID_Path).ToString(), "");
}

TEST_F(ChatActionsTest, AGiftPaysItsFixedSumOnceWhateverItsTextSays) {
    Show("2", CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 250, {"3"}));
    const int coins = Coins();
    auto& block = row->cookPassTypeBlock;

    // It pays once the stored gift takes the claim.
    row->ClaimCookPassClick();
    EXPECT_TRUE(block.isClaimed);
    EXPECT_FALSE(block.ClaimBtn->IsInteractable());
    EXPECT_EQ(block.ClaimText->GetText(), "Claimed");
    row->ClaimCookPassClick();
    EXPECT_EQ(Toast(), "Already Claimed");
    Run(0.5f);
    EXPECT_EQ(Coins(), coins + ChatActions::GiftCoins);

    const auto claim = Qor_ChatHandler::GetCookPassClaimMsg(StoredOf("2", CookPassType)->Message);
    EXPECT_EQ(claim.userIds, (std::vector<std::string>{"3", "1"}));
    // Her record holds the claim, with the token by which a device that lost its answer tells it as its own.
    const Json claims = Json::parse(FieldOf(UserDoc("1"), Qor_Team_Chat_Operations::GiftClaimsField).ToString());
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].value("sender", ""), "2");
    EXPECT_FALSE(claims[0].value("token", "").empty());
    // Drawn again from the store, the gift is still claimed.
    row->SetMessage(
        Qor_AllUsers::GetUserDetail("2"), CookPassType, row->messageTime, StoredOf("2", CookPassType)->Message, false);
    row->ClaimCookPassClick();
    EXPECT_EQ(Coins(), coins + ChatActions::GiftCoins);
}

// The gift's text is the team's to rewrite: a teammate's write that takes her out of its claimers leaves it claimed,
// and still once her record keeps the claims of newer gifts alone, and not this one's.
TEST_F(ChatActionsTest, AGiftWhoseClaimersATeammateRewroteDoesNotPayHerAgain) {
    ChatMessage gift = Show("2", CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 250, {}));
    const int coins = Coins();
    row->ClaimCookPassClick();
    Run(0.5f);
    ASSERT_EQ(Coins(), coins + ChatActions::GiftCoins);
    gift.Message = Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 250, {"3"});
    ASSERT_TRUE(Await(Qor_Team_Chat_Operations::ModifiedMessage("T", gift)));
    row->SetMessage(Qor_AllUsers::GetUserDetail("2"), CookPassType, gift.Messagetime, gift.Message, false);
    ASSERT_TRUE(row->cookPassTypeBlock.ClaimBtn->IsInteractable());
    row->ClaimCookPassClick();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins + ChatActions::GiftCoins);
    EXPECT_EQ(Toast(), "Already Claimed");
    EXPECT_EQ(Qor_ChatHandler::GetCookPassClaimMsg(StoredOf("2", CookPassType)->Message).userIds,
        (std::vector<std::string>{"3"}));
    EXPECT_EQ(Json::parse(FieldOf(UserDoc("1"), Qor_Team_Chat_Operations::GiftClaimsField).ToString()).size(), 1u);

    for (int newer = 1; newer <= 32; ++newer) {
        const ChatMessage later{"2", "Bob", "T", gift.Messagetime + newer, CookPassType,
            Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 250, {})};
        ASSERT_TRUE(Await(Qor_Team_Chat_Operations::PostMessage(later)));
        ASSERT_EQ(Await(Qor_Team_Chat_Operations::ClaimGift("T", later, "1", "claim")),
            Qor_Team_Chat_Operations::Answered::Stored);
    }
    EXPECT_EQ(Json::parse(FieldOf(UserDoc("1"), Qor_Team_Chat_Operations::GiftClaimsField).ToString()).size(), 32u);
    Qor_ToastMessageController::THIS->toastMessage->message->SetPlain("");
    row->SetMessage(Qor_AllUsers::GetUserDetail("2"), CookPassType, gift.Messagetime, gift.Message, false);
    ASSERT_TRUE(row->cookPassTypeBlock.ClaimBtn->IsInteractable());
    row->ClaimCookPassClick();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins + ChatActions::GiftCoins);
    EXPECT_EQ(Toast(), "Already Claimed");
}

// Cleo posted the gift while she was in the team, and has left it since: it is claimed from the team's chat.
TEST_F(ChatActionsTest, AGiftOfAPlayerWhoHasLeftTheTeamIsClaimedFromItsChat) {
    Show("3", CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 250, {"3"}));
    const int coins = Coins();
    row->ClaimCookPassClick();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins + ChatActions::GiftCoins);
    EXPECT_EQ(Qor_ChatHandler::GetCookPassClaimMsg(StoredOf("3", CookPassType)->Message).userIds,
        (std::vector<std::string>{"3", "1"}));
}

// Her other game claimed the gift, and this row was drawn before that was heard.
TEST_F(ChatActionsTest, AGiftThatAnotherGameOfThePlayerClaimedPaysNothingFromARowDrawnBefore) {
    ChatMessage gift =
        Show("2", CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 250, {"3"}));
    gift.Message = Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 250, {"3", "1"});
    ASSERT_TRUE(Await(Qor_Team_Chat_Operations::ModifiedMessage("T", gift)));
    const int coins = Coins();
    row->ClaimCookPassClick();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Qor_ChatHandler::GetCookPassClaimMsg(StoredOf("2", CookPassType)->Message).userIds,
        (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(Toast(), "Already Claimed");
}

// A claim stored whose answer a stop lost pays once where a later run draws the gift, and one never stored pays
// nothing.
TEST_F(ChatActionsTest, AGiftsClaimWhoseAnswerWasLostPaysOnceWhereTheGiftIsDrawnAgain) {
    const ChatMessage taken =
        Show("2", CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 250, {"3", "1"}));
    const ChatMessage lost =
        Show("3", CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 250, {}));
    // As the claims' sending run stored them.
    const Json awaited = Json::array({Json{{"sender", "2"}, {"time", taken.Messagetime}, {"player", "1"}},
        Json{{"sender", "3"}, {"time", lost.Messagetime}, {"player", "1"}}});
    SPrefs::SetString("AwaitedTeamGifts", awaited.dump());
    const int coins = Coins();
    EXPECT_THAT(DrawnTwice({taken, lost}), Each(coins + ChatActions::GiftCoins));
    EXPECT_FALSE(SPrefs::HasKey("AwaitedTeamGifts"));
}

// A claim that a stop left unanswered pays at the next drawing of its gift only where her record holds its token: a
// gift that lists her by her other game's claim pays nothing here.
TEST_F(ChatActionsTest, AGiftsClaimWhoseAnswerWasLostPaysOnlyWhereHerRecordHoldsItsToken) {
    const ChatMessage mine =
        Show("2", CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 250, {"2", "1"}));
    const ChatMessage theirs =
        Show("3", CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 250, {"3", "1"}));
    // As a stop left them: her claim of Bob's gift stored, and of Cleo's kept but never sent, as her other game then
    // claimed it with a token of its own.
    const Json held = Json::array({Json{{"sender", "2"}, {"time", mine.Messagetime}, {"token", "mine"}},
        Json{{"sender", "3"}, {"time", theirs.Messagetime}, {"token", "theirs"}}});
    Await(Paths::GetLBUserData("1")->Update({{Qor_Team_Chat_Operations::GiftClaimsField, held.dump()}}));
    const Json awaited =
        Json::array({Json{{"sender", "2"}, {"time", mine.Messagetime}, {"player", "1"}, {"token", "mine"}},
            Json{{"sender", "3"}, {"time", theirs.Messagetime}, {"player", "1"}, {"token", "lost"}}});
    SPrefs::SetString("AwaitedTeamGifts", awaited.dump());
    const int coins = Coins();
    EXPECT_THAT(DrawnTwice({mine, theirs}), Each(coins + ChatActions::GiftCoins));
    EXPECT_FALSE(SPrefs::HasKey("AwaitedTeamGifts"));
}

// Refused, a claim wrote nothing: the gift is offered again, and claimed again it pays once.
TEST_F(ChatActionsTest, AGiftsClaimThatTheCloudRefusesIsOfferedAgainAndPaysOnceWhenClaimedAgain) {
    const std::string text = Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 250, {"3"});
    Show("2", CookPassType, text);
    const int coins = Coins();
    auto& block = row->cookPassTypeBlock;

    row->ClaimCookPassClick();
    Faults::Get().Arm("cloud.refusal");
    EXPECT_EQ(block.ClaimText->GetText(), "Claimed");
    Run(0.5f);
    ExpectError("Too many writes");
    EXPECT_EQ(Toast(), "Something Went Wrong ! Please Try Again Later !");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(StoredOf("2", CookPassType)->Message, text);
    EXPECT_TRUE(FieldOf(UserDoc("1"), Qor_Team_Chat_Operations::GiftClaimsField).IsNull());
    EXPECT_FALSE(block.isClaimed);
    EXPECT_EQ(block.ClaimText->GetText(), "Claim");
    EXPECT_TRUE(block.ClaimBtn->IsInteractable());
    EXPECT_FALSE(SPrefs::HasKey("AwaitedTeamGifts"));

    row->ClaimCookPassClick();
    Run(0.5f);
    EXPECT_EQ(Coins(), coins + ChatActions::GiftCoins);
    EXPECT_EQ(Qor_ChatHandler::GetCookPassClaimMsg(StoredOf("2", CookPassType)->Message).userIds,
        (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(block.ClaimText->GetText(), "Claimed");
    EXPECT_FALSE(SPrefs::HasKey("AwaitedTeamGifts"));
}

TEST_F(ChatActionsTest, OfflineNothingIsPaidOrWritten) {
    Show("2", CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 100, {}));
    const int coins = Coins();
    Device::Get().SetOnline(false);
    row->ClaimCookPassClick();
    EXPECT_EQ(Toast(), "Please Check Your Internet Connection!");
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(row->cookPassTypeBlock.isClaimed);
}

TEST_F(ChatActionsTest, AnInvitationOfARemovedTeamSaysSo) {
    Show("2", RequestInviteToJoinTeam, "gone");
    row->OnButtonClick_ViewTeam();
    EXPECT_EQ(Toast(), "Team has been removed!");
}

TEST_F(ChatActionsTest, DeletingRemovesTheMessageFromTheStore) {
    Show("2", ChatType, "hello");
    row->DeleteThisMessage();
    Run(0.5f);
    EXPECT_FALSE(StoredOf("2", ChatType));
    EXPECT_FALSE(row->GetNode().IsActiveSelf());
}

/// On a server: Anna ("1") leads the team T with Bob ("2"); Cleo ("3") has asked to join it, while her record still
/// names the team Gone, with blanks around it, which is stored no longer.
class AcceptOnServerTest : public SharedCloud, public OnlineTest {
protected:
    AcceptOnServerTest() : SharedCloud(Meeting::Server), OnlineTest(Start(), Place(), &*server) {
        ChatActions::Install();
        Connect();
        PutUser("1", {{"DisplayName", "Anna"}});
        PutUser("2", {{"DisplayName", "Bob"}, {"TeamID", "T"}});
        PutUser("3", {{"DisplayName", "Cleo"}, {"TeamID", " Gone "}});
        GoOnline();
        FoundTeam("T", ",2");
        Spawn(View("Routines").With<Qor_CoroutineHandler>());
        Spawn(View("Chat").With<Canvas>().Children(ChatRow().Size(1080, 400).Into(row)));
        RunUntil([] { return Qor_AllUsers::GetUserDetail("3") != nullptr; });
    }

    Ref<Qor_MainMessage> row;
};

TEST_F(AcceptOnServerTest, ARequesterWhoseRecordNamesATeamNoLongerStoredIsTakenIn) {
    const int64_t time = Qor_GameUtilities::Now().UnixSeconds() - 60;
    const std::string text = "Cleo wants to join the Team";
    server->Put({{CloudWrite::Kind::Set, *Paths::GetChatUserDoc("T", "3"),
        {{std::to_string(time), "RequestToJoinTeamType:" + text}}}});
    row->SetMessage(Qor_AllUsers::GetUserDetail("3"), RequestToJoinTeamType, time, text, false);
    row->RequestToJoinYesClick();
    Run(2);
    EXPECT_EQ(Stored(Paths::GetLBUserData("3"))["TeamID"], "T");
    EXPECT_EQ(Stored(Paths::GetLBTeamData("T"))["TeamUserIDs"], "1,2,3");
    std::vector<MessageType> cleos;
    for (const auto& [name, value] : Stored(Paths::GetChatUserDoc("T", "3")).fields)
        cleos.push_back(ChatMessage::Decode("T", "3", "Cleo", name, value)->Messagetype);
    EXPECT_EQ(cleos, std::vector{JoinedTeamType}) << "her request is answered, and the team told";
}

}  // namespace
}  // namespace dm
