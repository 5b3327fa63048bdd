/*
 * Registers the paw adventure with the event starter and builds its screens in the home scene. The
 * event has to be installed first, because the screens read their data from it.
 */
#include "game/events/solo/paw_adventure/install.hpp"

#include "engine/assets/data.hpp"
#include "game/events/framework/page/events_page.hpp"
#include "game/events/framework/starter.hpp"
#include "game/events/solo/paw_adventure/paw_adventure_layout.hpp"
#include "game/events/solo/paw_adventure/paw_adventure_panel.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

void InstallPawAdventure(Node& lasting) {
    auto& starter = Qor_EventsStarterController::In(lasting);
    starter.AllMyOnlineEventsGameObject.emplace_back(
        starter.Install<Qor_PawAdventureEvent>("PawAdventure", LoadData<Qor_PawAdventureData>("events/paw_adventure")));
}

void InstallPawAdventureScreens(Node& scene) {
    using namespace paw_adventure;
    const Qor_PawAdventureData& data = Qor_PawAdventureEvent::Get().frozenQuestData;
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("PawAdventure");
    // Comes before the views: the popups, the side button and the event card are all built around
    // this one controller.
    auto& controller = feature.Add<Qor_PawAdventureController>();
    feature.Add(InfoPopup(controller, data));
    feature.Add(Track(controller, data));
    feature.Add(Matchmaking(controller, data));
    feature.Add(Result(controller));
    home.AddSideButton(HomeFrame::Side::Right, HomeButton(controller));
    // Joins the steps that home runs at its start, in the place kept for event popups.
    home.AddStartStep(feature.Add<Qor_PawAdventureAnimationPlayer>(), StartOrder::EventPopup);
    Qor_EventsMainTabUI::In(scene).eventCards->Add(Card(controller, data));
}

}  // namespace dm
