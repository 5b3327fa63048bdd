#pragma once

#include <fstream>
#include <thread>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "base/clock.hpp"
#include "engine/text/text.hpp"
#include "services/faults.hpp"
#include "services/services.hpp"
#include "services/store/key_value_store.hpp"
#include "support/ui_test.hpp"

namespace dm {

/// A device with all its services and a cloud of its own, in a folder that goes with the test.
class ServicesTest : public UiTest {
protected:
    /// Empty at the start too: a test process that crashed leaves its folder behind for a later one of its id.
    struct Scratch {
        Scratch() { std::filesystem::remove_all(path); }
        ~Scratch() { std::filesystem::remove_all(path); }
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("dunmarrow-test-" + std::to_string(getpid()));
    };

    /// With no start the clock is the system's. Without a cloud, the test has a file of its own.
    explicit ServicesTest(
        std::optional<DateTime> start = DateTime::From(2026, 3, 2, 10), std::optional<CloudPlace> cloud = {})
        : clock(start ? Clock(*start) : Clock()),
          services({.dataDir = scratch.path / "device"}, cloud ? *cloud : scratch.path / "cloud.db"),
          onServer_(cloud && std::holds_alternative<cloud::ServerAddress>(*cloud)) {}
    ~ServicesTest() override { engine.Shutdown(); }

    void Run(float seconds = FrameTime) {
        for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames) {
            clock.Advance(TimeSpan::FromSeconds(FrameTime));
            services.Update();
            RunFrames();
            // What a server sends comes in real time, whatever the device's clock.
            if (!clock.IsVirtual() || onServer_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; !done(); ++frame) {
            if (frame > 20'000) throw std::runtime_error("Waited in vain");
            Run();
        }
    }

    /// The task's result; throws its error.
    template <class T>
    T Await(const Task<T>& task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// The task's error; empty if it succeeded.
    template <class T>
    std::string ErrorOf(const Task<T>& task) {
        RunUntil([&] { return task.IsDone(); });
        return task.ErrorText();
    }

    /// Waits for the button of that name, and taps it.
    void Choose(std::string_view button) {
        RunUntil([&] { return bool(World::Get().Root().Find(button)); });
        Run(0.1f);
        Tap(canvas.ToLocal(World::Get().Root().Find(button)->WorldRect().Center()));
        Run(0.1f);
    }

    /// The lines of analytics.jsonl, each as its event and its parameters.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        std::ifstream file(Device::Get().DataDir() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            const auto report = nlohmann::ordered_json::parse(line);
            reports.push_back(report.at("event").get<std::string>() + report.at("parameters").dump());
        }
        return reports;
    }

    Scratch scratch;
    Clock clock;
    KeyValueStore store;
    Services services;

private:
    bool onServer_;
};

}  // namespace dm
