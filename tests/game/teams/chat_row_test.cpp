/*
 * Draws team messages into a chat row and checks what the row then shows. The fixture spawns one
 * row on a canvas, and the tests redraw that same row through Draw, so what an earlier message
 * left behind has to give way to the later one. Expectations read the row's blocks, which serve
 * groups of message kinds and mostly have a left and a right side. Where a draw may change the
 * stored chat, the test posts the messages first, draws, runs the scene for a while and then reads
 * the store again. User and team records are edited in the shared caches before the draw that
 * should pick them up.
 */
#include "game/teams/ui/chat/chat_row.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/core/debug_file.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/chat_fixture.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/ui/chat/chat_bubble.hpp"
#include "game/teams/ui/chat/chat_row_layout.hpp"

namespace dm {
namespace {

using enum MessageType;
using Row = Qor_MainMessage;

/// With one chat row, on screen.
class ChatRowTest : public ChatFixture {
protected:
    // Into hands the spawned row to the member that the tests use, so row is set only after Spawn,
    // and Run follows before any test draws into it.
    ChatRowTest() {
        // The scene took the test's own canvas away.
        Spawn(View("Chat").With<Canvas>().Children(ChatRow().Size(1080, 400).Into(row)));
        Run();
    }

    // A time of 0 means the present moment. The sender is looked up in the user cache at each
    // call, so a change to the record counts from the next draw on.
    void Draw(const std::string& sender, MessageType type, std::string text = {}, int64_t time = 0) {
        row->SetMessage(Qor_AllUsers::GetUserDetail(sender), type, time ? time : Now(), std::move(text), false);
    }
    static int64_t Now() { return Qor_GameUtilities::Now().UnixSeconds(); }

    // Tests the node's own flag and not those of its parents; a null reference counts as hidden.
    static bool Shown(const Ref<Node>& node) { return node && node->IsActiveSelf(); }
    static bool Shown(const Component* part) { return part && part->GetNode().IsActiveSelf(); }
    /// The one block container that is shown, by its node's name.
    std::string ShownBlock() const {
        // Names are joined by commas, so two blocks left on together give a text such as
        // "News,Text", which equals no single block's name. With every block hidden the result is
        // empty.
        std::string shown;
        for (const auto& child : row->GetNode().Children())
            if (child->IsActiveSelf()) shown += (shown.empty() ? "" : ",") + child->name;
        return shown;
    }

    /// "4/5/..." with these helpers, each helping at `when`.
    static std::string Request(const std::vector<std::string>& helpers, DateTime when, int asked = 5) {
        // The keys carry the order of helping, counted from 1: helpers {"3", "1"} become "1_3" and
        // "2_1". The size is read before the new entry goes in, which is why the first helper gets
        // 1 and not 2.
        OrderedMap<std::string, int64_t> givers;
        for (const std::string& helper : helpers) givers[std::to_string(givers.size() + 1) + "_" + helper] = when.ticks;
        return Qor_ChatHandler::SetHeartCountIntoStringFormat(static_cast<int>(helpers.size()), asked, givers);
    }

    // Reads the store and not the row, and turns a fetch without a result into an empty list.
    ChatMessages StoredChat() {
        return Await(Qor_Team_Chat_Operations::FetchChatHistory("T")).value_or(ChatMessages{});
    }

