/*
 * Draws one chat message into a reusable row: `UpdateData` unpacks a list entry and finds its
 * sender, and `SetMessage` stores the message in the row's fields, shows the one block that fits
 * its kind and fills it. `UpdateMessage` later redraws that block from the same fields, so it
 * needs a row that has been bound before. Requests for lives take the most work, since their
 * helpers are parsed out of the message text into `HelpUserIdlist` and joined with a file-wide set
 * of helps not yet answered. Button presses leave through hooks that receive the row, and
 * `CountHelp` and `WithPlayersHelp` do the row's share of a help.
 */
#include "game/teams/ui/chat/chat_row.hpp"

#include <set>
#include <utility>

#include "base/clock.hpp"
#include "base/parse.hpp"
#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/live_rows.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/chat/chat_bubble.hpp"
#include "game/teams/ui/chat/chat_content.hpp"
#include "game/teams/ui/chat/chat_theme.hpp"
#include "game/ui/fitting/layout_refresher.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

/// A request for lives is complete with this many helpers, whatever it asked for.
constexpr int FullRequest = 5;

/// Hands the row to the screens' operation, if they have given one.
void RunHook(const std::function<void(Qor_MainMessage&)>& hook, Qor_MainMessage& row) {
    if (hook) hook(row);
}

/// Keeps the edge by the sender's picture, or the centre.
void SetWidth(Node& node, float width) {
    Vec2 min = node.OffsetMin(), max = node.OffsetMax();
    // Anchors that meet at one point off the centre mean a bubble held to one side, so only its
    // far edge moves. On the left, an inner edge at 100 and a width of 200 put the other edge at
    // 300; on the right, -100 and 200 give -300.
    if (node.AnchorMin().x == node.AnchorMax().x && node.AnchorMin().x != 0.5f) {
        if (node.AnchorMin().x > 0.5f)
            min.x = max.x - width;
        else
            max.x = min.x + width;
        return node.SetOffsets(min, max);
    }
    node.SetSizeDelta({width, node.SizeDelta().y});
}

/// As wide as its text, up to the widest.
void FitToText(Node& node, Text& text, float padding, float widest) {
    // The limit applies to the text alone and the padding comes on top: a text that wants 900,
    // with a limit of 560 and a padding of 26, makes a node 612 wide.
    SetWidth(node, std::min(text.PreferredWidth(), widest) + 2 * padding);
}

/// A life shows as ten. Another player's text may ask for any number.
std::string HeartCounter(int helpers, int asked) {
    // Two helpers of five give "20/50". Both numbers are widened before the multiplication,
    // because a huge request times ten would overflow an int.
    return Format("{0}/{1}", int64_t{helpers} * 10, int64_t{asked} * 10);
}

/// The requests, by sender and time, that the player's help is on the way to: a copy of a request heard meanwhile may
/// lack it.
std::set<std::pair<std::string, int64_t>> helpsOnTheirWay;
// The initializer is there for its call, which registers the clearing of the set. It stands after
// the set so that the set is constructed first.
const bool forgets = RunEnd::Forget([] { helpsOnTheirWay.clear(); });

// An unset node is skipped, so a row that lacks one of the blocks can still switch the others.
void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void ShowPassedTime(Text& label, int64_t unixSeconds) {
    // A label with the component goes on counting by itself. Any other label gets the text once
    // and keeps it until the next drawing.
    if (const auto passed = label.GetNode().Get<Qor_PassedTimeLabel>())
        passed->Show(unixSeconds);
    else
        label.SetText(Qor_MainMessage::GetPassedTime(unixSeconds));
}

}  // namespace

void Qor_MainMessage::Initilized() {
    HeartTypeBlock.LeftSide.HeartCount = HeartTypeBlock.RightSide.HeartCount = 0;
    HeartTypeBlock.HelpUserIdlist = {};
}

