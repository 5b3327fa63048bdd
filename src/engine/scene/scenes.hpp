#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/ambient.hpp"
#include "base/event.hpp"

namespace dm {

class View;

/// A scene that is on its way. It replaces the active one at the start of a frame.
struct SceneLoad {
    /// Where `progress` rests while the activation is held back.
    static constexpr float Ready = 0.9f;

    int buildIndex = 0;
    bool allowSceneActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// The scenes, each a function that builds its tree. An unknown name or index throws.
class Scenes : public Ambient<Scenes> {
public:
    Scenes();
    ~Scenes();

    void Register(int buildIndex, std::string name, std::function<View()> build);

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
    };

    void Prebuild(int buildIndex);
    void Activate(int buildIndex);

    std::map<int, Scene> scenes_;
    std::deque<std::shared_ptr<SceneLoad>> loads_;
    std::string activeName_;
    int activeIndex_ = -1;
    /// For the first of `loads_`.
    std::unique_ptr<View> prebuilt_;
};

}  // namespace dm
