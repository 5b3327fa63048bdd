/*
 * Builds the layers that cover the game while it starts or changes scene. Where a controller needs
 * its nodes, the builder adds the controller first, and the children's `Into` calls then fill its
 * references. The logo and the tablecloth are shared pieces, built anew at each use. The start's
 * picture also puts itself in a static reference of `Qor_StartSceneController`, through which the
 * splash fades it in and the loading screen knows that it is there.
 */
#include "game/start/start_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/persistent.hpp"
#include "game/core/scene_controller.hpp"
#include "game/start/loading_tips.hpp"
#include "game/start/start_scenes.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/panels/backdrops.hpp"

namespace dm {
namespace {

using kit::Tone;

// Within one sorting layer the higher order lies in front: the logos for a change of scene at 100,
// the start's picture at 105, the splash and the loading screen at 110. At more than 110 the
// picture would hide the logo and the bar.
constexpr Sorting LogoSorting{SortingLayer::Overlay, 100}, PictureSorting{SortingLayer::Overlay, 105},
    LoadingScreenSorting{SortingLayer::Overlay, 110};

View Tablecloth() {
    return kit::Shield(kit::color::Cream)
        .Children(View("Cloth").Stretch().With<Image>(
            "kit/gingham", Image::Fit::Tile, kit::ShadesOf(Tone::Red).base.WithAlpha(0.3f)));
}

View Logo() {
    return View("Logo").Children(kit::Rays(1300, Color::White()).At(0, 140), kit::Icon("start/plate", 720).At(0, 200),
        kit::Plate(kit::look::Button(Tone::Teal))
            .Size(880, 220)
            .At(0, -170)
            .Children(kit::Label("", kit::type::Prize(148)).At(0, 8).Set<Text>([](Text& text) {
                text.SetText("Dunmarrow");
            })),
        kit::Plate(kit::look::DarkPill())
            .Size(560, 84)
            .At(0, -316)
            .Children(kit::Label("Find the differences", kit::type::Light()).Stretch(kit::Gap::Tiny)));
}

/// A card that shows one way to play.
Template Hint(std::string name, Sprite picture, std::string advice) {
    // Captured by copy, since the template is called after `Hint` has returned. Each call builds a
    // new card with its own icon and clip.
    return [=] {
        // `Into` fills this while the card is built, and the clip's track needs it, so the
        // animator comes after the card.
        Ref<Node> icon;
        View view = kit::Column({.gap = kit::Gap::Large, .padding = Insets::All(90)},
            kit::Icon(picture, 300).Into(icon), kit::Label(advice, kit::type::Heading(64)))
                        .Named(name)
                        .Width(880)
                        .With<Image>(kit::look::Frame());
        // The tilt goes from -8 to 8 at 0.4 and back at 0.8; the first and last keys match, so the
        // loop joins without a jump.
        view.Add<Animator>().clips.push_back(
            {.name = name, .tracks = {{icon, Property::Rotation, {{0, -8}, {0.4f, 8}, {0.8f, -8}}}}, .loops = true});
        return view;
    };
}

}  // namespace

View SceneControllerLayer() {
    View layer = kit::Layer("SceneController", LogoSorting);
    auto& controller = layer.Add<Qor_SceneController>();
    controller.hintTemplates = {
        {"loadingHints/singlebombhint",
            Hint("singlebombhint", "noto/magnifying-glass-tilted-left", "Tap a difference on either picture")},
        {"loadingHints/spiralhint", Hint("spiralhint", "noto/pinching-hand", "Pinch or scroll to zoom in")},
        {"loadingHints/doublebomb", Hint("doublebomb", "noto/light-bulb", "Stuck? A hint points the way")},
        {"loadingHints/doubleRocket", Hint("doubleRocket", "noto/snowflake", "Freeze the clock to take your time")},
        {"loadingHints/bombPlusRocketHint",
            Hint("bombPlusRocketHint", "noto/magic-wand", "The magic wand reveals differences")},
    };
    return layer.Children(Tablecloth().Hidden().Into(controller.CommonLoadingLogo_BG),
        Logo().Hidden().Into(controller.CommonLoadingLogo),
        Tablecloth().Hidden().Into(controller.DynamicLoadingLogo_BG),
        View("Hints")
            .Hidden()
            .Into(controller.DynamicLoadingLogo)
            .Children(View("Holder").Into(controller.HolderForAnim)));
}

View StartPicture() {
    // `StartFirstLevel` fades this `CanvasGroup`, and `StartPictureFit` looks for the panel on its
    // own node, so all of them belong on this one.
    View picture = View("StartPicture").With<Camera>().With<Qor_DDOL>().With<CanvasGroup>();
    auto& panel = picture.Add<Qor_LoadingDescPanel>();
    picture.Add<StartPictureFit>();
    // The wall and the counter keep taps off the scene that loads beneath them.
    const auto sprite = [](View&& view, Sprite look, bool catchesTaps = true) {
        return std::move(view)
            .With<SpriteRenderer>(std::move(look), PictureSorting)
            .Set<SpriteRenderer>([&](SpriteRenderer& it) { it.raycastTarget = catchesTaps; });
    };
    // The light that comes on behind the logo.
    const Shape glow{.radius = Shape::Round, .fill = Color::White().WithAlpha(0.7f), .softness = 260};
    return picture.Into(Qor_StartSceneController::picture)
        .Children(sprite(View("Wall"), "start/wall").Into(panel.BackgroundSpriteRenderer),
            sprite(View("Glow"), glow, false)
                .At(0, 3.6f)
                .Set<SpriteRenderer>([](SpriteRenderer& light) { light.size = Vec2(11, 9); })
                .Into(panel.FadeSpriteRenderers),
            sprite(View("Counter"), "start/counter").Into(panel.BottomSpriteRenderer));
}

View SplashLayer() {
    // The logo stands where the loading screen has it too, so it seems to stay put from one to the
    // other.
    return kit::Layer("Splash", LoadingScreenSorting).With<Qor_InitialSceneController>().Children(Logo().At(0, 200));
}

View LoadingScreenLayer() {
    View layer = kit::Layer("LoadingScreen", LoadingScreenSorting).With<Qor_DDOL>().With<CanvasGroup>();
    auto& tips = layer.Add<Qor_LoadingTipFillComponent>();
    auto& controller = layer.Add<Qor_StartSceneController>();
    // `Awake` reads `backdrop`, and the routine that `Start` begins writes to `loadingTipFill` at
    // once, so both must be set by then.
    controller.loadingTipFill = tips;
    return layer.Into(controller.loadingScreen)
        .Children(Tablecloth().Into(controller.backdrop), Logo().At(0, 200),
            kit::Plate(kit::look::Bubble())
                .Size(880, 190)
                .At(0, -410)
                .Children(kit::Label("").Stretch(kit::Gap::Medium).Into(tips.loadingMessageText)),
            kit::ProgressBar(Tone::Green, 76).Width(760).At(0, -610).Set<kit::Progress>([&](kit::Progress& bar) {
                // `SetLoadingPercentageText` writes to these two, the bar's own fill and label.
                tips.loadingfiller = bar.fill;
                tips.loadingPercentageText = bar.label;
            }));
}

}  // namespace dm
