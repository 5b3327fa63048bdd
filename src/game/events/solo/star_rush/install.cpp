/*
 * Adds the Rari Ziva event to the home scene and ties its popup to the schedule.
 */
#include "game/events/solo/star_rush/install.hpp"

#include "game/core/db_keys.hpp"
#include "game/events/framework/install.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/solo/star_rush/star_rush_layout.hpp"
#include "game/events/solo/star_rush/star_rush_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {
namespace {

using Popup = Qor_StarRushPlayAreaPopup;

}  // namespace

void InstallStarRush(Node& scene) {
    Node& feature = HomeFrame::In(scene).AddFeature("StarRush");
    Popup& popup = feature.Add<Popup>();
    // This comes before the callbacks and the layouts, because they reach through popup.timeScript
    // for the button and the timer texts.
    popup.timeScript = InstallSchedule(
        scene, Qor_DBKeys::StarLeagueEvent, StarRushLook(), {.onTap = Call(popup, &Popup::UnlockedBtnClick)});
    popup.timeScript->OnEventInitializeCallBack.Add(popup, &Popup::SetRankOnLevelScreen);
    popup.timeScript->OnEventFinishedCallBack.Add(popup, &Popup::OnEventFinished);
    popup.timeScript->UnlockedButton->Add(StarRushRankBadge(popup));
    feature.Add(StarRushInfoPopup(popup));
    // The board also gets the feature node, since its how-to-play is placed there.
    feature.Add(StarRushBoard(popup, feature));
}

}  // namespace dm