// A sender who is not cached gets a new record on every call, and it is not added to the cache
// here. Its team id stays unset, and counts added to it reach no cached record.
UserRecord Qor_MainMessage::SenderOf(const ChatMessage& message) {
    if (UserRecord cached = Qor_AllUsers::GetUserDetail(message.UserID)) return cached;
    auto stranger = std::make_shared<Qor_LBUserDetail>();
    stranger->ID = message.UserID;
    stranger->DisplayName = message.Username;
    stranger->reachLevel = 10;
    stranger->areaCompleted = stranger->AvtarPic = stranger->AvtarFrame = 1;
    return stranger;
}

void Qor_MainMessage::UpdateData(const ScrollEntry& entry) {
    canTurnOffMessage = false;
    // The cast gives null for an empty entry as well as for an entry of another type, and both
    // hide the row.
    const auto* data = dynamic_cast<const ChatInifiniteScrollData*>(entry.get());
    if (!data) {
        // Each way out has to restore the flag itself. A new early return without this line would
        // leave it false after the binding.
        canTurnOffMessage = true;
        GetNode().SetActive(false);
        return;
    }
    const ChatMessage& message = data->messageType;
    SetMessage(SenderOf(message), message.Messagetype, message.Messagetime, message.Message, false);
    ScrollItem::UpdateData(entry);
    // `SetMessage` has early returns that skip the refreshers, so they run here whatever it did.
    UpdateLayoutRefreshers();
    canTurnOffMessage = true;
}

void Qor_MainMessage::UpdateLayoutRefreshers() {
    for (const Ref<Qor_LayoutRefresher>& refresher : layoutRefresher) {
        if (refresher) refresher->OnRefreshLayout();
    }
}

void Qor_MainMessage::ShowGrown() {
    for (const Ref<Qor_MsgBlockAnim>& bubble :
        {chatTypeBlock.LeftSide.msgBlock, chatTypeBlock.RightSide.msgBlock, emojiTypeBlock.LeftSide.msgBlock,
            emojiTypeBlock.RightSide.msgBlock, HeartTypeBlock.LeftSide.msgBlock, HeartTypeBlock.RightSide.msgBlock,
            requestInviteToTeamBlock.LeftSide.msgBlock, requestInviteToTeamBlock.RightSide.msgBlock}) {
        // Bubbles of the hidden blocks and sides are passed over.
        if (bubble && bubble->IsActiveAndEnabled()) bubble->ShowGrown();
    }
}

Node* Qor_MainMessage::ContainerOf(MessageType type) const {
    switch (type) {
        case MessageType::StartNewTeamType:
        case MessageType::ModifyTeamType:
        case MessageType::DemoteType:
        case MessageType::PromoteType: return startnewteamTypeBlock.parent.Get();
        case MessageType::JoinedTeamType:
        case MessageType::LeaveType: return joinedteamTypeBlock.parent.Get();
        case MessageType::ChatType: return chatTypeBlock.Parent.Get();
        case MessageType::RequestingHeartType: return HeartTypeBlock.Parent.Get();
        case MessageType::EmojiType: return emojiTypeBlock.Parent.Get();
        case MessageType::RequestToJoinTeamType: return requestToJoinTeamTypeBlock.parent.Get();
        case MessageType::CookPassType: return cookPassTypeBlock.parent.Get();
        case MessageType::RequestInviteToJoinTeam: return requestInviteToTeamBlock.Parent.Get();
        // Kinds without a block of their own give null, which no set container equals, so the
        // caller then hides every block.
        default: return nullptr;
    }
}

void Qor_MainMessage::TurnOffOtherBlocksExceptGivenIDBlock(const Node* block) {
    for (const Ref<Node>& container : {startnewteamTypeBlock.parent, joinedteamTypeBlock.parent, chatTypeBlock.Parent,
             HeartTypeBlock.Parent, emojiTypeBlock.Parent, requestToJoinTeamTypeBlock.parent, cookPassTypeBlock.parent,
             requestInviteToTeamBlock.Parent}) {
        Show(container, container.Get() == block);
    }
}

