#pragma once

#include <vector>

#include "base/event.hpp"
#include "game/events/framework/basic_event.hpp"

namespace dm {

/// Holds the running events and hands them the results of levels. It lasts for the whole run.
class Qor_EventsDataManager : public Component {
public:
    static inline Ref<Qor_EventsDataManager> instance;
    static inline Event<> onLevelWinEventCallback, onLevelLoseEventCallback, onLevelQuitEventCallback;

    static void RaiseOnLevelWinEventCallback() { onLevelWinEventCallback(); }
    static void RaiseOnLevelLoseEventCallback() { onLevelLoseEventCallback(); }
    static void RaiseOnLevelQuitEventCallback() { onLevelQuitEventCallback(); }

    /// Each once, in the order they were added.
    std::vector<Ref<Qor_IBasicEvent>> myRunningEvents;

    void AddEvent(Qor_IBasicEvent& myEvent);
    void RemoveEvent(Qor_IBasicEvent& myEvent);
    /// The rows of the events to which the current level adds something.
    std::vector<EventStateData> GetEventStateDataOfRunningEvent() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Listener>
    void Tell(void (Listener::*result)());
};

}  // namespace dm
