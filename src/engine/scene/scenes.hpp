#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ambient.hpp"
#include "base/event.hpp"

namespace dm {

class Node;
class View;

/// A scene that is on its way. It replaces the active one at the start of a frame.
struct SceneLoad {
    /// Where `progress` rests while the activation is held back.
    static constexpr float Ready = 0.9f;

    int buildIndex = 0;
    bool allowSceneActivation = true;
    /// Rises to `Ready` as the scene is built, a stage a frame.
    float progress = 0;
    bool isDone = false;
};

/// The scenes, each a function that builds its tree. An unknown name or index throws.
class Scenes : public Ambient<Scenes> {
public:
    /// Adds to a scene's tree.
    using Stage = std::function<void(Node&)>;

    Scenes();
    ~Scenes();

    /// `build` makes the tree, and each of `stages` adds to it in a frame of its own while the scene is on its way,
    /// so that no one frame builds a large scene whole. A scene that comes in at once is built in one go.
    void Register(int buildIndex, std::string name, std::function<View()> build, std::vector<Stage> stages = {});

    /// The scene is in place when the next frame runs.
    void Load(std::string_view name);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);

    /// Empty, and -1, before the first scene.
    const std::string& ActiveName() const { return activeName_; }
    int ActiveIndex() const { return activeIndex_; }
    bool IsLoading() const { return !loads_.empty(); }

    /// Raised with the scene's name once its components have woken, before they start.
    Event<std::string> sceneLoaded;

    void Update();

private:
    struct Scene {
        std::string name;
        std::function<View()> build;
        std::vector<Stage> stages;
    };

    /// Builds the next stage of the first load's scene, and says whether any is left.
    bool Prebuild(int buildIndex);
    void Activate(int buildIndex);

    std::map<int, Scene> scenes_;
    std::deque<std::shared_ptr<SceneLoad>> loads_;
    std::string activeName_;
    int activeIndex_ = -1;
    /// For the first of `loads_`: the tree, and how many of its stages it has.
    std::unique_ptr<View> prebuilt_;
    size_t stagesBuilt_ = 0;
};

}  // namespace dm
