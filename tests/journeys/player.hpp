#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/date_time.hpp"

namespace dm {

class DriverProcess;

/// Somebody with a device of their own, who plays through the driver. All players of a test share one cloud.
/// What is waited for in vain throws, saying what was on screen. An error that the game logs fails the test, unless
/// it is expected.
class Player {
public:
    using Json = nlohmann::json;
    static constexpr double Hour = 3600, Day = 24 * Hour;

    /// The store is open and no frame has run. `options` go to the driver.
    explicit Player(std::vector<std::string> options = {});
    ~Player();

    Json Do(const std::string& verb, Json fields = Json::object());
    const std::filesystem::path& DataDir() const { return dataDir_; }
    /// False once the game has quit by itself.
    bool IsRunning() const { return process_ != nullptr; }
    /// The options that start another device on this one's clock, as a player's second phone would be.
    std::vector<std::string> SameClock() const;

    // The device

    /// Becomes a returning player who has won `level` levels, and waits for the home scene.
    void StartAtHome(int level = 11);
    /// Quits, lets that many seconds pass, and starts again; no frame has run yet.
    void Restart(double away = 0);
    /// The same, with the device's clock set to `now`, as a cloud server's that was moved.
    void RestartAt(DateTime now);
    /// Quits, to start again later.
    void Quit() {
        if (process_) Do("quit");
    }
    /// The same, with no chance to save.
    void KillAndRestart();
    /// Kills the game some real microseconds into a request.
    void KillDuring(const std::string& verb, Json fields, int microseconds);
    /// Kills the game during a request, once `until` holds, and starts it again.
    void KillWhen(const std::string& verb, Json fields, const std::function<bool()>& until);
    void Run(double seconds);
    void Skip(double seconds);
    void Fail(const std::string& service, int times = 1) { Do("fail", {{"service", service}, {"times", times}}); }
    void ExpectError(const std::string& part);
    /// For where failures are provoked: lets all errors so far pass but the game's own mistakes.
    void ForgiveErrors();
    /// Lets the errors so far that hold `part` pass; whether there were any.
    bool ForgiveErrors(const std::string& part);
    const std::vector<std::string>& Errors() const { return errors_; }

    Json Get(const std::string& key) { return Do("get", {{"key", key}})["value"]; }
    void Set(const std::string& key, Json value) { Do("set", {{"key", key}, {"value", value}}); }
    int Coins() { return Get("CoinsStorage"); }

    // The screen. A button goes by its label, its node's name, or the end of its path.

    std::string Scene() { return Do("look")["scene"]; }
    /// Whether any text holds `part`.
    bool Sees(const std::string& part);
    bool CanTap(const std::string& button) { return !FindButton(button).is_null(); }
    void WaitUntil(const std::string& what, const std::function<bool()>& done, double patience = 30);
    void WaitFor(const std::string& part) {
        WaitUntil(part, [&] { return Sees(part); });
    }
    /// Until the loading screens have gone.
    void WaitForScene(const std::string& scene);
    /// What is on screen, for a failure's message.
    std::string Describe();
    void Shot(const std::string& file) { Do("shot", {{"file", file}}); }

    /// Drags the home page's side columns up, as a player would, until the button below their fold can be reached.
    bool RevealSideButton(const std::string& button);
    /// Waits until the button can be reached and has stopped sliding.
    void Tap(const std::string& button) { TapRect(RestingRect(button)); }
    /// Where the button is, once it can be reached and has stopped sliding.
    Json RestingRect(const std::string& button);
    /// On the centre of `[x, y, width, height]`.
    void TapRect(const Json& rect) { Do("tap", {{"at", CentreOf(rect)}}); }
    static Json CentreOf(const Json& rect);
    /// Whether a full-screen ad is up.
    bool SeesAd() { return CanTap("Ad/Close"); }
    /// Sits through the rewarded ad that has been asked for, closes it, and waits for its reward.
    void WatchAd();
    /// While true, a wait accepts the consent form and closes any ad that has no reward.
    bool brushesAdsAside = true;

    void Back() { Do("back"); }
    /// Taps the field, which takes the focus, and types.
    void TypeInto(const std::string& field, const std::string& text) {
        Tap(field);
        Do("type", {{"text", text}});
    }
    void Open(const std::string& screen) { Do("open", {{"screen", screen}}); }

private:
    void Launch();
    void BrushAdsAside();
    Json FindButton(const std::string& button);

    std::vector<std::string> options_, errors_;
    std::filesystem::path dataDir_;
    std::unique_ptr<DriverProcess> process_;
    /// Of the device, as a Unix time.
    double now_ = 0;
};

}  // namespace dm
