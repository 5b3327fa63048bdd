#include "engine/assets/data.hpp"
#include "game/events/framework/event_look.hpp"
#include "game/events/framework/install.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/framework/views/how_to_play.hpp"
#include "game/events/solo/weekly_menu/install.hpp"
#include "game/events/solo/weekly_menu/weekly_menu.hpp"
#include "game/events/solo/weekly_menu/weekly_menu_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {
namespace {

using kit::Tone;
using Panel = Qor_WeeklyMenuUIPanel;

constexpr auto Title = "Weekly Menu";
constexpr Tone Palette = Tone::Orange;

const std::vector<Qor_WeeklyMenuData>& Days() {
    static const auto days = LoadData<std::vector<Qor_WeeklyMenuData>>("events/weekly_menu");
    return days;
}

View WeekStrip(Panel& panel) {
    panel.todayMarks.resize(Days().size());
    return kit::Row({.gap = kit::Gap::Small}, Each(Days(), [&](const Qor_WeeklyMenuData& day) -> View {
        return kit::Plate(kit::look::Pill())
            .Size(96)
            .Children(kit::Plate(kit::look::Disc(Tone::Gold))
                          .Stretch(-8)
                          .Into(panel.todayMarks[static_cast<int>(day.startAtTheDay)]),
                kit::Icon(day.targetDisplayImage, 62));
    }));
}

View PanelView(Panel& panel) {
    View showpiece = kit::Showpiece({}, 230);
    panel.icons.push_back(showpiece.GetNode().Find("Picture")->Get<Image>());
    View popup = kit::Popup(Title, {.onClose = Call(panel, &Panel::CloseMenuWithoutActionButton), .tone = Palette},
        WeekStrip(panel), kit::Label("", kit::type::Heading(64)).Into(panel.mainPanelText), showpiece,
        kit::Label("").Into(panel.mainPanelInformationText),
        kit::Card(kit::ProgressBar(Tone::Green, 72).Flex().Into(panel.progress), kit::RewardIcon().Into(panel.reward)),
        kit::TimerPill().Width(340).Into(panel.timerTexts),
        kit::Button("Play", {.onClick = Call(panel, &Panel::StartOnPlayArea)})
            .Named("Play Task")
            .Into(panel.playButton),
        kit::Button("Claim", {.onClick = Call(panel, &Panel::OnButtonClick_Claim)})
            .Into(panel.claimButton)
            .Into(panel.claimBtnText),
        TesterButtons({{"+5", Call(panel, &Panel::Cheat, 5)}, {"-5", Call(panel, &Panel::Cheat, -5)},
            {"Reset", Call(panel, &Panel::Cheat, 0)}}),
        kit::Confetti().Into(panel.confetti))
                     .Into(panel.detector);
    panel.closeButton = popup.GetNode().Find("Close");
    return popup;
}

View HomeButton(Panel& panel) {
    View button = kit::SideButton(Title, {}, Call(panel, &Panel::ShowWeeklyEventUIPanel))
                      .Into(panel.eventPopupPanelParent)
                      .Into(panel.timerTexts);
    Node& icon = *button.GetNode().Find("Icon");
    panel.icons.push_back(icon.Get<Image>());
    icon.Parent()
        ->Add(View("Fill")
                .Stretch(9)
                .With<Image>("gameplay/disc", Image::Fit::Stretch, kit::ShadesOf(Tone::Green).light)
                .Into(panel.eventProgressFillImage))
        .SetAsFirstSibling();
    panel.eventProgressFillImage->fill = Image::Fill::Radial;
    return button.Children(kit::Badge().Into(panel.notificationParent));
}

View Token(Panel& panel) {
    return kit::Icon({}, 220)
        .Named("Token")
        .Hidden()
        .Into(panel.rewardObjectParent)
        .Into(panel.icons)
        .Children(kit::Label("", kit::type::Prize()).At(70, -90).Into(panel.tokenText));
}

}  // namespace

void InstallWeeklyMenuDays(Node& lasting) {
    auto& starter = Qor_EventsStarterController::In(lasting);
    for (const Qor_WeeklyMenuData& day : Days()) starter.Install<Qor_BaseWeeklyMenu>(NameOf(day.eventsNames), day);
    starter.GetNode().Add<WeeklyMenuCounters>();
}

void InstallWeeklyMenu(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("WeeklyMenu");
    Panel& panel = feature.Add<Panel>();
    auto& schedule = InstallSchedule(scene, "WeeklyMenuEvent",
        {Title, "A new task and a reward every day.", "noto/fork-and-knife-with-plate", Palette},
        {.homeButton = false});
    schedule.isNetRequire = false;
    schedule.UnlockButtonClickEvent = Call(panel, &Panel::ShowWeeklyEventUIPanel);
    feature.Add(PanelView(panel));
    feature.Add(Token(panel));
    home.AddSideButton(HomeFrame::Side::Left, HomeButton(panel));
    home.AddStartStep(panel, StartOrder::EventProgress);
}

}  // namespace dm
