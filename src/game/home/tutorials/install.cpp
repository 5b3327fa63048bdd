#include "game/home/tutorials/install.hpp"

#include "game/home/tutorials/event_unlock.hpp"
#include "game/ui/controls/flourishes.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/tutorial/tutorial_controller.hpp"

namespace dm {
namespace {

View NewIndicator(Ref<Button> tab) {
    View view = View("NewIndicator").Anchor(Place::Top, {0, 14});
    auto& indicator = view.Add<Qor_NewIndicatorItem>();
    indicator.myEventCondition = Qor_UIT_OnEventUnlocks::CanPlayTutorial;
    indicator.onSeen = Qor_UIT_OnEventUnlocks::TuronOffNew;
    indicator.ListenOnButton = tab;
    return view.Children(kit::Label("New", kit::type::Outlined(48, kit::Tone::Red)).Into(indicator.label));
}

}  // namespace

void InstallHomeTutorials(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    home.AddStartStep(Qor_UITutorialController::In(scene), StartOrder::Tutorial);
    Node& icon = home.TabIcon(HomeTab::Events);
    icon.Add(NewIndicator(icon.GetInParents<Button>()));
}

}  // namespace dm
