#pragma once

#include <functional>
#include <string>

#include "engine/view.hpp"

namespace dm {

using EventObjectCallback = std::function<void(Node&)>;

/// The start check of a group or team event, which builds the event's screens only once the player can reach them.
class Qor_MyEventsInitializer : public Component {
public:
    /// The event's screens.
    Template resource;

    virtual bool IsEventAvailable() = 0;
    virtual void StartThisEvent() = 0;
    virtual void InitEventUIButton() {}
    virtual void TerminateEvent() {}

protected:
    /// Builds them below this node, in the next frame.
    Routine GenerateEventInScene(std::string eventName, EventObjectCallback MyEvent);
};

/// On the root of what a loader builds.
class Qor_EventResource : public Component {
public:
    /// Becomes the action of the schedule's button, unless `IsUnlockButtonNotOverride`.
    Action UnlockButtonClickEvent;
    bool IsUnlockButtonNotOverride = false;
};

/// Builds an event's screens for its schedule, below its own node.
class Qor_EventResourceLoader : public Component {
public:
    explicit Qor_EventResourceLoader(Template resource) : resource_(std::move(resource)) {}

    Ref<Qor_EventResource> loadedEventResource;

    bool AreResourcesLoaded() const { return static_cast<bool>(resourceGameobject); }
    Ref<Node> GetResourceGameObject() const { return resourceGameobject; }
    /// Builds them in the next frame, unless another call has by then.
    Routine LoadThisEvent(EventObjectCallback actionToCallOnLoadOver);

private:
    Template resource_;
    Ref<Node> resourceGameobject;
};

enum class EventLevelGroupType { IN_GROUP_OF_NUMBER, SAME_LEVEL };

/// For events that match players by level.
class Qor_EventLevelGroup : public Component {
public:
    EventLevelGroupType eventLevelGroupType = EventLevelGroupType::IN_GROUP_OF_NUMBER;
    int groupInNumber = 100;
    int eventUnlockLevel = 0;

    void InitializeLevelGroup(int unlockLevel) { eventUnlockLevel = unlockLevel; }
    bool IsUserInMyGroup(int myLevel, int userLevel, int expandGroupSearch = 0) const;
};

}  // namespace dm
