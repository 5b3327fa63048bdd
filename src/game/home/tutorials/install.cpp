#include "game/home/tutorials/install.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "game/home/tutorials/event_unlock.hpp"
#include "game/home/tutorials/tutorials_layout.hpp"
#include "game/ui/controls/flourishes.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/tutorial/tutorial_controller.hpp"

namespace dm {
namespace {

/// Over the Events page while it is new: on the first visit its padlock opens and falls away.
void AddUnlockCover(Node& page, Qor_NewIndicatorItem& indicator) {
    Ref<Node> cover;
    Ref<Qor_LockUnlockAnimation> padlock;
    page.Add(UnlockCover(cover, padlock));
    indicator.onShown.Add(*cover, [cover] { cover->SetActive(true); });
    // A swipe to the page sees it as well as a tap on the tab.
    Qor_TabsHandler::onTabChanged.Add(*cover, [shown = Ref<Qor_NewIndicatorItem>(indicator)] {
        if (Qor_TabsHandler::instance->CurrentTabIndex == static_cast<int>(HomeTab::Events) &&
            shown->label->IsActiveInHierarchy())
            shown->OpenedMyPanel();
    });
    indicator.onSeen = [cover, padlock] {
        Qor_UIT_OnEventUnlocks::TuronOffNew();
        padlock->PerformUnlockAnimation([cover] { cover->SetActive(false); });
    };
}

}  // namespace

void InstallHomeTutorials(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    home.AddStartStep(Qor_UITutorialController::In(scene), StartOrder::Tutorial);
    Node& icon = home.TabIcon(HomeTab::Events);
    Node& indicator = icon.Add(NewIndicator(icon.GetInParents<Button>()));
    AddUnlockCover(home.Page(HomeTab::Events), *indicator.Get<Qor_NewIndicatorItem>());
}

}  // namespace dm
