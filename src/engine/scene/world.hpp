#pragma once

#include <memory>
#include <vector>

#include "base/ambient.hpp"
#include "engine/scene/node.hpp"

namespace dm {

/// The one tree of nodes, and the life cycle of the components in it.
class World : public Ambient<World> {
public:
    World();
    ~World();

    /// Its children are the tops of the scene and the persistent nodes. Search the whole world from here.
    Node& Root() { return root_; }
    /// Puts a built view at the top of the scene.
    Node& Add(View&& view) { return root_.Add(std::move(view)); }
    /// The first active node with that tag.
    Ref<Node> FindWithTag(std::string_view tag);
    int NodeCount();

    /// Destroys everything that is not persistent.
    void ClearScene();
    /// Destroys everything.
    void Clear();

    // The steps of a frame. With `only`, components outside that node are passed over.

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate(const Node* only = nullptr);
    void RunLateUpdate(const Node* only = nullptr);
    /// Carries out the frame's destructions, and frees a slice of the memory of what they and earlier ones left.
    void EndFrame();

    // Told to every woken component on an active node.

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    friend class Component;
    friend class Node;

    struct Doomed {
        Ref<Node> node;
        double due;
    };
    /// Destroyed, to be freed: a node once what it holds has gone.
    struct Dead {
        std::unique_ptr<Object> object;
        bool emptied = false;
    };

    void Schedule(Component& component);
    void RunStep(Component::Step step, void (Component::*method)(), const Node* only);
    void Remove(Component& component);
    /// Frees up to `most` objects, each after what it holds, in the order in which they would free one another.
    void Free(size_t most);
    template <class Notify>
    void NotifyAll(Notify notify);

    Node root_{"World"};
    std::vector<Ref<Component>> starting_;
    /// The enabled components that override a per-frame step.
    std::vector<Ref<Component>> stepping_;
    std::vector<Doomed> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    /// A stack: a whole scene freed at once would take a long frame.
    std::vector<Dead> dead_;
};

}  // namespace dm
