/*
 * Passes level results from three static events to the running events that implement the matching
 * listener type, and gathers their progress rows. While the component is enabled, raising a
 * callback runs `Tell`, which walks `myRunningEvents` in order of adding. Events join and leave
 * that list through `AddEvent` and `RemoveEvent`.
 */
#include "game/events/framework/data_manager.hpp"

#include <algorithm>

namespace dm {

void Qor_EventsDataManager::Awake() {
    if (!instance) instance = this;
}

// By index, since an event may add or remove itself as it hears the result.
template <class Listener>
void Qor_EventsDataManager::Tell(void (Listener::*result)()) {
    for (size_t i = 0; i < myRunningEvents.size(); ++i) {
        if (auto* listener = dynamic_cast<Listener*>(myRunningEvents[i].Get())) (listener->*result)();
    }
}

void Qor_EventsDataManager::OnEnable() {
    onLevelWinEventCallback.Add(*this, [this] { Tell(&Qor_ILevelWinDependentEvent::OnLevelWin); });
    onLevelLoseEventCallback.Add(*this, [this] { Tell(&ILevelLoseDependentEvent::OnLevelLose); });
    onLevelQuitEventCallback.Add(*this, [this] { Tell(&ILevelQuitDependentEvent::OnLevelQuit); });
}

void Qor_EventsDataManager::OnDisable() {
    // The callbacks are static and outlive this component, so lambdas that hold `this` must not
    // stay in them.
    for (Event<>* event : {&onLevelWinEventCallback, &onLevelLoseEventCallback, &onLevelQuitEventCallback})
        event->RemoveAll(*this);
}

void Qor_EventsDataManager::AddEvent(Qor_IBasicEvent& myEvent) {
    // A second entry would hear each result twice.
    if (std::ranges::count(myRunningEvents, Ref(myEvent)) == 0) myRunningEvents.emplace_back(myEvent);
}

void Qor_EventsDataManager::RemoveEvent(Qor_IBasicEvent& myEvent) {
    std::erase(myRunningEvents, Ref(myEvent));
}

std::vector<EventStateData> Qor_EventsDataManager::GetEventStateDataOfRunningEvent() const {
    std::vector<EventStateData> rows;
    for (const auto& event : myRunningEvents) {
        if (!event) continue;
        auto* fetcher = dynamic_cast<ILevelProgressFetcher*>(event.Get());
        // An event that is no fetcher is asked with a progress of 0.
        const auto row = event->GetEventStateData(fetcher ? fetcher->FetchEventProgress() : 0);
        if (row && row->addedProgress > 0) rows.push_back(*row);
    }
    return rows;
}

}  // namespace dm
