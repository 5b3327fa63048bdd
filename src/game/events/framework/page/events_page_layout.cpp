/*
 * Builds the views of the Events page, its tab badge, and an event's card and home button. While
 * building, `Into` hands the nodes to the component that drives them later: the page, the badge
 * icon or the event's timer. The functions for one event therefore share its timer, and what they
 * leave in its fields is what the schedule switches and writes to.
 */
#include "game/events/framework/page/events_page.hpp"
#include "game/events/framework/page/layouts.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using namespace kit;

View Shortcuts(Qor_EventsMainTabUI& page, Qor_EventCalenderUI& calendar) {
    // The actions are bound to `page` and `calendar` themselves, so both have to live as long as
    // these buttons.
    return Row({.gap = Gap::Tiny},
        SideButton("Calendar", "noto/spiral-calendar", Call(calendar, &Qor_EventCalenderUI::ShowUI)),
        SideButton("Daily", "noto/wrapped-gift", Call(page, &Qor_EventsMainTabUI::OpenDailyRewardPanel))
            .Named("DailyReward")
            .Children(Badge().Hidden().Into(page.allIcons[EventsTab::dailyReward])),
        SideButton("Inbox", "noto/envelope", Call(page, &Qor_EventsMainTabUI::OnButtonClick_Inbox)).Into(page.inboxTab))
        .Into(page.shortcuts);
}

/// A padlock with the unlock level until the player has reached that, and an hourglass between windows.
View LockedFace(Qor_WeekMonthlyEventTimer& timer) {
    Ref<Image> sign;
    Ref<Node> level;
    View face = View("Locked").Stretch().Children(Icon({}, 84).Anchor(Place::TopLeft, {22, -30}).Into(sign),
        Plate(look::DarkPill())
            .Size(180, 52)
            .Anchor(Place::Bottom, {0, 6})
            .Into(level)
            .Children(Label("", type::Small()).Stretch(Insets::Symmetric(10, 0)).Into(timer.UnlockAtText)));
    // Has to come after the view is built, because the lambda copies the two references and `Into`
    // has filled them by then. Capturing them by reference would leave it with locals that are
    // gone once the function returns.
    timer.OnEventInitializeCallBack.Add(timer, [&timer, sign, level] {
        // Goes by the unlock alone: a locked event shows the padlock and its level, an unlocked
        // one the hourglass without the level.
        sign->sprite = timer.IsEventIsUnlocked ? "noto/hourglass-done" : "noto/locked";
        level->SetActive(!timer.IsEventIsUnlocked);
    });
    return face.Into(timer.LockedButton);
}

}  // namespace

View EventsPageLayout(Qor_EventCalenderUI& calendar) {
    View view = View("Events").Stretch();
    // Added before the children, as they write into its fields while they are built.
    auto& page = view.Add<Qor_EventsMainTabUI>();
    constexpr Flow Cards{.gap = Gap::Medium};
    // Both faces of the page are always built, with the locked one hidden at first; the page's
    // Start then chooses between them by level.
    return view.Children(Scroller(Column({.gap = Gap::Medium, .padding = {Gap::Large, Gap::Small, Gap::Large, 80}},
                                      Ribbon("Events", Tone::Orange), Shortcuts(page, calendar),
                                      Column(Cards).Into(page.dailyCards), Column(Cards).Into(page.eventCards)))
                             .Stretch()
                             .Into(page.unlockView),
        Showpiece("noto/locked", 320).Hidden().Into(page.lockView));
}

View EventsTabBadge() {
    View view = View("EventsBadge").Stretch();
    auto& icon = view.Add<Qor_EventTabNotificationIcon>();
    // One badge fills both fields, as the node to switch and as the text to write. It stays hidden
    // until a count above 0 arrives.
    return view.Children(Badge("").Hidden().Into(icon.notificationIcon).Into(icon.countText));
}

View EventCard(Qor_WeekMonthlyEventTimer& timer, const EventLook& event, Action onTap) {
    // The locked face is stretched over the icon's plate, so showing or hiding it does not shift
    // the rest of the card.
    View card = Card(Plate(look::Card()).Size(190).Children(Icon(event.icon, 140).At(0, 6), LockedFace(timer)),
        Column({.gap = Gap::Tiny}, Label(event.title, type::Strong(event.tone), Place::Left).Height(68),
            Label(event.blurb, type::Body(36), Place::Left).Height(100))
            .Flex(),
        TimerPill().Width(270).Into(timer.TimerTextAr));
    // Replaces the sprite of the image that the card already has, which gives it the event's tone.
    card.GetNode().Get<Image>()->sprite = look::Card(event.tone);
    // `onTap` may be empty: InstallSchedule passes none when it adds a listener of the event's own
    // to the finished card.
    return Tappable(card.Named(event.title + " Card").Height(250), std::move(onTap));
}

View EventHomeButton(Qor_WeekMonthlyEventTimer& timer, const EventLook& event, Action onTap) {
    // Begins hidden, and becomes the timer's `UnlockedButton`, which SetRankOnLevelScreen turns on
    // for a group event that is running or has a claim. The button is also handed over for the
    // countdown, as the pill on the card is.
    return SideButton(event.title, event.icon, std::move(onTap))
        .Hidden()
        .Into(timer.TimerTextAr)
        .Into(timer.UnlockedButton);
}

}  // namespace dm
