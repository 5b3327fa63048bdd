/*
 * Plays the game on behalf of a caller that sends JSON requests. Answer parses one, has Obey carry
 * it out, and adds the clocks and the errors logged since the last reply. The driver steps the
 * game in RunFrames, a sixtieth of a second at a time, and gestures, waits for cloud tasks and the
 * opening of screens are built on it. A request that cannot be met throws, which Answer turns into
 * a reply with "ok" false.
 */
#include "driver/driver.hpp"

#include <chrono>

#include <nlohmann/json.hpp>

#include "base/strings.hpp"
#include "driver/screens.hpp"
#include "driver/sight.hpp"
#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/routine/routines.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/time.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_session.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/start/start_scenes.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "services/cloud/cloud_database.hpp"
#include "services/cloud/cloud_wire.hpp"
#include "services/device/launcher.hpp"
#include "services/faults.hpp"
#include "support/thread_time.hpp"

namespace dm::driver {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int GestureFrames = 10;
constexpr int LikelyLevel = 11, LikelyCoins = 1240;

/// A stored value as text, and a list or a map as JSON of such texts.
Json TextOf(const CloudValue& value) {
    if (value.As<CloudArray>()) {
        Json items = Json::array();
        for (const CloudValue& item : value.Items()) items.push_back(TextOf(item));
        return items;
    }
    if (value.As<CloudMap>()) {
        Json fields = Json::object();
        for (const auto& [name, field] : value.Fields()) fields[name] = TextOf(field);
        return fields;
    }
    return value.ToString();
}

// Takes a pair [x, y] in window coordinates. A missing coordinate throws and so fails the request.
Vec2 PointOf(const Json& at) {
    return dm::Screen::FromWindow({at.at(0).get<float>(), at.at(1).get<float>()});
}

Json StoredValue(const std::string& key) {
    const KeyValueStore::Value* value = KeyValueStore::Get().Find(key);
    if (!value) return nullptr;
    // The value goes through its JSON text, so that each type the store can hold comes back as the
    // matching JSON type.
    return std::visit([](const auto& held) { return Json::parse(ToJson(held)); }, *value);
}

// Null deletes the key. Whole numbers are tested first because is_number holds for them too: 3 is
// stored as an int and 3.0 as a float. Anything else must be a text, or get throws.
void Store(const std::string& key, const Json& value) {
    KeyValueStore& store = KeyValueStore::Get();
    if (value.is_null())
        store.Delete(key);
    else if (value.is_number_integer())
        store.Set(key, value.get<int>());
    else if (value.is_number())
        store.Set(key, value.get<float>());
    else
        store.Set(key, value.get<std::string>());
}

Json Spots() {
    Json spots = Json::array();
    // With no activeSpots function set, the list is empty.
    for (const Spot& spot : activeSpots ? activeSpots() : std::vector<Spot>()) {
        spots.push_back(
            {{"index", spot.index}, {"upper", ToWindowRect(spot.upper)}, {"lower", ToWindowRect(spot.lower)}});
    }
    return spots;
}

Json KeysOf(const auto& map) {
    Json keys = Json::array();
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

/// Of the cloud that the game plays on, if it has started one.
std::chrono::nanoseconds AnswerWaits() {
    // Without a cloud this is zero both before and after a frame, so RunFrames subtracts nothing.
    return CloudDatabase::Exists() ? CloudDatabase::Get().AnswerWaits() : std::chrono::nanoseconds{};
}

// Fails the current request: the message thrown here becomes the "error" of the reply.
void Require(bool done, const std::string& otherwise) {
    if (!done) throw std::runtime_error(otherwise);
}

}  // namespace

Driver::Driver(const Options& options, uint64_t seed, DateTime now) {
    game_.emplace(options, seed, now);
    checksStillFrames_ = Renderer::Get().checksStillFrames = options.checksStillFrames;
    // Keeps error lines for the next reply and passes every line on to the earlier sink. It is set
    // after the game is built, so errors logged during that are not kept.
    outerSink_ = SetLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors_.emplace_back(line);
        outerSink_(level, line);
    });
}

Driver::~Driver() {
    // The game goes first, while the sink and the members it writes to still exist. The earlier
    // sink must then be put back, because the lambda holds `this`.
    game_.reset();
    SetLogSink(outerSink_);
}

