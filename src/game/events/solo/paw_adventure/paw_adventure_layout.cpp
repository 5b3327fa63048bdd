/*
 * Builds the event's home button, card, info popup, matchmaking scene and result scene. While a
 * function makes its nodes it also stores references to them in the controller or in a panel, and
 * through these the running code later shows, animates and relabels them. A popup's panel
 * component has to be attached before its children are built, because they are wired into its
 * fields. Where nodes go into a list, the order of building is the order of the list.
 */
#include "game/events/solo/paw_adventure/paw_adventure_layout.hpp"

#include "game/events/framework/views/date_texts.hpp"
#include "game/events/solo/paw_adventure/figures.hpp"
#include "game/events/solo/paw_adventure/matchmaking_panel.hpp"
#include "game/events/solo/paw_adventure/paw_adventure_panel.hpp"
#include "game/events/solo/paw_adventure/result_panel.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm::paw_adventure {
namespace {

using Controller = Qor_PawAdventureController;
constexpr auto Title = Qor_PawAdventureEvent::Title;

View Line(const char* term, std::vector<FormatArg> figures, const TextStyle& style = kit::type::Body(),
    Vec2 place = Place::Center) {
    // The term and its figures are handed over apart, so "Level {0}" with 50 reads "Level 50" and
    // the term itself stays the same for every figure. The callback moves the figures out of a
    // parameter, so it has to run once and before this function returns.
    return kit::Label("", style, place).Set<Text>([&](Text& text) { text.SetTerm(term, std::move(figures)); });
}

View Continue(Action onClick) {
    return kit::Button("Tap to continue", {.size = {620, 150}, .onClick = std::move(onClick)}).At(0, -770);
}

/// A row of racers, who join `wave` from its middle outwards.
View Crowd(int count, float y, float size, std::vector<Ref<Node>>& wave) {
    return View("Crowd").At(0, y).Children(Repeat(count, [&](int i) {
        // Alternates sides: i = 0, 1, 2, 3, 4 gives 0, -1, 1, -2, 2. The racers enter the wave in
        // this order, which makes it spread from the middle when it pops in.
        const int side = (i + 1) / 2 * (i % 2 ? -1 : 1);
        // An even row has no middle racer, so half a place is added to centre it: 8 racers stand
        // from -3.5 to 3.5, and 7 from -3 to 3.
        const float place = static_cast<float>(side) + (count % 2 ? 0 : 0.5f);
        // The row bends down towards its ends, by 27 at place 3.
        return RacerFigure(size).At(place * size * 1.02f, -std::abs(place) * 9).Into(wave);
    }));
}

/// The bounds of the run, in the device's time.
View RunDates() {
    View row = DatesRow();
    auto& dates = row.Add<Qor_EventDateParser>(std::function([] {
        const auto& race = Qor_PawAdventureEvent::Get();
        // Read from the event at each call, since the run can change while this view exists.
        // Without a run both dates would be DateTime(), so none are given.
        if (race.State() == FrozenQuestEventState::NONE) return Qor_EventDateParser::Dates{};
        return Qor_EventDateParser::Dates{
            race.eventStartDateTime().ToLocal().ToString(), race.eventEndDateTime().ToLocal().ToString()};
    }));
    return EventDates(std::move(row), dates);
}

}  // namespace

// Every measure is a share of the size, so the heap keeps its proportions: at 340 the bag is 272
// and the rays are 578. The amount is the whole prize, not the player's share.
View GrandPrize(const Qor_PawAdventureData& data, float size) {
    return View("GrandPrize")
        .Size(size, size * 1.1f)
        .Children(kit::Rays(size * 1.7f).At(0, size * 0.1f),
            kit::Icon("noto/money-bag", size * 0.8f).At(0, size * 0.14f),
            Line("{0:n0}", {data.totalRewardCoins}, kit::type::Prize(size * 0.28f)).At(0, -size * 0.36f));
}

// Starts hidden; the controller's CheckEventIsActive shows it while there is a run that is not
// finished.
View HomeButton(Controller& controller) {
    return kit::SideButton(Title, "noto/pancakes", Call(controller, &Controller::UnlockedBtnClick))
        .Hidden()
        .Into(controller.Timers)
        .Into(controller.UnlockedButton);
}

View Card(Controller& controller, const Qor_PawAdventureData& data) {
    // Covers the icon until the event is unlocked; CheckEventIsActive switches it through
    // LockedButton.
    View padlock = View("Locked").Stretch().Children(kit::Icon("noto/locked", 84).Anchor(Place::TopRight, {-16, -26}),
        kit::Plate(kit::look::DarkPill())
            .Size(180, 52)
            .Anchor(Place::Bottom, {0, 6})
            .Children(Line("Level {0}", {data.UnlockedAt}, kit::type::Small()).Stretch(Insets::Symmetric(10, 0))));
    View card =
        kit::Card(kit::Plate(kit::look::Card())
                      .Size(190)
                      .Children(kit::Icon("noto/pancakes", 140).At(0, 6), padlock.Into(controller.LockedButton)),
            kit::Column({.gap = kit::Gap::Tiny}, kit::Label(Title, kit::type::Strong(Palette), Place::Left).Height(68),
                Line("Outlast {0} chefs and share the prize", {data.totalNumberOfPlayersThatCanJoin},
                    kit::type::Body(36), Place::Left)
                    .Height(100))
                .Flex(),
            kit::TimerPill().Width(270).Into(controller.Timers));
    card.GetNode().Get<Image>()->sprite = kit::look::Card(Palette);
    // The whole card can be tapped even while locked, and the handler then tells the player which
    // level is needed.
    return kit::Tappable(
        card.Named(std::string(Title) + " Card").Height(250), Call(controller, &Controller::UnlockedBtnClick));
}

