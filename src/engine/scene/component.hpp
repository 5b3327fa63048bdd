#pragma once

#include <string_view>

#include "base/action.hpp"
#include "base/object.hpp"
#include "engine/routine/routine.hpp"

namespace dm {

class Node;
struct Presentation;

/// A piece of behaviour on a node; made by `Node::Add`. An exception from one of its steps is logged and the frame
/// goes on. Overrides of the steps are public, so that `Node::Add` can see which per-frame ones there are.
class Component : public Object {
public:
    /// Not available in a constructor.
    Node& GetNode() const { return *node_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return live_; }

    /// Activates or deactivates this component's node.
    void SetActive(bool active) const;
    bool IsActiveSelf() const;
    bool IsActiveInHierarchy() const;

    /// Removes this component, but not its node, at the end of the frame.
    void DestroyComponent();

    /// Runs the first step at once. The routine ends when the node is deactivated or destroyed, and goes on when the
    /// component is merely disabled. On an inactive node nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine in `handle`, then starts `routine` in its place.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();

    /// Calls `action` after some game time, even if the node is inactive by then. `name` is for `CancelInvoke`.
    RoutineHandle Invoke(float delay, Action action, std::string_view name = {});
    RoutineHandle InvokeRepeating(float delay, float period, Action action, std::string_view name = {});
    void CancelInvoke(std::string_view name);
    void CancelInvoke();

    /// Once, when the node is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. References to it still hold.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// While enabled: the node's size changed, or the size, content, order or presence of it or of a child did.
    virtual void OnLayoutChanged() {}
    /// While enabled, whenever the world is drawn or hit: adds something to draw, or changes how the subtree shows.
    virtual void Present(Presentation&) {}

private:
    friend class Node;
    friend class World;

    enum Step : uint8_t { HasFixedUpdate = 1, HasUpdate = 2, HasLateUpdate = 4 };

    template <class T>
    static constexpr uint8_t StepsOf() {
        using Inherited = void (Component::*)();
        return (std::is_same_v<decltype(&T::FixedUpdate), Inherited> ? 0 : HasFixedUpdate) |
               (std::is_same_v<decltype(&T::Update), Inherited> ? 0 : HasUpdate) |
               (std::is_same_v<decltype(&T::LateUpdate), Inherited> ? 0 : HasLateUpdate);
    }

    void Run(void (Component::*step)());
    /// Brings the life cycle in line with the node's and the component's switches.
    void Reconcile();
    void Finish();
    const Object& InvokeHost();

    Node* node_ = nullptr;
    /// Delayed calls outlast deactivation, so they have a host apart from the routines'.
    std::unique_ptr<Object> invokeHost_;
    uint8_t steps_ = 0;
    bool enabled_ = true, awake_ = false, live_ = false, started_ = false;
    bool scheduled_ = false, hasRoutines_ = false, finished_ = false;
};

}  // namespace dm
