/*
 * Ties the clock, the services, the engine and the store into one frame. Step moves the clock
 * first, so the rest of the frame sees the new time, and commits after the engine has run;
 * AfterSave follows the commit, at the end too.
 */
#include "app/game.hpp"

#include "app/scenes.hpp"
#include "base/random.hpp"
#include "engine/assets/assets.hpp"
#include "engine/render/screen.hpp"

namespace dm {

Game::Game(const Options& options, uint64_t seed, std::optional<DateTime> virtualNow)
    : clock_(virtualNow ? Clock(*virtualNow) : Clock()),
      store_(options.device.dataDir),
      services_(options.device, options.cloud) {
    Assets::Require("pictures.json");
    Random() = Generator(seed);
    if (virtualNow) Screen::SetWindowSize(options.size);
    RegisterScenes();
}

Game::~Game() {
    engine_.Shutdown();
    store_.Commit();
    services_.AfterSave();
}

void Game::Step(float seconds) {
    clock_.Advance(TimeSpan::FromSeconds(seconds));
    services_.Update();
    engine_.Step(seconds);
    store_.Commit();
    services_.AfterSave();
}

}  // namespace dm
