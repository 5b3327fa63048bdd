/*
 * Listens for found differences while enabled, rolls for each whether to praise it, and shows a
 * picked entry near the find. `HandleDifferenceFound` keeps the luck, and `SpawnPopup` places,
 * times and sounds the praise.
 */
#include "game/gameplay/appreciation/appreciation.hpp"

#include "base/random.hpp"
#include "engine/render/camera.hpp"
#include "game/core/game_delegates.hpp"
#include "game/ui/effects/motions.hpp"

namespace dm {
namespace {

/// Keeps a praise at the edge of the screen whole.
constexpr Vec2 ViewportPadding{0.2f, 0.14f};

// Works in shares of the view: x stays within 0.2 to 0.8 and y within 0.14 to 0.86, so a find at x
// 0.95 is praised at 0.8.
Vec2 GetClampedWorldPosition(Vec2 position) {
    return Camera::ViewportToWorld(
        glm::clamp(Camera::WorldToViewport(position), ViewportPadding, 1.f - ViewportPadding));
}

}  // namespace

void Qor_AppreciationPopupSpawner::OnEnable() {
    Qor_GameDelegates::onPlayareaDifferenceFound.Add(*this, &Qor_AppreciationPopupSpawner::HandleDifferenceFound);
}

void Qor_AppreciationPopupSpawner::OnDisable() {
    Qor_GameDelegates::onPlayareaDifferenceFound.RemoveAll(*this);
}

void Qor_AppreciationPopupSpawner::HandleDifferenceFound(Vec2 worldPosition) {
    // With 3 allowed misses, three failed rolls make the fourth find certain. Once praise has been
    // chosen, only the chance decides.
    const bool guaranteed = !_hasShownThisLevel && _missedRolls >= config.guaranteedAfterMisses;
    if (!Random().Chance(config.showProbability) && !guaranteed) {
        ++_missedRolls;
        return;
    }
    if (config.entries.empty()) return;
    const Qor_AppreciationEntry entry = Random().Pick(config.entries);
    if (entry.sprite.empty()) return;
    _hasShownThisLevel = true;
    _missedRolls = 0;
    SpawnPopup(entry, worldPosition);
}

void Qor_AppreciationPopupSpawner::SpawnPopup(const Qor_AppreciationEntry& entry, Vec2 worldPosition) {
    // One praise at a time: a further one is dropped, not queued.
    if (_activePopup) return;
    _activePopup = GetNode().Add(popupTemplate(entry, config.displayDuration));
    _activePopup->SetPosition(GetClampedWorldPosition(worldPosition));
    _activePopup->Destroy(config.displayDuration);
    if (const auto jelly = _activePopup->GetInChildren<Qor_jellySpineController>())
        jelly->PlayInstantJellyAnim(entry.jelly);
    PlaySound(entry.sound, MyAudioPlayType::Frame);
}

}  // namespace dm
