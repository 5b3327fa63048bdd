/*
 * Brings in scenes one at a time from a queue. `LoadAsync` adds a request at the back, and
 * `Update` serves the front one: it builds the tree while `progress` is below `Ready`, and in a
 * later call swaps it for the old scene. The prebuilt tree and its stage count belong to the front
 * request alone, so `Activate` takes both.
 */
#include "engine/scene/scenes.hpp"

#include <stdexcept>

#include "base/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/view.hpp"

namespace dm {

void Scenes::Register(int buildIndex, std::string name, std::function<View()> build, std::vector<Stage> stages) {
    scenes_[buildIndex] = {std::move(name), std::move(build), std::move(stages)};
}

void Scenes::Load(std::string_view name) {
    // Starting at `Ready` skips the prebuilding, so `Activate` builds the scene whole.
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

// A scene that may come in is built ahead, a stage a frame, so that the frame of the change has only to swap the two.
// Nothing in it wakes before then.
void Scenes::Update() {
    if (loads_.empty()) return;
    const auto load = loads_.front();
    if (load->progress < SceneLoad::Ready) {
        const bool more = load->allowSceneActivation && Prebuild(load->buildIndex);
        const auto pieces = static_cast<float>(scenes_.at(load->buildIndex).stages.size() + 1);
        // With three stages there are four pieces: progress goes 0.225, 0.45, 0.675 and then 0.9.
        // A load held back goes straight to `Ready`, with whatever has been built so far.
        load->progress = more ? SceneLoad::Ready * static_cast<float>(stagesBuilt_ + 1) / pieces : SceneLoad::Ready;
        return;
    }
    if (!load->allowSceneActivation) return;

    loads_.pop_front();
    Attempt("Could not build the scene: ", [&] { Activate(load->buildIndex); });
    load->progress = 1;
    load->isDone = true;
}

bool Scenes::Prebuild(int buildIndex) {
    const Scene& scene = scenes_.at(buildIndex);
    // A scene that fails to build fails again at its activation, which says why.
    try {
        if (prebuilt_) {
            scene.stages[stagesBuilt_++](prebuilt_->GetNode());
        } else {
            prebuilt_ = std::make_unique<View>(scene.build());
            stagesBuilt_ = 0;
        }
    } catch (...) {
        prebuilt_.reset();
        return false;
    }
    return stagesBuilt_ < scene.stages.size();
}

void Scenes::Activate(int buildIndex) {
    const Scene& scene = scenes_.at(buildIndex);
    std::unique_ptr<View> built = std::move(prebuilt_);
    size_t stage = std::exchange(stagesBuilt_, 0);
    World::Get().ClearScene();
    if (!built) {
        built = std::make_unique<View>(scene.build());
        // A stage that threw has dropped the tree but left its count behind, so a fresh tree
        // starts from the first stage.
        stage = 0;
    }
    for (; stage < scene.stages.size(); ++stage) scene.stages[stage](built->GetNode());
    // Set before `Add` wakes the components, so that they already see the new scene as the active
    // one.
    activeIndex_ = buildIndex;
    activeName_ = scene.name;
    World::Get().Add(std::move(*built));
    sceneLoaded(scene.name);
}

}  // namespace dm
