/*
 * Builds the views of the profile button, the small card about a player and the full profile
 * popup. Each layout function adds the controller component to a root view first, then passes it
 * to the helpers, which store their labels, icons and groups in its fields through Into and bind
 * taps to its methods with Call. The controllers later write into those fields, so a view left out
 * here leaves its field unfilled. Parts that depend on whose profile is open are built together
 * and shown or hidden later.
 */
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/social/playmates/playmates_layout.hpp"
#include "game/social/profile/about_user_card.hpp"
#include "game/social/profile/layouts.hpp"
#include "game/social/profile/profile_button.hpp"
#include "game/social/profile/profile_panel.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/popups/popup_manager.hpp"

namespace dm {
namespace {

using namespace kit;
using Panel = Qor_ProfilePanelController;

// The bubble shows at most this many visitors; at 120 wide each, five pictures take 600 of the 800
// in Inner, which leaves room for the gaps.
constexpr int VisitorBlocks = 5;
constexpr float Inner = 800;

/// For what a player wrote, which may be of any length.
View Words(const TextStyle& style, Vec2 size, Ref<Text>& into) {
    // The label starts empty and its Text is stored in the caller's field, to be filled when a
    // record arrives. The least size lets a long name shrink within the fixed box, but not below
    // what can be read.
    return Label("", style, Place::Left).Size(size.x, size.y).Into(into).Set<Text>([](Text& text) {
        text.SetLeastSize(LeastTextSize);
    });
}

/// A picture over a number, with its caption below, as the statistics are shown.
View Statistic(const char* term, Sprite icon, Ref<Text>& value) {
    // With no gap, the icon's 60, the number's 60 and the caption's 92 add up to 212, which fits
    // the plate's height of 224. A taller caption needs a taller plate.
    return Plate(look::Well())
        .Size(192, 224)
        .Children(Column({.gap = 0}, Icon(std::move(icon), 60), Label("0", type::Heading(48)).Size(170, 60).Into(value),
            Label(term, type::Small()).Size(184, 92)));
}

/// A caption before a value.
View Fact(const char* term, View&& value) {
    // Half of Inner less a gap, so that the column of facts leaves the other half to the gender
    // and zodiac pictures. The caption keeps 220 and the value flexes into what remains.
    return Row({.gap = Gap::Small}, Label(term, type::Small(), Place::Left).Size(220, 70), std::move(value).Flex())
        .Width(Inner / 2 - Gap::Small)
        .Height(80);
}

// The picture is built with opensProfile off, since the profile it would open is the one already
// on screen.
View Header(Panel& panel) {
    View picture = ProfilePicture({.size = 210, .opensProfile = false}).Into(panel.profilePictureController);
    // Joins the same group as the row in OwnButtons, so one call in the panel shows or hides both
    // the pencil and that row.
    View edit = IconButton("EditPhoto", "noto/pencil", Call(panel, &Panel::OnPhotoEditButtonClick), Tone::Gold, 96)
                    .Anchor(Place::BottomRight, {10, -10})
                    .Into(panel.forMyProfileGroup);
    // The gender and crown icons start hidden, as neither is known before a record is set. Reading
    // GenderSpritesSimple[2] here needs the sprite lists to be filled before Header is called.
    View name = Row({.gap = Gap::Tiny}, Words(type::Title(), {400, 84}, panel.playerNameTxt).Named("PlayerName"),
        Icon(panel.GenderSpritesSimple[2], 56).Hidden().Into(panel.GenderIconNearName),
        Icon("noto/crown", 64).Hidden().Into(panel.vipObj));
    View id = Tappable(Plate(look::DarkPill())
                           .Size(500, 72)
                           .Children(Row({.gap = Gap::Tiny}, Icon("noto/clipboard", 44),
                               Label("", type::Small(Tone::Grey), Place::Left).Size(420, 56).Into(panel.userIDTxt))),
        Call(panel, &Panel::CopyIDToClipBoard))
                  .Named("CopyUserID");
    View level = Row({.gap = Gap::Tiny}, Icon("noto/star", 56), Label("Level", type::Strong()).Size(130, 60),
        Label("0", type::Heading(52), Place::Left).Size(140, 64).Into(panel.levelNumberTxt));
    return Card(View("Face").Size(220).Children(std::move(picture), std::move(edit)),
        Column({.gap = Gap::Tiny, .across = Align::Start}, std::move(name), std::move(id), std::move(level)).Flex());
}

// The whole card is the button that opens the team. It starts with the first team icon, the same
// one the panel falls back to for a player without a team.
View TeamCard(Panel& panel) {
    return Tappable(
        Card(Icon(TeamModule().TeamIconList[0], 120).Into(panel.teamIcon),
            Column({.gap = 0, .across = Align::Start}, Words(type::Heading(48), {560, 64}, panel.teamNameTxt),
                Words(type::Small(), {560, 56}, panel.teamDetailTxt))
                .Flex()),
        Call(panel, &Panel::OnClickTeamName))
        .Named("ProfileTeam");
}

View VisitorsBubble(Panel& panel) {
    View blocks = Row({.gap = Gap::Small}, Repeat(VisitorBlocks, [&](int block) {
        View picture = ProfilePicture({.size = 120, .opensProfile = false});
        // The controller is taken from the node before the view is moved into Tappable. Pictures
        // and blocks are stored in the same pass, so visitorProfilePic[i] belongs to
        // ProfileBlocksAr[i]; the panel indexes both lists with one number.
        panel.visitorProfilePic.push_back(picture.GetNode().Get<Qor_ProfilePictureController>());
        // The number passed on counts from 1, and the panel subtracts it from the length of its
        // visitor list. With 7 visitors, block 0 sends 1 and reaches position 6, the last in the
        // list.
        return Tappable(std::move(picture), Call(panel, &Panel::ClickOnViewedProfile, block + 1))
            .Named("Visitor" + std::to_string(block + 1))
            .Into(panel.ProfileBlocksAr);
    }));
    // Stretched over the same area as the facts row and hidden at first; the panel shows one of
    // the two at a time.
    return Plate(look::Bubble()).Stretch().Hidden().Into(panel.ViewUsersPop).Children(std::move(blocks));
}

View Facts(Panel& panel) {
    // The tappable node is stored as well as the text, because the panel uses it as the place
    // where the message about the joining date appears.
    View joined = Tappable(Label("", type::Body(), Place::Left).Height(70).Into(panel.joinDateTxt),
        Call(panel, &Panel::OnClickJoinDateBtn))
                      .Named("JoinDate")
                      .Into(panel.JoinDateTextParent);
    // Both icons begin with the picture for "not given": index 2 in the gender lists and index 0
    // among the zodiac signs.
    View signs = Row({.gap = Gap::Small}, Icon(panel.GenderSprites[2], 110).Into(panel.GenderIconBig),
        Icon(panel.zodiacSign[0], 110).Hidden().Into(panel.zodiacSignIcon));
    View facts = Row({.gap = Gap::Small},
        Column({.gap = Gap::Tiny}, Fact("Joined", std::move(joined)),
            Fact("Country", Label("", type::Body(), Place::Left).Height(70).Into(panel.countryTxt))),
        std::move(signs))
                     .Stretch()
                     .Into(panel.factsRow);
    return View("Facts").Size(Inner, 176).Children(std::move(facts), VisitorsBubble(panel));
}

// The row for the player's own profile. The playmates button is handed the panel's CloseClick, and
// the view counter shows a dash until visits are counted.
View OwnButtons(Panel& panel) {
    View views = Tappable(Plate(look::Pill())
                              .Size(300, 110)
                              .Children(Row({.gap = Gap::Tiny}, Icon("noto/eyes", 60),
                                  Label("-", type::Heading(48)).Size(150, 70).Into(panel.ViewsText))),
        Call(panel, &Panel::ViewsClick))
                     .Named("ProfileViews");
    return Row({.gap = Gap::Medium}, std::move(views), PlaymatesButton(Call(panel, &Panel::CloseClick)),
        kit::Button("Logout",
            {.tone = Tone::Red, .size = {340, 120}, .icon = "noto/door", .onClick = Call(panel, &Panel::OpenLogout)})
            .Named("ProfileLogout"))
        .Height(130)
        .Into(panel.forMyProfileGroup);
}

// All four buttons are built, though they are not meant to show at once. Add Friend alone starts
// visible, as for a stranger; DecideBottomButtons then picks by friendship and sent request.
View FriendButtons(Panel& panel) {
    const auto button = [](const char* term, Tone tone, Sprite icon, Action onClick, const char* name) {
        return kit::Button(
            term, {.tone = tone, .size = {380, 120}, .icon = std::move(icon), .onClick = std::move(onClick)})
            .Named(name);
    };
    return Row({.gap = Gap::Medium},
        button("Add Friend", Tone::Green, "noto/handshake", Call(panel, &Panel::_SendFriendRequest), "AddFriend")
            .Into(panel.addFriendBtn),
        button("Request Sent", Tone::Gold, "noto/hourglass-not-done",
            Call(panel, &Panel::_ClickOnFriendRequestAlreadySentBtn), "FriendRequestSent")
            .Hidden()
            .Into(panel.alreadySentBtn),
        button("Chat", Tone::Blue, "noto/speech-balloon", Call(panel, &Panel::_ChatWithUser), "ChatWithFriend")
            .Hidden()
            .Into(panel.chatWithUserBtn),
        button("Unfriend", Tone::Red, "noto/cross-mark", Call(panel, &Panel::_UnfriendUser), "Unfriend")
            .Hidden()
            .Into(panel.unFriendUserBtn))
        .Height(130)
        .Into(panel.forOtherPersonProfileGroup);
}

View CardFacts(Qor_AboutUserPopup& card) {
    auto& fields = card.userData;
    // Into has to fill fields.profilePicture before the two lines below read through it. They give
    // the card direct references to the image and frame inside the shared picture.
    View picture = ProfilePicture({.size = 200, .opensProfile = false}).Into(fields.profilePicture);
    fields.AvtarPic = fields.profilePicture->AvtarImgSprite;
    fields.AvtarFrame = fields.profilePicture->FrameImg;
    // The id stands alone, half hidden: its badge says what it is.
    View id = Plate(look::DarkPill())
                  .Size(440, 72)
                  .Children(Row({.gap = Gap::Tiny}, Icon("noto/id-button", 52),
                      Label("", type::Small(Tone::Grey)).Size(340, 56).Into(fields.ID)));
    View country = Row({.gap = Gap::Tiny}, Icon("noto/globe-showing-europe-africa", 52),
        Words(type::Body(), {380, 64}, fields.Country));
    return Card(
        std::move(picture), Column({.gap = Gap::Tiny, .across = Align::Start},
                                Words(type::Title(), {440, 84}, fields.DisplayName), std::move(id), std::move(country))
                                .Flex());
}

// The line with the team id is always laid out and starts with the NoTeam text. The section with
// icon, name and description starts hidden, and so does its View button on its own.
View CardTeam(Qor_AboutUserPopup& card) {
    auto& team = card.teamTab;
    View teamId = Row({.gap = Gap::Small}, Label("Team", type::Small(), Place::Left).Size(160, 70),
        Label(Qor_AboutUserPopup::NoTeam, type::Body(), Place::Left).Size(540, 70).Into(card.userData.TeamID))
                      .Height(80);
    View section = Card(Icon(TeamModule().TeamIconList[0], 120).Into(team.img),
        Column({.gap = 0, .across = Align::Start}, Words(type::Heading(48), {400, 64}, team.nametextbox),
            Words(type::Small(), {400, 56}, team.descriptiontextbox))
            .Flex(),
        kit::Button("View",
            {.tone = Tone::Teal, .size = {200, 110}, .onClick = Call(card, &Qor_AboutUserPopup::ShowTeamDetail)})
            .Named("ViewTeam")
            .Hidden()
            .Into(team.ViewBtn))
                       .Named("CardTeam")
                       .Hidden()
                       .Into(team.Parent);
    return Column({.gap = Gap::Small}, std::move(teamId), std::move(section));
}

}  // namespace

View ProfileButton() {
    View view = kit::Button("My Profile", {.tone = Tone::Gold, .size = {340, 110}, .icon = "noto/bust-in-silhouette"})
                    .Named("MyProfile");
    // The script sits on the button's own node, so the listener and the click event it is bound to
    // belong together. Button is qualified here because the using directive brings in the function
    // kit::Button beside the component type dm::Button.
    auto& script = view.Add<Qor_ProfileBtnClickScript>();
    view.GetNode().Get<dm::Button>()->onClick.Add(script, &Qor_ProfileBtnClickScript::OnClick);
    return view;
}

View AboutUserCardLayout() {
    View root("AboutUserCard");
    // The component must exist before the body is built, since the helpers store references in its
    // fields. The reference is still used after this for the body, and root is moved only in the
    // last statement.
    auto& card = root.Add<Qor_AboutUserPopup>();
    View stats = Row({.gap = Gap::Small}, Statistic("Level", "noto/star", card.userData.ReachLevel),
        Statistic("Hearts Sent", "noto/red-heart", card.userData.Help),
        Statistic("Hearts Received", "noto/heart-with-arrow", card.userData.RequestHeart));
    View body = Dialog("Player", {.onClose = Call(card, &Qor_PopupView::CloseClick), .tone = Tone::Blue, .width = 860},
        CardFacts(card), std::move(stats), CardTeam(card));
    return RoutedPopup(SelectPopup::AboutUserCard, std::move(root), std::move(body));
}

View ProfilePanelLayout() {
    View root("ProfilePopup");
    auto& panel = root.Add<Panel>();
    // These lists come before the body because Header and Facts read entries from them. Their
    // order is a contract with the panel: 0 male, 1 female, 2 not given, and for the zodiac 0 not
    // given, then 1 to 12 from Aries to Pisces.
    panel.GenderSprites = {"noto/man", "noto/woman", "noto/person"};
    panel.GenderSpritesSimple = {"noto/male-sign", "noto/female-sign", "noto/white-question-mark"};
    panel.zodiacSign = {"noto/white-question-mark", "noto/aries", "noto/taurus", "noto/gemini", "noto/cancer",
        "noto/leo", "noto/virgo", "noto/libra", "noto/scorpio", "noto/sagittarius", "noto/capricorn", "noto/aquarius",
        "noto/pisces"};
    View stats = Row({.gap = Gap::Small}, Statistic("Win Streak", "noto/fire", panel.winStreakTxt),
        Statistic("Hearts Sent", "noto/red-heart", panel.HeartSendTxt),
        Statistic("Hearts Received", "noto/heart-with-arrow", panel.HeartRecived),
        Statistic("Areas", "noto/world-map", panel.AreasCompleted));
    View body = Dialog("Profile", {.onClose = Call(panel, &Qor_PopupView::CloseClick), .tone = Tone::Blue},
        Header(panel), TeamCard(panel), std::move(stats), Facts(panel), OwnButtons(panel), FriendButtons(panel));
    // The names cross here: this panel is routed under the key Qor_AboutUserPopup, while the
    // component class of that name belongs to the card routed under AboutUserCard. Code that opens
    // a popup must go by the key.
    return RoutedPopup(SelectPopup::Qor_AboutUserPopup, std::move(root), std::move(body));
}

}  // namespace dm
