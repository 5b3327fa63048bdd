#include "game/teams/data/live/live_records.hpp"

#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/online_test.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

using testing::ElementsAre;
using LiveQueries = OnlineTest;

template <class Query>
std::vector<std::string> Keys(Query& query) {
    std::vector<std::string> keys;
    for (int index = 0; index < query.Count(); ++index) keys.push_back(query.Key(index));
    return keys;
}

/// Counts the raises of `changed`.
struct Changes : Object {
    explicit Changes(LiveRows& rows) {
        rows.changed.Add(*this, [this] { ++count; });
    }
    int count = 0;
};

TEST_F(LiveQueries, SayWhatStandsBeforeTheRowsAndLoadWhenWoken) {
    Connect();
    PutUser("2");
    live::UserQuery players(live::TopPlayers());
    live::UserQuery open({.needsSignIn = false});
    Device::Get().SetOnline(false);
    EXPECT_EQ(players.State(), LiveState::Offline);

    Device::Get().SetOnline(true);
    EXPECT_EQ(players.State(), LiveState::SignedOut);
    EXPECT_EQ(open.State(), LiveState::Loading);

    LogIn("1", "Anna");
    players.Wake();
    Run(1);
    EXPECT_EQ(players.State(), LiveState::Ready);
    EXPECT_THAT(Keys(players), ElementsAre("2", "1"));

    live::UserQuery nobody({.where = [](const Qor_LBUserDetail&) { return false; }});
    EXPECT_EQ(nobody.State(), LiveState::Empty);
}

TEST_F(LiveQueries, TopPlayersFollowAdditionsChangesAndRemovalsInOrderAndWithinTheLimit) {
    GoOnline();
    PutUser("2", {{"ReachLevel", 20}});
    PutUser("3", {{"ReachLevel", 30}});
    Run(0.5f);
    live::UserQuery best(live::TopPlayers(false, 2));
    EXPECT_THAT(Keys(best), ElementsAre("3", "2"));

    const Changes changes(best);
    PutUser("4", {{"ReachLevel", 25}});
    Run(0.5f);
    EXPECT_EQ(changes.count, 1) << "raised once until read";
    EXPECT_THAT(Keys(best), ElementsAre("3", "4"));

    Await(Paths::GetLBUserData("3")->Update({{"ReachLevel", 3}}));
    Run(0.5f);
    EXPECT_THAT(Keys(best), ElementsAre("4", "2"));

    Await(Paths::GetLBUserData("4")->Delete());
    Run(0.5f);
    EXPECT_THAT(Keys(best), ElementsAre("2", "3"));
    EXPECT_EQ(changes.count, 3);
}

TEST_F(LiveQueries, MembersAndTeamsFollowTheirCaches) {
    GoOnline();
    PutUser("2", {{"TeamID", "T"}, {"ReachLevel", 40}});
    PutUser("3", {{"TeamID", "T"}, {"ReachLevel", 30}});
    FoundTeam("T", ",2");
    live::UserQuery members(live::MembersOf("T"));
    live::TeamQuery teams(live::TopTeams());
    EXPECT_THAT(Keys(members), ElementsAre("2", "1")) << "Cleo's record alone names the team";
    EXPECT_THAT(Keys(teams), ElementsAre("T"));
    EXPECT_EQ(live::UserQuery(live::MembersOf("")).State(), LiveState::Empty);

    // The team's side of a join or a kick is heard apart from the record's: the rows follow either.
    Await(Paths::GetLBTeamData("T")->Update({{"TeamUserIDs", "1,2,3"}, {"Member", 3}}));
    Run(0.5f);
    EXPECT_THAT(Keys(members), ElementsAre("2", "3", "1"));
    Await(Paths::GetLBTeamData("T")->Update({{"TeamUserIDs", "1,2"}, {"Member", 2}}));
    Run(0.5f);
    EXPECT_THAT(Keys(members), ElementsAre("2", "1")) << "taken out, though her record still names the team";

    // Listed still, Bob is in no team by his own record; a team that is gone has no members.
    Await(Paths::GetLBUserData("2")->Update({{"TeamID", ""}}));
    Run(0.5f);
    EXPECT_THAT(Keys(members), ElementsAre("1"));
    Await(Paths::GetLBTeamData("T")->Delete());
    Run(0.5f);
    EXPECT_EQ(members.State(), LiveState::Empty);
    EXPECT_EQ(teams.State(), LiveState::Empty);
}

