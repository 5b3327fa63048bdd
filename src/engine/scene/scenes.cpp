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

void Scenes::Update() {
    if (loads_.empty()) return;
    const auto load = loads_.front();
    if (std::exchange(load->progress, SceneLoad::Ready) < SceneLoad::Ready || !load->allowSceneActivation) return;

    loads_.pop_front();
    Attempt("Could not build the scene: ", [&] { Activate(load->buildIndex); });
    load->progress = 1;
    load->isDone = true;
}

void Scenes::Activate(int buildIndex) {
    const Scene& scene = scenes_.at(buildIndex);
    World::Get().ClearScene();
    activeIndex_ = buildIndex;
    activeName_ = scene.name;
    World::Get().Add(scene.build());
    sceneLoaded(scene.name);
}

}  // namespace dm
