/*
 * Takes a component through its life cycle and ties its routines to it. `Reconcile` compares what
 * the node and the flags ask for with what has already been run, and calls the missing steps
 * through `Run`, which logs their exceptions. Routines are hosted by the component and stop when
 * it becomes inactive; invoked calls have a host of their own and last until cancelled or until
 * `Finish`.
 */
#include "engine/scene/component.hpp"

#include "base/changes.hpp"
#include "base/log.hpp"
#include "engine/routine/routines.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"

namespace dm {
namespace {

Routine CallLater(float delay, Action action) {
    co_await Seconds(delay);
    action();
}

Routine CallRepeatedly(float delay, float period, Action action) {
    Wait due = Seconds(delay);
    // The due time advances from itself, not from the moment of waking, so lateness does not add
    // up: due at 11 with a period of 0.5, the next is 11.5 even if the first ran at 11.02.
    for (;; due.until += period) {
        co_await Wait(due);
        Attempt("", action);
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (node_ && awake_) Reconcile();
}

void Component::SetActive(bool active) const {
    node_->SetActive(active);
}
bool Component::IsActiveSelf() const {
    return node_->IsActiveSelf();
}
bool Component::IsActiveInHierarchy() const {
    return node_->IsActiveInHierarchy();
}

void Component::DestroyComponent() {
    World::Get().doomedComponents_.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveInHierarchy()) {
        LogWarning("A routine cannot start on '{}': it is inactive", node_->Path());
        return {};
    }
    hasRoutines_ = true;
    return Routines::Get().Start(*this, std::move(routine));
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    handle = StartRoutine(std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines_, false)) Routines::Get().StopAll(*this);
}

const Object& Component::InvokeHost() {
    // A separate object, so that `StopAllRoutines` leaves the invoked calls running.
    if (!invokeHost_) invokeHost_ = std::make_unique<Object>();
    return *invokeHost_;
}

RoutineHandle Component::Invoke(float delay, Action action, std::string_view name) {
    return Routines::Get().Start(InvokeHost(), CallLater(delay, std::move(action)), name);
}

RoutineHandle Component::InvokeRepeating(float delay, float period, Action action, std::string_view name) {
    return Routines::Get().Start(InvokeHost(), CallRepeatedly(delay, period, std::move(action)), name);
}

void Component::CancelInvoke(std::string_view name) {
    if (invokeHost_) Routines::Get().StopNamed(*invokeHost_, name);
}

void Component::CancelInvoke() {
    // With their host gone the calls are no longer resumed, and `EndFrame` clears them away. The
    // next `Invoke` makes a new host.
    invokeHost_.reset();
}

void Component::Run(void (Component::*step)()) {
    const bool perFrame =
        step == &Component::Update || step == &Component::LateUpdate || step == &Component::FixedUpdate;
    const Changes::IdleScope idle(perFrame && node_->IsIdleMotion());
    if (!perFrame || !Changes::IsNotedByItself(typeid(*this))) Changes::Note();
    try {
        (this->*step)();
    } catch (...) {
        LogError("{} (in '{}')", Describe(std::current_exception()), node_->Path());
    }
}

void Component::Reconcile() {
    // Evaluated anew at each use, since `Awake` or `OnEnable` may deactivate the node or finish
    // the component.
    const auto isActive = [this] { return node_->IsActiveInHierarchy() && !finished_; };
    if (isActive() && !std::exchange(awake_, true)) Run(&Component::Awake);

    if (const bool wanted = isActive() && enabled_; wanted != live_) {
        // Set before the step runs: if `OnEnable` disables the component, the nested `Reconcile`
        // sees it live and runs `OnDisable`.
        live_ = wanted;
        if (live_) World::Get().Schedule(*this);
        Run(live_ ? &Component::OnEnable : &Component::OnDisable);
    }
    // Disabling alone does not stop routines.
    if (!isActive()) StopAllRoutines();
}

void Component::Finish() {
    // With `finished_` set, `Reconcile` treats the component as inactive, so `OnDisable` comes
    // before `OnDestroy`. One that never awoke gets neither.
    if (std::exchange(finished_, true)) return;
    Reconcile();
    if (awake_) Run(&Component::OnDestroy);
    CancelInvoke();
}

}  // namespace dm
