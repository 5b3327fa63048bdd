/*
 * Builds the chest screen and wires it to Qor_RewardChestClaimUI: it fills the component's
 * references, hooks up the buttons and defines the two clips that drive the show. The clips' cues
 * go through Qor_AnimationEventCallback to the particles and, as the lid opens, to the component,
 * which only then lets the player claim. The times of tracks and cues come from shared constants,
 * so picture and logic stay in step.
 */
#include "engine/animation/animator.hpp"
#include "game/ui/effects/relays.hpp"
#include "game/ui/effects/text_effects.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/layouts.hpp"
#include "game/ui/rewards/reward_chest.hpp"
#include "game/ui/rewards/reward_views.hpp"

namespace dm {
namespace {

/// Little clouds that the chest knocks out of the floor.
View Dust() {
    return View("Dust").IgnoreLayout().With<Particles>(ParticleSettings{.sprites = {"noto/cloud"},
        .colors = {Color::White().WithAlpha(0.9f)},
        .burst = 14,
        .area = {360, 20},
        .lifetime = {0.5f, 0.8f},
        .size = {60, 110},
        .speed = {250, 700},
        .direction = {-20, 200},
        .drag = 4,
        .scale = {{0, 0.5f}, {0.3f, 1}, {1, 0.2f}}});
}

}  // namespace

View RewardChestLayout() {
    using enum Property;
    // Seconds within a clip: the first two belong to ChestDrop, the last to ChestRemove.
    constexpr float LandsAt = 0.45f, LidOpensAt = 0.6f, GoneAt = 0.25f;
    View view = kit::Shield(kit::color::Shade).Named("RewardChest").Hidden();
    auto& ui = view.Add<Qor_RewardChestClaimUI>();
    Ref<Node> chest, rays, title;
    Ref<Particles> sparkles, dust, poof;

    view.Append(View("Stage")
            .At(0, -170)
            .Into(ui.chestParentTransform)
            .Children(View("Light").Into(rays).Children(kit::Rays(1200)),
                View("Chest").Into(chest).Children(
                    kit::Icon({}, 480).Into(ui.closedChest), kit::Icon({}, 480).Into(ui.openChest)),
                Dust().At(0, -230).Into(dust), kit::SparkleBurst(420).At(0, 60).Into(sparkles),
                kit::SparkleBurst(260, Color::White()).Named("Poof").Into(poof)));
    View header = kit::Label("", kit::type::Prize(112)).Size(980, 170).At(0, 780).Into(ui.header).Into(title);
    ui.headerArch = header.Add<Qor_WarpTextEffect>();
    ui.headerArch->curveScale = 80;
    view.Append(std::move(header));
    // Stretched over the whole view, so that the player need not hit the words. Open makes it
    // interactable only at the lid's cue.
    view.Append(View("Tap to claim")
            .Stretch()
            .With<HitArea>()
            .With<Button>()
            .Into(ui.tapToClaimButton)
            .Children(kit::Pulsing(kit::Label("Tap to claim", kit::type::Strong()).At(0, -740))));
    // The 3 in the label is plain text; it has to agree with AdMultiplier in reward_chest.cpp.
    view.Append(kit::Button("Claim x3", {.tone = kit::Tone::Gold,
                                            .size = {520, 150},
                                            .icon = "kit/ad",
                                            .onClick = Call(ui, &Qor_RewardChestClaimUI::WatchAds)})
            .At(0, -560)
            .Into(ui.watchAdButton));
    // As many views as ShownCount can return, so its indices always find one.
    view.Append(Repeat(Qor_RewardChestClaimUI::MostRewardsShown,
        [&](int) { return RewardViewLayout(220).Hidden().Into(ui.seasonPassInfoPopUpRewards); }));
    // One bag serves as both the place where rewards land and the animator that plays its clips.
    view.Append(BagLayout().Into(ui.EndPosition).Into(ui.backPackAnimation));
    ui.tapToClaimButton->onClick.Add(ui, &Qor_RewardChestClaimUI::OnCloseButtonClick);

    // Two keys 0.01 s apart make a step: the closed chest vanishes at 0.6 s just as the open one
    // appears.
    const Curve fromOpening{{LidOpensAt - 0.01f, 0}, {LidOpensAt, 1}},
        untilOpening{{LidOpensAt - 0.01f, 1}, {LidOpensAt, 0}};
    const Curve shrink{{0, 1}, {0.3f, 0, Ease::InBack}};
    // The clips' cues: the chest lands, its lid opens, it goes.
    auto& cues = view.Add<Qor_AnimationEventCallback>();
    // The particle references are captured by value, since these locals end with the function.
    cues.animationCallbackOne.Add(cues, [dust] { dust->Play(); });
    cues.animationCallbackTwo.Add(ui, &Qor_RewardChestClaimUI::OnPlayRewardsEnableAndJumpAnimation);
    cues.animationCallbackTwo.Add(cues, [sparkles] { sparkles->Play(); });
    cues.animationCallbackThree.Add(cues, [poof] { poof->Play(); });
    ui.santaFortuneChestAnimator = view.Add<Animator>();
    // The names must match chestDropAnimationId and chestRemoveAnimationId. In the drop, the chest
    // lands at 0.45 s, squashes to 0.86 by 0.55 s, opens at 0.6 s and is back at full size by 0.85
    // s. Both clips scale chest, rays and title, so the next drop brings back what the removal
    // shrank to 0. The poof fires at 0.25 s, just before the shrinking ends at 0.3 s.
    ui.santaFortuneChestAnimator->clips = {
        {.name = "ChestDrop",
            .tracks =
                {
                    {chest, Y, {{0, 1400}, {LandsAt, 0, Ease::OutBounce}}},
                    {chest, Scale, {{LandsAt, 1}, {LidOpensAt - 0.05f, 0.86f}, {0.85f, 1, Ease::OutBack}}},
                    {ui.closedChest->GetNode(), Shown, untilOpening},
                    {ui.openChest->GetNode(), Shown, fromOpening},
                    {rays, Scale, {{LidOpensAt, 0}, {0.95f, 1, Ease::OutCubic}}},
                    {title, Scale, {{0.1f, 0}, {0.45f, 1, Ease::OutBack}}},
                },
            .cues = {{LandsAt, Call(cues, &Qor_AnimationEventCallback::OnAnimationCallbackOne)},
                {LidOpensAt, Call(cues, &Qor_AnimationEventCallback::OnAnimationCallbackTwo)}}},
        {.name = "ChestRemove",
            .tracks = {{chest, Scale, shrink}, {rays, Scale, shrink}, {title, Scale, shrink}},
            .cues = {{GoneAt, Call(cues, &Qor_AnimationEventCallback::OnAnimationCallbackThree)}}},
    };
    // The root itself is the background image, so the component's fades act on the shade behind
    // everything.
    return view.Into(ui.bgImage);
}

}  // namespace dm
