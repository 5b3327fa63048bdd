/*
 * Builds the view tree of a chat row and hands its parts to the `Qor_MainMessage` component that
 * fills them later. `ChatRowBlocks` calls one builder per block, and the builders store references
 * in the row through `Into`, so the component must exist before they run. Four blocks are
 * two-sided: `TwoSidedBlock` runs one lambda twice, and `SideOf` mirrors the geometry.
 * `ChatMessageContent` lists the row heights, partly from the same constants as the bubbles, so a
 * change to a block's height needs a matching change there.
 */
#include "game/teams/ui/chat/chat_row_layout.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/ui/chat/chat_bubble.hpp"
#include "game/teams/ui/chat/chat_content.hpp"
#include "game/teams/ui/chat/chat_row.hpp"
#include "game/teams/ui/chat/chat_theme.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using Row = Qor_MainMessage;
using kit::Tone;

// `ContentX` comes to 12 + 120 + 18 = 150, where a bubble starts when measured from its sender's
// side, clear of the avatar.
constexpr float AvatarSize = 120, Edge = 12, ContentX = Edge + AvatarSize + 18;
// Names lie 6 to 54 below the top and bubbles start at 56, so they do not touch. The time label,
// 36 tall, lies 6 to 42 above the bottom, inside the 44 that `TimeHeight` keeps free.
constexpr float NameHeight = 48, TimeHeight = 44, BubbleTop = NameHeight + 8;
// The tail is 64 by 36 before its quarter turn, so `TailLength` ends up as its horizontal extent.
constexpr float TailLength = 36, TailDepth = 48;
constexpr float BubblePadding = chat_look::BubblePadding;

/// Where a two-sided block's parts go: the player's own on the right.
struct SideOf {
    bool own;

    // Serves as both anchor and pivot, so offsets count from the sender's edge and only their sign
    // differs between the sides.
    float X() const { return own ? 1.f : 0.f; }
    Vec2 Align() const { return own ? Place::Right : Place::Left; }

    /// `width` wide, `inset` in from the side, from `top` below the parent's top to `bottom` above its bottom.
    View Band(View&& view, float inset, float width, float top, float bottom) const {
        Node& node = view.GetNode();
        node.SetAnchors({X(), 0}, {X(), 1});
        // Only the horizontal pivot changes. The vertical one that the caller chose stays, and
        // `Bubble` relies on that.
        node.SetPivot({X(), node.Pivot().y});
        // With `inset` 150 and `width` 500, the other player's band runs from 150 to 650 off the
        // left edge, and the own one from -650 to -150 off the right edge. The height follows the
        // parent: 300 tall with `top` 56 and `bottom` 44 leaves 200.
        node.SetOffsets({own ? -inset - width : inset, bottom}, {own ? -inset : inset + width, -top});
        return std::move(view);
    }
    /// `height` tall, at the top or the bottom.
    View Strip(View&& view, float inset, float width, float height, bool atTop) const {
        Node& node = view.GetNode();
        const float y = atTop ? 1.f : 0.f;
        node.SetAnchors({X(), y}, {X(), y});
        // Pivot and anchor share a corner, so the strip keeps its distance from the side and the 6
        // units from the top or bottom whatever its size.
        node.SetPivot({X(), y});
        node.SetSizeDelta({width, height});
        node.SetAnchoredPosition({own ? -inset : inset, atTop ? -Edge / 2 : Edge / 2});
        return std::move(view);
    }
};

// The offsets include half the picture's size: 12 + 60 = 72 in from the side and 60 + 6 = 66 down.
// A change of `AvatarSize` therefore keeps the outer margins but moves `ContentX` too.
template <class Side>
View Avatar(Side& side, SideOf at) {
    return ProfilePicture({.size = AvatarSize})
        .Anchor(at.own ? Place::TopRight : Place::TopLeft,
            {at.own ? -Edge - AvatarSize / 2 : Edge + AvatarSize / 2, -AvatarSize / 2 - Edge / 2})
        .Into(side.pictureController);
}

