/*
 * Puts the season pass into a home scene. One feature node holds the controller and the screens
 * built around it, the home frame takes a side button and two start steps, and the event calendar
 * gains an entry. The controller has to be added first, because the layouts are built from it.
 */
#include "game/economy/season_pass/install.hpp"

#include "game/economy/season_pass/season_pass_button.hpp"
#include "game/economy/season_pass/season_pass_controller.hpp"
#include "game/economy/season_pass/season_pass_layout.hpp"
#include "game/events/framework/page/calendar_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallSeasonPass(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("SeasonPass");
    auto& pass = feature.Add<Qor_DazirPassController>();
    NameGoldenTextStyles();

    feature.Add(SeasonPassPurchasePanel(pass));
    feature.Add(SeasonPassHelpPanel(pass));
    feature.Add(SeasonPassLeaderBoard(pass));
    feature.Add(SeasonPassCheatPanel(pass));
    feature.Add(SeasonPassSummary(pass));
    // The main panel's buttons lead to those, and it lies beneath them.
    feature.Add(SeasonPassPanel(pass)).SetAsFirstSibling();
    home.AddSideButton(HomeFrame::Side::Right, SeasonPassHomeButton(pass));
    feature.Add(SeasonPassKeyFlight(pass));

    home.AddStartStep(feature.Add<Qor_PassEndRewardCollectionPlayer>(), StartOrder::PassEnd);
    home.AddStartStep(feature.Add<Qor_ScesonPassKeyAnimationPlayer>(), StartOrder::PassKey);

    const Qor_DazirPassData& data = pass.seasonPassData;
    // The scene must already hold the calendar, as the lookup's result is used untested. Name,
    // icon and unlock level come from the pass data, so the entry agrees with the pass itself.
    scene.GetInChildren<Qor_EventCalenderUI>()->entries.push_back({{.title = data.passName,
                                                                       .icon = data.icon,
                                                                       .tone = SeasonPassTone},
        {.UnlockedAt = data.unlockAtLevel, .timerType = TimerType::Monthly, .StartDate = 1, .IsMonthEndDate = true}});
}

}  // namespace dm
