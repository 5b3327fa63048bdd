#pragma once

#include <optional>
#include <vector>

#include "base/event.hpp"
#include "base/math.hpp"
#include "engine/scene/component.hpp"
#include "game/gameplay/level/playarea_types.hpp"

namespace dm {

class BoardBoosters;
class BoardCameraFit;
class BoardGestures;
class Boards;
class FindEffects;
class Qor_HeaderTargetList;
class Qor_ModeEffectOnStart;
class Qor_PlayareaFoundIndicatorController;
class SpriteRenderer;
class Qor_TopPanel;
class Torch;
struct Qor_SpotDifferenceLevelAsset;

/// One level: builds its boards, picks the differences to find and judges the taps. Lives, time and the end of the
/// level are the `Qor_TopPanel`'s.
class Playarea : public Component {
public:
    Ref<Qor_TopPanel> PanelObj;
    Ref<Qor_HeaderTargetList> _headerTargetList;
    Ref<Qor_ModeEffectOnStart> _modeEffectOnStart;
    Ref<Qor_PlayareaFoundIndicatorController> _foundIndicatorController;
    Ref<Boards> boards;
    Ref<BoardGestures> gestures;
    Ref<BoardCameraFit> cameraFit;
    Ref<BoardBoosters> boosters;
    Ref<FindEffects> effects;
    Ref<Torch> torch;
    /// The part of the level's interface that keeps clear of the screen's edges.
    Ref<Node> _rootRect;

    /// The chosen differences that the player has not found; the rival's finds stay here.
    std::vector<int> SpotIndexRemain;
    bool IsLevelCompleted = false;
    /// Once, when play opens; never in `LightMode`.
    Event<> onTutorialsRequested;

    /// Plays `level`, which may be none.
    explicit Playarea(std::shared_ptr<const Qor_SpotDifferenceLevelAsset> level) : _levelAsset(std::move(level)) {}

    /// Opens play after the start effects.
    void StartView();
    void EnableTouch() { _touchEnabled = true; }
    void DisableTouch() { _touchEnabled = false; }
    /// Whether taps and boosters are accepted now.
    bool IsPlayOpen() const;
    /// Holds the zoom, the pan and the torch still, once the level is decided.
    void SetFrozen(bool frozen);
    /// Brings the boards back to their base zoom, then shows the banner for the end of the level.
    void PlayOverlayEffect(Qor_OverlayEffectType effectType, Action onComplete);

    /// The spots on which a tap is right. The hint and the wand take from the front, the rival from the back.
    const std::vector<int>& ActiveTargets() const { return _spotIndex; }
    /// None for a board or a spot that does not exist.
    Ref<Node> GetSpotRoot(int board, int spot) const;
    Ref<SpriteRenderer> GetSpotReferenceRenderer(int board, int spot) const;

    bool ConsumeSuppressedTap();
    void HandleSpotClick(int spot, std::optional<Vec2> tapWorldPosition = {});
    void HandleBoardBackgroundClick(std::optional<Vec2> screenPoint = {});
    void FindObjectByComputer();
    /// A timeout costs a life, except in `TimerMode`.
    void FindNextObject(bool isTimeover);
    /// Makes every difference that is left a target at once.
    void ResumeGameInTimerMode() { _spotIndex = SpotIndexRemain; }

    /// Only that spot can be tapped, and nothing zoomed, until it is cleared.
    void SetTutorialAllowedSpot(int spot);
    void ClearTutorialAllowedSpot() { SetTutorialAllowedSpot(-1); }
    void SetTutorialTimerPaused(bool paused);

    /// The stored level counter, read as at least 1.
    static int GetMaxLevel();
    static void SetMaxLevel(int level);
    static int IncreaseLevel(int amount);

    void Start() override;

private:
    void CreateLevel();
    std::vector<int> GenerateRandomSpot(int count) const;
    void ShowDifference(int spot);
    void ActivateNextTimerModeSpot();
    void OpenPlay();

    void ResolveCorrectSpotTap(int spot, Vec2 position);
    void MarkFound(int spot, bool byComputer);
    void CountFind(Vec2 position, bool byComputer);
    void HandleWrongTap(std::optional<Vec2> position);

    std::shared_ptr<const Qor_SpotDifferenceLevelAsset> _levelAsset;
    std::vector<int> _spotIndex;
    RoutineHandle _overlayEffectRoutine;
    int _tutorialAllowedSpotIndex = -1;
    bool _touchEnabled = false, _requestedGameplaySceneTutorials = false;
};

}  // namespace dm