View InfoPopup(Controller& controller, const Qor_PawAdventureData& data) {
    // Into fills controller.infoPopup at once, and the next line dereferences it, so these two
    // cannot be swapped.
    View root = View("Info").Stretch().With<Qor_PawAdventureInfoPopUpUI>().Into(controller.infoPopup);
    Qor_PawAdventureInfoPopUpUI& popup = *controller.infoPopup;
    const Action close = Call(popup, &Qor_PawAdventureInfoPopUpUI::HidePanel);
    // Both pages are built, one with the start button and one for a race that is over. ShowPanel
    // turns on one and turns off the other each time the popup opens.
    return root.Children(kit::Popup(Title, {.onClose = close, .tone = Palette}, GrandPrize(data, 340),
        kit::Column({.gap = kit::Gap::Medium},
            Line("Race {0} chefs across the chocolate river. Win {1} levels in a row to share the grand prize!",
                {data.totalNumberOfPlayersThatCanJoin, data.totalLevelStreakToCompleteForWin}),
            kit::TimerPill().Width(340).Into(controller.Timers),
            kit::Button("Start", {.onClick = Call(popup, &Qor_PawAdventureInfoPopUpUI::OnButtonClick_Play)}))
            .Into(popup.eventStartText),
        kit::Column({.gap = kit::Gap::Medium}, kit::Label("This race is over. The next one starts soon!"),
            kit::Button("OK", {.onClick = close}))
            .Into(popup.eventOverText),
        RunDates())
            .Into(popup.detector));
}

View Matchmaking(Controller& controller, const Qor_PawAdventureData& data) {
    using Panel = Qor_PawAdventureMatchmakingPanelUI;
    View root = View("Matchmaking").Stretch().With<Panel>().Into(controller.matchmaking);
    Panel& panel = *controller.matchmaking;
    // Filled in the order of appending, which is also the order of popping in: ribbon, prize,
    // counter, pancake and, after the crowds, the player's figure. A decoration added below that
    // figure would appear after it.
    auto& decorations = panel.scaleUpAnimationObjects;
    View scene = View().Stretch();
    // Built fully transparent; the panel fades it in when the animation starts.
    scene.Append(kit::Shield(kit::color::Shade.WithAlpha(0)).Into(panel.bgImage));
    scene.Append(kit::Ribbon(Title, Palette, 760).At(0, 790).Into(decorations));
    scene.Append(GrandPrize(data, 340).At(0, 470).Into(decorations));
    // The caption and the counter share a parent that pops in as one, while the counter's own node
    // stays free for the pulse of the finding animation.
    scene.Append(View()
            .At(0, 190)
            .Into(decorations)
            .Children(kit::Label("Finding players...", kit::type::Strong(Palette)).At(0, 20),
                kit::Label("", kit::type::Banner(Palette)).At(0, -90).Into(panel.playersCountText)));
    scene.Append(kit::Plate("paw_adventure/pancake").Size(1040, 520).At(0, -410).Into(decorations));
    // The rows grow and come lower from the third wave to the first, from 112 at -240 to 124 at
    // -410, so the racers who arrive first stand in front.
    scene.Append(Crowd(7, -240, 112, panel.thirdAnimationQueue));
    scene.Append(Crowd(8, -320, 116, panel.secondAnimationQueue));
    scene.Append(Crowd(6, -410, 124, panel.firstAnimationQueue));
    scene.Append(RacerFigure(170, true).At(0, -540).Into(decorations));
    return root.Children(kit::Overlay("Panel", {},
        scene.Children(kit::Confetti().At(0, -200).Into(panel.matchMakeParticle),
            Continue(Call(panel, &Panel::OnButtonClick_TapToContinue)).Into(panel.tapToContinueObject)))
            .Into(panel.detector));
}

View Result(Controller& controller) {
    using Panel = Qor_PawAdventureResultPanelUI;
    View root = View("Result").Stretch().With<Panel>().Into(controller.result);
    Panel& panel = *controller.result;
    auto& decorations = panel.scaleUpAnimationObjects;
    View scene = View().Stretch();
    scene.Append(kit::Shield(kit::color::Shade.WithAlpha(0)).Into(panel.bgImage));
    scene.Append(kit::Rays(1200).At(0, 330).Into(decorations));
    scene.Append(kit::Ribbon("You Win!", Palette, 760).At(0, 790).Into(decorations));
    scene.Append(kit::Plate("paw_adventure/pancake").Size(560, 280).At(0, 230).Into(decorations));
    // Stored twice: in the decorations, to appear with the rest, and as rewardParent, for the
    // panel to reach by itself.
    scene.Append(
        kit::Row({}, kit::Icon("noto/coin", 140), kit::Label("", kit::type::Prize(140)).Into(panel.coinsTextUI))
            .At(0, -20)
            .Into(panel.rewardParent)
            .Into(decorations));
    // The crown is a child of the figure and not a decoration of its own, so it moves and scales
    // with the player.
    scene.Append(RacerFigure(230, true).At(0, 240).Into(decorations).Children(kit::Icon("noto/crown", 170).At(0, 370)));
    // The sharing text, the other winners, the confetti and the button stay out of the
    // decorations, each under a reference of its own.
    return root.Children(kit::Overlay("Panel", {},
        scene.Children(kit::Label("", kit::type::Strong(Palette)).Size(900, 150).At(0, -210).Into(panel.sharingTextObj),
            Crowd(7, -540, 128, panel.botsPlayersProfiles), kit::Confetti().Into(panel.confetti),
            Continue(Call(panel, &Panel::OnButtonClick_TapToContinue)).Into(panel.tapToContinueObject)))
            .Into(panel.detector));
}

}  // namespace dm::paw_adventure
