/*
 * Sets up the small game that the level tests run in. A test may change `level` until Load copies
 * it into a new scene, which also fills `play` and `hud`; before that both are empty. Play goes on
 * from there until taps are accepted, and FindSpots and Miss then call the play area directly,
 * without any touch input.
 */
#pragma once

#include <unistd.h>

#include "base/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "game/core/install.hpp"
#include "game/core/my_db.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/install.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/ui/install.hpp"
#include "services/services.hpp"
#include "services/store/key_value_store.hpp"
#include "support/engine_test.hpp"

namespace dm {

/// A small level in an otherwise empty game: six differences in a row, of which four are asked for.
class LevelTest : public EngineTest {
protected:
    using enum PlayareaMode;

    LevelTest() {
        Node& lasting = Spawn(View("Lasting"));
        InstallCore(lasting);
        InstallSharedUi(lasting);
        level.normalModeSpotCount = level.timerModeSpotCount = level.computerModeSpotCount = level.lightModeSpotCount =
            4;
        level.sharedModeTimeMins = level.computerModeTimeMins = 1;
        level.rapidModePerObjectTimeSeconds = 5;
        level.areaPrefab.emplace();
        for (int i = 0; i < 6; ++i) {
            // The row runs from x = -4 to 3.5 in steps of 1.5; group 2, for instance, lies at -1.
            level.areaPrefab->spotGroups.push_back(
                {.index = i, .position = {1.5f * i - 4, 0}, .left = {{"noto/coin", {}, Vec2(1)}}});
        }
    }
    ~LevelTest() override {
        // The nodes go while the clock, store and services still exist, as members are destroyed
        // after this body.
        World::Get().Clear();
        std::filesystem::remove_all(folder);
    }

    void Load(PlayareaMode mode) {
        // Chosen before the level is installed, so that the installation finds the mode already
        // set.
        Qor_GameSession::Select(1, mode);
        View scene = View("Scene").Children(View("Camera").With<Camera>());
        InstallLevel(scene.GetNode(), std::make_shared<Qor_SpotDifferenceLevelAsset>(level));
        Spawn(scene.Into(play).Into(hud));
        RunFrames();
    }
    /// Until taps are accepted.
    void Play(PlayareaMode mode = NormalMode) {
        Load(mode);
        // Gives up quietly after 300 frames, so it also returns for a level that does not open.
        for (int frame = 0; frame < 300 && !play->IsPlayOpen(); ++frame) RunFrames();
    }
    void FindSpots(int count) {
        while (count-- > 0) play->HandleSpotClick(play->ActiveTargets().at(0));
    }
    void Miss(int count) {
        // The pause after each miss outlasts the short block on taps; without it the next miss
        // would be ignored.
        for (; count > 0; --count, RunSeconds(0.35f)) play->HandleBoardBackgroundClick();
    }
    template <class T>
    static T& The() {
        // The first match in the tree, which must exist.
        return *World::Get().Root().GetInChildren<T>();
    }

    /// Emptied first: a crashed test process leaves its folder to a later one of its id.
    std::filesystem::path folder = [] {
        // The process id keeps test processes that run side by side apart.
        auto path = std::filesystem::temp_directory_path() / ("dunmarrow-level-" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        return path;
    }();
    Clock clock{DateTime()};
    // Needs `folder`, which must therefore stay declared above it.
    KeyValueStore store{folder};
    Services services{{folder}, folder / "cloud.db"};
    Qor_SpotDifferenceLevelAsset level;
    Ref<Playarea> play;
    Ref<Qor_TopPanel> hud;
};

}  // namespace dm
