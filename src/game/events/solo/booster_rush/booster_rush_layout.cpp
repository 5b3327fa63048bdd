/*
 * Builds the streak panel, its home button and the flourish on the play button, and hands the
 * moving parts to the components that animate them. Hat cards and track points share MiddleOf, so
 * each point sits under its card. Steps count from 1 in texts and hats but from 0 in
 * `panel.steps`, which must already have an entry for each step.
 */
#include "game/events/solo/booster_rush/booster_rush_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/ui/effects/props.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using namespace kit;
using Panel = Qor_BoosterRushPanelHandler;

constexpr Tone Palette = Tone::Purple;
constexpr float StepWidth = 260;
constexpr int Steps = Qor_BoosterRushEvent::TopStep;

// Offsets are from the middle of the row: three steps of 260 give -260, 0 and 260.
float MiddleOf(int index) {
    return (static_cast<float>(index) - (Steps - 1) / 2.f) * StepWidth;
}

/// The hat on its cushion, made one picture. The picture has them in its lower left corner.
View HatOnCushion(Panel::StepView& view, int step) {
    using Merger = Qor_MySpriteMerger;
    // The art covers 220 units of the merged picture and is shown at 200, so everything is scaled
    // by about 0.91.
    constexpr float Drawn = 220, Shown = 200, Scale = Shown / Drawn;
    View hat = View("Hat").Size(Shown);
    Merger& merger = hat.Add<Merger>();
    view.hatPicture = merger;
    // Each layer is a hidden node that only supplies a sprite to the merger; what the player sees
    // is the merged picture.
    const auto layer = [&](Sprite sprite) {
        View source = View("Layer").Hidden();
        merger.SpritesToMerge.emplace_back(source.Add<SpriteRenderer>(std::move(sprite)));
        return source;
    };
    // Moves the picture by half its unused space on both axes, which brings the art from the
    // corner to the middle. A side of 512 would give (512 - 220) / 2 * 0.91, about 133.
    View picture = View("Picture").At(Vec2((Merger::Side - Drawn) / 2 * Scale));
    merger.MyFinalSprite = picture.Add<SpriteRenderer>();
    // The size covers the whole merged picture, empty part included, so that the art alone comes
    // out at 200.
    merger.MyFinalSprite->size = Vec2(Merger::Side * Scale);
    hat.Children(layer("booster_rush/cushion"), layer(Qor_BoosterRushEvent::HatOf(step)), std::move(picture));
    // Has to wait until the layers are registered and the final sprite exists.
    merger.Merge();
    return hat;
}

// `step` counts from 1, hence the step - 1 for the position. The gold frame and the content have
// separate canvas groups, so one can fade without the other.
View StepCard(Panel::StepView& view, int step) {
    return Plate(look::Card())
        .Size(StepWidth - Gap::Small, 340)
        .At(MiddleOf(step - 1), 0)
        .Children(Plate(look::Card(Tone::Gold)).Stretch(-6).With<CanvasGroup>().Into(view.selectedPanlImage),
            View("Step").Stretch().With<CanvasGroup>().Into(view.tint).Children(
                HatOnCushion(view, step).At(0, 44).Into(view.hat),
                Label("", type::Heading(50)).Size(200, 70).At(0, -106).Set<Text>([step](Text& text) {
                    text.SetTerm(step == 1 ? "1 win" : "{0} wins", {step});
                })));
}

View Track(Panel& panel) {
    // As wide as all the cards together, 780 for three, so the points lie at 1/6, 1/2 and 5/6 of
    // the bar and not at its ends.
    View bar = ProgressBar(Palette, 48).Width(Steps * StepWidth).Pin(Place::Bottom);
    // The panel gets the fill itself rather than the Progress around it, so it can move the fill
    // directly.
    panel.fillBar = bar.GetNode().Get<Progress>()->fill;
    return View("Track")
        .Size(Steps * StepWidth, 120)
        .Children(bar,
            Repeat(Steps,
                [&](int index) {
                    // One plate fills both slots: the point as a place on the track and its canvas
                    // group for tinting.
                    return Plate(look::Disc(Palette))
                        .Size(34)
                        .At(MiddleOf(index), 26)
                        .With<CanvasGroup>()
                        .Into(panel.steps[index].pointArrow)
                        .Into(panel.steps[index].pointTint);
                }),
            View("Arrow")
                .At(0, 26)
                .Into(panel.progressArrow)
                .Children(Bobbing(Icon("tutorial/arrow", 84).Rotated(180), {0, 10}, 1)));
}

}  // namespace

// The splash and the twinkles are single effects shared by all the cards, not one for each.
View BoosterRushPanel(Panel& panel) {
    const Action close = Call(panel, &Panel::ClosePanel);
    return Popup("Booster Rush", {.onClose = close, .tone = Palette}, Label("Win in a row for a finer hat!"),
        View("Hats")
            .Size(Steps * StepWidth, 350)
            .Children(Repeat(Steps, [&](int index) { return StepCard(panel.steps[index], index + 1); }),
                Twinkles({220, 220}).Hidden().Into(panel.ActiveParticaleSystem),
                SparkleBurst(200).Into(panel.scaleSplashParticale)),
        Track(panel), Label("Lose or leave a level, and the hat is gone.", type::Caption()),
        kit::Button("Continue", {.onClick = close}))
        .Into(panel.panelDetector);
}

View BoosterRushButton(Panel& panel) {
    // Read once, when the button is built: at step 2 the text is "2/3" with the second hat. While
    // the event is locked the button exists but is hidden.
    const int step = Qor_BoosterRushEvent::Step();
    return SideButton(
        Format("{0}/{1}", step, Steps), Qor_BoosterRushEvent::HatOf(step), Call(panel, &Panel::OpenNoAnimation))
        .Named("Booster Rush Button")
        .Hidden(!Qor_BoosterRushEvent::IsUnlocked());
}

void AddWinFlourish(Node& playButton, Qor_BoosterRushAnimationController& controller) {
    controller.PlayButtonAnimation = playButton.Add<Animator>();
    // The keys are pairs of time and scale: a press to 0.9, a jump to 1.16, a dip to 0.97, and
    // rest at 1 after 0.7 seconds. It starts and ends at 1, so the button keeps its size
    // afterwards.
    controller.PlayButtonAnimation->clips.push_back({.name = "LevelButton",
        .tracks = {{playButton, Property::Scale, {{0, 1}, {0.12f, 0.9f}, {0.32f, 1.16f}, {0.55f, 0.97f}, {0.7f, 1}}}}});
    playButton.Add(SparkleBurst(320).Into(controller.playButtonPS));
}

}  // namespace dm
