/*
 * Builds the node tree of the play area and connects its components. PlayAreaLayout adds the
 * components to one root node, points them at each other and hands over the effect templates, then
 * has the helpers build the boards, the zoom button, the reveal marker and the announcements. The
 * helpers write the nodes they make back into the components through Into, so the components must
 * exist before the children are built.
 */
#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/level/level_asset.hpp"
#include "game/gameplay/play_area/board_boosters.hpp"
#include "game/gameplay/play_area/board_gestures.hpp"
#include "game/gameplay/play_area/boards.hpp"
#include "game/gameplay/play_area/camera_fit.hpp"
#include "game/gameplay/play_area/effect_layouts.hpp"
#include "game/gameplay/play_area/find_effects.hpp"
#include "game/gameplay/play_area/found_indicators.hpp"
#include "game/gameplay/play_area/mode_effect_on_start.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/gameplay/play_area/torch.hpp"
#include "game/gameplay/play_area/zoom_out_button.hpp"
#include "game/ui/controls/sprite_buttons.hpp"
#include "game/ui/fitting/camera_fit.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/panels/backdrops.hpp"

namespace dm {
namespace {

using kit::Tone;

/// Of the upper board; the lower one's lie `Boards::SortingStep` higher.
constexpr int FrameOrder = -60, MaskBackOrder = -49, ShadowOrder = 145, MaskFrontOrder = 150;
/// Over both boards.
constexpr int ZoomOutOrder = Boards::Count * Boards::SortingStep + MaskFrontOrder;
// Rounds the corners of the masks through which both boards are seen.
constexpr float WindowCorner = 0.24f;

View BoardView(int index, Boards& boards, Torch& torch) {
    // The references to the nodes built below land in this entry of sides, so index must be below
    // Boards::Count.
    Boards::Board& board = boards.sides[index];
    const int base = index * Boards::SortingStep;
    const Shape frame{
        .radius = 36, .fill = kit::color::Cream, .border = kit::color::Bark, .borderWidth = 4, .shadow = 8};
    const std::string frozen(Qor_Photographer::Tag);
    return View(index == 0 ? "Upper" : "Lower")
        .Hidden()
        .Into(board.root)
        .Set<SpriteMask>([=](SpriteMask& mask) {
            // On the upper board the mask spans orders -49 to 150, which takes in the torch shadow
            // at 145. For index 1 all three values rise by one SortingStep, so the two spans keep
            // the same shape.
            mask.back.order = base + MaskBackOrder;
            mask.front.order = base + MaskFrontOrder;
            mask.cornerRadius = WindowCorner;
        })
        .Children(
            View("Frame").Tagged(frozen).With<SpriteRenderer>(frame, Sorting{.order = FrameOrder}).Into(board.frame),
            View("Content").Tagged(frozen).Into(board.content),
            View("LightModeCircleShadow")
                .Hidden()
                .Set<MeshRenderer>([=](MeshRenderer& shadow) {
                    shadow.sorting = Sorting{.order = base + ShadowOrder};
                    shadow.masked = true;
                })
                .Into(torch._lightModeShadowMeshes));
}

View ZoomOutButton(BoardZoomOut& zoomOut) {
    constexpr float Side = 1.1f, IconSide = 0.74f;
    const Shape disc{
        .radius = Shape::Round, .fill = kit::color::Cream, .border = kit::color::Bark, .borderWidth = 5, .shadow = 8};
    return View("ZoomOut")
        .Hidden()
        .Tagged(Qor_ButtonScript::Tag)
        .With<SpriteRenderer>(disc, Sorting{.order = ZoomOutOrder})
        .Set<SpriteRenderer>([](SpriteRenderer& button) {
            button.size = Vec2(Side);
            button.raycastTarget = true;
        })
        .With<Qor_MySpriteButton>()
        .Into(zoomOut.button)
        .Children(View("Icon")
                .With<SpriteRenderer>(Sprite("gameplay/zoom_out"), Sorting{.order = ZoomOutOrder + 1})
                .Set<SpriteRenderer>([](SpriteRenderer& icon) { icon.size = Vec2(IconSide); }));
}

/// Ends the level's opening zoom a step before the framing that the fit then gives, so that the fit is its last step.
View RevealMarker(Qor_CameraBoundSetter& bounds) {
    // With the pivot at the top right, the marker reaches one step to the left and down from its
    // position. It goes into slot 1 of the bounds' objects, so that slot must exist before this
    // runs.
    return View("RevealMarker")
        .Hidden()
        .Size(Qor_CAMHelper2::Step)
        .Pivot(Place::TopRight)
        .With<Drawable>()
        .With<Qor_CamHelper>()
        .Into(bounds.minAllowBoundObjects[1]);
}

View Banner(Qor_ModeEffectOnStart& banner) {
    const auto tint = [](Tone tone) { return kit::ShadesOf(tone).base; };
    // This has to agree with the ScaleY track below, which reaches 0 at 1.2 seconds. A shorter
    // time would hide the panel before it has folded up, and a longer one would leave it active
    // but flat.
    banner.displayDuration = 1.2f;
    // NormalMode has no entry because Playarea::Start opens that mode after a plain delay, without
    // a banner.
    banner.modePresets = {
        {PlayareaMode::TimerMode, {"Rapid Mode", tint(Tone::Orange), "noto/stopwatch"}},
        {PlayareaMode::ComputerMode, {"Computer Mode", tint(Tone::Blue), "noto/robot"}},
        {PlayareaMode::LightMode, {"Torch Mode", tint(Tone::Purple), "noto/flashlight"}},
        {PlayareaMode::FlipMode, {"Flip Mode", tint(Tone::Teal), "noto/mirror"}},
    };
    // No icons are given here, since PlayOverlayEffect clears the sprite before the banner is
    // shown.
    banner.overlayPresets = {
        {Qor_OverlayEffectType::Win, {"Well Done!", tint(Tone::Green)}},
        {Qor_OverlayEffectType::OutOfLife, {"Out of Lives!", tint(Tone::Red)}},
        {Qor_OverlayEffectType::OutOfChance, {"Out of Chances!", tint(Tone::Orange)}},
        {Qor_OverlayEffectType::TimeOver, {"Time's Up!", tint(Tone::Orange)}},
        {Qor_OverlayEffectType::ComputerLost, {"The Robot Wins!", tint(Tone::Blue)}},
    };

    const auto trim = [] { return kit::Plate(kit::color::Cream); };
    // The strip unfolds in 0.2 seconds, stays open until 1.05 and closes by 1.2. The message
    // slides in from the left during the first 0.35 seconds, so it is still moving when the strip
    // is fully open.
    return kit::Playing(kit::Plate(Color::White())
                            .Named("Banner")
                            .Height(300)
                            .StretchX()
                            .Hidden()
                            .Into(banner.panelRoot)
                            .Into(banner.panelImage),
        {{Property::ScaleY, {{0, 0}, {0.2f, 1, Ease::OutBack}, {1.05f, 1}, {1.2f, 0, Ease::InQuad}}}})
        .Children(trim().DockTop(10, 14), trim().DockBottom(10, 14),
            kit::Playing(View("Message").Stretch(), {{Property::X, {{0, -900}, {0.35f, 0, Ease::OutBack}}}})
                .Children(kit::Icon({}, 250).At(0, 205).Into(banner.iconImage),
                    kit::Label("", kit::type::Banner()).Stretch(kit::Gap::Large).Into(banner.textLabel)));
}

View TorchStart(Torch& torch) {
    // Into fills these two while the tree is built. The clip below needs them as its targets, so
    // it can only be put together afterwards.
    Ref<Node> lamp, beam;
    View view =
        View("TorchStart")
            .Hidden()
            .Children(View("Lamp").Into(lamp).Children(
                kit::Plate(kit::look::Glow()).Size(560).At(-150, -150).Into(beam), kit::Icon("noto/flashlight", 340)));
    Animator& animator = view.Add<Animator>();
    // The lamp grows, swings from -20 to 15 and back to -10 degrees, and shrinks away by the end
    // of the second. The beam flickers on meanwhile: its alpha rises to 0.8, falls to 0.2 and
    // settles at 0.9.
    animator.clips.push_back({std::string(Torch::StartState),
        {{lamp, Property::Scale, {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.85f, 1}, {1, 0}}},
            {lamp, Property::Rotation, {{0.25f, -20}, {0.5f, 15}, {0.8f, -10}}},
            {beam, Property::Alpha, {{0.35f, 0}, {0.42f, 0.8f}, {0.5f, 0.2f}, {0.58f, 0.9f}}}}});
    torch._torchModeStartEffectAnimator = animator;
    return view;
}

}  // namespace

