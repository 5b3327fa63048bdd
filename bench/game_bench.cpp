// The whole game, measured beside a bare window. Each figure comes from a process of its own, as the game's does.

#include <chrono>
#include <thread>
#include <tuple>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/frame_loop.hpp"
#include "app/game.hpp"
#include "driver/driver.hpp"
#include "driver/screens.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_field.hpp"
#include "engine/window.hpp"
#include "game/core/game_session.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/home/map/level_scene_controller.hpp"
#include "game/start/start_scenes.hpp"
#include "game/teams/ui/community/team_chat_panel.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "measures.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

constexpr int FramesPerSecond = 60;
/// Every event has been unlocked by then.
constexpr int SeasonedLevel = 60;

/// A returning player's game.
class Session {
public:
    explicit Session(const std::filesystem::path& folder = Scratch())
        : game_({.device = {.dataDir = folder / "device"}, .cloud = folder / "cloud.db"}, 1,
              DateTime::From(2026, 3, 6, 10)) {
        Qor_MyDB::Initialize();
        SPrefs::SetInt(Qor_DBKeys::Level, SeasonedLevel);
        SPrefs::SetInt(Qor_DBKeys::NoAds_PurchasedKey, 1);
        for (const Action& store : driver::Seed::All()) store();
    }

    double lastWork = 0;
    /// Of the last `Frame`: the main thread's processor time, which other work on a busy machine does not lengthen.
    double lastProcessor = 0;
    /// Of the last `Frame`: how long the main thread waited for a processor.
    double lastWaiting = 0;
    /// Of the last `Change`: the most processor time that one of its frames took; and of its longest frame by the
    /// clock, its processor time and its wait for a processor.
    double longestProcessor = 0, longestFrameProcessor = 0, longestFrameWaiting = 0;

    void Step() { game_.Step(1.f / FramesPerSecond); }
    /// The main thread's work, in milliseconds.
    double Frame() {
        const double waitedBefore = WaitedForAProcessorMs(), start = ThreadMilliseconds();
        const double length = Milliseconds([&] {
            Step();
            Renderer::Get().RecordWithoutWaiting();
        });
        lastProcessor = ThreadMilliseconds() - start;
        lastWaiting = WaitedForAProcessorMs() - waitedBefore;
        return length;
    }
    /// The main thread's work and the drawing, in milliseconds.
    double DrawnFrame(const Action& before = {}) {
        return Milliseconds([&] {
            CallIfSet(before);
            lastWork = Frame();
            Renderer::Get().Submit();
            glFinish();
        });
    }
    std::vector<double> Run(int seconds, std::vector<double>* processor = nullptr) {
        std::vector<double> frames(seconds * FramesPerSecond);
        for (double& frame : frames) {
            frame = Frame();
            if (processor) processor->push_back(lastProcessor);
        }
        return frames;
    }
    /// Of the last `ReachHome`, in seconds: the same wait with each frame's processor time in place of its length; the
    /// processor time alone; and the frames at a 60th of a second each, which is how long the start's own waits last.
    double homeProcessor = 0, homeWork = 0, homeFrames = 0;

    /// In seconds of the player's time.
    double ReachHome() {
        constexpr double Shortest = 1000.0 / FramesPerSecond;
        double waited = 0;
        homeProcessor = homeWork = homeFrames = 0;
        while (Scenes::Get().ActiveIndex() != SceneIndex::Level || Qor_StartSceneController::instance) {
            waited += std::max(Frame(), Shortest);
            homeProcessor += std::max(lastProcessor, Shortest);
            homeWork += lastProcessor;
            ++homeFrames;
        }
        homeProcessor /= 1000;
        homeWork /= 1000;
        homeFrames /= FramesPerSecond;
        return waited / 1000;
    }
    /// Returns its longest frame.
    double Change(MyScenes scene, int level = SeasonedLevel) {
        Qor_GameSession::Select(level, PlayareaMode::NormalMode);
        Qor_SceneController::Load(scene);
        double longest = 0;
        longestProcessor = 0;
        for (int i = 0; i < 2 * FramesPerSecond; ++i) {
            if (const double length = Frame(); length > longest)
                std::tie(longest, longestFrameProcessor, longestFrameWaiting) =
                    std::tuple(length, lastProcessor, lastWaiting);
            longestProcessor = std::max(longestProcessor, lastProcessor);
        }
        return longest;
    }

    Figures MeasureScene() {
        constexpr int DrawnFrames = 120, SimulatedSeconds = 60;
        Run(5);
        Renderer::Get().Record();
        std::vector<double> processor;
        const double p99 = Quantile(Run(20, &processor), 0.99), drawCalls = Renderer::Get().DrawCalls();
        DrawnFrame();
        const double drawn = Milliseconds([&] {
            for (int i = 0; i < DrawnFrames; ++i) DrawnFrame();
        });
        const double undrawn = Milliseconds([&] {
            for (int i = 0; i < SimulatedSeconds * FramesPerSecond; ++i) Step();
        });
        return {{"frame_p99_ms", p99}, {"frame_p99_processor_ms", Quantile(processor, 0.99)}, {"draw_calls", drawCalls},
            {"drawn_fps", DrawnFrames * 1000 / drawn}, {"undrawn_x_real_time", SimulatedSeconds * 1000 / undrawn}};
    }