void Qor_MainMessage::SetMessage(
    UserRecord sender, MessageType type, int64_t time, std::string text, bool isLastMessage) {
    // This leaves before any field changes, so the hidden row still holds the message it showed
    // before.
    if (!sender) {
        GetNode().SetActive(false);
        Qor_DebugFile::DebugMsgWithColor("user is null or removed---------" + NameOf(type));
        return;
    }
    // The parameters are moved from here on. The fields must all be set before the switch, because
    // the drawing methods read them and take little else.
    msgUser = std::move(sender);
    msg = std::move(text);
    messageTime = time;
    selectType = type;
    isrightSide = msgUser->ID == Qor_CurrentUser::User()->ID;
    // Private talk too, so only where debugging is on.
    Qor_DebugFile::DebugNormalMsg("Global Chat Issue Message: " + msg);

    // A typing notice has no block, and skipping the switch keeps the present one on show.
    if (type != MessageType::Typing) TurnOffOtherBlocksExceptGivenIDBlock(ContainerOf(type));
    switch (type) {
        case MessageType::StartNewTeamType:
        case MessageType::ModifyTeamType:
        case MessageType::DemoteType:
        case MessageType::PromoteType:
        case MessageType::JoinedTeamType:
        case MessageType::LeaveType: DrawTeamNotice(true); break;
        case MessageType::ChatType: {
            ChatTypeBlock& side = DrawSide(chatTypeBlock);
            side.textbox->SetPlain(msg);
            // The width is measured from the label, so the text has to be set first.
            FitToText(side.msgBlock->GetNode(), *side.textbox, chat_look::BubblePadding, chat_look::TextWidth);
            ShowPassedTime(*side.timeTextbox, time);
            side.msgBlock->IsLastMessage = isLastMessage;
            DrawSender(side);
            break;
        }
        case MessageType::EmojiType: {
            EmojiTypeBlock& side = DrawSide(emojiTypeBlock);
            side.emojiImg->sprite = TeamModule().EmojiList[ParseInt(msg).value_or(0)];
            ShowPassedTime(*side.timeTextbox, time);
            DrawSender(side);
            break;
        }
        case MessageType::RequestingHeartType:
            // False means that nothing was drawn, so there is no new size to lay out.
            if (!DrawHeartRequest(isLastMessage)) return;
            break;
        // A message of this kind is not drawn: its row hides and the message leaves the chat's
        // list.
        case MessageType::HelpType: DestroyMsg(); break;
        case MessageType::RequestToJoinTeamType: DrawJoinRequest(); break;
        case MessageType::CookPassType: DrawCookPass(false); break;
        case MessageType::RequestInviteToJoinTeam: DrawInvitation(isLastMessage); break;
        default: break;
    }
    UpdateLayoutRefreshers();
}

void Qor_MainMessage::DrawTeamNotice(bool withBackground) {
    using enum MessageType;
    auto& news = startnewteamTypeBlock;
    auto& members = joinedteamTypeBlock;
    // The four kinds of team news return from inside the switch. Joining and leaving go on below,
    // where the background may change too.
    switch (selectType) {
        case StartNewTeamType: return DrawNotice(news, Translate("has started a new Team"), news.StartNewColor);
        case ModifyTeamType: return DrawNotice(news, Translate("has modified the Team"), news.ModifyColor);
        case DemoteType: return DrawNotice(news, Translate("has been demoted by the Leader"), news.ModifyColor);
        case PromoteType: return DrawNotice(news, Translate("has been promoted by the Leader"), news.StartNewColor);
        default: break;
    }
    const bool joined = selectType == JoinedTeamType;
    DrawNotice(members, Translate(joined ? "has joined the Team" : "left the Team"),
        joined ? members.JoinColor : members.LeftColor);
    if (withBackground && members.BackImg)
        members.BackImg->sprite = joined ? members.JoinBackSprite : members.LeftBackSprite;
}

void Qor_MainMessage::DrawNotice(msgTypeTMP& block, const std::string& notice, const TextStyle& style) {
    block.textbox->SetStyle(style);
    block.textbox->SetPlain(msgUser->DisplayName + " " + notice);
    // The limit handed over is 960 - 2 * 30 = 900, and `FitToText` adds the two paddings back, so
    // a notice is at most 960 wide. The node that is sized is the label's parent.
    FitToText(*block.textbox->GetNode().Parent(), *block.textbox, chat_look::NoticePadding,
        chat_look::NoticeWidth - 2 * chat_look::NoticePadding);
}

