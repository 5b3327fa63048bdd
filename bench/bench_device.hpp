#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <unistd.h>

#include "base/clock.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/view.hpp"
#include "services/services.hpp"
#include "services/store/key_value_store.hpp"

namespace dm {

/// A device in an empty home scene, on a cloud of its own in a folder that goes with it. It runs on the system's
/// clock, under which the database has a thread of its own, as in the game.
class BenchDevice {
public:
    explicit BenchDevice(const std::string& name)
        : folder_{std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))},
          services_({.dataDir = folder_.path / "device"}, folder_.path / "cloud.db") {
        Scenes::Get().Register(0, "LevelScene", [] { return View("Home"); });
        Scenes::Get().Load("LevelScene");
    }
    ~BenchDevice() { engine_.Shutdown(); }

    /// Runs frames until `done`; the result is the longest, in seconds.
    double LongestFrameUntil(const std::function<bool()>& done) {
        std::chrono::duration<double> longest{};
        while (!done()) {
            const auto start = std::chrono::steady_clock::now();
            services_.Update();
            engine_.Step(1 / 60.f);
            longest = std::max<decltype(longest)>(longest, std::chrono::steady_clock::now() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return longest.count();
    }

private:
    /// Goes last.
    struct Folder {
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    };

    Folder folder_;
    Clock clock_;
    KeyValueStore store_;
    Engine engine_;
    Services services_;
};

}  // namespace dm
