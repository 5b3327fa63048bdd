/*
 * Builds the event's popups, tester row and flying basket as view trees, and stores the parts that
 * change later in the fields of the components that drive them. BasketRushLayout creates those
 * components and links them first, because the builders bind button callbacks to them. Pictures
 * and counts start empty and are filled when a screen is shown. The number of chests comes from
 * the event's data, so Qor_BasketRushEvent::instance must be set before anything here is built.
 */
#include "game/events/solo/basket_rush/basket_rush_layout.hpp"

#include "game/core/check_staff.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/views/date_texts.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/solo/basket_rush/basket_rush_event.hpp"

namespace dm {
namespace {

using namespace kit;
using EventView = Qor_BasketRushEventUIView;

constexpr Tone Palette = Tone::Orange;
constexpr auto Title = "Rovaza Zize", Basket = "noto/basket";

// Supplies the player's own dates, counted from the moment of joining, rather than those of the
// week's window. Without an event both dates keep their defaults.
class Qor_CooksFortuneDatesParser : public Qor_EventDateParser {
public:
    Qor_CooksFortuneDatesParser()
        : Qor_EventDateParser([] {
              const Ref<Qor_BasketRushEvent> event = Qor_BasketRushEvent::instance;
              if (!event) return Dates{};
              return Dates{event->GetEventStartDateTime().ToString(), event->GetEventEndDateTime().ToString()};
          }) {}
};

// Must be called in chest order, since SetView pairs the position of each entry with the chest
// data at the same index.
View ChestInRow(EventView& view, int index) {
    // The reference holds only until the next chest is added, as the vector may then move its
    // entries, so it must not be kept past this call.
    auto& chest = view.santasFortuneChestUIViews.emplace_back();
    return Tappable(
        View(Format("Chest {0}", index + 1)).Size(140, 150), Call(view, &EventView::OnButtonClick_ChestInfo, index))
        .Children(Plate(look::Card(Tone::Gold)).Stretch(-6).Into(chest.chestCurrentParent),
            Icon({}, 124).At(0, 4).Into(chest.picture),
            Plate(look::Disc(Tone::Green))
                .Size(56)
                .Pin(Place::BottomRight)
                .Into(chest.chestOpenedParent)
                .Children(Icon("kit/tick", 38)));
}

// Shows the chest being worked towards. SetView gives it its sprite, and a tap asks for its
// rewards, whichever chest is current by then.
View CurrentChest(EventView& view) {
    return Tappable(View("Current Chest").Size(340, 320), Call(view, &EventView::OnButtonClick_CurrentChestReward))
        .Children(
            Rays(520, ShadesOf(Palette).light), Bobbing(Icon({}, 320).Into(view.currentChest)), Twinkles({420, 300}));
}

/// Adds baskets as a win would, or takes them all away.
View TesterPanel(EventView& view, Qor_BasketRushUIButtonAnimation& flight) {
    // Goes straight to AddProgressOnly, so the window and state checks of OnLevelWin do not apply.
    // The baskets are added before the flight starts, so LastAddedProgress already includes them.
    const auto add = [&view, &flight](int baskets) {
        Qor_BasketRushEvent::instance->AddProgressOnly(baskets);
        view.CloseCurrentPanel();
        flight.OnPlayKeyCollectAnimation();
    };
    // The panel closes because its bar and row still show the old state; the next opening draws
    // them afresh.
    const auto clear = [&view] {
        Qor_BasketRushEvent::instance->ClearProgress();
        view.CloseCurrentPanel();
    };
    // The row is built for everybody and merely hidden from players who are not testers.
    return TesterAmountRow(add)
        .Children(kit::Button("Clear", {Tone::Grey, {220, 108}, {}, clear}))
        .Hidden(!CheckStaff_STORE::IsTester());
}

// Creates exactly one chest view for each entry of the event's data, which SetView relies on when
// it indexes that data by view. The countdown pill goes to the week's timer and not to the view.
View EventScreen(EventView& view, Qor_WeekMonthlyEventTimer& timer, Action showHint, View&& tester) {
    const auto& chests = Qor_BasketRushEvent::instance->santaFortuneData.santaFortuneTargetDatas;
    return Popup(Title, {.onClose = Call(view, &EventView::CloseCurrentPanel), .tone = Palette, .width = 960},
        HintButton(std::move(showHint)), TimerPill().Into(timer.TimerTextAr), EventDates<Qor_CooksFortuneDatesParser>(),
        CurrentChest(view), Row({}, Icon(Basket, 110), ProgressBar(Tone::Green, 72).Flex().Into(view.progress)),
        Label("Every difference you find in a level you win fills a basket."),
        Row({.gap = Gap::Small, .padding = Insets::All(Gap::Medium)},
            Repeat(static_cast<int>(chests.size()), [&](int index) { return ChestInRow(view, index); }))
            .With<Image>(look::Well()),
        tester)
        .Into(view.detector);
}

// Closing only hides the popup, while the button also leads on to the event screen. Its text here
// is a first value that ShowView replaces with "Play" or "Continue".
View JoinPopup(Qor_BasketRushEventUnlockUIView& popup, Qor_WeekMonthlyEventTimer& timer) {
    using Join = Qor_BasketRushEventUnlockUIView;
    return Popup(Title,
        {.onClose = Call(popup, &Join::CloseMenuWithoutActionButton), .tone = Palette, .picture = Basket},
        Label("The harvest has begun!", type::Heading()), Label("Fill baskets to open a row of chests."),
        TimerPill().Into(timer.TimerTextAr),
        kit::Button("Play", {.onClick = Call(popup, &Join::OnButtonClick_OK)}).Named("Join").Into(popup.btnText))
        .Into(popup.detector);
}

// The popup's own close and the Continue button share one action. The count stays empty until
// ShowView writes it, as in "3/5".
View EndPanel(Qor_BasketRushEventEndPanel& panel) {
    const Action close = Call(panel, &Qor_BasketRushEventEndPanel::CloseView);
    return Popup(Title, {.onClose = close, .tone = Palette, .picture = "chest/gold_open"},
        Label("Finished", type::Heading()),
        Card(Label("Chests opened"), Label("", type::Prize()).Into(panel.santasFortuneClaimedChestCountText)),
        kit::Button("Continue", {.onClick = close}))
        .Into(panel.detector);
}

// Has a layer of its own, apart from the popups, and stays hidden until the flight needs it. The
// label is a child of the basket and so travels with it.
View FlyingBasket(Qor_BasketRushUIButtonAnimation& flight) {
    return Layer("Flight", AlertSorting)
        .Children(Showpiece(Basket, 170)
                .Hidden()
                .Into(flight.rewardObjectParent)
                .Children(Label("", type::Prize()).At(0, -115).Into(flight.progressText)));
}

}  // namespace

// Kept in one place so that the schedule and the home button, which both receive it, look the
// same.
EventLook BasketRushLook() {
    return {Title, "Fill baskets to open a row of chests.", Basket, Palette};
}

// Needs `button.weekTimer` to be set already, since two of the popups are built around that timer.
View BasketRushLayout(Qor_BasketRushEventUIButton& button) {
    View view = View("Screens").Stretch();
    // All four components exist before any tree is built, as the trees take references to them for
    // their callbacks and slots.
    auto& screen = view.Add<EventView>();
    auto& join = view.Add<Qor_BasketRushEventUnlockUIView>();
    auto& end = view.Add<Qor_BasketRushEventEndPanel>();
    auto& flight = view.Add<Qor_BasketRushUIButtonAnimation>();
    // The button and the welcome popup share one event screen, so its guard against a second claim
    // holds for both ways in.
    button.eventView = join.eventView = screen;
    button.santasFortuneEventUnlockUIView = join;
    button.santasFortuneEventEndPanel = end;
    flight.santaFortuneEventUIButton = button;

    // Built ahead of the event screen, whose hint button needs an action bound to the component
    // inside this view.
    View hint = EventHint(Title, Palette,
        {{"noto/magnifying-glass-tilted-left", "Find differences and win the level"},
            {Basket, "Each difference fills a basket"}, {"chest/gold", "Baskets open the chests, one by one"}});
    const Action showHint =
        Call(hint.GetNode().GetInChildren<Qor_BaseHintUIView>(), &Qor_BaseHintUIView::OnPlayInAnimation);
    return view.Children(EventScreen(screen, *button.weekTimer, showHint, TesterPanel(screen, flight)),
        JoinPopup(join, *button.weekTimer), EndPanel(end), FlyingBasket(flight), hint);
}

}  // namespace dm
