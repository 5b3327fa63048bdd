/*
 * Builds the views for lives and binds them to the components that drive them. The builders create
 * the alternative pictures side by side and store references to them; the components then show the
 * fitting one at run time. HeartCount is shared by hearts on different screens, while the refill
 * glass belongs to the lives popup.
 */
#include "game/home/hearts/hearts_layout.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "game/home/hearts/hearts.hpp"
#include "game/teams/ui/lives/free_lives.hpp"
#include "game/ui/controls/slide_animation.hpp"
#include "game/ui/effects/motions.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/popups.hpp"

namespace dm {
namespace {

// A glass that fills as the next life comes: the liquid rises by the clock's share of a refill.
View Refill(Qor_HeartRefillTimer& hearts) {
    // Inside is 270 - 2 * 10 = 250, the same distance as FillTravel in UpdatePanelHeartFill, and
    // the two have to change together. The liquid is 264 high and anchored at the bottom, so a
    // refill just begun leaves 14 of it in sight, and a finished one covers the glass.
    constexpr float Size = 270, Rim = 10, Inside = Size - 2 * Rim;
    return kit::Column({.gap = kit::Gap::Medium},
        View("Glass").Size(Size).Children(kit::Plate("home/refill_glass").Stretch(),
            View("Level")
                .Stretch(Rim)
                .With<ClipMask>(Inside / 2)
                .Children(kit::Plate("home/refill_liquid")
                        .Size(Inside, Inside + 14)
                        .Pivot(Place::Bottom)
                        .Anchor(Place::Bottom)
                        .Into(hearts.HeartMoveFramesOBJ)),
            kit::Plate(kit::look::Ring(kit::Tone::Pink, Rim)).Stretch(),
            kit::Pulsing(kit::Icon("noto/red-heart", 150))),
        kit::TimerPill().Into(hearts.TimerTextInPanel));
}

/// With the count of the lives inbox on its corner.
View LivesMailButton() {
    View button = kit::Button(
        "Lives Mail", {.tone = kit::Tone::Red, .size = {380, 140}, .icon = "noto/love-letter", .onClick = [] {
                           ui_hooks::livesMailWanted();
                       }});
    // Added before the badge is built, because the badge fills this component's two references:
    // its text and the node to show or hide.
    auto& claim = button.Add<Qor_FreeRequestLivesClaimText>();
    return std::move(button).Children(
        kit::Badge("").Size(76).Anchor(Place::TopRight, {-4, -4}).Into(claim.textToUpdate).Into(claim.mainParent));
}

}  // namespace

// The three bodies are all built here, and Qor_LivesFullPopupUI::Update chooses among them while
// the popup is open. It fills references in both arguments: the popup's parts, and the panel clock
// and liquid of `hearts`.
View LivesPopup(Qor_LivesFullPopupUI& popup, Qor_HeartRefillTimer& hearts) {
    const Action close = Call(popup, &Qor_LivesFullPopupUI::OnClosePopup);
    return kit::Popup("Lives", {.onClose = close},
        kit::Column({.gap = kit::Gap::Medium},
            kit::Card(Repeat(5, [](int) { return kit::Icon("noto/red-heart", 120); })),
            kit::Label("Your Life is already Full!"))
            .Into(popup.fullLifeParent),
        kit::Column({.gap = kit::Gap::Medium}, kit::Showpiece("noto/heart-on-fire", 240),
            kit::Label("Your Have Unlimited Life !"), kit::TimerPill().Into(popup.infTimerText))
            .Into(popup.infiniteLifeParent),
        Refill(hearts).Hidden().Into(popup.refillParent),
        kit::Row({.gap = kit::Gap::Medium}, LivesMailButton(),
            kit::Button("Free Lives", {.tone = kit::Tone::Pink,
                                          .size = {380, 140},
                                          .icon = "noto/heart-with-ribbon",
                                          .onClick = [] { ui_hooks::freeLivesWanted(); }})),
        kit::Button("OK", {.size = {300, 140}, .onClick = close}))
        .Into(popup.detector);
}

View HeartCount(Qor_HeartRefillTimer& hearts) {
    return View("Count").Children(
        kit::Label("", kit::type::Small(kit::Tone::Red).Sized(44)).At(0, 4).Into(hearts.TextOnHeart),
        kit::Icon("noto/infinity", 60).Into(hearts.infinityMark), kit::SparkleBurst().Into(hearts.HeartParticles));
}

View HeartTopPanel() {
    View pill = kit::Pill("noto/red-heart").With<Qor_SlideAnimation>(SlideDirection::up, 300.f);
    auto& hearts = Qor_HeartRefillTimer::AddTo(pill.GetNode());
    // Looked up before HeartCount adds its own label below the pill; afterwards the search could
    // find the count instead of the clock.
    hearts.TimerTextInTab = pill.GetNode().GetInChildren<Text>();
    // Relies on the pill's first child being the part that the count should lie over.
    pill.GetNode().Child(0).Add(HeartCount(hearts));
    View view("Hearts");
    // The component that shows and hides the pill sits on the outer view, so hiding the pill does
    // not disable it. The plus sign, panel clock and liquid stay unset for this heart, which is
    // why Qor_HeartRefillTimer tests them before use.
    return view.Children(pill.Into(view.Add<Qor_HeartTimerTopPanel>().slideAnimation));
}

View TryAgainHeart() {
    constexpr float Size = 130;
    View view = View("Heart").Size(Size);
    auto& heart = view.Add<Qor_TryAgainViewController>();
    // Both hearts have the same size and place; Qor_TryAgainViewController::OnEnable leaves one of
    // them visible.
    return view.Children(kit::Icon("noto/broken-heart", Size).Into(heart.heartBreakPart),
        kit::Icon("noto/heart-on-fire", Size).Into(heart.infinityHeartPart));
}

View LivesGift(std::string title, Ref<Image>& backdrop, Ref<Node>& panel, Ref<Text>& amount, Action onClaim) {
    // The heart's ray turns a good deal faster than a showpiece's usual glow.
    constexpr float RayDegreesASecond = 25, HeartSize = 400;
    View heart = kit::Showpiece("noto/heart-on-fire", HeartSize);
    // Needs the showpiece to have a child named "Rays" that carries the rotator, as neither lookup
    // is tested.
    heart.GetNode().Find("Rays")->Get<Qor_MyDancingRotator>()->speed = RayDegreesASecond;
    // The heart takes the room of its rays, so that the title and the amount lie clear of them and are not drawn
    // again as the rays turn.
    View rays = View("Heart").Size(HeartSize * kit::ShowpieceRaysScale).Children(std::move(heart));
    // The panel is a child of the backdrop with its own reference, so the gift can scale the panel
    // while it fades the backdrop. Both have to be filled before PlayWelcomeRewardAnimation runs.
    return kit::Shield(kit::color::Shade)
        .With<Canvas>(kit::PopupSorting)
        .Hidden()
        .Into(backdrop)
        .Children(kit::Column({.gap = 90}, kit::Ribbon(std::move(title)), std::move(rays),
            kit::Label("", kit::type::Prize()).Into(amount), kit::Button("Claim", {.onClick = std::move(onClaim)}))
                .Into(panel));
}

}  // namespace dm
