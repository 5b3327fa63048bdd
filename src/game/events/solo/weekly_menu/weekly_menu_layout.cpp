/*
 * Builds the weekly menu's look, popup, side button and flying token. Little is decided here: taps
 * lead to the panel's methods, and the nodes that change are written into the panel's fields.
 * Today's texts and picture start out empty, because the panel sets them at each refresh. Pictures
 * and timers go into lists, so that one refresh reaches each place that shows them.
 */
#include "game/events/solo/weekly_menu/weekly_menu_layout.hpp"

#include "game/events/framework/event_look.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/views/how_to_play.hpp"
#include "game/events/solo/weekly_menu/weekly_menu.hpp"
#include "game/events/solo/weekly_menu/weekly_menu_panel.hpp"

namespace dm {
namespace {

using kit::Tone;
using Panel = Qor_WeeklyMenuUIPanel;

constexpr auto Title = "Weekly Menu";
constexpr Tone Palette = Tone::Orange;

View WeekStrip(Panel& panel) {
    // The slots must exist before the marks are written, as each goes to the index of its weekday
    // and not of its place in the data. A Wednesday listed first still fills slot 3.
    panel.todayMarks.resize(WeeklyMenuDays().size());
    return kit::Row({.gap = kit::Gap::Small}, Each(WeeklyMenuDays(), [&](const Qor_WeeklyMenuData& day) -> View {
        return kit::Plate(kit::look::Pill())
            .Size(96)
            .Children(kit::Plate(kit::look::Disc(Tone::Gold))
                          .Stretch(-8)
                          .Into(panel.todayMarks[static_cast<int>(day.startAtTheDay)]),
                kit::Icon(day.targetDisplayImage, 62));
    }));
}

}  // namespace

EventLook WeeklyMenuLook() {
    return {Title, "A new task and a reward every day.", "noto/fork-and-knife-with-plate", Palette};
}

View WeeklyMenuPopup(Panel& panel) {
    // Built ahead of the popup, so that its inner picture can be found and join the icons that a
    // refresh repaints.
    View showpiece = kit::Showpiece({}, 230);
    panel.icons.push_back(showpiece.GetNode().Find("Picture")->Get<Image>());
    // The close button and Continue share one method, which also lets a waiting start sequence go
    // on.
    View popup = kit::Popup(Title, {.onClose = Call(panel, &Panel::CloseMenuWithoutActionButton), .tone = Palette},
        WeekStrip(panel), kit::Label("", kit::type::Heading(64)).Into(panel.mainPanelText), showpiece,
        kit::Label("").Into(panel.mainPanelInformationText),
        kit::Card(kit::ProgressBar(Tone::Green, 72).Flex().Into(panel.progress), kit::RewardIcon().Into(panel.reward)),
        kit::TimerPill().Width(340).Into(panel.timerTexts),
        kit::Button("Play", {.onClick = Call(panel, &Panel::StartOnPlayArea)})
            .Named("Play Task")
            .Into(panel.playButton),
        kit::Button("Continue", {.tone = Tone::Blue, .onClick = Call(panel, &Panel::CloseMenuWithoutActionButton)})
            .Named("Continue Task")
            .Into(panel.continueButton),
        kit::Button("Claim", {.onClick = Call(panel, &Panel::OnButtonClick_Claim)})
            .Into(panel.claimButton)
            .Into(panel.claimBtnText),
        TesterButtons({{"+5", Call(panel, &Panel::Cheat, 5)}, {"-5", Call(panel, &Panel::Cheat, -5)},
            {"Reset", Call(panel, &Panel::Cheat, 0)}}),
        kit::Confetti().Into(panel.confetti))
                     .Into(panel.detector);
    // The close button comes with the popup, so it is looked up by name; the panel hides it while
    // progress turns into a claim.
    panel.closeButton = popup.GetNode().Find("Close");
    return popup;
}

View WeeklyMenuButton(Panel& panel) {
    View button = kit::SideButton(Title, {}, Call(panel, &Panel::ShowWeeklyEventUIPanel))
                      .Into(panel.eventPopupPanelParent)
                      .Into(panel.timerTexts);
    Node& icon = *button.GetNode().Find("Icon");
    panel.icons.push_back(icon.Get<Image>());
    // Placed first among the siblings, so that the green disc is drawn behind the icon.
    icon.Parent()
        ->Add(View("Fill")
                .Stretch(9)
                .With<Image>("gameplay/disc", Image::Fit::Stretch, kit::ShadesOf(Tone::Green).light)
                .Into(panel.eventProgressFillImage))
        .SetAsFirstSibling();
    // Radial, so the disc fills around its centre: at half the target, half of it is green.
    panel.eventProgressFillImage->fill = Image::Fill::Radial;
    return button.Children(
        kit::Badge().Into(panel.notificationParent), kit::SparkleBurst().Into(panel.particelsobject));
}

View WeeklyMenuToken(Panel& panel) {
    return kit::Icon({}, 220)
        .Named("Token")
        .Hidden()
        .Into(panel.rewardObjectParent)
        .Into(panel.icons)
        .Children(kit::Label("", kit::type::Prize()).At(70, -90).Into(panel.tokenText));
}

}  // namespace dm