View PlayAreaLayout(std::shared_ptr<const Qor_SpotDifferenceLevelAsset> level) {
    View view("Playarea");
    // The panel and the header list are not set here. Start uses the first and StartView the
    // second, so whoever places this view must set both before the level starts.
    Playarea& play = view.Add<Playarea>(std::move(level));
    play.boards = view.Add<Boards>();
    play.gestures = view.Add<BoardGestures>();
    play.cameraFit = view.Add<BoardCameraFit>();
    play.cameraFit->bounds = view.Add<Qor_CameraBoundSetter>();
    play.torch = view.Add<Torch>();
    play.boosters = view.Add<BoardBoosters>();
    play.effects = view.Add<FindEffects>();
    play._modeEffectOnStart = view.Add<Qor_ModeEffectOnStart>();
    play._foundIndicatorController = view.Add<Qor_PlayareaFoundIndicatorController>();
    // Gestures, camera fit, torch, boosters and rings all share the one Boards component, so they
    // act on the same spots and the same two sides.
    play.gestures->boards = play.cameraFit->boards = play.torch->boards = play.boosters->boards =
        play._foundIndicatorController->boards = play.boards;
    play.boosters->playarea = play;
    view.Add<Qor_SpriteButtonCalls>();
    auto& zoomOut = view.Add<BoardZoomOut>();
    zoomOut.boards = play.boards;
    zoomOut.playarea = play;

    using namespace level_effects;
    // These are functions that build a view, not finished views, so each use can make its own
    // copy. FoundRing, for example, is called with the size of the difference it surrounds.
    play._foundIndicatorController->indicatorTemplate = FoundRing;
    play.boosters->_hintBoosterTargetPrefab = HintMarker;
    play.boosters->_magicWandCenterPrefab = WandBurst;
    play.boosters->_magicWandTargetPrefab = WandMark;
    // The bound first argument picks the variant: false for the player's flight, true for the
    // computer's. What remains to be passed is whatever else the template takes.
    play.effects->playerFlight = {std::bind_front(Comet, false), std::bind_front(Impact, false)};
    play.effects->computerFlight = {std::bind_front(Comet, true), std::bind_front(Impact, true)};
    play.effects->_wrongTapParticlePrefab = WrongTap;
    play.effects->_lifeDecreaseParticlePrefab = LostLife;

    // C++ fixes no order for evaluating these arguments, so no helper here may rely on what
    // another one has filled in.
    return view.Children(Repeat(Boards::Count, [&](int index) { return BoardView(index, *play.boards, *play.torch); }),
        ZoomOutButton(zoomOut), RevealMarker(*play.cameraFit->bounds),
        kit::Layer("Announcements", {SortingLayer::UI, 30})
            .Children(TorchStart(*play.torch), Banner(*play._modeEffectOnStart)));
}

}  // namespace dm
