#include "game/home/tutorials/install.hpp"

#include "game/home/tutorials/event_unlock.hpp"
#include "game/ui/controls/flourishes.hpp"
#include "game/ui/effects/text_effects.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/tutorial/tutorial_controller.hpp"

namespace dm {
namespace {

View NewIndicator(Ref<Button> tab) {
    View view = View("NewIndicator").Anchor(Place::Top, {-26, 40});
    auto& indicator = view.Add<Qor_NewIndicatorItem>();
    indicator.myEventCondition = Qor_UIT_OnEventUnlocks::CanPlayTutorial;
    indicator.ListenOnButton = tab;
    return view.Children(kit::Label("New", kit::type::Outlined(48, kit::Tone::Red)).Into(indicator.label));
}

/// Over the Events page while it is new: on the first visit its padlock opens and falls away.
View UnlockCover(Qor_NewIndicatorItem& indicator) {
    Ref<Node> cover;
    View lock = Qor_LockUnlockAnimation::Layout(320).At(0, 80);
    const Ref<Qor_LockUnlockAnimation> padlock = lock.GetNode().Get<Qor_LockUnlockAnimation>();
    View view = kit::Plate(kit::color::Shade.WithAlpha(0.55f))
                    .Named("EventsUnlock")
                    .Stretch()
                    .Hidden()
                    .Into(cover)
                    .Children(std::move(lock), kit::Label("Events Unlocked!", kit::type::Title())
                                                   .Size(900, 130)
                                                   .At(0, -180)
                                                   .Set<Qor_TestAnimate>([](Qor_TestAnimate& letters) {
                                                       letters.scaleValue = 1;
                                                       letters.duration = 0.3f;
                                                       letters.gap = 0.04f;
                                                   }));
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
    return view;
}

}  // namespace

void InstallHomeTutorials(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    home.AddStartStep(Qor_UITutorialController::In(scene), StartOrder::Tutorial);
    Node& icon = home.TabIcon(HomeTab::Events);
    Node& indicator = icon.Add(NewIndicator(icon.GetInParents<Button>()));
    home.Page(HomeTab::Events).Add(UnlockCover(*indicator.Get<Qor_NewIndicatorItem>()));
}

}  // namespace dm
