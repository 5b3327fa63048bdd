#include "engine/scene/scenes.hpp"

#include <stdexcept>

#include "base/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/view.hpp"

namespace dm {

void Scenes::Register(int buildIndex, std::string name, std::function<View()> build) {
    scenes_[buildIndex] = {std::move(name), std::move(build)};
}

void Scenes::Load(std::string_view name) {
    LoadAsync(name)->progress = SceneLoad::Ready;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    for (const auto& [index, scene] : scenes_) {
        if (scene.name == name) return LoadAsync(index);
    }
    throw std::invalid_argument(fmt::format("There is no scene named '{}'", name));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex) {
    if (!scenes_.contains(buildIndex)) throw std::invalid_argument(fmt::format("There is no scene {}", buildIndex));
    return loads_.emplace_back(std::make_shared<SceneLoad>(SceneLoad{.buildIndex = buildIndex}));
}

Scenes::Scenes() = default;
Scenes::~Scenes() = default;

// A scene that may come in is built a frame ahead, so that the frame of the change has only to swap the two. Nothing
// in it wakes before then.
void Scenes::Update() {
    if (loads_.empty()) return;
    const auto load = loads_.front();
    if (std::exchange(load->progress, SceneLoad::Ready) < SceneLoad::Ready) {
        if (load->allowSceneActivation) Prebuild(load->buildIndex);
        return;
    }
    if (!load->allowSceneActivation) return;

    loads_.pop_front();
    Attempt("Could not build the scene: ", [&] { Activate(load->buildIndex); });
    load->progress = 1;
    load->isDone = true;
}

void Scenes::Prebuild(int buildIndex) {
    // A scene that fails to build fails again at its activation, which says why.
    try {
        prebuilt_ = std::make_unique<View>(scenes_.at(buildIndex).build());
    } catch (...) {
        prebuilt_.reset();
    }
}

void Scenes::Activate(int buildIndex) {
    const Scene& scene = scenes_.at(buildIndex);
    std::unique_ptr<View> built = std::move(prebuilt_);
    World::Get().ClearScene();
    activeIndex_ = buildIndex;
    activeName_ = scene.name;
    World::Get().Add(built ? std::move(*built) : scene.build());
    sceneLoaded(scene.name);
}

}  // namespace dm