template <class Block>
Block& Qor_MainMessage::DrawSide(TwoSided<Block>& block) {
    // The unused side is hidden on every drawing, since a reused row may have shown a message from
    // the other side. The returned reference points into the row's own block.
    Show((isrightSide ? block.LeftSide : block.RightSide).parent, false);
    Block& used = isrightSide ? block.RightSide : block.LeftSide;
    Show(used.parent, true);
    return used;
}

template <class Side>
void Qor_MainMessage::DrawSender(Side& side, bool isInvitation) {
    side.pictureController->SetData(msgUser);
    const bool golden = !isInvitation && msgUser->IsPurchasedCookPass;
    const std::string own = isInvitation ? "You" : Translate("You");
    (golden ? side.GoldenNameTextbox : side.playernameTextbox)->SetPlain(isrightSide ? own : msgUser->DisplayName);
    // Only the label that will show received the name. Both are switched each time, so the other
    // one cannot keep a former sender's name on show.
    Show(&side.GoldenNameTextbox->GetNode(), golden);
    Show(&side.playernameTextbox->GetNode(), !golden);
    if (isInvitation) return;
    side.msgBlock->SetMsgBox(msgUser->IsVIP);
    // The heart block has no `theme` member, so for that type this part is dropped at compile
    // time. The chat and emoji blocks keep it.
    if constexpr (requires { side.theme; }) {
        if (side.theme) {
            side.theme->OnInitializeChatThemeAssigner(msgUser);
            side.theme->CheckForChatThemesChanges();
        }
    }
}

// Besides returning the counts, this replaces `HelpUserIdlist`, so changes made to the list before
// the call are lost. The number of helpers is the number of entries in the list.
std::pair<int, int> Qor_MainMessage::ReadHeartRequest(const std::string& text) {
    const Qor_ChatHandler::HeartRequest request = Qor_ChatHandler::GetHeartCountFromStringFormat(text);
    HeartTypeBlock.HelpUserIdlist = request.givers;
    return {static_cast<int>(request.givers.size()), request.asked};
}

bool Qor_MainMessage::DrawHeartRequest(bool isLastMessage) {
    // This check comes first because it may delete the message and hide the row, after which there
    // is nothing to draw.
    if (CheckForDeleteUserIfLeft()) return false;
    HeartTypeBlock.HelpUserIdlist = {};
    const auto [stored, asked] = ReadHeartRequest(msg);
    // A request that its own text shows as complete is not drawn again.
    if (stored == FullRequest) {
        // Only a team chat's request is in the team's store: another chat's would name a stranger's line there.
        if (CanDeleteMessage()) DeleteFromTeamChat(MessageType::RequestingHeartType, Qor_CurrentUser::User()->TeamID);
        return false;
    }
    if (!isrightSide) RunHook(chat_row_hooks::requestShown, *this);
    // With the player's help on its way, which the hook counts.
    int helpers = static_cast<int>(HeartTypeBlock.HelpUserIdlist.size());
    bool helped = HasHelped(DateTime::FromUnixSeconds(messageTime), "AlreadySent?{0}");
    CountHelpOnItsWay(helpers, helped);

    RequestingHeartTypeBlock& side = DrawSide(HeartTypeBlock);
    DrawHeartProgress(side, helpers, asked);
    side.msgBlock->IsLastMessage = isLastMessage;
    // Five stored helpers never get this far. Four stored and the player's own on its way draw as
    // five, with the button off and labelled "Sent".
    if (!isrightSide) {
        side.Btn->SetInteractable(!helped);
        side.BtnLabel->SetTerm(helped ? "Sent" : "Help");
    }
    DrawSender(side);
    return true;
}