// Both labels take the same strip, and the golden one starts hidden. Showing one without hiding
// the other would print two names over each other.
template <class Side>
std::vector<View> Names(Side& side, SideOf at) {
    std::vector<View> names;
    names.push_back(at.Strip(kit::Label("", kit::type::Heading(38), at.Align()), ContentX + 8, 600, NameHeight, true)
            .Into(side.playernameTextbox));
    names.push_back(at.Strip(kit::Label("", kit::type::Prize(42), at.Align()), ContentX + 8, 600, NameHeight, true)
            .Hidden()
            .Into(side.GoldenNameTextbox));
    return names;
}

View Time(Ref<Text>& label, SideOf at) {
    return at.Strip(kit::Label("", kit::type::Caption(), at.Align()), ContentX + 10, 420, TimeHeight - 8, false)
        .Into(label)
        .With<Qor_PassedTimeLabel>();
}

/// The tail that points from a bubble at its sender.
View Tail(Sprite look, SideOf at) {
    // The sideways offset is 36 / 2 - 5 = 13 beyond the bubble's edge, so the turned tail still
    // overlaps the bubble by 5 and no gap shows between them.
    return kit::Plate(std::move(look))
        .Named("Tail")
        .Size(64, TailLength)
        .Rotated(at.own ? 90 : -90)
        .Anchor(
            at.own ? Place::TopRight : Place::TopLeft, {at.own ? TailLength / 2 - 5 : 5 - TailLength / 2, -TailDepth});
}

/// The golden frame and tail of a VIP's message, over the bubble.
View ThemeOverlay(Qor_ChatThemeAssigner& theme, SideOf at) {
    // The negative inset makes the frame reach 4 units past the bubble on its sides. It stays
    // hidden until the assigner's `CheckForChatThemesChanges` activates `parentObject`.
    return View("Theme")
        .Stretch(-4)
        .Hidden()
        .Into(theme.parentObject)
        .Children(kit::Plate(theme.vipMessageTheme.chatBorderImage).Stretch().Into(theme.borderImage),
            Tail(theme.vipMessageTheme.chatArrowImage, at).Into(theme.arrowImage));
}

// `bottom` is the gap kept under the bubble: `TimeHeight` where a time label goes below it, `Edge`
// where there is none.
struct BubbleStyle {
    float width, bottom;
    bool themed = false;
};

/// The bubble of a two-sided block, which grows in from its tail, and dresses up for a VIP.
template <class Side>
View Bubble(Side& side, SideOf at, const BubbleStyle& style, View&& content) {
    // The pivot is the top corner next to the sender, so scaling starts near the tail. It is set
    // before `Band`, which keeps its vertical part.
    View bubble = View("Bubble").Pivot({at.X(), 1});
    bubble = at.Band(std::move(bubble), ContentX, style.width, BubbleTop, style.bottom);
    const Sprite normal = at.own ? kit::look::Card(Tone::Green) : kit::look::Bubble();
    Image& back = bubble.Add<Image>(normal);
    Qor_MsgBlockAnim& anim = bubble.Add<Qor_MsgBlockAnim>();
    anim.BackImg = &back;
    anim.NormalBox = normal;
    anim.VipFrames = {normal, kit::look::Card(Tone::Gold)};
    side.msgBlock = &anim;

    View crown = kit::Icon("noto/crown", 64)
                     .Named("Crown")
                     .Rotated(at.own ? -20 : 20)
                     .Anchor(at.own ? Place::TopLeft : Place::TopRight, {at.own ? 6 : -6, -6})
                     .Hidden();
    // The pointer is taken here, but the crown's view is moved into the bubble only at the end, so
    // this depends on a node staying in place when its view moves. The same goes for the golden
    // tail.
    anim.VipObjects.push_back(&crown.GetNode());
    bubble.Append(Tail(at.own ? "chat/tail_own" : "kit/tail", at));
    // Over the plain tail, in the VIP background's colours.
    View goldTail = Tail("chat/vip_arrow", at).Named("VipTail").Hidden();
    anim.VipObjects.push_back(&goldTail.GetNode());
    bubble.Append(std::move(goldTail));
    // Later children draw over earlier ones: the content goes above the tails, the theme frame
    // above the content, and the crown comes last so that nothing covers it.
    bubble.Append(std::move(content));
    if (style.themed) {
        auto& theme = bubble.Add<Qor_ChatThemeAssigner>();
        // Must come before `ThemeOverlay`, which reads its first pictures out of this theme.
        theme.vipMessageTheme = VipChatTheme();
        // `themed` is a run-time value, so this branch is compiled for sides of other blocks as
        // well. The check lets those without a `theme` field compile.
        if constexpr (requires { side.theme; }) side.theme = &theme;
        bubble.Append(ThemeOverlay(theme, at));
    }
    return bubble.Children(std::move(crown));
}

