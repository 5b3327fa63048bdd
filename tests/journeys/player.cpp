/*
 * Runs the game in a driver process and talks to it in JSON, one request and one reply at a time.
 * Nearly everything goes through `Do`, which also gathers the errors the game logs and the
 * device's clock; the kills send a request without reading its reply, and then start a new
 * process. Waits look at the screen, run a little game time and look again. Restarts keep the data
 * folder and carry the clock over, and errors still held when the player is destroyed fail the
 * test.
 */
#include "journeys/player.hpp"

#include <cstdio>
#include <exception>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "journeys/driver_process.hpp"

namespace dm {
namespace {

namespace fs = std::filesystem;
using Json = Player::Json;

// Seconds of game time between two looks of a wait.
constexpr double Glance = 0.1;

/// Holds the devices and their cloud; it is kept when a test of the run has failed, whenever that failed.
struct Scratch {
    Scratch() {
        // The tests' registry, made here if it was not yet, outlives this, which reads it as the run ends.
        testing::UnitTest::GetInstance();
        // A failed run with the same process id may have left its devices here.
        fs::remove_all(folder);
    }
    ~Scratch() {
        // An exception in flight counts as a failure too. The check for the folder keeps a run
        // that made no device from naming one that does not exist.
        if (!testing::UnitTest::GetInstance()->Failed() && std::uncaught_exceptions() == 0)
            fs::remove_all(folder);
        else if (fs::exists(folder))
            std::fprintf(stderr, "The journeys' devices are kept in %s\n", folder.c_str());
    }

    /// A new device's folder. Each test has a folder of its own for its devices, and so a cloud file of its own,
    /// which the devices find beside their folders: what one test left there is none of the next one's.
    fs::path NextDevice() {
        // Players made in the same test share its folder, while the device number counts on over
        // the whole run: two players of the first test get test-1/device-1 and test-1/device-2,
        // and the next test's player gets test-2/device-3.
        if (const testing::TestInfo* current = testing::UnitTest::GetInstance()->current_test_info(); current != test) {
            test = current;
            ++tests;
        }
        return folder / ("test-" + std::to_string(tests)) / ("device-" + std::to_string(++devices));
    }