bool Qor_MainMessage::HasHelped(const DateTime& messageDate, const char* traceEnd) {
    const DateTime today = Qor_GameUtilities::Now().Date();
    const std::string& player = Qor_CurrentUser::User()->ID;
    // The dates in this method go into the trace only and have no part in the result.
    testmsgTime = Format("({0}<{1})=>", (messageDate + TimeSpan::FromDays(1)).Date().ToString(), today.ToString());
    bool helped = false;
    const auto& helpers = HeartTypeBlock.HelpUserIdlist;
    // Walks from the last entry back and stops at the player's own, so the trace names only the
    // helpers passed on the way.
    for (auto entry = helpers.end(); entry != helpers.begin() && !helped;) {
        --entry;
        const std::string& key = entry->first;
        // Only the first underscore divides, so "2_ab_c" gives the helper "ab_c" and an id may
        // contain underscores itself.
        const size_t separator = key.find('_');
        if (!key.empty() && separator == key.npos) {
            Qor_DebugFile::DebugErrorMsg("A helper of a request for lives has no id: " + key);
            // A key without a separator ends the search. Entries before it are not looked at, and
            // the result stays false.
            break;
        }
        const std::string helper = key.empty() ? "" : key.substr(separator + 1);
        const DateTime date = DateTime{entry->second}.Date();
        if (helper != player) {
            testmsgTime += Format("{0}={1},", helper, date.ToString());
            continue;
        }
        testmsgTime += Format("CurrentUser={0},", date.ToString());
        // The stored request takes no second help from a helper it counts, on whatever day it came.
        helped = true;
    }
    testmsgTime += Format(traceEnd, helped);
    return helped;
}

void Qor_MainMessage::CountHelpOnItsWay(int& helpers, bool& helped) const {
    if (isrightSide || !msgUser) return;
    // A copy that lists the player already counts her help, and adding one more would count it
    // twice. Otherwise two stored helpers become three and `helped` turns true. The pair must
    // match the sender and time given to `HelpOnItsWay`.
    if (helped || !helpsOnTheirWay.contains({msgUser->ID, messageTime})) return;
    ++helpers;
    helped = true;
}

Qor_MainMessage::HelpOnItsWay::HelpOnItsWay(std::string sender, int64_t time)
    : sender_(std::move(sender)), time_(time) {
    // Reads the member, since the parameter has been moved from. The set holds a request once, so
    // two of these objects for the same request share one entry, and the first to be answered
    // removes it.
    helpsOnTheirWay.emplace(sender_, time_);
}

void Qor_MainMessage::HelpOnItsWay::Answered() {
    // The flag lets the erase happen once. Without it the destructor, running after an early
    // `Answered`, could erase the entry of a later help with the same request.
    if (!std::exchange(onItsWay_, false)) return;
    helpsOnTheirWay.erase({sender_, time_});
}

void Qor_MainMessage::DrawHeartProgress(RequestingHeartTypeBlock& side, int helpers, int asked) {
    side.textbox->SetText(HeartCounter(helpers, asked));
    // Two helpers of five fill 0.4, and three of two stop at a full heart. A request for zero or
    // fewer is tested first, so it draws an empty heart and never divides by zero.
    side.FillHeart->fillAmount = asked > 0 ? std::clamp(static_cast<float>(helpers) / asked, 0.f, 1.f) : 0;
    Show(&side.Btn->GetNode(), true);
    side.HeartCount = helpers;
}

void Qor_MainMessage::DrawJoinRequest() {
    requestToJoinTeamTypeBlock.textbox->SetPlain(msgUser->DisplayName + " " + Translate("wants to joined the Team"));
    // A reused row may have answered another request, whose accept left its button off.
    requestToJoinTeamTypeBlock.YesBtn->SetInteractable(true);
    // A player who may not answer loses the row, and the message also leaves the chat's list. For
    // one who may, the node is switched on in case an earlier message hid it.
    if (MayAnswerJoinRequests())
        GetNode().SetActive(true);
    else
        DestroyMsg();
}