TEST_F(LiveQueries, TheTeamChatLoadsWhenWokenAndFollowsItsMessages) {
    GoOnline();
    live::TeamChatQuery empty;
    EXPECT_EQ(empty.State(), LiveState::Empty) << "without a team";

    PutUser("2", {{"TeamID", "T"}});
    FoundTeam("T", ",2");
    live::TeamChatQuery chat;
    EXPECT_EQ(chat.State(), LiveState::Loading);
    chat.Wake();
    Run(0.5f);
    EXPECT_EQ(chat.State(), LiveState::Empty);

    using Qor_Team_Chat_Operations::PostMessage;
    PostMessage({.UserID = "2", .TeamID = "T", .Messagetime = 20, .Message = "later"});
    PostMessage({.UserID = "1", .TeamID = "T", .Messagetime = 10, .Message = "first"});
    Run(0.5f);
    EXPECT_THAT(Keys(chat), ElementsAre("1/10/ChatType/first", "2/20/ChatType/later"));

    Qor_Team_Chat_Operations::ModifiedMessage(
        "T", {.UserID = "2", .TeamID = "T", .Messagetime = 20, .Message = "changed"});
    Run(0.5f);
    EXPECT_EQ(chat.At(1).Message, "changed");
    EXPECT_EQ(chat.Key(1), "2/20/ChatType/changed") << "so that it is measured again";
}

// Each device stamps its messages by its own clock, which may be behind another's: the chat is shown as it was first
// heard, the founding line first, the talk by time and the requests to join last, and then each message that comes at
// the end, whatever its second and kind, so that no line moves.
TEST_F(LiveQueries, TheTeamChatShowsEachMessageThatComesAtTheEndWhateverItsSecond) {
    GoOnline();
    PutUser("2", {{"TeamID", "T"}});
    PutUser("3");
    PutUser("4");
    FoundTeam("T", ",2");
    using Qor_Team_Chat_Operations::PostMessage;
    const auto post = [this](const ChatMessage& message) {
        PostMessage(message);
        Run(0.3f);
    };
    post(
        {.UserID = "1", .TeamID = "T", .Messagetime = 1, .Messagetype = MessageType::StartNewTeamType, .Message = "T"});
    post({.UserID = "3",
        .TeamID = "T",
        .Messagetime = 5,
        .Messagetype = MessageType::RequestToJoinTeamType,
        .Message = "T"});
    post({.UserID = "2", .TeamID = "T", .Messagetime = 30, .Message = "second"});
    post({.UserID = "1", .TeamID = "T", .Messagetime = 10, .Message = "first"});
    live::TeamChatQuery chat;
    chat.Wake();
    Run(0.5f);
    const auto shown = [&chat] {
        std::vector<std::string> shown;
        for (const ChatMessage& message : chat.Rows())
            shown.push_back(
                message.UserID + "/" + std::to_string(message.Messagetime) + " " +
                (message.Messagetype == MessageType::ChatType ? message.Message : NameOf(message.Messagetype)));
        return shown;
    };
    EXPECT_THAT(shown(), ElementsAre("1/1 StartNewTeamType", "1/10 first", "2/30 second", "3/5 RequestToJoinTeamType"));

    post({.UserID = "2", .TeamID = "T", .Messagetime = 20, .Message = "third, by a clock behind"});
    post({.UserID = "1", .TeamID = "T", .Messagetime = 40, .Message = "fourth"});
    post({.UserID = "4",
        .TeamID = "T",
        .Messagetime = 2,
        .Messagetype = MessageType::RequestToJoinTeamType,
        .Message = "T"});
    Qor_Team_Chat_Operations::ModifiedMessage(
        "T", {.UserID = "2", .TeamID = "T", .Messagetime = 30, .Message = "second, changed"});
    Run(0.3f);
    EXPECT_THAT(
        shown(), ElementsAre("1/1 StartNewTeamType", "1/10 first", "2/30 second, changed", "3/5 RequestToJoinTeamType",
                     "2/20 third, by a clock behind", "1/40 fourth", "4/2 RequestToJoinTeamType"));

    // Heard afresh, the chat is in time order again.
    Qor_CurrentTeam_ChatManager::FlusOldChatPanel();
    chat.Wake();
    Run(0.5f);
    EXPECT_THAT(
        shown(), ElementsAre("1/1 StartNewTeamType", "1/10 first", "2/20 third, by a clock behind",
                     "2/30 second, changed", "1/40 fourth", "4/2 RequestToJoinTeamType", "3/5 RequestToJoinTeamType"));
}