    /// The program's own frames, as it runs them.
    Figures CpuShares() {
        FrameLoop frames(game_);
        return dm::CpuShares([&] { frames.Step(); });
    }

private:
    Game game_;
};

Figures BareWindow() {
    const double processorBefore = ThreadMilliseconds();
    std::unique_ptr<Window> window;
    const double firstFrame = Milliseconds([&] {
        window = Window::Offscreen();
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
    });
    Figures figures{{"first_frame_ms", firstFrame},
        {"first_frame_processor_ms", ThreadMilliseconds() - processorBefore}, {"peak_mb", Megabytes("VmHWM")}};
    // Cleared and shown at the program's rate.
    auto next = std::chrono::steady_clock::now();
    figures.merge(CpuShares([&] {
        window->Poll();
        glClear(GL_COLOR_BUFFER_BIT);
        window->Present();
        std::this_thread::sleep_until(next += std::chrono::microseconds(1'000'000 / FramesPerSecond));
    }));
    return figures;
}

/// Leaves in `folder` what a returning player has stored, from a process of its own, so that this one starts cold.
void PlayedBefore(const std::filesystem::path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        Session(folder).Step();
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

Figures Start() {
    PlayedBefore(Scratch());
    std::optional<Session> session;
    const double processorBefore = ThreadMilliseconds();
    const double firstFrame = Milliseconds([&] { session.emplace().DrawnFrame(); });
    const double processor = ThreadMilliseconds() - processorBefore;
    const double home = session->ReachHome();
    return {{"first_frame_ms", firstFrame}, {"first_frame_processor_ms", processor},
        {"usable_home_s", firstFrame / 1000 + home},
        {"usable_home_processor_s", processor / 1000 + session->homeProcessor},
        {"usable_home_work_s", processor / 1000 + session->homeWork}, {"usable_home_waits_s", session->homeFrames}};
}

Figures HomePage() {
    Session session;
    session.ReachHome();
    Figures figures = session.MeasureScene();
    figures.merge(session.CpuShares());
    return figures;
}

/// The returning player's welcome over the home page, its rays turning.
Figures WelcomeBack() {
    Session session;
    session.ReachHome();
    Qor_LevelSceneController::instance->blackBG->SetActive(true);
    session.Run(1);
    return session.CpuShares();
}

Figures InALevel() {
    Session session;
    session.ReachHome();
    session.Change(MyScenes::Gameplay);
    Figures figures = session.MeasureScene();
    figures.merge(session.CpuShares());
    return figures;
}

/// The longest frames from the tap on the level list's tab while its page glides in, the first time and again: the
/// main thread's work, and that with the drawing.
Figures LevelList() {
    Session session;
    session.ReachHome();
    session.Run(5);
    Figures figures;
    for (const char* time : {"first", "again"}) {
        std::vector<double> work, drawn;
        for (int i = 0; i <= FramesPerSecond; ++i) {
            drawn.push_back(session.DrawnFrame([i] {
                if (i == 0) Qor_TabsHandler::instance->OpenTab(static_cast<int>(HomeTab::Area));
            }));
            work.push_back(session.lastWork);
        }
        figures[fmt::format("{}_work_ms", time)] = Quantile(work, 1);
        figures[fmt::format("{}_drawn_ms", time)] = Quantile(drawn, 1);
        Qor_TabsHandler::instance->OpenTab(Qor_TabsHandler::HomeIndex);
        session.Run(2);
    }
    return figures;
}

/// On the home page, as the program runs it while minimised.
Figures Minimised() {
    Session session;
    session.ReachHome();
    Device::Get().EnterBackground();
    return session.CpuShares();
}

Figures AHundredLevels() {
    Session session;
    session.ReachHome();
    Figures figures;
    std::vector<double> longestFrames, mostProcessor;
    // The longest frame of all, and what its length was made of.
    double longest = 0, longestFrameProcessor = 0, longestFrameWaiting = 0;
    for (int level = 1; level <= 100; ++level) {
        for (const MyScenes scene : {MyScenes::Gameplay, MyScenes::LevelScene}) {
            longestFrames.push_back(session.Change(scene, level));
            mostProcessor.push_back(session.longestProcessor);
            if (longestFrames.back() > longest) {
                std::tie(longest, longestFrameProcessor, longestFrameWaiting) =
                    std::tuple(longestFrames.back(), session.longestFrameProcessor, session.longestFrameWaiting);
            }
            session.DrawnFrame();
        }
        if (level == 20 || level == 100) figures[fmt::format("mb_after_{}", level)] = Megabytes("VmRSS");
    }
    figures.insert({{"peak_mb", Megabytes("VmHWM")}, {"scene_change_median_ms", Quantile(longestFrames, 0.5)},
        {"scene_change_max_ms", Quantile(longestFrames, 1)},
        {"scene_change_max_processor_ms", Quantile(mostProcessor, 1)},
        {"scene_change_longest_processor_ms", longestFrameProcessor},
        {"scene_change_longest_waiting_ms", longestFrameWaiting},
        {"scene_change_longest_asleep_ms", longest - longestFrameProcessor - longestFrameWaiting}});
    return figures;
}

/// The screens of the game's social side, full of what they show: its teams, chats, friends, boards, profiles and
/// inbox.
constexpr const char* SocialScreens[] = {"community", "chat_team", "chat_global", "chat_playmate", "community_world",
    "community_leaderboard", "global_chat", "inbox_messages", "inbox_news", "inbox_rewards", "lives_inbox",
    "leaderboard_daily", "leaderboard_weekly", "playmates", "playmates_find", "profile_own", "profile_other",
    "team_own", "team_join", "team_find", "top_players", "top_teams"};

/// The same hundred levels with each social screen opened in turn between them, as the driver opens it, with the data
/// that it shows.
Figures SocialScreensOverAHundredLevels() {
    // Every frame drawn, as the game draws them: only a drawn frame lets go of the pictures that the last scene held.
    driver::Driver driver(
        {.device = {.dataDir = Scratch() / "device"}, .cloud = Scratch() / "cloud.db", .checksStillFrames = true}, 1,
        DateTime::From(2026, 3, 6, 10));
    size_t next = 0;
    double opened = 0, refused = 0;
    Figures figures;
    driver.Answer(fmt::format(R"({{"do": "seed", "level": {}}})", SeasonedLevel));
    for (int level = 1; level <= 100; ++level) {
        for (const MyScenes scene : {MyScenes::Gameplay, MyScenes::LevelScene}) {
            Qor_GameSession::Select(level, PlayareaMode::NormalMode);
            Qor_SceneController::Load(scene);
            driver.RunSeconds(1);
        }
        // A screen after each level, every one in turn.
        const Json reply = Json::parse(driver.Answer(
            fmt::format(R"({{"do": "open", "screen": "{}"}})", SocialScreens[next++ % std::size(SocialScreens)])));
        if (reply.value("ok", false)) {
            ++opened;
        } else {
            ++refused;
            fmt::print(
                stderr, "{}: {}\n", SocialScreens[(next - 1) % std::size(SocialScreens)], reply.value("error", ""));
        }
        if (level == 20 || level == 100) figures[fmt::format("mb_after_{}", level)] = Megabytes("VmRSS");
    }
    figures.insert({{"peak_mb", Megabytes("VmHWM")}, {"growth_mb", figures["mb_after_100"] - figures["mb_after_20"]},
        {"screens", static_cast<double>(std::size(SocialScreens))}, {"screens_opened", opened},
        {"screens_refused", refused}});
    return figures;
}

/// Typing a long line into a team chat's field, a letter at a time: the main thread's work in the frames that take the
/// letters, as the field's text grows past its width and onto more lines.
Figures TypeALine() {
    driver::Driver driver({.device = {.dataDir = Scratch() / "device"}, .cloud = Scratch() / "cloud.db"}, 1,
        DateTime::From(2026, 3, 6, 10));
    driver.Answer(fmt::format(R"({{"do": "seed", "level": {}}})", SeasonedLevel));
    driver.Answer(R"({"do": "open", "screen": "chat_team"})");
    // The field's bar comes up from the chat button.
    const Ref<Qor_ChatTeamPanel> panel = World::Get().Root().GetInChildren<Qor_ChatTeamPanel>();
    if (!panel) return {};
    panel->ChatBtn->onClick();
    driver.RunSeconds(1);
    Ref<TextField> field;
    for (const Ref<TextField>& found : World::Get().Root().GetAllInChildren<TextField>())
        if (found->GetNode().IsActiveInHierarchy()) field = found;
    if (!field) return {};
    field->Focus();
    driver.Answer(R"({"do": "stats"})");
    constexpr std::string_view Line =
        "Who is up for the pastry levels tonight? I still need two stars on the bakery, "
        "and the kitchen with the blue teapot and the cat has one I cannot find. ";
    for (const char letter : Line) driver.Answer(Json{{"do", "type"}, {"text", std::string(1, letter)}}.dump());
    const Json stats = Json::parse(driver.Answer(R"({"do": "stats"})"));
    return {{"letters", static_cast<double>(field->GetText().size())},
        {"frame_p99_processor_ms", stats.at("frame_work_ms").at("p99").get<double>()},
        {"frame_max_processor_ms", stats.at("frame_work_ms").at("max").get<double>()}};
}

BENCHMARK_CAPTURE(Apart, BareWindow, BareWindow)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Apart, Start, Start)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Apart, HomePage, HomePage)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Apart, WelcomeBack, WelcomeBack)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Apart, Minimised, Minimised)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Apart, InALevel, InALevel)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Apart, LevelList, LevelList)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Apart, TypeALine, TypeALine)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Apart, AHundredLevels, AHundredLevels)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Apart, SocialScreensOverAHundredLevels, SocialScreensOverAHundredLevels)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace dm