void Qor_MainMessage::DrawCookPass(bool isRedraw) {
    CookPassTypeBlock& block = cookPassTypeBlock;
    const bool golden = msgUser->IsPurchasedCookPass;
    const std::string name = isRedraw && isrightSide ? "You" : msgUser->DisplayName;
    block.textbox->SetPlain(name);
    // Both labels get the name, and which of them shows depends on the sender's pass alone.
    block.GoldenNameTextbox->SetPlain(name);
    Show(&block.GoldenNameTextbox->GetNode(), golden);
    Show(&block.textbox->GetNode(), !golden);

    const Qor_ChatHandler::PassClaim claim = Qor_ChatHandler::GetCookPassClaimMsg(msg);
    block.RewardAmount = claim.amount;
    block.RewardAmountText->SetNumber(claim.amount);
    // A reused row may have shown a claimed gift: both states are drawn, every time.
    block.isClaimed = std::ranges::count(claim.userIds, Qor_CurrentUser::User()->ID) > 0;
    block.ClaimBtn->SetInteractable(!block.isClaimed);
    block.ClaimText->SetTerm(block.isClaimed ? "Claimed" : "Claim");
    // The outline is removed from a copy, so `ClaimOutlined` stays whole for the next unclaimed
    // gift in this row.
    TextStyle style = block.ClaimOutlined;
    if (block.isClaimed) style.outlineWidth = 0;
    block.ClaimText->SetStyle(style);
    // Runs last, so that the hook finds the amount and the claimed state of this gift and its
    // changes are not drawn over.
    RunHook(chat_row_hooks::giftShown, *this);
}

void Qor_MainMessage::DrawInvitation(bool isLastMessage) {
    auto& block = requestInviteToTeamBlock;
    // The text of an invitation is the key by which its team is looked up.
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(msg);
    // Both sides go dark before the team is tested. An unknown team then leaves the block empty
    // instead of showing the previous invitation.
    Show(block.LeftSide.parent, false);
    Show(block.RightSide.parent, false);
    if (!team) return;
    ChatTypeBlock& side = DrawSide(block);
    side.textbox->SetPlain(Translate("Team {0} is looking for members.Get free Life here.", team->TeamName));
    ShowPassedTime(*side.timeTextbox, messageTime);
    side.msgBlock->IsLastMessage = isLastMessage;
    DrawSender(side, true);
}

void Qor_MainMessage::UpdateMessage(const std::string& text) {
    // A newer cached record replaces the one from the binding. A sender who is still not cached
    // keeps the record made for her.
    if (UserRecord cached = Qor_AllUsers::GetUserDetail(msgUser->ID)) msgUser = cached;
    isrightSide = Qor_CurrentUser::StoredId() == msgUser->ID;
    // The help buttons read the text, so it must be the present one.
    if (!IsBlank(text)) msg = text;
    switch (selectType) {
        case MessageType::StartNewTeamType:
        case MessageType::ModifyTeamType:
        case MessageType::DemoteType:
        case MessageType::PromoteType:
        case MessageType::JoinedTeamType:
        case MessageType::LeaveType: DrawTeamNotice(false); break;
        case MessageType::ChatType: {
            // The side is picked without `DrawSide`, so a redraw leaves the visibility of both
            // sides alone. The text and the time are not drawn again either.
            ChatTypeBlock& side = isrightSide ? chatTypeBlock.RightSide : chatTypeBlock.LeftSide;
            DrawSender(side);
            side.msgBlock->IsLastMessage = false;
            break;
        }
        case MessageType::EmojiType:
            DrawSender(isrightSide ? emojiTypeBlock.RightSide : emojiTypeBlock.LeftSide);
            break;
        case MessageType::RequestingHeartType: {
            RequestingHeartTypeBlock& side = isrightSide ? HeartTypeBlock.RightSide : HeartTypeBlock.LeftSide;
            DrawSender(side);
            // Without a new text only the sender is redrawn, and the hearts and the button stay as
            // they were.
            if (IsBlank(text)) break;
            auto [helpers, asked] = ReadHeartRequest(text);
            bool helped = HasHelped(DateTime{messageTime}, "Already?{0}");
            CountHelpOnItsWay(helpers, helped);
            Qor_DebugFile::DebugNormalMsg("----------------> | " + testmsgTime + " | <-----------------");
            DrawHeartProgress(side, helpers, asked);
            side.msgBlock->IsLastMessage = false;
            if (isrightSide) break;
            // Includes a help on its way, so four stored and the player's own make five, and the
            // label reads "Full" here where the first drawing says "Sent". Being full is tested
            // before having helped.
            const bool full = helpers >= FullRequest;
            side.Btn->SetInteractable(!full && !helped);
            side.BtnLabel->SetTerm(full ? "Full" : helped ? "Sent" : "Help");
            break;
        }
        case MessageType::RequestToJoinTeamType:
            requestToJoinTeamTypeBlock.textbox->SetPlain(
                msgUser->DisplayName + " " + Translate("wants to joined the Team"));
            if (Qor_CurrentTeam::Team()->TeamType == NameOf(SelectTeamType::Public)) {
                // This removes the request from the team's stored chat, while `DestroyMsg` takes
                // it out of the local list and hides the row.
                DeleteFromTeamChat(selectType, Qor_CurrentUser::User()->TeamID);
                DestroyMsg();
            } else if (Qor_CurrentTeam::I_Am_TeamLeader()) {
                Show(requestToJoinTeamTypeBlock.parent, true);
                GetNode().SetActive(true);
            }
            break;
        case MessageType::CookPassType: DrawCookPass(true); break;
        default: break;
    }
}