// Anybody may write into a team's chat in her own name, as a request to join is written: of one outside the team the
// chat shows only that and the line of her leave. A joiner's lines show once her record and the team's list both hold
// her, whichever is heard first.
TEST_F(LiveQueries, TheTeamChatShowsOfAStrangerOnlyHerRequestToJoinAndAJoinersLinesOnceSheIsHeard) {
    GoOnline();
    PutUser("2", {{"TeamID", "T"}});
    PutUser("3");
    PutUser("5", {{"TeamID", "T"}});
    PutUser("6");
    FoundTeam("T", ",2");
    live::TeamChatQuery chat;
    chat.Wake();
    Run(0.5f);
    using Qor_Team_Chat_Operations::PostMessage;
    using enum MessageType;
    for (const auto& [sender, second, kind] :
        std::initializer_list<std::tuple<const char*, int, MessageType>>{{"1", 10, ChatType}, {"2", 11, ChatType},
            {"3", 12, ChatType}, {"3", 13, EmojiType}, {"3", 14, RequestingHeartType}, {"3", 15, RequestToJoinTeamType},
            {"3", 16, LeaveType}, {"5", 17, JoinedTeamType}, {"6", 18, ChatType}})
        PostMessage({.UserID = sender, .TeamID = "T", .Messagetime = second, .Messagetype = kind, .Message = "x"});
    Run(0.5f);
    const auto shown = [&chat] {
        std::vector<std::string> shown;
        for (const ChatMessage& message : chat.Rows())
            shown.push_back(message.UserID + "/" + NameOf(message.Messagetype));
        return shown;
    };
    EXPECT_THAT(shown(), ElementsAre("1/ChatType", "2/ChatType", "3/LeaveType", "3/RequestToJoinTeamType"));

    // One joiner's record names the team before its list holds her; another is listed before his record names it.
    Await(Paths::GetLBTeamData("T")->Update({{"TeamUserIDs", "1,2,5,6"}, {"Member", 4}}));
    Run(0.5f);
    EXPECT_THAT(
        shown(), ElementsAre("1/ChatType", "2/ChatType", "3/LeaveType", "3/RequestToJoinTeamType", "5/JoinedTeamType"));
    Await(Paths::GetLBUserData("6")->Update({{"TeamID", "T"}}));
    Run(0.5f);
    EXPECT_THAT(shown(), ElementsAre("1/ChatType", "2/ChatType", "3/LeaveType", "3/RequestToJoinTeamType",
                             "5/JoinedTeamType", "6/ChatType"));
}