std::string Driver::Answer(const std::string& request) {
    Json reply = {{"ok", true}};
    try {
        // Actions return null and leave the reply a plain "ok"; questions add their fields to it.
        if (const Json fields = Obey(Json::parse(request)); !fields.is_null()) reply.update(fields);
    } catch (const std::exception& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // The store is committed after a failed request too, since it may have changed something
    // before it threw.
    KeyValueStore::Get().Commit();
    reply["now"] = Clock::Get().TrueUtcNow().UnixSeconds();
    reply["clock"] = Qor_GameUtilities::Now().UnixSeconds();
    if (Engine::Get().IsQuitRequested()) {
        // The clocks are read before the game is destroyed and the errors taken after it, so that
        // those logged on the way down are in this last reply.
        game_.reset();
        reply["quit"] = true;
    }
    reply["errors"] = std::exchange(errors_, {});
    // Broken UTF-8 is replaced, as dump would otherwise throw here, outside the try block.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Questions come first and return their fields at once. Actions follow in one chain and end at the
// empty return, which is null. A missing field throws from `at`, while those read through `value`
// have defaults.
Json Driver::Obey(const Json& request) {
    const std::string verb = request.at("do");
    Input& input = Input::Get();

    if (verb == "look") return Look(request.value("only", "") == "reachable");
    if (verb == "audit") return {{"faults", Audit()}};
    if (verb == "spots") return {{"spots", Spots()}};
    if (verb == "get" && request.contains("keys")) {
        Json values = Json::object();
        for (const std::string key : request["keys"]) values[key] = StoredValue(key);
        return {{"values", values}};
    }
    if (verb == "get") return {{"value", StoredValue(request.at("key"))}};
    if (verb == "keys") return {{"keys", KeysOf(KeyValueStore::Get().All())}};
    if (verb == "screens") return {{"screens", KeysOf(Screen::All())}};
    if (verb == "stats") return Stats();
    if (verb == "cached") {
        // Answers from what Qor_AllUsers gives at once, without running a frame; `record` below
        // reads the cloud document instead.
        const UserRecord user = Qor_AllUsers::GetUserDetail(request.at("user"));
        if (!user) return {{"fields", nullptr}};
        Json fields = Json::object();
        for (const auto& [name, value] : user->ToDictionary()) fields[name] = value.ToString();
        return {{"fields", fields}};
    }
    if (verb == "record" || verb == "team" || verb == "document") {
        std::optional<CloudDocument> document;
        if (verb == "document")
            document = CloudDocument(Split(request.at("path").get<std::string>(), "/"));
        else
            document = verb == "team" ? Qor_FirebaseDocumentPaths::GetLBTeamData(request.at("team"))
                                      : Qor_FirebaseDocumentPaths::GetLBUserData(request.at("user"));
        Require(document.has_value(), "The game has not connected to the cloud");
        const Task<CloudSnapshot> read = document->Get();
        // The game has to go on stepping while the read is under way, so asking this also moves
        // the game on by some frames.
        RunUntil([&] { return read.IsDone(); });
        Require(read.Succeeded(), read.ErrorText());
        if (request.value("wire", false))
            return {{"wire", cloud::wire::EncodeFields(read.Result().fields)}, {"exists", read.Result().exists}};
        Json fields = Json::object();
        for (const auto& [name, value] : read.Result().fields)
            fields[name] = verb == "document" ? TextOf(value) : Json(value.ToString());
        return {{"fields", fields}, {"exists", read.Result().exists}};
    }

    if (verb == "run") {
        RunSeconds(request.at("seconds"));
    } else if (verb == "tap") {
        Tap(PointOf(request.at("at")));
    } else if (verb == "press") {
        // The finger stays down while later requests run frames, until a `release`.
        Input::Get().Press(0, PointOf(request.at("at")));
        RunFrames(1);
    } else if (verb == "release") {
        Input::Get().Release(0, PointOf(request.at("at")));
        RunFrames(3);
    } else if (verb == "drag") {
        Drag(PointOf(request.at("from")), PointOf(request.at("to")));
    } else if (verb == "pinch") {
        // `from` and `to` are distances between the fingers and are passed on unconverted; only
        // the centre goes through PointOf.
        Pinch(PointOf(request.at("at")), request.at("from"), request.at("to"));
    } else if (verb == "wheel") {
        input.Move(0, PointOf(request.at("at")));
        input.TurnWheel(request.at("notches"));
        RunFrames(2);
    } else if (verb == "back") {
        input.PressKey(Key::Back);
        RunFrames(2);
    } else if (verb == "type") {
        input.Type(request.at("text").get<std::string>());
        RunFrames(2);
    } else if (verb == "erase") {
        // Backspace, `times` times, as a player empties the focused field.
        for (int time = request.value("times", 1); time > 0; --time) input.PressKey(Key::Backspace);
        RunFrames(2);
    } else if (verb == "set") {
        Store(request.at("key"), request.at("value"));
    } else if (verb == "seed") {
        StoreLikelyData(request.value("level", LikelyLevel));
    } else if (verb == "skip") {
        Skip(request.at("seconds"), request.value("device_only", false));
    } else if (verb == "online") {
        Device::Get().SetOnline(request.at("on"));
    } else if (verb == "background") {
        Device::Get().EnterBackground();
    } else if (verb == "foreground") {
        Device::Get().EnterForeground();
    } else if (verb == "config") {
        const CloudMap value = {{request.at("key").get<std::string>(), request.at("value").get<std::string>()}};
        const Task<> write = CloudDatabase::Get().Collection("RemoteConfig").Document("Values").Merge(value);
        RunUntil([&] { return write.IsDone(); });
        Require(write.Succeeded(), write.ErrorText());
    } else if (verb == "ask_to_join") {
        // What the screen of a team that is not the player's will send.
        const UserRecord player = Qor_CurrentUser::User();
        Require(player && !player->ID.empty(), "Nobody is signed in");
        const Task<bool> sent = Qor_MessageSendHalper::SendJoinRequest(*player, request.at("team"));
        RunUntil([&] { return sent.IsDone(); });
        // Sending can fail in two ways, by a faulted task or by a result of false. Success is
        // asked first, so the result is read only when there is one.
        Require(sent.Succeeded() && sent.Result(), "The request to join was not sent");
    } else if (verb == "shortcut") {
        Require(Launcher::Get().Pick(request.at("id")), "The launcher has no such shortcut");
    } else if (verb == "fail") {
        const std::string service = request.at("service");
        // Unless told otherwise, the service fails once, with nothing let through before.
        Require(Faults::Get().Arm(service, request.value("times", 1), request.value("after", 0)),
            "There is no service " + service);
    } else if (verb == "open") {
        Open(request.at("screen"));
    } else if (verb == "level") {
        Qor_GameSession::Select(request.at("level"), PlayareaMode::NormalMode);
        Scenes::Get().Load("Gameplay");
        RunSeconds(1.2f);
    } else if (verb == "shot") {
        const std::string file = request.at("file");
        Require(Renderer::Get().Capture().SavePng(file), "Cannot write " + file);
    } else {
        // The end of the chain takes `quit` and refuses any unknown verb. Quitting is only
        // requested here; Answer destroys the game once the reply has its clocks.
        Require(verb == "quit", "There is no request " + verb);
        Engine::Get().Quit();
    }
    return {};
}

void Driver::RunSeconds(float seconds) {
    // Rounds to the nearest frame: 1.2 s is 72 frames, while 0.004 s is 0.24 of one and runs none.
    RunFrames(static_cast<int>(std::lround(seconds * FramesPerSecond)));
}

void Driver::RunFrames(int count) {
    // A quit request ends the run early, so fewer frames than asked for may pass.
    while (count-- > 0 && !Engine::Get().IsQuitRequested()) {
        const auto start = std::chrono::steady_clock::now();
        const auto waited = AnswerWaits();
        const double working = ThreadMilliseconds();
        game_->Step(1.f / FramesPerSecond);
        // Shown as the game shows it: a software driver gathers frames that are drawn and never shown, and their
        // memory, until a picture is read.
        if (checksStillFrames_) Renderer::Get().ShowChanges();
        // Time spent waiting for the cloud's answers is taken out: a frame of 30 ms with 22 ms of
        // such waiting counts as 8 ms.
        frameMilliseconds_.push_back(std::chrono::duration<double, std::milli>(
            std::chrono::steady_clock::now() - start - (AnswerWaits() - waited))
                .count());
        frameWorkMilliseconds_.push_back(ThreadMilliseconds() - working);
    }
}

// Runs no frame if `done` holds already, and gives up after 3600 frames, a minute of game time.
// Once a quit is requested RunFrames does nothing, yet the count still rises, so the loop ends all
// the same.
void Driver::RunUntil(const std::function<bool()>& done) {
    constexpr int Patience = 60 * FramesPerSecond;
    for (int frame = 0; !done(); ++frame) {
        Require(frame < Patience, "The game does not come to rest");
        // A sheet of the device's may be holding the game.
        if (Engine::Get().IsSuspended()) Input::Get().PressKey(Key::Back);
        RunFrames(1);
    }
}

void Driver::Tap(Vec2 at) {
    // Press and release are both reported before a frame runs, so the game meets them within one
    // frame.
    Input::Get().Press(0, at);
    Input::Get().Release(0, at);
    RunFrames(3);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Input::Get().Press(0, from);
    RunFrames(1);
    // Counting from 1 to GestureFrames moves the finger a tenth of the way each frame and puts the
    // last move exactly on `to`, where it is then released.
    for (int frame = 1; frame <= GestureFrames; ++frame) {
        Input::Get().Move(0, Lerp(from, to, static_cast<float>(frame) / GestureFrames));
        RunFrames(1);
    }
    Input::Get().Release(0, to);
    RunFrames(2);
}

void Driver::Pinch(Vec2 at, float from, float to) {
    // Reports one event for both fingers, then runs a frame. A distance of 100 puts them 50 to the
    // left and 50 to the right of `at`. The event is a pointer to a member, so that press, move
    // and release share the same placing.
    const auto both = [&](void (Input::*report)(int, Vec2), float distance) {
        (Input::Get().*report)(0, at - Vec2(distance / 2, 0));
        (Input::Get().*report)(1, at + Vec2(distance / 2, 0));
        RunFrames(1);
    };
    both(&Input::Press, from);
    for (int frame = 1; frame <= GestureFrames; ++frame)
        both(&Input::Move, Lerp(from, to, static_cast<float>(frame) / GestureFrames));
    both(&Input::Release, to);
    RunFrames(1);
}

void Driver::Skip(double seconds, bool deviceOnly) {
    // Shifts only the date that the device shows; the game's clock is not advanced and Time skips
    // nothing.
    if (deviceOnly) return Clock::Get().ShiftDeviceDate(TimeSpan::FromSeconds(seconds));
    Clock::Get().Advance(TimeSpan::FromSeconds(seconds));
    // A negative skip is passed to the clock as it is, but Time is never moved back. No frames run
    // here, so the game reacts only when a later request runs some.
    Time::Skip(std::max(seconds, 0.0));
}

void Driver::StoreLikelyData(int level) {
    // The defaults of a fresh installation wipe the store, and must not take what was set beforehand with them.
    const KeyValueStore::Values given = KeyValueStore::Get().All();
    Qor_MyDB::Initialize();
    for (const auto& [key, value] : given) KeyValueStore::Get().Set(key, value);

    // Level and coins are set after the earlier values are put back and so win over them. The
    // seeds run last and may build on all of this.
    SPrefs::SetInt(Qor_DBKeys::Level, level);
    SPrefs::SetInt(Qor_DBKeys::CoinsStorage, LikelyCoins);
    for (const Action& store : Seed::All()) store();
}

void Driver::Open(const std::string& name) {
    // Checked first, so that an unknown name fails before the store or the scene is touched.
    Require(Screen::All().contains(name), "There is no screen " + name);
    const Screen& screen = *Screen::All().at(name);
    // At rest means a scene from Level onwards, nothing loading, no start scene controller left
    // and the game not suspended.
    const auto isAtRest = [] {
        return Scenes::Get().ActiveIndex() >= SceneIndex::Level && !Scenes::Get().IsLoading() &&
               !Qor_StartSceneController::instance && !Qor_SceneController::IsLoadingState() &&
               !Engine::Get().IsSuspended();
    };

    // A game in the background counts as suspended and would never pass isAtRest.
    Device::Get().EnterForeground();
    StoreLikelyData(LikelyLevel);
    RunUntil(isAtRest);

    // Undoes any time scale that an earlier screen left behind.
    Time::SetScale(1);
    // Selects level 12, the one after the 11 that StoreLikelyData has just stored.
    Qor_GameSession::Select(LikelyLevel + 1, PlayareaMode::NormalMode);
    // `prepare` runs before the scene loads and `open` after it has come to rest; a screen may
    // lack either.
    CallIfSet(screen.prepare);
    Qor_SceneController::Load(screen.scene == Scene::Home ? MyScenes::LevelScene : MyScenes::Gameplay);
    // isAtRest does not tell which scene is active, so a fixed time passes first: 120 frames for
    // the home scene, 300 for the other.
    RunSeconds(screen.scene == Scene::Home ? 2 : 5);
    RunUntil(isAtRest);

    CallIfSet(screen.open);
    RunSeconds(1.2f);
}

Json Driver::Stats() {
    const auto quantiles = [](std::vector<double>& frames) {
        // Taking the samples empties the list, so each `stats` covers the frames since the one
        // before.
        std::vector<double> taken = std::exchange(frames, {});
        std::ranges::sort(taken);
        const auto quantile = [&](double share) {
            // The index is cut down to a whole number. Of 200 sorted frames, the median is at 99
            // (from 99.5), p99 at 197 (from 197.01) and the maximum at 199. With no frames the
            // answer is 0.
            return taken.empty() ? 0 : taken[static_cast<size_t>(share * static_cast<double>(taken.size() - 1))];
        };
        return Json{{"median", quantile(0.5)}, {"p99", quantile(0.99)}, {"max", quantile(1)}};
    };
    Renderer::Get().Record();
    return {
        {"nodes", World::Get().NodeCount()},
        {"routines", Routines::Get().Count()},
        {"tweens", Tweens::Get().Count()},
        {"subscriptions", EventBase::TotalSubscriptions()},
        {"draw_calls", Renderer::Get().DrawCalls()},
        {"frame_ms", quantiles(frameMilliseconds_)},
        {"frame_work_ms", quantiles(frameWorkMilliseconds_)},
    };
}

}  // namespace dm::driver