void Qor_PassedTimeLabel::Show(int64_t unixSeconds) {
    time_ = unixSeconds;
    // Draws at once, because a reused label would otherwise show the former message's time until
    // the next tick.
    Refresh();
}

void Qor_PassedTimeLabel::OnEnable() {
    // Catches up with the time that passed while the label was off, since the ticks stop then.
    Refresh();
    InvokeRepeating(1, 1, [this] { Refresh(); });
}

void Qor_PassedTimeLabel::OnDisable() {
    // Without this, each time the label is enabled would add another repeating call.
    CancelInvoke();
}

void Qor_PassedTimeLabel::Refresh() {
    // The label keeps its text until a first time is given. An optional tells that state apart
    // from a real time of zero.
    if (time_) GetNode().Get<Text>()->SetText(Qor_MainMessage::GetPassedTime(*time_));
}

std::string Qor_MainMessage::GetPassedTime(int64_t unixSeconds) {
    const TimeSpan span = Qor_GameUtilities::Now() - DateTime::FromUnixSeconds(unixSeconds);
    const auto whole = [](int component) { return std::abs(component); };
    // The largest unit that reaches one decides the form, together with the next smaller one. A
    // message 26 hours old reads "1d 2h ago".
    if (span.Days() >= 1) return Translate("{0}d {1}h ago", whole(span.Days()), whole(span.Hours()));
    if (span.Hours() >= 1) return Translate("{0}h {1}m ago", whole(span.Hours()), whole(span.Minutes()));
    if (span.Minutes() >= 1) return Translate("{0}m {1}s ago", whole(span.Minutes()), whole(span.Seconds()));
    // Seconds count from one: zero shows as 1, five as 6 and 59 as 60, and the next second reads
    // "1m 0s ago".
    if (span.Seconds() >= 1) return Translate("{0}s ago", whole(span.Seconds()) + 1);
    return Translate("{0}s ago", 1);
}

ChatMessage Qor_MainMessage::StoredMessage(MessageType type) const {
    return {msgUser->ID, msgUser->DisplayName, msgUser->TeamID, messageTime, type, msg};
}

// The team is passed separately because the message carries the sender's own team id, which is
// another one when the sender has left.
void Qor_MainMessage::DeleteFromTeamChat(MessageType type, const std::string& teamId) const {
    Qor_Team_Chat_Operations::DeleteMessage(teamId, StoredMessage(type));
}

void Qor_MainMessage::DestroyMsg() {
    GetNode().SetActive(false);
    // The removal has to precede the rebuild, or the list would be rebuilt with the message still
    // in it.
    Qor_CurrentTeam_ChatManager::RemoveMessage(StoredMessage(selectType));
    Qor_CurrentTeam_ChatManager::onChatListRebuild();
}

