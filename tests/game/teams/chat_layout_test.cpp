/*
 * Checks which chat lines are shown, how high they are laid out, and how the team chat's list
 * keeps its order, position and drawn sizes as it changes. The first tests ask the measuring label
 * directly for a message's MessageShowInformation: team and global records are answered at once,
 * friend records through a Task. The later ones post to the chat, spawn the list beside the label,
 * and read what the reused cells hold. Posting, cloud updates and layout take time, so steps are
 * awaited or run before their results are read.
 */
#include "game/teams/ui/chat/chat_content.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/social/friends/friends_records.hpp"
#include "game/teams/chat_fixture.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/records/global_chat_data.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/ui/chat/chat_bubble.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/teams/ui/chat/chat_row.hpp"
#include "game/teams/ui/chat/chat_row_layout.hpp"
#include "game/ui/kit/live_list.hpp"

namespace dm {
namespace {

using enum MessageType;

/// With the measuring label, on screen.
class ChatLayoutTest : public ChatFixture {
protected:
    ChatLayoutTest() {
        Spawn(View("Chat").With<Canvas>().Children(ChatMessageContent().Into(content)));
        Run();
    }

    MessageShowInformation Layout(const std::string& sender, MessageType type, std::string text = {}) {
        // The sender's name is left empty and the seconds are fixed, so what differs between calls
        // is the sender's ID, the kind and the text.
        return content->GetChatMessageShowInformation({sender, "", "T", 100, type, std::move(text)});
    }

