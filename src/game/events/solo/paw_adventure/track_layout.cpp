/*
 * Builds the event's main screen: the river with its pancakes, the racers, the header, the hint
 * and the tutorial. Track places one checkpoint for each step from 0 to the target and hands the
 * popup the spots where racers stand or fall. Views fill the references of the popup and the
 * controller as they are made, so the order of building matters: the popup comes before its parts,
 * the hint before its button, and the river before the tutorial that points into it.
 */
#include <numeric>

#include "game/events/framework/views/hint_view.hpp"
#include "game/events/framework/views/how_to_play.hpp"
#include "game/events/solo/paw_adventure/main_popup.hpp"
#include "game/events/solo/paw_adventure/matchmaking_panel.hpp"
#include "game/events/solo/paw_adventure/paw_adventure_layout.hpp"
#include "game/events/solo/paw_adventure/paw_adventure_panel.hpp"
#include "game/events/solo/paw_adventure/result_panel.hpp"
#include "game/events/solo/paw_adventure/tutorial.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm::paw_adventure {
namespace {

using Popup = Qor_PawAdventureMainPopupUI;

// Lowest and Highest are the heights of the first and last checkpoints, and Sway is how far each
// lies left or right of the middle.
constexpr float Lowest = -800, Highest = 250, Sway = 255, FigureSize = 86;
/// From the middle of a pancake. The player stands in front, and those who will fall behind.
constexpr Vec2 Standing[] = {
    {0, -22}, {-92, -8}, {92, -8}, {-140, 22}, {140, 22}, {0, 46}, {-52, 30}, {52, 30}, {-104, 48}};
/// For a pancake on the right: short of it, in the river.
constexpr Vec2 Short[] = {{-265, -60}, {-300, 10}, {-190, -135}};

// Steps alternate sides, and comparing parity with the target puts the last pancake on the right
// whatever the target is. With a target of 7, step 0 lies at (-255, -800), step 3 at (255, -350)
// and step 7 at (255, 250). The target must be above zero, as it is the divisor.
Vec2 Checkpoint(int step, int target) {
    return {step % 2 == target % 2 ? Sway : -Sway,
        Lerp(Lowest, Highest, static_cast<float>(step) / static_cast<float>(target))};
}

// Works out both sets of spots around one checkpoint. Their order follows the two tables, so
// standing spot 0 is the player's, like figure 0 in Racers.
LevelCheckPointData PlacesAt(Vec2 middle) {
    LevelCheckPointData places;
    for (const Vec2& offset : Standing) places.playerPositions.push_back(middle + offset);
    // The table is written for the right side, so x is mirrored on the left. The first offset,
    // -265, lands at 255 - 265 = -10 from a right pancake and at -255 + 265 = 10 from a left one:
    // near the middle of the river both times.
    for (const Vec2& offset : Short)
        places.throwOutPositions.push_back(middle + offset * Vec2(middle.x > 0 ? 1 : -1, 1));
    return places;
}

// The picture sits 14 below the checkpoint, while the racers' spots are measured from the
// checkpoint itself. Step 0 is the start, with no level won yet, so it bears no number.
View Pancake(int step, Vec2 middle) {
    View pancake = kit::Plate("paw_adventure/pancake").Size(420, 210).At(middle - Vec2(0, 14));
    if (step > 0) pancake.Append(kit::Label(ToText(step), kit::type::Heading(72)).At(0, 32));
    return pancake;
}

View Flotsam() {
    const std::pair<const char*, Vec2> sweets[] = {{"noto/strawberry", {400, -840}}, {"noto/candy", {-440, -345}},
        {"noto/cherries", {450, -195}}, {"noto/cookie", {-330, 330}}, {"noto/blueberries", {-450, -640}}};
    // The lambda is generic, which makes the icon's type depend on its parameter; that is why the
    // call to With needs the template keyword.
    return View("Flotsam").Children(Each(sweets, [](const auto& sweet) {
        return kit::Icon(sweet.first, 84).At(sweet.second).template With<Qor_RandomMoveInsideCircle>(30, 2.5f);
    }));
}

// A single burst thrown up and pulled back down. Track makes one for each racer that can be thrown
// out, so several can splash at once.
View Splash() {
    return View("Splash").With<Particles>(ParticleSettings{.sprites = {Shape{.radius = Shape::Round}},
        .colors = {kit::color::Wood, kit::color::Biscuit, kit::color::Cream},
        .burst = 18,
        .lifetime = {0.4f, 0.7f},
        .size = {16, 36},
        .speed = {300, 750},
        .direction = {50, 130},
        .gravity = {0, -2200}});
}

/// From the back to the front.
View Racers(Popup& popup) {
    // The figures are made in the order of the standing spots, which puts the player first in the
    // popup's list. Track relies on this when it takes the front entry.
    std::vector<View> figures = Repeat(std::size(Standing), [&](int i) {
        return RacerFigure(i == 0 ? FigureSize * 1.2f : FigureSize, i == 0).Into(popup.frozenQuestPlayerUIs);
    });
    // Only the drawing order is sorted, through indices, so the popup's list keeps its own order.
    // Higher spots are further back and come first: 8, 5, 6, 7, 3, 4, 1, 2, 0. The player is drawn
    // last, over the others.
    std::vector<int> order(figures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [](int i) { return Standing[i].y; });
    // Moving the views out is fine because the order holds each index exactly once.
    return View("Racers").Children(Each(order, [&](int i) { return std::move(figures[i]); }));
}

// The number starts blank and is handed back through value, for the popup to fill in.
View Counter(Popup& popup, const char* term, Ref<Text>& value) {
    return kit::Plate(kit::look::Card(Palette))
        .Size(290, 140)
        .Children(kit::Label(term, kit::type::Body(34)).At(0, 38),
            kit::Label("", kit::type::Heading(62)).At(0, -18).Into(value),
            kit::SparkleBurst().Into(popup.textParticleSystem));
}

/// Replays the event's stories, beside the last pancakes.
View TesterTools(Qor_PawAdventureController& controller) {
    Popup& popup = *controller.mainPopup;
    return kit::Column({.gap = kit::Gap::Tiny},
        TesterButtons({{"Jump", Call(popup, &Popup::Tst_PlayerTranslateToNextCheckpoint)},
            {"Fall", Call(popup, &Popup::Tst_PlayerLoseEventAnimation)}}),
        // The panels are made after the track.
        TesterButtons({{"Match", [hub = Ref(&controller)] { hub->matchmaking->Tst_Animation(); }},
            {"Win", [hub = Ref(&controller)] { hub->result->Tst_Animation(); }}}));
}

// The root is made first, because its Into sets the controller's reference that the next lines
// read.
View Tutorial(Qor_PawAdventureController& controller, std::vector<FrozenQuestTutorialDataMap> steps) {
    View root = kit::Layer("Tutorial", {SortingLayer::superLayer, 0})
                    .With<Qor_UITutorial_PawAdventure>()
                    .Into(controller.frozenQuestTutorial);
    Qor_UITutorial_PawAdventure& tutorial = *controller.frozenQuestTutorial;
    tutorial.frozenQuestTutorialDataMaps = std::move(steps);
    // Image and button share one node, and the prompt is its child, so showing or hiding the
    // backdrop does the same for all three. It starts fully transparent, ready to be faded in.
    View backdrop = kit::Shield(kit::color::Shade.WithAlpha(0))
                        .Named("Continue")
                        .Hidden()
                        .Into(tutorial.tutorialBGImage)
                        .With<Button>()
                        .Into(tutorial.continueButton);
    tutorial.continueButton->onClick.Add(tutorial, &Qor_UITutorial_PawAdventure::OnButtonClick_Continue);
    return root.Children(
        backdrop.Children(kit::Label("Tap to continue", kit::type::Strong()).At(0, -300).Into(tutorial.prompt)));
}

}  // namespace