    fs::path folder = fs::temp_directory_path() / ("dunmarrow-journey-" + std::to_string(getpid()));
    int devices = 0, tests = 0;
    const testing::TestInfo* test = nullptr;
} scratch;

std::string Iso(double unixSeconds) {
    // The text holds whole seconds, so the time is moved on to the next one: 1000.25 becomes 1001.
    // Cutting the fraction off would start the game again slightly in its own past.
    const auto seconds = static_cast<time_t>(unixSeconds + 1);
    char text[32];
    std::strftime(text, sizeof text, "%FT%TZ", std::gmtime(&seconds));
    return text;
}

std::string Tail(const fs::path& file) {
    constexpr size_t Length = 4000;
    std::ifstream stream(file);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    // A file shorter than the limit comes back whole, and one that cannot be read gives an empty
    // text.
    return text.substr(text.size() - std::min(text.size(), Length));
}

double Distance(const Json& a, const Json& b) {
    const auto center = [](const Json& rect, int axis) {
        return rect[axis].get<double>() + rect[axis + 2].get<double>() / 2;
    };
    return std::hypot(center(a, 0) - center(b, 0), center(a, 1) - center(b, 1));
}

// Seconds that a wait must have lasted before it looks for an event's introduction, and then that
// the introduction must stay up before it is closed.
constexpr double IntroPatience = 1.5;

Player::Json CloseButtonOfEventIntro(const Player::Json& look) {
    for (const Player::Json& each : look["buttons"]) {
        for (const std::string event : {"Weekly Menu", "Balloon Race"}) {
            if (each["reachable"] && each["path"].get<std::string>().ends_with(event + "/Panel/Dialog/Close"))
                return each["rect"];
        }
    }
    return nullptr;
}

}  // namespace

Player::Player(std::vector<std::string> options) : options_(std::move(options)), dataDir_(scratch.NextDevice()) {
    fs::create_directories(dataDir_);
    Launch();
}

// A destructor must not throw, so a failed quit is turned into a test failure. The errors are
// reported after the quit, whose reply may bring more of them.
Player::~Player() {
    try {
        if (process_) Do("quit");
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    for (const std::string& error : errors_) ADD_FAILURE() << "The game logged: " << error;
}

std::vector<std::string> Player::SameClock() const {
    return {"--now", Iso(now_)};
}

void Player::Launch() {
    std::vector<std::string> arguments = options_;
    // The clock is 0 until a first reply has told it, so the first launch keeps the caller's own
    // `--now`. Later launches replace that option and its value, or a restart would put the device
    // back to where it began.
    if (now_ > 0) {
        if (const auto given = std::ranges::find(arguments, "--now"); given != arguments.end())
            arguments.erase(given, given + 2);
        arguments.insert(arguments.end(), {"--now", Iso(now_)});
    }
    arguments.insert(arguments.end(), {"--data-dir", dataDir_});
    process_ = std::make_unique<DriverProcess>(arguments, dataDir_ / "driver.log");
}

Json Player::Do(const std::string& verb, Json fields) {
    if (!process_) throw std::runtime_error("The game has quit");
    fields["do"] = verb;
    process_->Send(fields.dump());
    // Parsing without exceptions turns a broken reply into a discarded value, which is handled
    // below as the driver's death.
    const Json reply = Json::parse(process_->Receive(), nullptr, false);
    if (reply.is_discarded() || reply.contains("quit")) {
        // The process is given up before anything can throw, so `IsRunning` is false from here on.
        // A quit with status 0 goes on to have its errors and clock read like any other reply.
        const int status = std::exchange(process_, nullptr)->Finish();
        if (reply.is_discarded() || status != 0)
            throw std::runtime_error("The driver died on " + fields.dump() + ":\n" + Tail(dataDir_ / "driver.log"));
    }
    // Errors and clock are taken before the check of `ok`, so a refused request still leaves them
    // with the player.
    for (const Json& error : reply["errors"]) errors_.push_back(error);
    now_ = reply.value("now", now_);
    if (!reply["ok"]) throw std::runtime_error(fields.dump() + ": " + reply["error"].get<std::string>());
    return reply;
}

void Player::StartAtHome(int level) {
    Do("seed", {{"level", level}});
    WaitForScene("LevelScene");
}

void Player::Restart(double away) {
    Quit();
    // Added after the quit, whose reply may set the clock; set before it, the time away could be
    // lost.
    now_ += away;
    Launch();
}

void Player::RestartAt(DateTime now) {
    Quit();
    now_ = static_cast<double>(now.UnixSeconds());
    Launch();
}

void Player::KillAndRestart() {
    // The old process goes without a quit request, and before the launch: assigning the new one
    // over it would let both exist for a moment on the same data folder.
    process_.reset();
    Launch();
}

void Player::KillDuring(const std::string& verb, Json fields, int microseconds) {
    fields["do"] = verb;
    process_->Send(fields.dump());
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    // No reply is read, so the clock is moved by hand: by the request's own seconds, or by 1 if it
    // names none. The unread reply goes with the process; otherwise the next request would take it
    // for its own.
    now_ += fields.value("seconds", 1.0);
    KillAndRestart();
}

void Player::KillWhen(const std::string& verb, Json fields, const std::function<bool()>& until) {
    fields["do"] = verb;
    process_->Send(fields.dump());
    // Real time, unlike the other waits, as the game is busy with the request. `until` must not
    // ask this player anything, since the request's reply is still to come.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!until()) {
        if (std::chrono::steady_clock::now() > patience) throw std::runtime_error("What the kill waits for never came");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    now_ += fields.value("seconds", 1.0);
    KillAndRestart();
}

void Player::Run(double seconds) {
    Do("run", {{"seconds", seconds}});
}
void Player::Skip(double seconds) {
    Do("skip", {{"seconds", seconds}});
}

void Player::ExpectError(const std::string& part) {
    EXPECT_TRUE(ForgiveErrors(part)) << "No error was logged that holds: " << part;
}

void Player::ForgiveErrors() {
    // Forgiven errors leave the list, which the destructor reports; what stays is whatever holds
    // "Internal error".
    std::erase_if(errors_, [](const std::string& error) { return error.find("Internal error") == error.npos; });
}

bool Player::ForgiveErrors(const std::string& part) {
    return std::erase_if(errors_, [&](const std::string& error) { return error.find(part) != error.npos; }) > 0;
}

bool Player::Sees(const std::string& part) {
    const Json texts = Do("look")["texts"];
    return std::ranges::any_of(
        texts, [&](const Json& text) { return text["text"].get<std::string>().find(part) != std::string::npos; });
}

Json Player::FindButton(const std::string& button) {
    const Json buttons = Do("look")["buttons"];
    for (const Json& each : buttons) {
        // A label must match in full, a path by whole node names at its end: "Header/Close" finds
        // "Popup/Header/Close" but not "Popup/SubHeader/Close".
        if (each["reachable"] && (each["label"] == button || each["path"].get<std::string>().ends_with("/" + button)))
            return each["rect"];
    }
    return nullptr;
}

bool Player::RevealSideButton(const std::string& button) {
    // One drag for each side column, with time to come to rest. A button further down needs more
    // calls, which is why `TapEvent` calls this inside a wait.
    for (const int x : {44, 496}) {
        if (CanTap(button)) break;
        Do("drag", {{"from", {x, 620}}, {"to", {x, 200}}});
        Run(1.5);
    }
    return CanTap(button);
}

std::string Player::Describe() {
    const Json look = Do("look");
    std::string text = "scene: " + look["scene"].get<std::string>() + "\ntexts:";
    for (const Json& each : look["texts"]) text += " " + each["text"].dump();
    text += "\nreachable buttons:";
    for (const Json& each : look["buttons"])
        text += each["reachable"] ? " " + each["name"].dump() + "=" + each["label"].dump() : "";
    return text;
}

void Player::WaitUntil(const std::string& what, const std::function<bool()>& done, double patience) {
    double behindAnIntro = 0;
    // `done` is asked before any time passes. Patience counts just the glances run here: a `done`
    // that runs half a second itself, as in `ClearTheWayTo`, makes 60 seconds of patience last
    // about 360 of game time.
    for (double waited = 0; !done(); waited += Glance) {
        if (waited > patience) throw std::runtime_error("Waited in vain for " + what + "\n" + Describe());
        if (brushesAdsAside) BrushAdsAside();
        // An event that introduces itself on arrival is closed once it is plainly not what is waited for.
        const Json close = waited >= IntroPatience ? CloseButtonOfEventIntro(Do("look")) : Json();
        // Starts again from 0 whenever the introduction is gone, so it is closed about 3 seconds
        // into a wait at the earliest.
        behindAnIntro = close.is_null() ? 0 : behindAnIntro + Glance;
        if (behindAnIntro > IntroPatience) TapRect(close);
        Run(Glance);
    }
}

void Player::BrushAdsAside() {
    // An ad that shows its reward's texts is left alone for `WatchAd`.
    if (!Do("look").value("suspended", false) || Sees("Reward in") || Sees("Reward earned")) return;
    const Json button = Sees("Your privacy") ? FindButton("Accept") : FindButton("Ad/Close");
    if (!button.is_null()) TapRect(button);
}

void Player::WatchAd() {
    WaitFor("Reward earned");
    TapRect(FindButton("Ad/Close"));
    Run(1);
}

void Player::WaitForScene(const std::string& scene) {
    WaitUntil(scene, [&] {
        const Json look = Do("look");
        // The scene's name alone is not enough, as a loading screen may still cover it.
        return look["scene"] == scene && !look["loading"];
    });
}

Json Player::RestingRect(const std::string& button) {
    Json rect;
    WaitUntil("the button " + button, [&] {
        // Compares two looks in a row, so the first can never succeed. A centre that moved less
        // than 4 units in between counts as at rest; a tap aimed at a sliding button could miss
        // it.
        const Json before = std::exchange(rect, FindButton(button));
        return !before.is_null() && !rect.is_null() && Distance(before, rect) < 4;
    });
    return rect;
}

Json Player::CentreOf(const Json& rect) {
    return {rect[0].get<double>() + rect[2].get<double>() / 2, rect[1].get<double>() + rect[3].get<double>() / 2};
}

}  // namespace dm