View Sides(View&& left, View&& right) {
    return View("Sides").Stretch().Children(left.Named("Other").Stretch(), right.Named("Own").Stretch());
}

// Callers must name `Block` themselves, because it cannot be deduced from a lambda passed as a
// `std::function`. The builder runs once per side, and its result is stored as that side's
// `parent`.
template <class Block>
View TwoSidedBlock(Row::TwoSided<Block>& block, const std::function<View(Block&, SideOf)>& side) {
    return Sides(side(block.LeftSide, {false}).Into(block.LeftSide.parent),
        side(block.RightSide, {true}).Into(block.RightSide.parent))
        .Into(block.Parent);
}

// The bubble's width adds the padding back on both sides, so the label inside is exactly
// `TextWidth` wide. `ChatMessageContent` measures at that same width, and lines would wrap
// differently if the two drifted apart.
View TextBlock(Row& row) {
    return TwoSidedBlock<Row::ChatTypeBlock>(row.chatTypeBlock, [&](auto& side, SideOf at) {
        View view("Side");
        view.Children(Avatar(side, at), Names(side, at),
            Bubble(side, at, {chat_look::TextWidth + 2 * BubblePadding, TimeHeight, true},
                kit::Label("", chat_look::MessageText(), Place::Left)
                    .Stretch(Insets::Symmetric(BubblePadding, chat_look::TextMargin))
                    .Into(side.textbox)),
            Time(side.timeTextbox, at));
        // The row has a single `chatDeleteButton`, so only the own side may fill it. Its offset is
        // 12 + 48 = 60 from the left edge, opposite the own bubble's side.
        if (at.own) {
            view.Append(kit::IconButton("Delete", "noto/wastebasket", Call(row, &Row::DeleteThisMessage), Tone::Red, 96)
                    .Anchor(Place::Left, {Edge + 48, 0})
                    .Hidden()
                    .Into(row.chatDeleteButton));
        }
        return view;
    });
}

// The icon starts without a picture. The row's height in `ChatMessageContent` leaves the bubble
// `StickerSize` plus twice `TextMargin`.
View StickerBlock(Row& row) {
    return TwoSidedBlock<Row::EmojiTypeBlock>(row.emojiTypeBlock, [&](auto& side, SideOf at) {
        return View("Side").Children(Avatar(side, at), Names(side, at),
            Bubble(side, at, {chat_look::StickerSize + 2 * BubblePadding, TimeHeight},
                kit::Icon({}, chat_look::StickerSize).Into(side.emojiImg)),
            Time(side.timeTextbox, at));
    });
}

View HeartBlock(Row& row) {
    return TwoSidedBlock<Row::RequestingHeartTypeBlock>(row.HeartTypeBlock, [&](auto& side, SideOf at) {
        // The chosen button is later stored twice, as `Btn` and as `BtnLabel`, so code can switch
        // the button and rewrite its caption separately, as `LabelTheHelp` does on the left side.
        View button = at.own ? kit::Button("Inbox",
                                   {.tone = Tone::Blue, .size = {200, 100}, .onClick = Call(row, &Row::InboxBtnClick)})
                             : kit::Button("Help",
                                   {.tone = Tone::Green, .size = {200, 100}, .onClick = Call(row, &Row::HelpBtnClick)});
        View bar = kit::ProgressBar(Tone::Red, 52).Width(250).Set<kit::Progress>([&](kit::Progress& progress) {
            side.FillHeart = progress.fill;
            side.textbox = progress.label;
        });
        View content = kit::Row({.gap = kit::Gap::Small, .padding = Insets::Symmetric(BubblePadding, 14)},
            kit::Icon("noto/red-heart", 96),
            kit::Column({.gap = 6, .across = Align::Start},
                kit::Label("I need a life!", kit::type::Heading(36), Place::Left).Size(250, 46), std::move(bar))
                .Flex(),
            button.Into(side.Btn).Into(side.BtnLabel))
                           .Stretch();
        // This block has no time label, so the bubble reaches down to `Edge`. In a row of 212 it
        // is 212 - 56 - 12 = 144 tall, and the padding of 14 leaves 116 for the button of 100.
        return View("Side").Children(
            Avatar(side, at), Names(side, at), Bubble(side, at, {chat_look::HeartWidth, Edge}, std::move(content)));
    });
}

