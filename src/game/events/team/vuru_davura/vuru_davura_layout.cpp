/*
 * Builds the event's views: the duel window, the result window, the panel for the level's win
 * screen and the intro over the level. While a tree is built, its `Into` calls write nodes and
 * components into the fields of the component that drives it. Animators and `FacingSides` are
 * attached afterwards, because they need those references, and the finished pieces are then moved
 * into their parent. The two windows get their component from the caller, while the panel and the
 * intro add their own.
 */
#include "game/events/team/vuru_davura/vuru_davura_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_field.hpp"
#include "game/events/framework/views/how_to_play.hpp"
#include "game/events/team/vuru_davura/duel_data.hpp"
#include "game/events/team/vuru_davura/duel_popup.hpp"
#include "game/events/team/vuru_davura/level_panels.hpp"
#include "game/events/team/vuru_davura/result_popup.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/layouts.hpp"
#include "game/ui/rewards/reward_views.hpp"

namespace dm::vuru_davura {
namespace {

using kit::Tone;
using namespace kit;

// Shared by `Look` and the layouts below, so a change here reaches the whole event.
constexpr auto Title = "Vuru Davura", Swords = "noto/crossed-swords";
constexpr Tone Palette = Tone::Purple;
/// The panel in the level leaves the edges of a phone's screen free, where a tester's ad states float.
constexpr float PanelWidth = 860;

/// Puts the player where a reader begins, on the right in a language written from the right, and grows the player's
/// share of the balance from that side.
class FacingSides : public Component {
public:
    // Must be set before `Awake`, as `Face` uses it unchecked; `balance` may stay empty, as in the
    // level intro.
    Ref<Node> player;
    Ref<Progress> balance;

