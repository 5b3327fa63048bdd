/*
 * Runs the components' steps and disposes of what has been destroyed. `Schedule` lists a component
 * for its start and, if it has any, its per-frame steps; the `Run` methods walk those lists, and
 * `EndFrame` drops the components that are no longer live. `EndFrame` also ends the doomed
 * components and nodes, then passes the graveyard on to `dead_`, from which `Free` releases a
 * limited amount a frame. The lists hold references, so an entry whose object has been destroyed
 * is simply passed over.
 */
#include "engine/scene/world.hpp"

#include <algorithm>

#include "base/changes.hpp"
#include "base/log.hpp"
#include "engine/scene/time.hpp"

namespace dm {
namespace {

Ref<Node> FindTagged(const Node& parent, std::string_view tag) {
    for (const auto& child : parent.Children()) {
        // An inactive node hides all below it from the search as well.
        if (!child->IsActiveSelf()) continue;
        if (child->tag == tag) return child.get();
        if (const Ref<Node> found = FindTagged(*child, tag)) return found;
    }
    return {};
}

int CountBelow(const Node& parent) {
    int count = parent.ChildCount();
    for (const auto& child : parent.Children()) count += CountBelow(*child);
    return count;
}

}  // namespace

World::World() {
    root_.isWorldRoot_ = root_.activeInHierarchy_ = true;
}
World::~World() {
    Free(SIZE_MAX);
}

Ref<Node> World::FindWithTag(std::string_view tag) {
    return FindTagged(root_, tag);
}
int World::NodeCount() {
    return CountBelow(root_);
}

void World::ClearScene() {
    std::vector<Node*> doomed;
    for (const auto& top : root_.children_) {
        if (!top->persistent_) doomed.push_back(top.get());
    }
    // All of the scene is disabled before any of it is destroyed, so `OnDisable` can still reach its neighbours.
    for (Node* top : doomed) top->SetActive(false);
    root_.DestroyAll(doomed);
}

void World::Clear() {
    ClearScene();
    // Without the mark, the second `ClearScene` takes the persistent nodes too. They go after the
    // scene, whose last steps can still reach them.
    for (const auto& top : root_.children_) top->persistent_ = false;
    ClearScene();
    EndFrame();
    Free(SIZE_MAX);
}

void World::Schedule(Component& component) {
    // A component enabled twice before its start may be listed twice; `started_` makes the second
    // entry do nothing. `scheduled_` keeps it from being listed twice for its steps.
    if (!component.started_) starting_.emplace_back(component);
    if (component.steps_ && !std::exchange(component.scheduled_, true)) stepping_.emplace_back(component);
}

void World::RunStarts() {
    // The size is read anew each time, so a component that is scheduled by another's `Start`
    // starts in this same pass.
    for (size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].Get();
        if (component && component->live_ && !std::exchange(component->started_, true))
            component->Run(&Component::Start);
    }
    starting_.clear();
}

void World::RunStep(Component::Step step, void (Component::*method)(), const Node* only) {
    // The count is fixed beforehand, so components scheduled during the pass wait for the next
    // one.
    for (size_t i = 0, count = stepping_.size(); i < count; ++i) {
        Component* component = stepping_[i].Get();
        if (!component || !(component->steps_ & step) || !component->live_ || !component->started_) continue;
        if (!only || component->GetNode().IsChildOf(*only)) component->Run(method);
    }
}

void World::RunFixedUpdate() {
    RunStep(Component::HasFixedUpdate, &Component::FixedUpdate, nullptr);
}
void World::RunUpdate(const Node* only) {
    RunStep(Component::HasUpdate, &Component::Update, only);
}
void World::RunLateUpdate(const Node* only) {
    RunStep(Component::HasLateUpdate, &Component::LateUpdate, only);
}

void World::Remove(Component& component) {
    component.Finish();
    component.Retire();
    auto& components = component.node_->components_;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // The graveyard takes the component over before the erase, so it outlives its place in the
    // node's list.
    graveyard_.push_back(std::move(*place));
    components.erase(place);
}

void World::EndFrame() {
    for (size_t i = 0; i < doomedComponents_.size(); ++i) {
        if (Component* component = doomedComponents_[i].Get()) Remove(*component);
    }
    doomedComponents_.clear();

    // The due nodes of one parent that were doomed one after another, as a list's rows are, go in one sweep of its
    // list. Steps of theirs may doom more, which come in later runs.
    for (size_t i = 0; i < doomedNodes_.size();) {
        Node* parent = nullptr;
        std::vector<Node*> run;
        for (; i < doomedNodes_.size(); ++i) {
            Node* node = doomedNodes_[i].node.Get();
            if (!node || doomedNodes_[i].due > Time::Now()) continue;
            // Rows a and b of one list followed by c of another make the runs {a, b} and {c}: the
            // break leaves `i` at c, which opens the next run. Nodes not yet due are skipped
            // without ending a run.
            if (!run.empty() && node->parent_ != parent) break;
            parent = node->parent_;
            run.push_back(node);
        }
        if (parent) {
            parent->DestroyAll(run);
        } else {
            for (Node* node : run) node->DestroyNow();
        }
    }
    std::erase_if(doomedNodes_, [](const Doomed& doomed) { return !doomed.node; });

    std::erase_if(stepping_, [](const Ref<Component>& component) {
        // Cleared for a component that leaves the list, so that `Schedule` can add it again when
        // it is next enabled.
        if (component) component->scheduled_ = component->live_;
        return !component || !component->live_;
    });
    // About a tenth of the home scene.
    constexpr size_t FreedAFrame = 2000;
    for (auto& object : std::exchange(graveyard_, {})) dead_.push_back({std::move(object)});
    Free(FreedAFrame);
}

// Takes trees apart with a stack of its own, not by nested destructors, so that it can stop midway
// and go on next frame. A node's first visit frees its components and stacks its children above
// it; it goes itself once they are gone, so no child outlives its parent. A node with 3 components
// and 2 bare children counts 3 + 1 + 1 + 1 = 6. Components go together, so `most` can be overshot.
void World::Free(size_t most) {
    for (size_t freed = 0; freed < most && !dead_.empty();) {
        Dead& top = dead_.back();
        auto* node = dynamic_cast<Node*>(top.object.get());
        if (!node || top.emptied) {
            dead_.pop_back();
            ++freed;
            continue;
        }
        top.emptied = true;
        freed += node->components_.size();
        node->components_.clear();
        std::vector<std::unique_ptr<Node>> children = std::move(node->children_);
        for (auto child = children.rbegin(); child != children.rend(); ++child) dead_.push_back({std::move(*child)});
    }
}

template <class Notify>
void World::NotifyAll(Notify notify) {
    Changes::Note();
    for (Component* component : root_.ComponentsBelow()) {
        // Checked at each turn, as an earlier component may have deactivated this one. `live_` is
        // not asked for, so disabled components hear of it too.
        if (component->awake_ && component->IsActiveInHierarchy()) Attempt("", [&] { notify(*component); });
    }
}

void World::NotifyPause(bool paused) {
    NotifyAll([=](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyAll([=](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace dm