View InvitationBlock(Row& row) {
    return TwoSidedBlock<Row::RequestInviteToTeamBlock>(row.requestInviteToTeamBlock, [&](auto& side, SideOf at) {
        // The text's bottom inset is `InvitationButtonRoom` instead of `TextMargin`, which keeps
        // it above the button. The button takes up 18 to 114 from the bubble's bottom, so the room
        // must not shrink below that.
        View content = View("Content").Stretch().Children(
            kit::Label("", chat_look::MessageText(), Place::Left)
                .Stretch({BubblePadding, chat_look::TextMargin, BubblePadding, chat_look::InvitationButtonRoom})
                .Into(side.textbox),
            kit::Button("View Team", {.tone = Tone::Blue,
                                         .size = {280, 96},
                                         .icon = "noto/magnifying-glass-tilted-left",
                                         .onClick = Call(row, &Row::OnButtonClick_ViewTeam)})
                .Pin(Place::Bottom, {0, 18}));
        return View("Side").Children(Avatar(side, at), Names(side, at),
            Bubble(side, at, {chat_look::TextWidth + 2 * BubblePadding, TimeHeight}, std::move(content)),
            Time(side.timeTextbox, at));
    });
}

/// A line about the team, on a plate that the row fits to it.
View NoticePlate(Row::msgTypeTMP& block, Sprite plate) {
    // The label is stretched to the plate, so it follows when the plate is resized. With wrapping
    // off, the notice stays on one line however long it is.
    return kit::Plate(std::move(plate))
        .Named("Plate")
        .Size(chat_look::NoticeWidth, chat_look::NoticeHeight)
        .Children(kit::Label("", kit::type::Heading(38))
                .Stretch(Insets::Symmetric(chat_look::NoticePadding, 0))
                .Set<Text>([](Text& text) { text.SetWrapping(false); })
                .Into(block.textbox));
}

TextStyle Inked(Tone tone) {
    TextStyle style = kit::type::Heading(38);
    style.color = kit::ShadesOf(tone).ink;
    return style;
}

View StartBlock(Row& row) {
    auto& block = row.startnewteamTypeBlock;
    block.StartNewColor = Inked(Tone::Green);
    block.ModifyColor = Inked(Tone::Blue);
    return View("News").Stretch().Into(block.parent).Children(NoticePlate(block, kit::look::Pill()));
}

View JoinedBlock(Row& row) {
    auto& block = row.joinedteamTypeBlock;
    // The styles and pictures for both cases are stored before the view is built, since the plate
    // below starts out with `JoinBackSprite`. `BackImg` keeps the plate's image so that the
    // picture can be changed.
    block.JoinColor = kit::type::Outlined(38, Tone::Green);
    block.LeftColor = kit::type::Outlined(38, Tone::Brown);
    block.JoinBackSprite = kit::look::Plate(Tone::Green, Shape::Round);
    block.LeftBackSprite = kit::look::Plate(Tone::Brown, Shape::Round);
    return View("Members")
        .Stretch()
        .Into(block.parent)
        .Children(NoticePlate(block, block.JoinBackSprite).Into(block.BackImg));
}

View JoinRequestBlock(Row& row) {
    auto& block = row.requestToJoinTeamTypeBlock;
    return kit::Column({.gap = kit::Gap::Small, .padding = Insets::Symmetric(kit::Gap::Medium, kit::Gap::Small)},
        kit::Label("", kit::type::Body(40)).Height(56).Into(block.textbox),
        kit::Row({.gap = kit::Gap::Medium},
            kit::Button(
                "Accept", {.tone = Tone::Green, .size = {280, 100}, .onClick = Call(row, &Row::RequestToJoinYesClick)})
                .Into(block.YesBtn),
            kit::Button(
                "Decline", {.tone = Tone::Red, .size = {280, 100}, .onClick = Call(row, &Row::RequestToJoinNoClick)})
                .Into(block.NoBtn)))
        .Named("JoinRequest")
        .Stretch(Insets::Symmetric(Edge, 6))
        .With<Image>(kit::look::Card(Tone::Blue))
        .Into(block.parent);
}