bool Qor_MainMessage::CheckForDeleteUserIfLeft() {
    const UserRecord cached = Qor_AllUsers::GetUserDetail(msgUser->ID);
    if (!cached) {
        Qor_DebugFile::DebugErrorMsg("The sender of a request for lives is not cached: " + msgUser->ID);
        // An unknown sender is no proof of having left, so the request stays and is drawn.
        return false;
    }
    // Only a sender whose own record has left the team loses her request: a teammate's game may hear a joiner's record
    // before the team's list that holds her, and deleting then would take her request from everybody. One whom the
    // list does not hold is shown no help, and a help of hers pays nothing.
    const std::string& teamId = Qor_CurrentUser::User()->TeamID;
    if (cached->TeamID == teamId) return false;
    DeleteFromTeamChat(MessageType::RequestingHeartType, teamId);
    DestroyMsg();
    return true;
}

std::optional<std::pair<int, int>> Qor_MainMessage::CountHelp() {
    // The gate is the first step, so a refused help changes no button, count or record.
    if (const LiveState gate = OnlineState(); gate != LiveState::Ready) {
        Qor_ToastMessageController::ShowToastMessage(OnlineText(gate));
        return std::nullopt;
    }
    RequestingHeartTypeBlock& other = HeartTypeBlock.LeftSide;
    // Switched off before anything is counted, so that a second press does not count another help.
    // Another player's request is drawn on the left, which is why that side is used throughout.
    other.Btn->SetInteractable(false);
    const auto [helpers, asked] = ReadHeartRequest(msg);
    ++Qor_CurrentUser::User()->Help;
    ++msgUser->Request;
    ++other.HeartCount;
    // `msg` itself does not change here, so the new helper is added by hand. With two helpers and
    // five lives asked, the row shows "30/50" and a fill of 0.6, and {2, 5} is returned.
    other.textbox->SetText(HeartCounter(helpers + 1, asked));
    other.FillHeart->fillAmount = asked > 0 ? std::min(1.f, static_cast<float>(helpers + 1) / asked) : 0;
    return std::pair(helpers, asked);
}

std::string Qor_MainMessage::WithPlayersHelp(const std::string& text) {
    // Must precede the insertion below, because reading replaces the list. It also lets the caller
    // pass a newer text than the one the row shows.
    const auto [helpers, asked] = ReadHeartRequest(text);
    const int count = helpers + 1;
    // The new key carries the count that includes the player: after two helpers it is "3_" and her
    // id, the form that `HasHelped` takes apart.
    HeartTypeBlock.HelpUserIdlist[std::to_string(count) + "_" + Qor_CurrentUser::User()->ID] =
        Clock::Get().UtcNow().ticks;
    HeartTypeBlock.LeftSide.HeartCount = count;
    return Qor_ChatHandler::SetHeartCountIntoStringFormat(count, asked, HeartTypeBlock.HelpUserIdlist);
}

// Virtual, unlike the button methods below, so a derived row can answer this button without the
// hook.
void Qor_MainMessage::HelpBtnClick() {
    RunHook(chat_row_hooks::help, *this);
}
void Qor_MainMessage::RequestToJoinYesClick() {
    RunHook(chat_row_hooks::acceptJoin, *this);
}
void Qor_MainMessage::RequestToJoinNoClick() {
    RunHook(chat_row_hooks::declineJoin, *this);
}
void Qor_MainMessage::ClaimCookPassClick() {
    RunHook(chat_row_hooks::claimGift, *this);
}
void Qor_MainMessage::OnButtonClick_ViewTeam() {
    RunHook(chat_row_hooks::viewTeam, *this);
}
void Qor_MainMessage::DeleteThisMessage() {
    RunHook(chat_row_hooks::deleteMessage, *this);
}
void Qor_MainMessage::InboxBtnClick() {
    RunHook(chat_row_hooks::openInbox, *this);
}

}  // namespace dm
