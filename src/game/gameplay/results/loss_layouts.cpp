/*
 * Builds the views shown when a level is lost or nearly so, and the offer of extra time at a
 * level's start. Three of the layouts add their component to the layer first, then bind the
 * buttons to its methods and store the built nodes in its fields through Into(), so the component
 * can show and hide them later. The out-of-time dialog differs: it receives an existing screen and
 * returns a view for that screen to add.
 */
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/results/extra_time_offer.hpp"
#include "game/gameplay/results/level_failed_screen.hpp"
#include "game/gameplay/results/out_of_move_popup.hpp"
#include "game/gameplay/results/out_of_time_screen.hpp"
#include "game/home/hearts/hearts_layout.hpp"
#include "game/ui/effects/motions.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/popups/back_key.hpp"

namespace dm {
namespace {

using kit::Tone;
using Popup = Qor_OutOfMovePopUp;

// The texts in forCoins and forAd are labels and grant nothing. The popup announces just the
// source of a grant, so a changed amount must be changed here as well as where it is applied.
struct Scenario {
    const char *title, *picture, *message, *forCoins, *forAd;
};

const Scenario& ScenarioOf(PlayareaFailPopupType type) {
    static constexpr Scenario Scenarios[] = {
        {"Out of Lives", "noto/broken-heart", "Get more lives and play on!", "+5 Lives", "+3 Lives"},
        {"Out of Time", "noto/twelve-oclock", "Get more time and play on!", "+120 sec", "+60 sec"},
        {"Out of Chances", "noto/hourglass-done", "Try the ones you missed again!", "Retry", "Retry"},
    };
    // The enum's value is the row number, so the rows must keep the enum's order, and a new type
    // needs a new row.
    return Scenarios[static_cast<int>(type)];
}

const char* MessageOf(OutOfTimeType type) {
    // There is no return after the switch, so a new value of the enum needs its own case.
    switch (type) {
        case OutOfTimeType::OutOfAttempt:
            return "You ran out of attempts. Restart the level or continue with extra time.";
        case OutOfTimeType::OutOfAttemptPlusHint:
            return "You missed too many taps. Restart the level or continue with extra time.";
        case OutOfTimeType::TimeOver: return "The timer finished. Restart the level or continue with extra time.";
    }
}

View Offer(const char* grant, View&& button) {
    return kit::Card(kit::Label(grant, kit::type::Heading(), Place::Left).Flex(), button);
}

View Offers(Popup& popup, PlayareaFailPopupType type) {
    const Scenario& scenario = ScenarioOf(type);
    const Vec2 size(340, 130);
    return kit::Column({},
        Offer(scenario.forCoins, kit::Button(ToText(Popup::CoinAmount),
                                     {Tone::Green, size, "noto/coin", Call(popup, &Popup::PlayOnButtonClicked)})
                                     .Named("Play On")),
        Offer(scenario.forAd, kit::Button("Free", {Tone::Blue, size, "kit/ad", Call(popup, &Popup::WatchAds)})));
}

/// The hands race round the clock, a turn in less than two seconds.
void RaceHands(Image& clock) {
    auto& frames = clock.GetNode().Add<Qor_FramesScript>();
    frames.MyImageUI = clock;
    // The list below holds 24 pictures, two for each hour; at 0.07 seconds a picture, a turn takes
    // 1.68 seconds.
    frames.Speed = 0.07f;
    frames.IsLoopingAnimation = true;
    frames.Framesss = {"noto/twelve-oclock", "noto/twelve-thirty", "noto/one-oclock", "noto/one-thirty",
        "noto/two-oclock", "noto/two-thirty", "noto/three-oclock", "noto/three-thirty", "noto/four-oclock",
        "noto/four-thirty", "noto/five-oclock", "noto/five-thirty", "noto/six-oclock", "noto/six-thirty",
        "noto/seven-oclock", "noto/seven-thirty", "noto/eight-oclock", "noto/eight-thirty", "noto/nine-oclock",
        "noto/nine-thirty", "noto/ten-oclock", "noto/ten-thirty", "noto/eleven-oclock", "noto/eleven-thirty"};
}

View ScenarioScreen(Popup& popup, PlayareaFailPopupType type) {
    const Scenario& scenario = ScenarioOf(type);
    View dialog =
        kit::Dialog(scenario.title, {.onClose = Call(popup, &Popup::TryToCloseClicked), .picture = scenario.picture},
            kit::Label(scenario.message), Offers(popup, type));
    // Only the clock of the time scenario is animated. The lookup relies on the dialog naming its
    // picture node "Picture".
    if (type == PlayareaFailPopupType::Time) RaceHands(*dialog.GetNode().Find("Picture")->Get<Image>());
    // Built hidden and filed under its type. ShowForFailure() looks it up with at(), which throws
    // for a type that was not filed.
    return dialog.Hidden().Into(popup.screens[type]);
}

View LeaveConfirmation(Popup& popup) {
    // The same handler as on the scenario screens, but with this confirmation showing it gives the
    // level up instead of asking again.
    const Action leave = Call(popup, &Popup::TryToCloseClicked);
    // Reads CurrentPopupType when pressed, not when built, and so returns to the scenario the
    // player came from.
    const Action stay = Guard(popup, [&popup] { popup.ShowForFailure(Popup::CurrentPopupType); });
    return kit::Dialog("Give Up?", {.onClose = leave, .picture = "noto/magnifying-glass-tilted-left"},
        kit::Label("You will lose the differences you have found."),
        kit::ProgressBar(Tone::Green, 72).Into(popup.targetProgress),
        kit::Row({.gap = kit::Gap::Medium}, kit::Button("Give Up", {Tone::Red, {360, 140}, {}, leave}),
            kit::Button("Keep Going", {Tone::Green, {400, 140}, {}, stay})))
        .Hidden()
        .Into(popup.m_leaveConfirmationScreen);
}

}  // namespace

View ContinuePopupLayout() {
    using enum PlayareaFailPopupType;
    View view = kit::Layer("Continue Offer", kit::PopupSorting);
    Popup& popup = view.Add<Popup>();
    // All the screens lie in one panel under a single overlay. The overlay becomes Detector, which
    // opens or closes the popup as a whole, while ShowOnly() picks the screen within it.
    View panel = View("Screens").Stretch().Children(
        Each(std::array{Heart, Time, Rapid}, [&](auto type) { return ScenarioScreen(popup, type); }),
        LeaveConfirmation(popup), kit::Pill("noto/coin").Anchor(Place::TopLeft, {210, -170}).Into(popup._coinNumber));
    return view.Children(
        kit::Overlay("Out Of Moves", {Call(popup, &Popup::TryToCloseClicked)}, std::move(panel)).Into(popup.Detector));
}

View LevelFailedLayout() {
    View view = kit::Layer("Level Failed", kit::PopupSorting);
    auto& screen = view.Add<Qor_LevelFailedScreen>();
    // Shared by the dialog and the overlay around it, so both ways of closing give the level up;
    // Retry alone avoids that.
    const Action close = Call(screen, &Qor_LevelFailedScreen::OnCloseButtonClicked);
    View panel = View("Screen").Stretch().Children(
        kit::Dialog("Level Failed", {.onClose = close, .tone = Tone::Blue, .picture = "noto/robot"},
            kit::Card(TryAgainHeart(), kit::Label("The robot won this round. Ready for a rematch?").Flex()),
            kit::Button("Retry", {.onClick = Call(screen, &Qor_LevelFailedScreen::OnRetryButtonClicked)})),
        HeartTopPanel().Anchor(Place::TopLeft, {210, -170}));
    return view.Children(kit::Overlay("Level Failed", {close}, std::move(panel)).Into(screen.detector));
}

View ExtraTimeOfferLayout() {
    using ExtraTime = Qor_LevelStartExtraMovePopup;
    View view = kit::Layer("Extra Time Offer", kit::PopupSorting);
    auto& offer = view.Add<ExtraTime>();
    const Action close = Call(offer, &ExtraTime::Hide);
    // The component sits on the layer, outside the hidden node that it shows. The shade and the
    // dialog are siblings, so fading the shade's group leaves the dialog opaque while it slides.
    // The back key runs the same Hide() as the close button.
    return view.Children(View("Offer")
            .Stretch()
            .Hidden()
            .With<Qor_BackButtonClosablePopUp>(close)
            .Into(offer.root)
            .Children(kit::Shield(kit::color::Shade.WithAlpha(0.78f)).With<CanvasGroup>().Into(offer.bg),
                kit::Dialog("Extra Time", {.onClose = close, .tone = Tone::Orange, .picture = "noto/alarm-clock"},
                    kit::Label("+60 sec", kit::type::Prize()), kit::Label("Watch a video and start with more time."),
                    kit::Button(
                        "Free", {.tone = Tone::Blue, .icon = "kit/ad", .onClick = Call(offer, &ExtraTime::WatchAds)}))
                    .Into(offer._rectTransform)));
}

View OutOfTimeDialogLayout(Qor_OutOfTimeScreen& screen, OutOfTimeType type) {
    // Both kinds of missed attempts share the title "Try Again" and differ in their message. The
    // dialog is given no close action, so the player goes on through one of the two buttons.
    return kit::Shield(kit::color::Shade.WithAlpha(0.75f))
        .Children(kit::Dialog(type == OutOfTimeType::TimeOver ? "Time Over" : "Try Again",
            {.picture = "noto/alarm-clock"}, kit::Label(MessageOf(type)),
            kit::Button(
                "Retry Level", {.tone = Tone::Orange, .onClick = Call(screen, &Qor_OutOfTimeScreen::RestartScene)}),
            kit::Button(
                "Continue", {.tone = Tone::Blue, .onClick = Call(screen, &Qor_OutOfTimeScreen::ContinueGame)})));
}

}  // namespace dm