    Ref<Row> row;
};

TEST_F(ChatRowTest, EachKindShowsItsOneBlockOnItsSide) {
    struct Case {
        std::string sender;
        MessageType type;
        std::string text, block, shownText;
    };
    // The request "0/5/" shows as "0/50" because each life asked for or given counts as ten on the
    // label. The sticker has no text to look for, so only its block is checked.
    const Case cases[] = {
        {"2", StartNewTeamType, "", "News", "Bob has started a new Team"},
        {"2", ModifyTeamType, "", "News", "Bob has modified the Team"},
        {"2", DemoteType, "", "News", "Bob has been demoted by the Leader"},
        {"2", PromoteType, "", "News", "Bob has been promoted by the Leader"},
        {"2", JoinedTeamType, "", "Members", "Bob has joined the Team"},
        {"2", LeaveType, "", "Members", "Bob left the Team"},
        {"2", ChatType, "Hello there", "Text", "Hello there"},
        {"1", ChatType, "Hi Bob", "Text", "Hi Bob"},
        {"2", EmojiType, "3", "Sticker", ""},
        {"2", RequestingHeartType, "0/5/", "Hearts", "0/50"},
        {"2", CookPassType, "Coin/100/", "Gift", "Bob"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(NameOf(each.type) + " from " + each.sender);
        Draw(each.sender, each.type, each.text);
        EXPECT_EQ(ShownBlock(), each.block);
        // The search covers the whole row but accepts only texts that are active through all their
        // parents, so a matching text left in a hidden block or side does not count.
        if (!each.shownText.empty()) {
            const auto texts = row->GetNode().GetAllInChildren<Text>();
            EXPECT_TRUE(std::ranges::any_of(texts, [&](const Ref<Text>& text) {
                return text->GetNode().IsActiveInHierarchy() && text->GetText() == each.shownText;
            })) << each.shownText;
        }
    }

    // A line being typed leaves the row as it was.
    Draw("2", Typing);
    // The last case of the table drew a gift, so the gift's block is the one that must still show.
    EXPECT_EQ(ShownBlock(), "Gift");
}

TEST_F(ChatRowTest, OwnMessagesAreOnTheRightAsYouAndOthersOnTheLeftByName) {
    const auto& block = row->chatTypeBlock;
    Draw("1", ChatType, "mine");
    EXPECT_TRUE(Shown(block.RightSide.parent));
    EXPECT_FALSE(Shown(block.LeftSide.parent));
    EXPECT_EQ(block.RightSide.playernameTextbox->GetText(), "You");

    // The row reads these flags when it draws, so they are set between the two draws. The golden
    // name replaces the plain one, and only one of the two may show.
    Qor_AllUsers::GetUserDetail("2")->IsPurchasedCookPass = true;
    Qor_AllUsers::GetUserDetail("2")->IsVIP = true;
    Draw("2", ChatType, "theirs");
    EXPECT_TRUE(Shown(block.LeftSide.parent));
    EXPECT_FALSE(Shown(block.RightSide.parent));
    EXPECT_EQ(block.LeftSide.GoldenNameTextbox->GetText(), "Bob");
    EXPECT_TRUE(Shown(block.LeftSide.GoldenNameTextbox.Get()));
    EXPECT_FALSE(Shown(block.LeftSide.playernameTextbox.Get()));
    EXPECT_TRUE(block.LeftSide.msgBlock->IsVip);
}

TEST_F(ChatRowTest, APeersNumbersOutsideTheirListsShowTheFirstPicture) {
    const UserRecord bob = Qor_AllUsers::GetUserDetail("2");
    // One number lies past the end of its list and the other before its start. Both must lead to
    // entry 0 and not be used as an index, since they come from another player's record.
    bob->AvtarPic = 9999;
    bob->AvtarFrame = -3;
    Draw("2", ChatType, "hi");
    const Qor_ProfilePictureController& picture = *row->chatTypeBlock.LeftSide.pictureController;
    EXPECT_EQ(picture.AvtarImgSprite->sprite, TeamModule().AvtarSpritePicList[0]);
    EXPECT_EQ(picture.FrameImg->sprite, TeamModule().AvtarFrameList[0]);

    const SpriteList& stickers = TeamModule().EmojiList;
    // "3" is a valid index and stands for itself. A text that is no number, a negative one and the
    // count itself, which is one past the last index, all fall back to 0.
    const std::pair<std::string, int> cases[] = {{"3", 3}, {"x", 0}, {"-2", 0}, {std::to_string(stickers.Count()), 0}};
    for (const auto& [text, index] : cases) {
        Draw("2", EmojiType, text);
        EXPECT_EQ(row->emojiTypeBlock.LeftSide.emojiImg->sprite, stickers[index]) << text;
    }
}

TEST_F(ChatRowTest, AHeartRequestShowsItsProgressAndWhetherThePlayerHasHelpedIt) {
    const DateTime today = Qor_GameUtilities::Now();
    const auto& other = row->HeartTypeBlock.LeftSide;
    // Four helpers of five give 40 of 50 and a fill of 4 / 5 = 0.8. Player 1, who is looking at
    // the row, is not among them, so her button stays open.
    Draw("2", RequestingHeartType, Request({"3", "4", "5", "6"}, today));
    EXPECT_EQ(other.textbox->GetText(), "40/50");
    EXPECT_FLOAT_EQ(other.FillHeart->fillAmount, 0.8f);
    EXPECT_EQ(other.HeartCount, 4);
    EXPECT_TRUE(other.Btn->IsInteractable());

    // Now player 1 is the second helper, which closes the button although the request still lacks
    // three lives.
    Draw("2", RequestingHeartType, Request({"3", "1"}, today));
    EXPECT_FALSE(other.Btn->IsInteractable());
    EXPECT_EQ(other.BtnLabel->GetText(), "Sent");

    // The stored request takes no second help from her, however long ago the first came.
    Draw("2", RequestingHeartType, Request({"3", "1"}, today.AddDays(-365)));
    EXPECT_FALSE(other.Btn->IsInteractable());
    EXPECT_EQ(other.BtnLabel->GetText(), "Sent");

    // The scan runs from the newest helper and stops at a key it cannot read; what it saw before still counts.
    OrderedMap<std::string, int64_t> givers{{"1_1", today.ticks}, {"broken", today.ticks}, {"3_1", today.ticks}};
    // "3_1" is read first and already names player 1, so the unreadable key behind it changes
    // nothing.
    Draw("2", RequestingHeartType, Qor_ChatHandler::SetHeartCountIntoStringFormat(3, 5, givers));
    EXPECT_FALSE(other.Btn->IsInteractable());
    Draw("2", RequestingHeartType,
        Qor_ChatHandler::SetHeartCountIntoStringFormat(2, 5, {{"1_1", today.ticks}, {"x", 0}}));
    // Here the unreadable key is the newest, so the scan ends before it gets to "1_1" and the help
    // goes unseen: the button stays open.
    EXPECT_TRUE(other.Btn->IsInteractable());
    EXPECT_EQ(ShownBlock(), "Hearts");

    // Another player's text may ask for any number of lives.
    Draw("2", RequestingHeartType, "0/2000000000/");
    // Ten times 2000000000 is 20000000000, which a 32-bit integer cannot hold, so the label's
    // product needs a wider type.
    EXPECT_EQ(other.textbox->GetText(), "0/20000000000");
}

TEST_F(ChatRowTest, AFullRequestOrOneFromAPlayerWhoLeftIsDeletedFromTheStoreAndOneOutsideTheListIsKept) {
    // Mallory's own record names the team, whose list does not hold her.
    PutUser("4", {{"DisplayName", "Mallory"}, {"TeamID", "T"}});
    Qor_CurrentTeam_ChatManager::ListenMyTeamChat("T");
    const int64_t sent = Now() - 60;
    // Five helpers of five make the request full. Bob's chat line, one second later, comes from
    // the same sender and has to outlast the removal of this request.
    const std::string full = Request({"3", "4", "5", "6", "7"}, Qor_GameUtilities::Now());
    Await(Qor_Team_Chat_Operations::PostMessagesAsync(
        {{"2", "Bob", "T", sent, RequestingHeartType, full}, {"3", "Cleo", "T", sent, RequestingHeartType, "0/5/"},
            {"4", "Mallory", "T", sent, RequestingHeartType, "0/5/"}, {"2", "Bob", "T", sent + 1, ChatType, "kept"}}));
    ASSERT_EQ(StoredChat().size(), 4u);
    ASSERT_TRUE(Qor_AllUsers::GetUserDetail("4"));
    const auto senders = [&] {
        std::vector<std::string> ids;
        for (const ChatMessage& message : StoredChat()) ids.push_back(message.UserID + ":" + message.Message);
        return ids;
    };

    // The drawn sender, text and time are those of the stored message. The request goes from the
    // store, yet the row that shows it stays on.
    Draw("2", RequestingHeartType, full, sent);
    Run(0.5f);
    EXPECT_TRUE(row->GetNode().IsActiveSelf());
    EXPECT_THAT(senders(), testing::UnorderedElementsAre("3:0/5/", "4:0/5/", "2:kept"));

    // A joiner's record can come before the list that holds her: her request stays for everybody.
    Draw("4", RequestingHeartType, "0/5/", sent);
    Run(0.5f);
    EXPECT_TRUE(row->GetNode().IsActiveSelf());
    EXPECT_THAT(senders(), testing::UnorderedElementsAre("3:0/5/", "4:0/5/", "2:kept"));

    // Cleo is in no team.
    Draw("3", RequestingHeartType, "0/5/", sent);
    Run(0.5f);
    // Unlike the full request, one whose sender has left takes its row off the screen as well as
    // its message out of the store.
    EXPECT_FALSE(row->GetNode().IsActiveSelf());
    EXPECT_THAT(senders(), testing::UnorderedElementsAre("4:0/5/", "2:kept"));

    // Before this device holds the team's list, a sender whose record names the team keeps her request.
    Await(Qor_Team_Chat_Operations::PostMessage({"2", "Bob", "T", sent + 2, RequestingHeartType, "0/5/"}));
    // The record is kept in a local while its cache entry is erased, and goes back before the
    // checks because the cache is shared beyond this test.
    const TeamRecord team = Qor_AllTeams::GetTeamDetail("T");
    Qor_AllTeams::Teams.erase("T");
    // Cleo's request switched the row off. Without this line the later check would read that old
    // state and not the result of Bob's draw.
    row->GetNode().SetActive(true);
    Draw("2", RequestingHeartType, "0/5/", sent + 2);
    Run(0.5f);
    Qor_AllTeams::AddOrUpdateTeamToAllTeam(team);
    EXPECT_TRUE(row->GetNode().IsActiveSelf());
    EXPECT_THAT(senders(), testing::UnorderedElementsAre("4:0/5/", "2:kept", "2:0/5/"));
}

TEST_F(ChatRowTest, AReusedGiftRowShowsWhetherThisGiftIsClaimed) {
    auto& gift = row->cookPassTypeBlock;
    // Player 1 is in the list of claimants, so the gift opens as claimed. The next draw, whose
    // list holds only "3", must undo every mark made here: flag, button, label and outline.
    Draw("2", CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 100, {"3", "1"}));
    EXPECT_TRUE(gift.isClaimed);
    EXPECT_FALSE(gift.ClaimBtn->IsInteractable());
    EXPECT_EQ(gift.ClaimText->GetText(), "Claimed");
    EXPECT_EQ(gift.ClaimText->Style().outlineWidth, 0);

    Draw("2", CookPassType, Qor_ChatHandler::SetCookPassClaimUsersMsg(RewardTypes::Coin, 250, {"3"}));
    EXPECT_FALSE(gift.isClaimed);
    EXPECT_TRUE(gift.ClaimBtn->IsInteractable());
    EXPECT_EQ(gift.ClaimText->GetText(), "Claim");
    EXPECT_GT(gift.ClaimText->Style().outlineWidth, 0);
    EXPECT_EQ(gift.RewardAmount, 250);
    EXPECT_EQ(gift.RewardAmountText->GetText(), "250");
}

TEST_F(ChatRowTest, AJoinRequestStaysOnlyForTheLeaderOfAPrivateTeam) {
    Qor_CurrentTeam::Team()->TeamType = "Private";
    Draw("3", RequestToJoinTeamType);
    EXPECT_TRUE(row->GetNode().IsActiveSelf());
    EXPECT_EQ(row->requestToJoinTeamTypeBlock.textbox->GetText(), "Cleo wants to joined the Team");

    Qor_CurrentTeam::Team()->TeamType = "Public";
    Draw("3", RequestToJoinTeamType);
    EXPECT_FALSE(row->GetNode().IsActiveSelf());

    // The public team's draw hid the row, so it is switched on again, and the type goes back to
    // private. The leader is then the only condition that differs from the first draw.
    row->GetNode().SetActive(true);
    Qor_CurrentTeam::Team()->TeamType = "Private";
    Qor_CurrentTeam::Team()->Leader = "2";
    Draw("3", RequestToJoinTeamType);
    EXPECT_FALSE(row->GetNode().IsActiveSelf());
}

TEST_F(ChatRowTest, AnInvitationNamesACachedTeamAndShowsNoSideForAnUnknownOne) {
    auto& invitation = row->requestInviteToTeamBlock;
    Draw("1", RequestInviteToJoinTeam, "T");
    EXPECT_TRUE(Shown(invitation.RightSide.parent));
    EXPECT_EQ(invitation.RightSide.playernameTextbox->GetText(), "You");
    EXPECT_EQ(invitation.RightSide.textbox->GetText(),
        "Team " + Qor_AllTeams::GetTeamDetail("T")->TeamName + " is looking for members.Get free Life here.");

    // The draw before this one showed the right side. An unknown team must hide that side too, so
    // the container shows with nothing of the earlier invitation in it.
    Draw("2", RequestInviteToJoinTeam, "gone");
    EXPECT_EQ(ShownBlock(), "Invitation");
    EXPECT_FALSE(Shown(invitation.LeftSide.parent));
    EXPECT_FALSE(Shown(invitation.RightSide.parent));
}

TEST_F(ChatRowTest, PassedTimeCountsUpFromOneSecond) {
    const int64_t now = Now();
    // Below a minute one second is added, so 3 gives "4s" and 59 gives "60s"; from 60 on the plain
    // time is used, hence "1m 0s". A time in the future counts as zero. Only the two largest units
    // show: 26 hours are "1d 2h", without minutes.
    const std::pair<int64_t, std::string> cases[] = {{0, "1s ago"}, {-30, "1s ago"}, {3, "4s ago"}, {59, "60s ago"},
        {60, "1m 0s ago"}, {90, "1m 30s ago"}, {26 * 3600, "1d 2h ago"}, {2 * 3600 + 60, "2h 1m ago"}};
    for (const auto& [ago, text] : cases) EXPECT_EQ(Row::GetPassedTime(now - ago), text) << ago;
}

TEST_F(ChatRowTest, AShownMessagesTimeFollowsTheClockOnlyWhileItShows) {
    Draw("2", ChatType, "Hello", Now() - 45);
    const Ref<Text> time = row->chatTypeBlock.LeftSide.timeTextbox;
    EXPECT_EQ(time->GetText(), "46s ago");
    // 45 seconds and the 20 whole ones that pass make 65, or "1m 5s". While the row is hidden
    // another 10 pass unseen, and the next text is that of 75 seconds.
    Run(20.5f);
    EXPECT_EQ(time->GetText(), "1m 5s ago");

    row->GetNode().SetActive(false);
    Run(10);
    EXPECT_EQ(time->GetText(), "1m 5s ago");
    // Nothing runs between this line and the check, so switching the row on must itself refresh
    // the text.
    row->GetNode().SetActive(true);
    EXPECT_EQ(time->GetText(), "1m 15s ago") << "at once when shown again";
}

TEST_F(ChatRowTest, TheTextsOfMessagesReachOnlyTheDebugLog) {
    std::vector<std::string> lines;
    // The sink writes to a local vector by reference, so the earlier sink has to be back in place
    // before the test ends.
    const LogSink outer = SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Draw("2", ChatType, "a private word");
    // The switch is global. The two draws differ only in it and in their text, and it is turned
    // off again at once so that later tests start without it.
    Qor_DebugFile::forceEnabled = true;
    Draw("2", ChatType, "a debugged word");
    Qor_DebugFile::forceEnabled = false;
    SetLogSink(outer);
    const auto mentions = [&](std::string_view text) {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    EXPECT_FALSE(mentions("a private word"));
    EXPECT_TRUE(mentions("a debugged word"));
}

TEST_F(ChatRowTest, ARedrawFollowsTheSendersRecordAndTheNewCount) {
    const DateTime today = Qor_GameUtilities::Now();
    Draw("2", RequestingHeartType, Request({"3"}, today));
    Qor_AllUsers::GetUserDetail("2")->IsPurchasedCookPass = true;
    const std::string five = Request({"3", "4", "5", "6", "7"}, today);
    // Only the text is passed: sender, kind and time remain those of the draw. The sender's record
    // is read anew, which is why the golden name appears. Player 1 is not among the five helpers,
    // so the closed button comes from the full count and reads "Full", not "Sent".
    row->UpdateMessage(five);
    const auto& other = row->HeartTypeBlock.LeftSide;
    EXPECT_EQ(other.textbox->GetText(), "50/50");
    EXPECT_EQ(other.BtnLabel->GetText(), "Full");
    EXPECT_FALSE(other.Btn->IsInteractable());
    EXPECT_TRUE(Shown(other.GoldenNameTextbox.Get()));
    // A help given after the redraw reads the present request.
    EXPECT_EQ(row->msg, five);
}

}  // namespace
}  // namespace dm
