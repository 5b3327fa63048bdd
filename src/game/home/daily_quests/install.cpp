/*
 * Sets the daily quests up in two separate steps: one puts the quest state and its event listener
 * on a lasting node, the other builds the panel, popup and buttons inside a home scene.
 */
#include "game/home/daily_quests/install.hpp"

#include "engine/assets/data.hpp"
#include "game/home/daily_quests/daily_quests.hpp"
#include "game/home/daily_quests/daily_quests_layout.hpp"
#include "game/home/daily_quests/daily_quests_panel.hpp"
#include "game/home/events_shortcut.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallDailyQuests(Node& parent) {
    // Both components go on one node because Qor_DailyQuest::Advance finds Qor_DailyQuests through
    // its own node.
    parent.Add(View("DailyQuests")
            .With<Qor_DailyQuests>(LoadData<DailyQuestsConfig>("home/daily_quests"))
            .With<Qor_DailyQuest>());
}

void InstallDailyQuestPanel(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("DailyQuests");
    auto& panel = feature.Add<Qor_DailyQuestViewController>();
    feature.Add(DailyQuestsPopup(panel));
    home.AddSideButton(HomeFrame::Side::Left, DailyQuestsButton(panel));
    AddEventsShortcut(
        scene, EventsTab::dailyQuest1, "Quests", "noto/scroll", Call(panel, &Qor_DailyQuestViewController::OpenPanel));
}

}  // namespace dm
