#pragma once

#include <string>
#include <vector>

#include "app/game.hpp"
#include "base/json.hpp"
#include "base/log.hpp"

namespace dm::driver {

/// Plays the game on request, with no window and a virtual clock. docs/testing.md lists the requests.
class Driver : public Ambient<Driver> {
public:
    Driver(const Options& options, uint64_t seed, DateTime now);
    ~Driver();

    /// One line in, one line out.
    std::string Answer(const std::string& request);
    bool HasQuit() const { return !game_; }

    void RunSeconds(float seconds);

private:
    /// Carries out a request; returns the fields that it adds to the reply, if any.
    Json Obey(const Json& request);
    void RunFrames(int count);
    void RunUntil(const std::function<bool()>& done);

    void Tap(Vec2 at);
    void Drag(Vec2 from, Vec2 to);
    void Pinch(Vec2 at, float from, float to);
    void Skip(double seconds, bool deviceOnly);
    void StoreLikelyData(int level);
    void Open(const std::string& name);
    Json Stats();

    std::vector<std::string> errors_;
    /// Each frame is drawn as the game draws it, and one that changed unnoted is an error.
    bool checksStillFrames_ = false;
    /// Each frame's time by the clock, less the waits for the server's answers, and its main thread's processor time.
    std::vector<double> frameMilliseconds_, frameWorkMilliseconds_;
    LogSink outerSink_;
    std::optional<Game> game_;
};

}  // namespace dm::driver
