/*
 * Builds event screens from templates one frame after the request, and decides which players share
 * a level group.
 */
#include "game/events/framework/event_resources.hpp"

#include <algorithm>

#include "game/core/debug_file.hpp"

namespace dm {

Routine Qor_MyEventsInitializer::GenerateEventInScene(std::string eventName, EventObjectCallback MyEvent) {
    if (!resource) {
        Qor_DebugFile::DebugErrorMsg("GenerateEventInScene ResourcePath is null: " + eventName);
        co_return;
    }
    co_await NextFrame();
    CallIfSet(MyEvent, GetNode().Add(resource()));
}

Routine Qor_EventResourceLoader::LoadThisEvent(EventObjectCallback actionToCallOnLoadOver) {
    co_await NextFrame();
    // Tested after the wait, so two calls in one frame build one node and both get it.
    if (!resourceGameobject) resourceGameobject = GetNode().Add(resource_());
    loadedEventResource = resourceGameobject->Get<Qor_EventResource>();
    CallIfSet(actionToCallOnLoadOver, *resourceGameobject);
}

bool Qor_EventLevelGroup::IsUserInMyGroup(int myLevel, int userLevel, int expandGroupSearch) const {
    if (eventLevelGroupType == EventLevelGroupType::SAME_LEVEL) return userLevel == myLevel;
    const int size = groupInNumber + expandGroupSearch;
    // With size 100, level 250 starts at 200 and matches 200 to 299; an expansion of 50 gives 150
    // to 299. Size 0 matches nobody.
    const int start = size == 0 ? 0 : myLevel / size * size;
    return std::max(eventUnlockLevel, start) <= userLevel && userLevel < start + size;
}

}  // namespace dm