    Ref<ChatMessageContentSetter> content;
};

TEST_F(ChatLayoutTest, EachKindIsShownOrHiddenByItsRule) {
    // Mallory's own record names the team, whose list does not hold her.
    PutUser("4", {{"DisplayName", "Mallory"}, {"TeamID", "T"}});
    Run(0.2f);
    // Her record has to be in the cache before the cases run. Without it sender 4 would count as
    // unknown, like 9, and her request would be hidden for the wrong reason.
    ASSERT_TRUE(Qor_AllUsers::GetUserDetail("4"));
    struct Case {
        std::string sender;
        MessageType type;
        std::string text;
        bool shown;
    };
    // Bob's 3/5/ is shown and his 5/5/ is hidden, so there the count decides; 0/5/ from Cleo or
    // Mallory is hidden though nobody has helped yet, so there membership decides. Mallory's plain
    // text is still shown, which means the membership rule belongs to requests for lives and not
    // to her as a sender.
    const Case cases[] = {
        {"2", StartNewTeamType, "", true},
        {"2", JoinedTeamType, "", true},
        {"2", LeaveType, "", true},
        {"2", CookPassType, "Coin/100/", true},
        {"2", EmojiType, "4", true},
        {"2", ChatType, "hi", true},
        {"2", RequestingHeartType, "3/5/", true},
        // Cleo left the team; and a request of five helpers is complete.
        {"3", RequestingHeartType, "0/5/", false},
        {"4", RequestingHeartType, "0/5/", false},
        {"4", ChatType, "hi", true},
        {"2", RequestingHeartType, "5/5/{1_3:1},{2_4:1},{3_5:1},{4_6:1},{5_7:1},", false},
        {"2", HelpType, "1", false},
        {"2", Typing, "", false},
        // Invitations go to the other chats.
        {"2", RequestInviteToJoinTeam, "T", false},
        {"9", ChatType, "from nobody we know", false},
    };
    for (const Case& each : cases) {
        const MessageShowInformation information = Layout(each.sender, each.type, each.text);
        EXPECT_EQ(information.canShowMessage, each.shown) << NameOf(each.type) << " from " << each.sender;
        if (each.shown) EXPECT_GT(information.sizeDelta.y, 0) << NameOf(each.type);
    }
    EXPECT_EQ(Layout("2", Typing).sizeDelta, Vec2());
}

TEST_F(ChatLayoutTest, OnlyTheLeaderOfAPrivateTeamIsShownJoinRequests) {
    // Cleo asks and Anna looks. One condition changes at a time: the team as founded, then private
    // with Anna as its leader, then private with Bob as its leader. The middle state alone shows
    // the request. The cached team is edited in place, as the rule reads it at the moment of
    // asking.
    EXPECT_FALSE(Layout("3", RequestToJoinTeamType).canShowMessage);
    Qor_CurrentTeam::Team()->TeamType = "Private";
    EXPECT_TRUE(Layout("3", RequestToJoinTeamType).canShowMessage);
    Qor_CurrentTeam::Team()->Leader = "2";
    EXPECT_FALSE(Layout("3", RequestToJoinTeamType).canShowMessage);
}

TEST_F(ChatLayoutTest, ATextGrowsByItsLinesWhileStickersAndNoticesKeepTheirHeight) {
    const float one = Layout("2", ChatType, "Hi").sizeDelta.y;
    const float two = Layout("2", ChatType, "Hi\nthere").sizeDelta.y;
    const float three = Layout("2", ChatType, "Hi\nthere\nteam").sizeDelta.y;
    EXPECT_GT(two, one);
    // The step from two lines to three equals the step from one to two within one unit, so the
    // height grows evenly with the lines. The 400 letters below have no space to break at and
    // still wrap beyond three lines.
    EXPECT_NEAR(three - two, two - one, 1);
    EXPECT_GT(Layout("2", ChatType, std::string(400, 'w')).sizeDelta.y, three);

    EXPECT_EQ(Layout("2", EmojiType, "1").sizeDelta, Layout("2", EmojiType, "19").sizeDelta);
    EXPECT_EQ(Layout("2", JoinedTeamType).sizeDelta, Layout("1", StartNewTeamType).sizeDelta);
}

TEST_F(ChatLayoutTest, AStoredLineOfAnUnknownKindIsShownAsText) {
    const std::optional<ChatMessage> line = ChatMessage::Decode("T", "2", "Bob", "100", CloudValue("Sparkle:hello"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Messagetype, ChatType);
    const MessageShowInformation information = content->GetChatMessageShowInformation(*line);
    EXPECT_TRUE(information.canShowMessage);
    // Compared with the decoded Message measured as plain text, so the check holds whatever Decode
    // keeps of the part before the colon.
    EXPECT_EQ(information.sizeDelta, Layout("2", ChatType, line->Message).sizeDelta);
}

TEST_F(ChatLayoutTest, TheOtherChatsShowAnyonesRequestsAndInvitationsOfTeamsThatCanBeFound) {
    const auto global = [&](const std::string& sender, MessageType type, std::string text) {
        return content->GetChatMessageShowInformation(GlobalChatData(sender, type, std::move(text))).canShowMessage;
    };
    EXPECT_TRUE(global("3", RequestingHeartType, "0/5/"));
    EXPECT_FALSE(global("3", RequestingHeartType, "5/5/{1_3:1},{2_4:1},{3_5:1},{4_6:1},{5_7:1},"));
    EXPECT_TRUE(global("2", RequestInviteToJoinTeam, "T"));
    EXPECT_FALSE(global("2", RequestInviteToJoinTeam, "U"));
    EXPECT_FALSE(global("9", ChatType, "hi"));

    // Team U is in the cloud, not in the cache.
    auto team = std::make_shared<Qor_TeamDetail>();
    team->TeamID = "U";
    team->TeamName = "Upper Crust";
    team->Leader = team->TeamUserIDs = "3";
    team->Member = 1;
    Await(Qor_TeamManager::AddNewTeamToServer(team));
    // Dropped from the cache, so the answer has to come from the cloud. That is why the Task is
    // not done when it is returned, and why the team is back in the cache after the Await.
    Qor_AllTeams::Teams.erase("U");
    const Task<MessageShowInformation> invitation =
        content->GetChatMessageShowInformation(GameFriendChatData("2", static_cast<int>(RequestInviteToJoinTeam), "U"));
    EXPECT_FALSE(invitation.IsDone());
    EXPECT_TRUE(Await(invitation).canShowMessage);
    EXPECT_TRUE(Qor_AllTeams::GetTeamDetail("U"));
    EXPECT_GT(Await(invitation).sizeDelta.y, Layout("2", ChatType, "hi").sizeDelta.y);

    // Friend records carry the kind as a plain int. Cleo's "hi" is hidden under 99 and shown under
    // 2, so the number decides and not the text.
    for (const auto& [type, text, shown] : {std::tuple(99, "hi", false), std::tuple(13, "nowhere", false),
             std::tuple(3, "0/5/", true), std::tuple(2, "hi", true)}) {
        EXPECT_EQ(
            Await(content->GetChatMessageShowInformation(GameFriendChatData("3", type, text))).canShowMessage, shown)
            << type;
    }
}

TEST_F(ChatLayoutTest, TheTeamChatListShowsWhatTheRulesAdmitAndRedrawsAChangedText) {
    using namespace Qor_Team_Chat_Operations;
    Await(PostMessagesAsync({{"2", "Bob", "T", 10, ChatType, "first"}, {"2", "Bob", "T", 11, HelpType, "1"},
        {"1", "Anna", "T", 12, ChatType, "second"}}));
    Ref<kit::LiveList> list;
    Spawn(View("Chat").With<Canvas>().Children(TeamChatList().Size(1080, 1600).Into(list)));
    Run(1);
    const auto shown = [&] {
        std::vector<std::string> texts;
        // Asks for four rows where two are expected, so a HelpType line let through would turn up
        // in the result. Cells that are absent or inactive are passed over.
        for (int index = 0; index < 4; ++index) {
            if (const Ref<Node> cell = list->rows->CellOf(index); cell && cell->IsActiveSelf())
                texts.push_back(cell->Get<Qor_MainMessage>()->msg);
        }
        return texts;
    };
    ASSERT_EQ(list->State(), LiveState::Ready);
    EXPECT_THAT(shown(), testing::ElementsAre("first", "second"));

    // Same sender and second as the first line, with new text: the row is redrawn in its place and
    // no third row appears.
    Await(ModifiedMessage("T", {"2", "Bob", "T", 10, ChatType, "first, edited"}));
    Run(0.5f);
    EXPECT_THAT(shown(), testing::ElementsAre("first, edited", "second"));
}

// A joiner's game writes her record and the team's list apart, and a teammate's game may hear them in either order.
TEST_F(ChatLayoutTest, AJoinersRequestForLivesShowsOnceTheTeamsListHoldsHer) {
    PutUser("4", {{"DisplayName", "Mallory"}, {"TeamID", "T"}});
    Await(Qor_Team_Chat_Operations::PostMessagesAsync({{"2", "Bob", "T", 10, ChatType, "first"},
        {"4", "Mallory", "T", 11, RequestingHeartType, Qor_ChatHandler::SetHeartCountIntoStringFormat(0, 5)}}));
    Ref<kit::LiveList> list;
    Spawn(View("Chat").With<Canvas>().Children(TeamChatList().Size(1080, 1600).Into(list)));
    Run(1);
    const auto senders = [&] {
        std::vector<std::string> ids;
        for (int index = 0; index < 3; ++index) {
            if (const Ref<Node> cell = list->rows->CellOf(index); cell && cell->IsActiveSelf())
                ids.push_back(cell->Get<Qor_MainMessage>()->msgUser->ID);
        }
        return ids;
    };
    ASSERT_THAT(senders(), testing::ElementsAre("2"));

    // A copy is edited, so the cached team does not change before the update is sent. No message
    // is posted after this: the changed member list alone must bring the waiting request into
    // view.
    const TeamRecord team = std::make_shared<Qor_TeamDetail>(*Qor_AllTeams::GetTeamDetail("T"));
    team->TeamUserIDs += ",4";
    ASSERT_TRUE(Await(Qor_TeamManager::UpdateTeamToServer(team)));
    Run(1);
    EXPECT_THAT(senders(), testing::ElementsAre("2", "4"));
}

// Lines that came after the chat was first shown stand below it, whatever their seconds. A row that takes its message
// away, as a declined request or a deleted line does, builds the list again in the chat's order, and brings its newest
// line into view: once no finger presses a row, so that the row under it stays there and takes the tap.
TEST_F(ChatLayoutTest, ARowThatTakesItsMessageAwayBuildsTheTeamChatAgainInItsOrderAtItsNewestLine) {
    using namespace Qor_Team_Chat_Operations;
    ChatMessages lines;
    for (int line = 0; line < 20; ++line)
        lines.push_back({"2", "Bob", "T", 100 + (line * 10), ChatType, "line " + std::to_string(line)});
    lines[1] = {"2", "Bob", "T", 110, RequestingHeartType, Qor_ChatHandler::SetHeartCountIntoStringFormat(0, 5)};
    Await(PostMessagesAsync(lines));
    Ref<kit::LiveList> list;
    Spawn(View("Chat").With<Canvas>().Children(TeamChatList().Size(1080, 1600).Into(list)));
    Run(1);
    Await(PostMessage({"1", "Anna", "T", 105, ChatType, "behind"}));
    Run(0.5f);
    LiveRows& messages = *list->GetNode().Get<ChatView>()->Messages();
    ASSERT_EQ(messages.Count(), 21);
    EXPECT_EQ(messages.Key(20), "1/105/ChatType/behind") << "it came last";

    ScrollView& scroll = *list->rows->GetNode().Get<ScrollView>();
    list->ScrollTo(0);
    Run(0.1f);
    ASSERT_LT(scroll.Offset(), scroll.MaxOffset() - 1000);
    const Ref<Node> first = list->rows->CellOf(0), request = list->rows->CellOf(1);
    ASSERT_TRUE(first && request);
    const Node& help = request->Get<Qor_MainMessage>()->HeartTypeBlock.LeftSide.Btn->GetNode();
    const Vec2 finger = Camera::WorldToScreen(help.Position());
    // The help node moves with the list, so the place where it was pressed is copied for the
    // comparison below.
    const Vec2 pressedAt = help.Position();
    Input::Get().Press(0, finger);
    Run(0.1f);
    ASSERT_TRUE(list->rows->IsHeld());
    first->Get<Qor_MainMessage>()->DestroyMsg();
    Run(0.5f);
    EXPECT_FLOAT_EQ(help.Position().y, pressedAt.y) << "the request stays under the finger";
    EXPECT_EQ(list->rows->CellOf(1), request);
    EXPECT_EQ(scroll.Offset(), 0);

    Input::Get().Release(0, finger);
    Run(0.5f);
    ASSERT_EQ(messages.Count(), 20);
    EXPECT_EQ(messages.Key(0), "1/105/ChatType/behind");
    // The 27 characters are 6 for "2/110/", 19 for the kind and 2 for "/0"; what follows in the
    // request's text is not compared.
    EXPECT_EQ(messages.Key(1).substr(0, 27), "2/110/RequestingHeartType/0");
    EXPECT_EQ(messages.Key(19), "2/290/ChatType/line 19");
    EXPECT_FLOAT_EQ(scroll.Offset(), scroll.MaxOffset());
}

/// How a shown line of text is drawn, in the world's units: its bubble's width, its text's and its letters' size.
struct DrawnLine {
    float bubble = 0, text = 0, letters = 0;
};

/// The shown lines of text of a chat's list, by text.
std::map<std::string, DrawnLine> DrawnLines(const kit::LiveList& list, int count) {
    std::map<std::string, DrawnLine> lines;
    for (int index = 0; index < count; ++index) {
        const Ref<Node> cell = list.rows->CellOf(index);
        if (!cell || !cell->IsActiveInHierarchy()) continue;
        auto& row = *cell->Get<Qor_MainMessage>();
        if (row.selectType != ChatType) continue;
        auto& side = row.isrightSide ? row.chatTypeBlock.RightSide : row.chatTypeBlock.LeftSide;
        const Node& bubble = side.msgBlock->GetNode();
        Text& text = *side.textbox;
        // Widths are taken after the nodes' transforms, so a bubble still growing comes out
        // narrower. The letters' size goes through as a vector, which leaves the node's position
        // out. Entries are keyed by text, so lines with equal text would overwrite one another;
        // the test below puts the line's number in its texts.
        lines[row.msg] = {bubble.WorldRect().Width(), text.GetNode().LocalToWorld().Bounds(text.InkBounds()).Width(),
            glm::length(text.GetNode().LocalToWorld().Vector({0, text.SmallestDrawnSize()}))};
    }
    return lines;
}

// Rows are reused for other lines as the list is built again and as it scrolls: each line is drawn as it was at first,
// in a bubble as wide and in letters as large, once it has grown in.
TEST_F(ChatLayoutTest, ALineIsDrawnAtTheSameSizeAfterTheChatIsBuiltAgainAndScrolled) {
    using namespace Qor_Team_Chat_Operations;
    ChatMessages lines;
    for (int line = 0; line < 30; ++line) {
        const std::string text = line % 3 == 0
                                     ? "a short one " + std::to_string(line)
                                     : "line " + std::to_string(line) + ": the soup of the day is a thick one";
        lines.push_back({line % 2 == 0 ? "2" : "1", line % 2 == 0 ? "Bob" : "Anna", "T", 100 + (line * 10),
            line % 5 == 4 ? EmojiType : ChatType, line % 5 == 4 ? "3" : text});
    }
    lines[26] = {"3", "Cleo", "T", 360, RequestToJoinTeamType, ""};
    // Needed for the join request at index 26 to be shown to Anna, the leader; the count of 30
    // below relies on it. Six stickers and this request leave 23 lines of text to measure.
    Qor_CurrentTeam::Team()->TeamType = "Private";
    Await(PostMessagesAsync(lines));
    Ref<kit::LiveList> list;
    Spawn(View("Chat").With<Canvas>().Children(TeamChatList().Size(1080, 1600).Into(list)));
    Run(1);
    LiveRows& messages = *list->GetNode().Get<ChatView>()->Messages();
    ASSERT_EQ(messages.Count(), 30);

    // Every line as first drawn, screen by screen from the top.
    std::map<std::string, DrawnLine> first;
    for (int index = 0; index < 30; index += 3) {
        list->ScrollTo(index);
        Run(0.5f);
        // Since merge keeps an entry already there, a line seen on two screens retains its first
        // measure. The half second lets bubbles finish growing before they are measured.
        first.merge(DrawnLines(*list, 30));
    }
    ASSERT_GT(first.size(), 15u);
    const auto expectAsFirst = [&](const char* when) {
        const std::map<std::string, DrawnLine> now = DrawnLines(*list, 30);
        ASSERT_FALSE(now.empty()) << when;
        for (const auto& [text, drawn] : now) {
            ASSERT_TRUE(first.contains(text)) << when << ": " << text;
            const DrawnLine& was = first[text];
            EXPECT_NEAR(drawn.bubble / was.bubble, 1, 0.01) << when << ": the bubble of " << text;
            EXPECT_NEAR(drawn.text / was.text, 1, 0.01) << when << ": the text of " << text;
            EXPECT_NEAR(drawn.letters / was.letters, 1, 0.01) << when << ": the letters of " << text;
        }
    };

    // The request far down is declined by a row that takes it away, which builds the chat again at its end.
    const Ref<Node> request = list->rows->CellOf(26);
    ASSERT_TRUE(request);
    request->Get<Qor_MainMessage>()->DestroyMsg();
    // 0.05 s is shorter than a bubble's growth, so a row that grew in again would still be narrow
    // and miss the 1 percent bound. Lines shown before must therefore appear at full size at once,
    // here and after the scrolls below.
    Run(0.05f);
    ASSERT_EQ(messages.Count(), 29);
    expectAsFirst("built again");
    for (int index = 28; index >= 0; index -= 2) {
        list->ScrollTo(index);
        Run(0.05f);
        expectAsFirst("scrolled up");
    }

    // A line that comes grows in at the end, where the reader is taken.
    list->ScrollTo(28, 1);
    Run(0.5f);
    Await(PostMessage({"2", "Bob", "T", 500, ChatType, "just now"}));
    Run(0.05f);
    const Ref<Node> newest = list->rows->CellOf(29);
    ASSERT_TRUE(newest && newest->IsActiveInHierarchy());
    const Node& grows = newest->Get<Qor_MainMessage>()->chatTypeBlock.LeftSide.msgBlock->GetNode();
    // The counterpart to the lines shown before: after the same 0.05 s the bubble of a new line is
    // still narrower than full, and half a second later it is whole.
    EXPECT_LT(grows.Scale().x, 1);
    Run(0.5f);
    EXPECT_EQ(grows.Scale(), Vec2(1));
}

}  // namespace
}  // namespace dm