View GiftBlock(Row& row) {
    auto& block = row.cookPassTypeBlock;
    View view = kit::Row({.gap = kit::Gap::Small, .padding = Insets::Symmetric(kit::Gap::Medium, kit::Gap::Small)},
        kit::Icon("noto/wrapped-gift", 100),
        kit::Column({.gap = 4, .across = Align::Start},
            kit::Label("", kit::type::Heading(40), Place::Left).Height(52).Into(block.textbox),
            kit::Label("", kit::type::Prize(44), Place::Left).Height(52).Hidden().Into(block.GoldenNameTextbox),
            // As wide as the room between the gift and the coins leaves, which a narrow screen makes less.
            kit::Label("shared a gift with the team!", kit::type::Body(34), Place::Left))
            .Flex(),
        kit::Column({.gap = 0}, kit::Icon("noto/coin", 72),
            kit::Label("", kit::type::Prize(48)).Size(104, 56).Into(block.RewardAmountText)),
        kit::Button("Claim", {.tone = Tone::Green, .size = {200, 100}, .onClick = Call(row, &Row::ClaimCookPassClick)})
            .Into(block.ClaimBtn)
            .Into(block.ClaimText))
                    .Named("Gift")
                    .Stretch(Insets::Symmetric(Edge, 6))
                    .With<Image>(kit::look::Card(Tone::Gold))
                    .Into(block.parent);
    // Reads the caption's style as built, so it has to run after the expression above has filled
    // `ClaimText`.
    block.ClaimOutlined = block.ClaimText->Style();
    return view;
}

}  // namespace

// Shared by the message bubbles and the hidden measuring label. A different style in either place
// would make measured heights disagree with what is drawn.
TextStyle chat_look::MessageText() {
    return kit::type::Body(42);
}

View ChatMessageContent() {
    using enum MessageType;
    // `Bubble` is the height of a row before its content: 56 above, 44 below and the text margin
    // twice, so 100 plus both margins.
    constexpr float Notice = chat_look::NoticeHeight + 24, Bubble = BubbleTop + 2 * chat_look::TextMargin + TimeHeight;
    View view = kit::Label("", chat_look::MessageText(), Place::Left)
                    .Named("Measure")
                    .Size(chat_look::TextWidth, chat_look::NoticeHeight)
                    .Hidden();
    auto& setter = view.Add<ChatMessageContentSetter>();
    // The setter works on the text of its own node, so the label's size and style are the ones it
    // measures with.
    setter.textSet = view.GetNode().Get<Text>();
    const auto row = [](MessageType type, float height) {
        return ChatMessageHeightMap{type, {chat_look::TextWidth, height}};
    };
    // `ChatType` lists only the height around the text. `HelpType` gets 0, as an answer to a
    // request takes no room of its own. The invitation swaps one text margin for the button's
    // room, matching the insets in `InvitationBlock`.
    setter.chatMessageHeightMaps = {row(StartNewTeamType, Notice), row(JoinedTeamType, Notice), row(ChatType, Bubble),
        row(RequestingHeartType, 212), row(EmojiType, Bubble + chat_look::StickerSize), row(HelpType, 0),
        row(LeaveType, Notice), row(RequestToJoinTeamType, 220), row(ModifyTeamType, Notice), row(CookPassType, 230),
        row(DemoteType, Notice), row(PromoteType, Notice),
        row(RequestInviteToJoinTeam, Bubble + chat_look::InvitationButtonRoom - chat_look::TextMargin)};
    return view;
}

View ChatRow() {
    View view("ChatRow");
    // The component is added first because the block builders write into it, and the reference is
    // still used after `view` has been moved.
    Row& row = view.Add<Row>();
    return ChatRowBlocks(std::move(view), row);
}

// Also serves rows whose component derives from `Qor_MainMessage`. The builders may run in any
// order, as they fill separate fields, but the children keep the order written here.
View ChatRowBlocks(View view, Qor_MainMessage& row) {
    // In the order of the row's blocks.
    return view.Children(StartBlock(row), JoinedBlock(row), TextBlock(row).Named("Text"),
        HeartBlock(row).Named("Hearts"), StickerBlock(row).Named("Sticker"), JoinRequestBlock(row), GiftBlock(row),
        InvitationBlock(row).Named("Invitation"));
}

}  // namespace dm
