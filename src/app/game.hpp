#pragma once

#include <optional>

#include "app/options.hpp"
#include "base/clock.hpp"
#include "engine/engine.hpp"
#include "services/services.hpp"
#include "services/store/key_value_store.hpp"

namespace dm {

/// The whole game but for its window: what the program, the driver and the benchmarks all run.
class Game {
public:
    /// With `virtualNow` the clocks move only with the frames, and a run is a function of `seed` and input.
    /// Throws, with one clear line, when the data folder or the assets cannot be used.
    Game(const Options& options, uint64_t seed, std::optional<DateTime> virtualNow = {});
    /// Quits as a player would.
    ~Game();

    /// Runs one frame, and saves what it wrote. It does not draw.
    void Step(float seconds);

private:
    Clock clock_;
    KeyValueStore store_;
    Engine engine_;
    Services services_;
};

}  // namespace dm
