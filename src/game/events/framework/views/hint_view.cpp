/*
 * Builds a "how to play" layer and runs its opening. The backdrop fades in, the parts of the
 * column pop in one after another, and only then does the button on the backdrop take a tap.
 * `EventHint` fills the component's references, which the opening relies on without checking them.
 * Tap and back key share one closing method.
 */
#include "game/events/framework/views/hint_view.hpp"

#include "engine/animation/animator.hpp"
#include "game/ui/effects/reveals.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/popups/back_key.hpp"

namespace dm {
namespace {

constexpr float BackdropAlpha = 0.85f, PopGap = 0.18f;

// Even steps have the picture at x -300 and the text at 150; odd steps are mirrored, so the
// pictures zigzag down the column.
View Step(const HintStep& step, int index) {
    const float side = index % 2 == 0 ? -1 : 1;
    return View("Step").Size(900, 280).Children(kit::Showpiece(step.picture, 220).At(side * 300, 0),
        kit::Label(step.term, kit::type::Strong()).Size(560, 220).At(-side * 150, 0));
}

AnimationClip PopIn(const Node& column) {
    AnimationClip clip{.name = Qor_BaseHintUIView::hintInAnimationID};
    // Each part takes 0.32 seconds but the next starts after 0.18, so they overlap: the second
    // runs from 0.18 to 0.50.
    for (float start = 0; const auto& part : column.Children()) {
        clip.tracks.push_back({part.get(), Property::Scale, {{start, 0}, {start + 0.22f, 1.1f}, {start + 0.32f, 1}}});
        start += PopGap;
    }
    return clip;
}

}  // namespace

void Qor_BaseHintUIView::OnPlayInAnimation() {
    continueButton->SetInteractable(false);
    hintInAnimator->SetActive(false);
    SetActive(true);
    imageFadeInAnimation->OnPlayImageFadeAnimation(
        bgImage, 0, BackdropAlpha, -1, Guard(*this, [this] { StartRoutine(OnPlayObjectsPopInAnimations()); }));
}

Routine Qor_BaseHintUIView::OnPlayObjectsPopInAnimations() {
    co_await Seconds(0.2f);
    // The column stays hidden until here, so its parts are not seen at full size before they pop
    // in.
    hintInAnimator->SetActive(true);
    hintInAnimator->Play(hintInAnimationID);
    co_await Seconds(hintInAnimator->LengthOf(hintInAnimationID));
    continueButton->SetInteractable(true);
}

void Qor_BaseHintUIView::OnButtonClick_ClosePanel() {
    // The back key comes here without passing through the button, so this check keeps it from
    // cutting the opening short.
    if (continueButton->IsInteractable()) OnPlayOutAnimation();
}

View EventHint(const std::string& title, kit::Tone tone, const std::vector<HintStep>& steps) {
    View view = kit::Layer(title + " Hint", kit::AlertSorting).Hidden();
    auto& hint = view.Add<Qor_BaseHintUIView>();
    hint.imageFadeInAnimation = view.Add<Qor_ImageFadeInAnimation>();
    hint.imageFadeInAnimation->fadeInTime = 0.2f;
    const Action close = Call(hint, &Qor_BaseHintUIView::OnButtonClick_ClosePanel);
    view.Add<Qor_BackButtonClosablePopUp>(close);

    View backdrop = kit::Shield(kit::color::Shade).Named("Tap to continue").Into(hint.bgImage);
    hint.continueButton = backdrop.Add<Button>();
    hint.continueButton->onClick.Add(hint, close);

    View column = kit::Column({.gap = kit::Gap::Large}, kit::Ribbon(title, tone, 720),
        Repeat(static_cast<int>(steps.size()), [&](int index) { return Step(steps[index], index); }),
        kit::Label("Tap to continue", kit::type::Prize(60)).Size(900, 90));
    hint.hintInAnimator = column.Add<Animator>();
    // The clip has one track for each child of the column, so it can only be made once the column
    // is complete.
    hint.hintInAnimator->clips.push_back(PopIn(column.GetNode()));
    return view.Children(backdrop, column);
}

View HintButton(Action onClick) {
    return kit::Tappable(
        kit::Plate(kit::look::RoundButton(kit::Tone::Blue)).Named("How to play").Size(112, 122), std::move(onClick))
        .Anchor(Place::TopLeft, {40, -26})
        .IgnoreLayout()
        .Children(kit::Label("?", kit::type::Title(kit::Tone::Blue)).At(0, 5));
}

}  // namespace dm
