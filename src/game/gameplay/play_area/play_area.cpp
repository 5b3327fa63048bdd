/*
 * Sets a level up and opens it for play, and keeps the stored level counter. Start builds the
 * boards and picks the spots, hands the rules to the panel, and reaches StartView after a delay or
 * a banner; StartView then opens touch and the timer. SpotIndexRemain holds the chosen spots still
 * to find, while _spotIndex holds those that count as right at the moment, which in TimerMode is
 * normally a single one.
 */
#include "game/gameplay/play_area/play_area.hpp"

#include "base/log.hpp"
#include "base/random.hpp"
#include "engine/scene/node.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_session.hpp"
#include "game/core/prefs.hpp"
#include "game/gameplay/hud/header_target_list.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/level/level_asset.hpp"
#include "game/gameplay/play_area/board_gestures.hpp"
#include "game/gameplay/play_area/boards.hpp"
#include "game/gameplay/play_area/camera_fit.hpp"
#include "game/gameplay/play_area/difference_spot_object.hpp"
#include "game/gameplay/play_area/found_indicators.hpp"
#include "game/gameplay/play_area/mode_effect_on_start.hpp"
#include "game/gameplay/play_area/torch.hpp"

namespace dm {
namespace {

constexpr float NormalStartDelay = 1;
/// In world units. Targets that lie closer than this are picked only when no others are left.
constexpr float PreferredSpacing = 1.3f;

bool IsMode(PlayareaMode mode) {
    return Qor_GameSession::SelectedLevelMode == mode;
}

// The arguments are taken by value because the routine goes on after its caller has returned.
Routine ResetThenOverlay(
    Ref<Boards> boards, Ref<Qor_ModeEffectOnStart> banner, Qor_OverlayEffectType type, Action onComplete) {
    co_await boards->PlayBoardResetToBaseRoutine();
    banner->PlayOverlayEffect(type, std::move(onComplete));
}

}  // namespace

void Playarea::Start() {
    Qor_GameSession::HasPendingLevelSelection = false;
    CreateLevel();
    LevelRules rules = LevelRules::Of(_levelAsset.get(), Qor_GameSession::SelectedLevelMode);
    // Fewer spots may be chosen than the mode asks for, so the target count follows what
    // CreateLevel really placed. It must therefore run first. After a failed build the list is
    // empty and the count from the rules stays.
    if (!SpotIndexRemain.empty()) rules.targets = static_cast<int>(SpotIndexRemain.size());
    PanelObj->Initialize(*this, rules);
    cameraFit->ConfigureWorldCamera();
    cameraFit->RequestCameraRefit();

    if (IsMode(PlayareaMode::LightMode)) torch->BuildTorch();
    if (IsMode(PlayareaMode::NormalMode))
        Invoke(NormalStartDelay, [this] { StartView(); });
    else
        _modeEffectOnStart->PlayModeBanner(Qor_GameSession::SelectedLevelMode, Call(*this, &Playarea::StartView));
}

void Playarea::CreateLevel() {
    if (!_levelAsset || !_levelAsset->areaPrefab)
        return LogError("Missing area prefab level asset for level {}.", Qor_GameSession::SelectedLevel);
    if (_levelAsset->areaPrefab->spotGroups.empty()) {
        return LogError(
            "Area prefab '{}' has no spot group data. Refresh it from SpotDifferenceAreaPrefabEditor before playing.",
            _levelAsset->areaPrefab->background);
    }

    _foundIndicatorController->ClearSpawnedIndicators();
    boards->BuildWorldBoards(*_levelAsset, *this);
    SpotIndexRemain = GenerateRandomSpot(_levelAsset->GetSpotCountForMode(Qor_GameSession::SelectedLevelMode));
    for (const int spot : boards->AllSpotIndexes()) {
        for (const auto& object : boards->SpotObjects(spot)) {
            // Spots that were not chosen count as found from the start and have their groups
            // hidden, so they do not show up as differences.
            object->IsFound = std::ranges::count(SpotIndexRemain, spot) == 0;
            if (object->IsFound) object->HideGroup();
        }
    }

    if (IsMode(PlayareaMode::TimerMode)) return ActivateNextTimerModeSpot();
    _spotIndex = SpotIndexRemain;
    for (const int spot : _spotIndex) ShowDifference(spot);
}

std::vector<int> Playarea::GenerateRandomSpot(int count) const {
    std::vector<int> candidates = boards->AllSpotIndexes(), chosen;
    Random().Shuffle(candidates);
    // The first pass takes spots at least 1.3 apart. The second has spacing 0, which no distance
    // falls below, so it rejects only spots already taken. With three spots wanted at x 0, 1 and
    // 2, shuffled in that order, the first pass picks 0 and 2, and the second adds 1. If there are
    // fewer candidates than wanted, all of them are returned.
    for (const float spacing : {PreferredSpacing, 0.f}) {
        for (const int candidate : candidates) {
            const bool clashes = std::ranges::any_of(chosen, [&](int taken) {
                return taken == candidate ||
                       glm::distance(boards->SpotPosition(taken), boards->SpotPosition(candidate)) < spacing;
            });
            if (!clashes && std::ssize(chosen) < count) chosen.push_back(candidate);
        }
    }
    return chosen;
}

void Playarea::ShowDifference(int spot) {
    // Only the object on board 1 changes, and board 0 keeps its look; that contrast is the
    // difference. A spot without alternate visuals is shown there as an empty place that can still
    // be tapped.
    const auto changed = boards->GetSpotObject(1, spot);
    if (changed->HasAlternateVisuals())
        changed->ShowAlternateVisuals();
    else
        changed->ShowEmptyTouchable();
}

// The differences still to come look alike on both boards until their turn.
void Playarea::ActivateNextTimerModeSpot() {
    if (SpotIndexRemain.empty()) return;
    // The front spot stays in SpotIndexRemain until it is tapped, so the find has to remove it
    // before this runs again.
    _spotIndex = {SpotIndexRemain.front()};
    ShowDifference(_spotIndex.front());
}

void Playarea::StartView() {
    cameraFit->RequestCameraRefit();
    // Play opens only when the torch has finished lighting, and the return skips the header
    // animation and the tutorials.
    if (IsMode(PlayareaMode::LightMode)) return torch->Light(Call(*this, &Playarea::OpenPlay));

    _headerTargetList->RequestRapidHeaderAnimation(_headerTargetList->CurrentRapidHeaderIndex());
    OpenPlay();
    // StartView can run again, for instance when the night mode popup closes. The exchange sets
    // the flag on the first pass, so later passes raise nothing.
    if (!std::exchange(_requestedGameplaySceneTutorials, true)) onTutorialsRequested();
}

void Playarea::OpenPlay() {
    EnableTouch();
    PanelObj->StartTimerUnlessPaused();
}

void Playarea::SetFrozen(bool frozen) {
    torch->SetLightModeMovementPaused(frozen);
    gestures->SetEnabled(!frozen);
}

void Playarea::PlayOverlayEffect(Qor_OverlayEffectType effectType, Action onComplete) {
    // Restarting through one handle keeps two end banners from waiting on the board reset at the
    // same time.
    RestartRoutine(
        _overlayEffectRoutine, ResetThenOverlay(boards, _modeEffectOnStart, effectType, std::move(onComplete)));
}

Ref<Node> Playarea::GetSpotRoot(int board, int spot) const {
    const auto object = boards->GetSpotObject(board, spot);
    return object ? &object->GetNode() : nullptr;
}

Ref<SpriteRenderer> Playarea::GetSpotReferenceRenderer(int board, int spot) const {
    const auto object = boards->GetSpotObject(board, spot);
    return object ? object->ReferenceRenderer() : nullptr;
}

int Playarea::GetMaxLevel() {
    return std::max(1, SPrefs::GetInt(Qor_DBKeys::Level, 1));
}

void Playarea::SetMaxLevel(int level) {
    SPrefs::SetInt(Qor_DBKeys::Level, std::max(1, level));
}

int Playarea::IncreaseLevel(int amount) {
    // Amounts below 1 count as 1: at level 4, an amount of 0 still leads to 5.
    SetMaxLevel(GetMaxLevel() + std::max(1, amount));
    return GetMaxLevel();
}

}  // namespace dm