// A former player's lines from her time in the team stay in its chat, whether she left or was kicked, whose leave is
// posted in her name: her talk, stickers and gifts up to her leave show, and her gift can still be claimed. What she
// writes after her leave, and a stranger's lines, do not.
TEST_F(LiveQueries, TheTeamChatKeepsAFormerPlayersLinesUpToHerLeave) {
    GoOnline();
    PutUser("2", {{"TeamID", "T"}});
    for (const char* id : {"3", "4", "5"}) PutUser(id);
    FoundTeam("T", ",2");
    live::TeamChatQuery chat;
    chat.Wake();
    Run(0.5f);
    using enum MessageType;
    const std::string gift = Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 50, {"3"});
    struct Line {
        const char* sender;
        int second;
        MessageType kind;
        bool shown;
    };
    const std::vector<Line> lines{{"4", 10, StartNewTeamType, true}, {"3", 11, JoinedTeamType, true},
        {"3", 12, ChatType, true}, {"3", 13, EmojiType, true}, {"3", 14, CookPassType, true}, {"4", 15, ChatType, true},
        {"4", 16, EmojiType, true}, {"3", 17, LeaveType, true}, {"4", 18, LeaveType, true}, {"3", 19, ChatType, false},
        {"4", 20, EmojiType, false}, {"5", 21, ChatType, false}, {"5", 22, EmojiType, false},
        {"5", 23, CookPassType, false}, {"2", 24, ChatType, true}};
    std::vector<std::string> expected;
    for (const Line& line : lines) {
        const bool isGift = line.kind == CookPassType;
        Qor_Team_Chat_Operations::PostMessage({.UserID = line.sender,
            .TeamID = "T",
            .Messagetime = line.second,
            .Messagetype = line.kind,
            .Message = isGift ? gift : "x"});
        if (line.shown) expected.push_back(fmt::format("{}/{}/{}", line.sender, line.second, NameOf(line.kind)));
    }
    Run(0.5f);
    std::vector<std::string> shown;
    std::optional<ChatMessage> shownGift;
    for (const ChatMessage& message : chat.Rows()) {
        shown.push_back(fmt::format("{}/{}/{}", message.UserID, message.Messagetime, NameOf(message.Messagetype)));
        if (message.Messagetype == CookPassType) shownGift = message;
    }
    EXPECT_EQ(shown, expected);
    ASSERT_TRUE(shownGift);
    EXPECT_EQ(Await(Qor_Team_Chat_Operations::ClaimGift("T", *shownGift, "1", "claim")),
        Qor_Team_Chat_Operations::Answered::Stored);
}

// Of one sender's document only the newest lines are read, however many she wrote: a former player who talked much in
// her time in the team keeps her join among them, and with it her newest lines up to her leave.
TEST_F(LiveQueries, AFormerPlayerWhoTalkedMoreThanIsReadKeepsHerJoinAndHerNewestLinesUpToHerLeave) {
    GoOnline();
    PutUser("2", {{"TeamID", "T"}});
    PutUser("3");
    FoundTeam("T", ",2");
    live::TeamChatQuery chat;
    chat.Wake();
    Run(0.5f);
    CloudMap lines{{"10", "JoinedTeamType:x"}, {"1611", "LeaveType:x"}};
    for (int second = 11; second <= 1610; ++second) lines[std::to_string(second)] = "ChatType:line";
    Await(Paths::GetChatUserDoc("T", "3")->Set(lines));
    Run(0.5f);
    std::map<std::string, int> shown;
    int64_t oldest = INT64_MAX;
    for (const ChatMessage& message : chat.Rows()) {
        if (message.UserID != "3") continue;
        ++shown[NameOf(message.Messagetype)];
        if (message.Messagetype == MessageType::ChatType) oldest = std::min(oldest, message.Messagetime);
    }
    EXPECT_EQ(shown, (std::map<std::string, int>{{"ChatType", 499}, {"JoinedTeamType", 1}, {"LeaveType", 1}}));
    EXPECT_EQ(oldest, 1112);
}

}  // namespace
}  // namespace dm
