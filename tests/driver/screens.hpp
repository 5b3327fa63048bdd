#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/action.hpp"
#include "base/math.hpp"
#include "engine/scene/world.hpp"

/// What features tell the driver, each by one line in tests/screens.
namespace dm::driver {

enum class Scene { Home, Level };

/// A screen for `open`: `const Screen freeCoins("free_coins", Scene::Home, [] { Find<Panel>().Open(); });`
struct Screen {
    /// `prepare` runs before the scene is loaded, to store data or to choose the level. `open` runs once it is up.
    Screen(const std::string& name, Scene scene, Action open = {}, Action prepare = {});

    static std::map<std::string, const Screen*>& All();

    Scene scene;
    Action open, prepare;
};

/// Part of the likely data of a returning player, who is past the tutorials and the first-run prompts.
struct Seed {
    explicit Seed(Action store) { All().push_back(std::move(store)); }

    static std::vector<Action>& All();
};

/// A target's hit area on the two boards, in the world.
struct Spot {
    int index;
    Rect upper, lower;
};

/// Answers `spots`.
inline std::function<std::vector<Spot>()> activeSpots;

/// The first component of that type anywhere, active or not.
template <class T>
T& Find() {
    return *World::Get().Root().GetInChildren<T>();
}

/// For a screen that takes several steps to reach.
void Run(float seconds);

}  // namespace dm::driver