    void Awake() override {
        Face();
        // The language can change while the view exists, so the sides are placed again on each
        // change.
        Language::changed.Add(*this, [this] { Face(); });
    }

private:
    void Face() {
        const bool fromRight = Language::IsRightToLeft();
        // Set on every call, even when the row is already in order and the method returns early
        // below.
        if (balance) balance->fill->fill = fromRight ? Image::Fill::Leftwards : Image::Fill::Rightwards;
        Node& row = *player->Parent();
        const int last = static_cast<int>(row.Children().size()) - 1;
        // The player belongs last when reading from the right and first otherwise. If that already
        // holds, reversing the row would put it wrong.
        if ((player->SiblingIndex() == last) == fromRight) return;
        // Reverses the row by moving the last child to each index in turn: A B C becomes C A B,
        // then C B A. The "VS" of a three-part row stays in the middle.
        for (int i = 0; i < last; ++i) row.Children().back()->SetSiblingIndex(i);
    }
};

/// `row` holds the player's side first, and the opponent's last.
void FaceSides(View& row, const Ref<Node>& player, const Ref<Progress>& balance = {}) {
    // The fields are filled after `Add`, so the row must not wake before this function returns.
    auto& sides = row.Add<FacingSides>();
    sides.player = player;
    sides.balance = balance;
}

/// A player's side of the duel: the picture, then the name and the points.
struct SideRefs {
    // These are references to the popup's own fields, so `SideColumn` fills the popup directly and
    // the struct itself can be a temporary.
    Ref<Node>& parent;
    Ref<Qor_ProfilePictureController>& picture;
    Ref<Text>& name;
    Ref<Text>& score;
};

// `overPicture` shares the "Face" node with the picture, later in its children, so it moves and
// scales with the picture. Callers use it for the question mark or for the crown with its
// confetti.
View SideColumn(const SideRefs& side, bool isMine, float size, View&& overPicture = View("Over").Hidden()) {
    return Column({.gap = Gap::Tiny},
        View("Face")
            .Size(size, size)
            .Children(ProfilePicture({.size = size, .isMine = isMine, .opensProfile = false}).Into(side.picture),
                std::move(overPicture)),
        Label("", type::Strong()).Size(340, 60).Into(side.name),
        Label("", type::Prize(88)).Size(200, 96).Into(side.score))
        .Width(360)
        .Into(side.parent);
}

/// The player's share of the points, green from the left against the opponent's.
View Balance(Ref<Progress>& bar, float width) {
    View view = ProgressBar(Tone::Green, 44).Width(width).Into(bar);
    // Even, until the first points move it: a bar that began full would show a lost duel as won on its way down.
    bar->fill->fillAmount = 0.5f;
    return view;
}

View Versus(float size) {
    return Column({.gap = Gap::Tiny}, Icon(Swords, size), Label("VS", type::Outlined(52, Palette)).Size(120, 60));
}

/// The opponent's search: the face rocks while faces go by, pops once found, and the swords strike as the match starts.
void AddSearch(Qor_MeowBattle_PlayerAreaPopup& popup, View& holder, const Ref<Node>& face, const Ref<Node>& versus) {
    using Popup = Qor_MeowBattle_PlayerAreaPopup;
    // The names are set first because the clips below copy them; the popup then plays a clip by
    // the same name.
    popup.defaultAnimationID = "Idle";
    popup.opponentFindingAnimationID = "FindingOpponent";
    popup.opponentFoundAnimationID = "OpponentFound";
    popup.opponentMatchStartAnimationID = "MatchStart";
    auto& animator = holder.Add<Animator>();
    // Unscaled time keeps the search moving when the game's time is slowed or stopped.
    animator.unscaledTime = true;
    animator.defaultState = popup.defaultAnimationID;
    const Action nextFace = Call(popup, &Popup::ShowRandomOpponentLook);
    // The finding clip lasts 0.6 seconds and calls `nextFace` at 0, 0.15, 0.3 and 0.45, so across
    // its loops a new face comes every 0.15 seconds. The idle clip sets the face's turn and both
    // scales back to rest. The found clip also holds the rotation at 0, since the search may stop
    // in the middle of a rock, for example at 8 degrees.
    animator.clips = {
        {.name = popup.defaultAnimationID,
            .tracks = {{face, Property::Rotation, {{0, 0}}}, {face, Property::Scale, {{0, 1}}},
                {versus, Property::Scale, {{0, 1}}}}},
        {.name = popup.opponentFindingAnimationID,
            .tracks = {{face, Property::Rotation, {{0, 0}, {0.15f, -8}, {0.45f, 8}, {0.6f, 0}}}},
            .cues = {{0, nextFace}, {0.15f, nextFace}, {0.3f, nextFace}, {0.45f, nextFace}},
            .loops = true},
        {.name = popup.opponentFoundAnimationID,
            .tracks = {{face, Property::Rotation, {{0, 0}}},
                {face, Property::Scale, {{0, 1}, {0.15f, 1.25f}, {0.4f, 1}}}}},
        {.name = popup.opponentMatchStartAnimationID,
            .tracks = {{versus, Property::Scale, {{0, 1}, {0.25f, 1.45f}, {0.5f, 0.95f}, {0.8f, 1}}}}},
    };
    popup.panelAnimator = animator;
}

/// The winner's crown grows as it drops onto the picture, which bounces, and the confetti bursts as it lands. It
/// drops from just above its place, in the room below the quote.
void AddCrowning(Qor_MeowBattle_WinPopup& popup, View& holder) {
    // The moment of landing: the crown reaches its place, the side starts to bounce and the
    // confetti is switched on, all timed from this one value.
    constexpr float Landed = 0.4f;
    popup.playerWinAnimation = "PlayerWin";
    popup.opponentWinAnimation = "OpponentWin";
    auto& animator = holder.Add<Animator>();
    animator.unscaledTime = true;
    // The crown falls from 160 to 130 in 0.4 seconds, hops to 145 at 0.5 and rests at 130 from
    // 0.6, the same height at which `ResultPopup` places it. The side swells to 1.1 at 0.55 and is
    // back at 1 by 0.75. `winner` is the index that `PlayParticles` expects.
    const auto crowning = [&popup](const std::string& name, const Ref<Node>& crown, const Ref<Node>& side, int winner) {
        return AnimationClip{.name = name,
            .tracks = {{crown, Property::Y, {{0, 160}, {Landed, 130}, {Landed + 0.1f, 145}, {Landed + 0.2f, 130}}},
                {crown, Property::Scale, {{0, 0.3f}, {Landed, 1}}},
                {side, Property::Scale, {{0, 1}, {Landed, 1}, {Landed + 0.15f, 1.1f}, {Landed + 0.35f, 1}}}},
            .cues = {{Landed, [result = Ref(popup), winner] { result->PlayParticles(winner); }}}};
    };
    // The nodes are taken from the popup's fields here, so both side columns must have been built
    // before.
    animator.clips = {crowning(popup.playerWinAnimation, popup.CurrentUserCrownObject, popup.CurrentProfileParent, 0),
        crowning(popup.opponentWinAnimation, popup.OpponentCrownObject, popup.OpponentProfileParent, 1)};
    popup.winPopUpAnimator = animator;
}

}  // namespace

EventLook Look() {
    return {Title, "Beat your rival in a 30 minute duel!", Swords, Palette};
}

View DuelPopup(Qor_MeowBattle_PlayerAreaPopup& popup, const Qor_MeowBattle_Scriptable& data) {
    using Popup = Qor_MeowBattle_PlayerAreaPopup;
    // Made before the row because it is moved into the opponent's column, where it lies over the
    // picture.
    View mystery = Icon("noto/red-question-mark", 150).Named("Unknown").Into(popup.UnknownOpponent);
    // Filled by `Into` while the row is built, and then needed by the match start animation.
    Ref<Node> versus;
    View sides = Row({.gap = Gap::Small},
        SideColumn(
            {popup.CurrentProfileParent, popup.CurrentProfile, popup.CurrentName, popup.CurrentScore}, true, 190),
        Versus(120).Into(versus),
        SideColumn({popup.OpponentProfileParent, popup.OpponentProfile, popup.OpponentName, popup.OpponentScore}, false,
            190, std::move(mystery)));
    // Possible only now, since the opponent's column has just filled `OpponentName`.
    popup.OpponentNameParent = popup.OpponentName->GetNode();
    // The search animates the parent of the picture, not the picture itself, so the question mark
    // over it rocks and pops along.
    AddSearch(popup, sides, *popup.OpponentProfile->GetNode().Parent(), versus);
    // At least one reward view is made even for an empty list, so the prize card is never without
    // a slot; three rewards give three slots.
    View prize = Column({.gap = Gap::Tiny}, Label("Prize", type::Small(Palette)).Height(50),
        Row({.gap = Gap::Small}, Repeat(static_cast<int>(std::max<size_t>(data.EventRewardsList.size(), 1)),
                                     [&](int) { return GameRewardsLayout(120).Into(popup.gameRewardMainUIs); })))
                     .With<Image>(look::Card(Tone::Gold))
                     .Into(popup.RewardTag);
    // The pills' pictures stand out to the left of them.
    View timers = Row({.gap = Gap::Large}, TimerPill().Width(300).Into(popup.TimerTextAr),
        Pill(Swords, 300).Hidden().Into(popup._30MinTimerText).Into(popup.EventMatchTimerTextParent),
        Pill(Swords, 300).Into(popup.DefaultTimerText));
    // The pill's text is a child of the node it was stored as. The length comes from the event's
    // data, so a `PlayBackTimerTime` of 30 reads "30 minutes".
    popup.DefaultTimerText->GetInChildren<Text>()->SetTerm("{0} minutes", {data.PlayBackTimerTime});
    // A duel that is already over when the window opens counts nothing down: it shows none left until it is Finished.
    popup._30MinTimerText->SetText("00m 00s");
    // The price is as wide as its words, so that it stands beside its coin.
    View price = Row({.gap = Gap::Tiny}, Icon("noto/coin", 64).Into(popup._coinImage),
        Label("", type::Outlined(56, Tone::Gold)).Height(70).Into(popup._priceText))
                     .Into(popup._priceGO);
    View tester = Row({.gap = Gap::Tiny}, InputField("Points").Width(200).Into(popup._scoreInput),
        TesterButtons({{"+2", Call(popup, &Popup::AddScore)}, {"-2", Call(popup, &Popup::DecreaseScore)},
            {"Add", Call(popup, &Popup::AddFromTestInput)}}))
                      .Into(popup.TestModule);
    View balance = Balance(popup.slider, 760);
    // Must come after `Balance`, which fills `popup.slider`, and before `sides` is moved into the
    // window.
    FaceSides(sides, popup.CurrentProfileParent, popup.slider);
    // The order of the children is their order in the window from top to bottom. The one button
    // fills two fields, `PlayBtn` and `StartBtnText`, so its caption can be changed apart from the
    // button.
    return kit::Popup(Title, {.onClose = Call(popup, &Popup::ClosePlayerAreaPopup), .tone = Palette, .width = 980},
        std::move(timers), std::move(sides), std::move(balance),
        Label("", type::Body(40)).Size(860, 110).Into(popup.QuoteText), std::move(prize), std::move(price),
        kit::Button("Start", {.onClick = Call(popup, &Popup::PlayBtnClick)})
            .Into(popup.PlayBtn)
            .Into(popup.StartBtnText),
        std::move(tester))
        .Into(popup.detector);
}

View ResultPopup(Qor_MeowBattle_WinPopup& popup) {
    using Result = Qor_MeowBattle_WinPopup;
    // Crown and confetti both start hidden, and `SetUI` hides them again at each opening. The
    // crown is switched on there, the confetti only by the animation's cue.
    const auto crowned = [](Ref<Node>& crown, std::vector<Ref<Node>>& particles) {
        return View("Over").Stretch().Children(
            Icon("noto/crown", 120).At(0, 130).Hidden().Into(crown), Confetti().Hidden().Into(particles));
    };
    View sides = Row({.gap = Gap::Small},
        SideColumn(
            {popup.CurrentProfileParent, popup.CurrentProfilePictureController, popup.CurrentName, popup.CurrentScore},
            true, 190, crowned(popup.CurrentUserCrownObject, popup.PlayersParticles)),
        Versus(120),
        SideColumn({popup.OpponentProfileParent, popup.OpponentProfilePictureController, popup.OpponentName,
                       popup.OpponentScore},
            false, 190, crowned(popup.OpponentCrownObject, popup.OpponentParticles)));
    View balance = Balance(popup.slider, 760);
    // Taking the player's column as the mark, this keeps the bar and the columns facing the same
    // way, as in the duel window.
    FaceSides(sides, popup.CurrentProfileParent, popup.slider);
    // Attached to the row that holds both sides, after the columns have stored their crowns and
    // parents in the popup.
    AddCrowning(popup, sides);
    // The empty view of height 90 keeps the room through which the crown drops. Closing the window
    // runs the same method as the button, so a won prize is claimed either way.
    return kit::Popup(Title, {.onClose = Call(popup, &Result::ClosePopUp), .tone = Palette, .width = 980},
        Label("", type::Heading(64)).Size(860, 100).Into(popup.QuoteText), View().Height(90), std::move(sides),
        std::move(balance),
        kit::Button("Claim", {.onClick = Call(popup, &Result::OnButtonClick_Continue)}).Into(popup.ClaimButtonText))
        .Into(popup.detector);
}

View SidePanel() {
    View view("Vuru Davura Panel");
    auto& panel = view.Add<Qor_MeowBattleLevelSidePanel>();
    // A smaller form of `SideColumn`, without anything over the picture; the caller keeps the
    // column's node itself through `Into`.
    const auto side = [&](Ref<Qor_ProfilePictureController>& picture, Ref<Text>& name, Ref<Text>& score, bool isMine) {
        return Column({.gap = 4}, ProfilePicture({.size = 110, .isMine = isMine, .opensProfile = false}).Into(picture),
            Label("", type::Small()).Size(220, 48).Into(name), Label("", type::Outlined(56)).Size(160, 64).Into(score))
            .Width(230);
    };
    // The panel has no field for the player's column, so a local reference carries it to
    // `FaceSides`.
    Ref<Node> mine;
    View card = Row({.gap = Gap::Small, .padding = Insets::Symmetric(Gap::Medium, Gap::Small)},
        side(panel.CurrentProfilePic, panel.CurrentName, panel.CurrentScore, true).Into(mine),
        Column({.gap = Gap::Tiny}, Label(Title, type::Small(Palette)).Height(50), Balance(panel.scoreSlider, 280)),
        side(panel.OpponentProfilePic, panel.OpponentName, panel.OpponentScore, false))
                    .With<Image>(look::Card(Palette))
                    .Size(PanelWidth, 280)
                    .Pin(Place::Bottom)
                    .Into(panel.Panel);
    // Here the card is itself the row whose children are turned round, so its direct children must
    // stay the two sides with the title and bar between them.
    FaceSides(card, mine, panel.scoreSlider);
    // The holder starts hidden, and the card inside it with it, until something switches the
    // holder on.
    return view.Stretch().Children(View("Holder").StretchX().DockBottom(280, 40).Hidden().Children(std::move(card)));
}

View LevelIntro() {
    using Intro = Qor_MeowBattle_GamePlayStartPanel;
    View root = View("Vuru Davura Intro");
    auto& intro = root.Add<Intro>();
    const auto side = [](Ref<Qor_ProfilePictureController>& picture, Ref<Text>& name, Ref<Text>& score, bool isMine) {
        return Column({.gap = Gap::Tiny},
            ProfilePicture({.size = 170, .isMine = isMine, .opensProfile = false}).Into(picture),
            Label("", type::Strong()).Size(320, 60).Into(name), Label("", type::Prize(80)).Size(180, 90).Into(score))
            .Width(330);
    };
    // `card` and `versus` are filled by the trees below and read by the animation at the end, so
    // the clip has to be made last.
    Ref<Node> card, versus, mine;
    View sides =
        Row({.gap = Gap::Small}, side(intro.CurrentFbProfile, intro.CurrentName, intro.CurrentScore, true).Into(mine),
            Versus(110).Into(versus), side(intro.OpponentFbProfile, intro.OpponentName, intro.OpponentScore, false));
    // The intro has no balance bar, so only the order of the sides follows the language.
    FaceSides(sides, mine);
    View face = Column({.gap = Gap::Medium, .padding = Insets::All(Gap::Large)}, Ribbon(Title, Palette, 640),
        std::move(sides), Label("Win levels to score more than your rival!", type::Body(40)).Size(820, 110))
                    .With<Image>(look::Card(Palette))
                    .Width(940)
                    .Into(card);
    Ref<Qor_PopOnOffHelper> detector;
    // The stretched backdrop is what takes the tap, so a tap anywhere on it reaches `Click`, not
    // just one on the card. The overlay's own opening animation is off because the clip below
    // brings the card in.
    root.Append(Overlay("Vuru Davura Intro", {.animation = PopUpAnimationType::NO_ANIMATION},
        Tappable(View("Backdrop").Stretch().Children(std::move(face)), Call(intro, &Intro::Click)).Stretch())
            .Into(detector));
    // `detector` was filled by the `Into` just above; reading it earlier would find an empty
    // reference.
    intro.mainPanel = detector->GetNode();

    // The card arrives, the swords strike, and the rest (a pause to read, and the leaving) goes at double speed.
    constexpr float Arrived = 0.35f, Leaves = 4.35f, Gone = 4.6f;
    intro.animator = root.Add<Animator>();
    intro.animator->unscaledTime = true;
    // The card overshoots to 1.06 at 0.25, settles at 0.35, holds for four seconds of clip time
    // and shrinks to nothing from 4.35 to 4.6. The "VS" stays at scale 0 until the card has
    // settled, peaks at 1.3 and rests from 0.7. The cues tell the intro when the card has arrived
    // and when it is gone, so they share the constants of the scale keys.
    intro.animator->clips.push_back({.name = Intro::LevelStartAnimation,
        .tracks = {{card, Property::Scale, {{0, 0.4f}, {0.25f, 1.06f}, {Arrived, 1}, {Leaves, 1}, {Gone, 0}}},
            {versus, Property::Scale, {{0, 0}, {Arrived, 0}, {0.55f, 1.3f}, {0.7f, 1}}}},
        .cues = {{Arrived, Call(intro, &Intro::GamePlayStartAnim_Complete)},
            {Gone, Call(intro, &Intro::GamePlayEndAnim_Complete)}}});
    return root;
}

}  // namespace dm::vuru_davura