View Track(Qor_PawAdventureController& controller, const Qor_PawAdventureData& data) {
    View root = View("Track").Stretch().With<Popup>().Into(controller.mainPopup);
    // The popup exists from the line above on; the checkpoints, racers, counters and close action
    // below all need it.
    Popup& popup = *controller.mainPopup;
    const int target = data.totalLevelStreakToCompleteForWin;
    // Both ends count, so a target of 7 gives eight places, and the index in the list is the
    // number of levels won.
    for (int step = 0; step <= target; ++step) popup.levelCheckPointDatas.push_back(PlacesAt(Checkpoint(step, target)));

    // Made before the river, because the header's hint button binds to the controller's
    // HintUIView.
    View hint = EventHint(Qor_PawAdventureEvent::Title, Palette,
        {{"noto/trophy", "Win a level to jump to the next pancake"},
            {"noto/sweat-droplets", "Lose or quit one, and you fall in"},
            {"noto/money-bag", "Reach the end to share the grand prize"}})
                    .Into(controller.HintUIView);
    const Action close = Call(popup, &Popup::HidePanel);
    Ref<Node> racers, prize, levels, players;
    // Later children are drawn over earlier ones. The pancakes run from the target down to 0, so
    // the nearer ones overlap those behind; the racers stand over all of them, then come the
    // splashes, and the header covers the top.
    View river =
        kit::Shield(kit::color::Cocoa)
            .Children(kit::Scenery("paw_adventure/river"), Flotsam(),
                Repeat(target + 1, [&](int i) { return Pancake(target - i, Checkpoint(target - i, target)); }),
                GrandPrize(data, 190).At(Checkpoint(target, target) + Vec2(0, 190)).Into(prize),
                TesterTools(controller).At(-250, 420), Racers(popup).Into(racers),
                Repeat(Popup::numberOfPlayersToThrowOut, [&](int) { return Splash().Into(popup.throwParticleSystem); }),
                kit::Plate(kit::look::Plate(Palette, 0))
                    .Named("Header")
                    .DockTop(410)
                    .Children(kit::Label(Qor_PawAdventureEvent::Title, kit::type::Title(Palette))
                                  .Size(700, 110)
                                  .Anchor(Place::Top, {0, -80}),
                        kit::Label("", kit::type::Outlined(44, Palette))
                            .Size(1000, 70)
                            .Anchor(Place::Top, {0, -182})
                            .Into(popup.mainMessageText),
                        Counter(popup, "Levels", popup.currentLevelsText)
                            .Anchor(Place::Bottom, {-360, 100})
                            .Into(levels),
                        kit::TimerPill().Width(320).Anchor(Place::Bottom, {12, 100}).Into(controller.Timers),
                        Counter(popup, "Players", popup.currentPlayersText)
                            .Anchor(Place::Bottom, {360, 100})
                            .Into(players),
                        HintButton(Call(controller.HintUIView, &Qor_BaseHintUIView::OnButtonClick_ShowHint))
                            .Anchor(Place::TopLeft, {90, -80}),
                        kit::CloseButton(close).Anchor(Place::TopRight, {-90, -80})));

    // Read only after the river is built, since Racers fills this list. The front entry is the
    // player's figure, and its picture anchors the first tutorial message.
    const Ref<Node> me = popup.frozenQuestPlayerUIs.front()->profilePictureController->GetNode();
    return root.Children(
        kit::Overlay("Panel", {.onBack = close, .animation = PopUpAnimationType::ONLY_FADE_ANIMATION}, std::move(river))
            .Into(popup.detector),
        hint,
        Tutorial(controller, {{{racers, levels}, "Win levels in a row to jump across!", me},
                                 {{players}, "Whoever loses a level is out of the race.", players},
                                 {{prize}, "Everyone who makes it shares the grand prize!", prize}}));
}

}  // namespace dm::paw_adventure
