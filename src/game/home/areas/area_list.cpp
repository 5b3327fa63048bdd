/*
 * Runs the list of areas: how far each is won, what its tab shows, the download of its bundle, and
 * the scrolling. A tab's look follows from whether its area is reached, current and downloaded,
 * which `SetupProgress` works out afresh when the tab is enabled and after a download. The handler
 * opens the list at the current area, and a tap on a reached area closes it and sends out that
 * area's first level. The scroll buttons move the list by a tween and hide again after a rest.
 */
#include "game/home/areas/area_list.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/home/areas/area_updates.hpp"
#include "game/home/areas/bundle_manager.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

/// The areas before this one are never issued again.
constexpr int FirstUpdatableArea = 4;
/// More than any area takes.
constexpr double BundleMegabytes = 20;
constexpr float EndMargin = 0.02f, ButtonsShownFor = 4, MoveSeconds = 1;

}  // namespace

// Clamps the reached level to the area's own range and counts from its start. With `firstLevel` 11
// and `levelCount` 10 the range is 10 to 20, so a reached level of 14 gives 4, one of 7 gives 0
// and one of 35 gives 10.
int Qor_AreaInfo::Progress() const {
    return std::clamp(Qor_MyDB::ReachedLevel(), firstLevel - 1, firstLevel - 1 + levelCount) - (firstLevel - 1);
}
bool Qor_AreaInfo::IsReached() const {
    // An area opens once the level before its first is won. A negative stored level counts as 0,
    // so an area that starts at level 1 is open from the beginning.
    return std::max(Qor_MyDB::ReachedLevel(), 0) >= firstLevel - 1;
}

void Qor_AreaInfo::ListLevels() {
    areaLevelDatas.clear();
    for (int level = firstLevel; level < firstLevel + levelCount; ++level) {
        areaLevelDatas.push_back({.levelNumber = level});
        // Unlocks the levels won and the one after them: a reached level of 14 opens those up to
        // 15. The entry must already be on the list, since `SetUnlockForLevel` looks it up there
        // and ignores a level it cannot find.
        if (level - 1 <= std::max(Qor_MyDB::ReachedLevel(), 0)) SetUnlockForLevel(level);
    }
}

void Qor_AreaInfo::SetUnlockForLevel(int levelId) {
    const auto level = std::ranges::find(areaLevelDatas, levelId, &AreaLevelData::levelNumber);
    if (level != areaLevelDatas.end()) level->isUnlocked = true;
}

int Qor_AreaInfo::GetTotalUnlockedLevels() const {
    return static_cast<int>(std::ranges::count_if(areaLevelDatas, &AreaLevelData::isUnlocked));
}

bool Qor_AreaTabController::IsDowloadedArea() const {
    return area_.AreaID < FirstUpdatableArea ||
           Qor_MyAssetBundleManager::instance->IsAreaLocallyCached(area_.AreaID, DownloadStringType::CharacterArea);
}

// An area with all its levels won is reached but no longer current, which is how a tab tells
// completed from in progress.
bool Qor_AreaTabController::IsCurrentArea() const {
    return area_.IsReached() && area_.Progress() < area_.levelCount;
}

void Qor_AreaTabController::SetupProgress() {
    const bool reached = area_.IsReached(), current = IsCurrentArea(), downloaded = IsDowloadedArea();
    AreaProgress->SetActive(current);
    AreaProgress->Show(area_.Progress(), area_.levelCount);
    CompletedObj->SetActive(reached && !current);
    // Hidden first, so that only the two cases below bring it back.
    DownloaderObj->SetActive(false);
    LockedObj->SetActive(!reached);
    lockIcon->SetActive(true);
    AreaImageComponent->material = reached ? Material() : Material::Grey();
    if (current && !downloaded) {
        TurnOnDownloadButton();
    } else if (!reached && area_.AreaID >= FirstUpdatableArea && !downloaded && Qor_GameUtilities::IsInternetOff()) {
        TurnOnDownloadButton();
    }
    // A completed area counts as unlocked even without its bundle, but downloading it again also
    // takes a bundle on the device and an area that can be issued again.
    const bool unlocked = reached && (!current || downloaded);
    const bool again = unlocked && downloaded && area_.AreaID >= FirstUpdatableArea;
    redownloadAreaBtn->SetActive(again);
    canUpdateAreaInfo->SetActive(again && Qor_AreaUpdateManager::instance->IsAreaUpdateAvalible(area_.AreaID));
}

void Qor_AreaTabController::TurnOnDownloadButton() {
    if (Qor_GameUtilities::IsInternetOff()) lockIcon->SetActive(false);
    DownloaderObj->SetActive(true);
}

void Qor_AreaTabController::TurnOffDownload() {
    DownloaderObj->SetActive(false);
    // An area still ahead only gets its padlock back; for a reached one the whole tab is worked
    // out again.
    if (!area_.IsReached()) return lockIcon->SetActive(true);
    LockedObj->SetActive(false);
    SetupProgress();
}

void Qor_AreaTabController::DownloadArea() {
    StartDownload(false);
}

void Qor_AreaTabController::Redownload() {
    StartDownload(true);
}

// A second tap must not restart the routine, which would leave the first download with nobody to record it.
void Qor_AreaTabController::StartDownload(bool again) {
    Qor_MyAssetBundleManager::CheckForDiskSpaceAndStartDownload(BundleMegabytes, Guard(*this, [this, again] {
        if (!download_) download_ = StartRoutine(Download(again));
    }));
}

Routine Qor_AreaTabController::Download(bool again) {
    Qor_MyAssetBundleManager& bundles = *Qor_MyAssetBundleManager::instance;
    // The same bundle may already be on its way, and a second request for it is not started.
    if (bundles.IsEpisodeDownloadRunning(
            Qor_MyAssetBundleManager::BundleName(area_.AreaID, DownloadStringType::CharacterArea)))
        co_return;
    // Has to come before the request, or the old copy could answer it.
    if (again) bundles.RemoveVersionCached(area_.AreaID, DownloadStringType::CharacterArea);
    // A failed download announces nothing, so the stored version stays as it was.
    if (!co_await bundles.GetAssetBundle(area_.AreaID, DownloadStringType::CharacterArea)) co_return;

    // Announced before the tab is set up, so that the new version is recorded by the time the
    // update badge is decided.
    Qor_AreaUpdateManager::NewAreaDownloaded(area_.AreaID);
    SetupProgress();
    tween::Tint(AreaImageComponent, kit::ShadesOf(kit::Tone::Green).light, 1).Loops(2, Loop::Yoyo);
}

void Qor_AreaTabHandler::Awake() {
    if (!instance) instance = this;
    scrollRect->onScrolled.Add(*this, &Qor_AreaTabHandler::VerticaleValueChanged);
}

void Qor_AreaTabHandler::OpenCloseAreaTab(bool open) {
    mainTab->SetActive(open);
    if (open) {
        // `CurrentAreaOffset` reads the positions of the tabs, so the list must be active and laid
        // out before the jump.
        LayoutGroup::Flush();
        scrollRect->JumpTo(CurrentAreaOffset());
    } else {
        CancelInvoke();
        scrollMoveTweener.Kill();
    }
    // Comes last because the jump above may count as a scroll, which would show the buttons.
    TurnOffButtons();
}

void Qor_AreaTabHandler::Choose(const Qor_AreaInfo& area) {
    if (!area.IsReached()) return Qor_ToastMessageController::ShowToastMessage("Complete previous level first!");
    OpenCloseAreaTab(false);
    areaChosen(area.firstLevel);
}

// The last reached tab in the list wins, and its distance from the top is centred in the view. A
// tab at y -900 in a view 1000 long gives 400; one at -300 would give -200 and is held at 0.
float Qor_AreaTabHandler::CurrentAreaOffset() const {
    float center = 0;
    for (const auto& tab : tabs) {
        if (tab->Area().IsReached()) center = -tab->GetNode().AnchoredPosition().y;
    }
    return std::clamp(center - scrollRect->ViewLength() / 2, 0.f, scrollRect->MaxOffset());
}

// Each goes to the current area first, unless its last move went there, and otherwise to its end of the list.
void Qor_AreaTabHandler::TopButtonClicked() {
    const float current = CurrentAreaOffset();
    // With the current area at 400 and the list at 900, the first tap goes to 400 and the next to
    // 0, even while the first move is still under way. Before any move `scrollPos` is empty and
    // differs from every offset.
    MoveTo(scrollRect->Offset() > current && scrollPos != current ? current : 0);
}

void Qor_AreaTabHandler::BottomButtonClicked() {
    const float current = CurrentAreaOffset();
    MoveTo(scrollRect->Offset() < current && scrollPos != current ? current : scrollRect->MaxOffset());
}

void Qor_AreaTabHandler::MoveTo(float offset) {
    scrollPos = offset;
    // The earlier tween and the list's own motion must end first, or they would pull the offset
    // away from the new move.
    scrollMoveTweener.Kill();
    scrollRect->StopMovement();
    scrollMoveTweener = tween::Value(*this, scrollRect->Offset(), offset, MoveSeconds, [this](float at) {
        scrollRect->JumpTo(at);
    }).Eased(Ease::InCubic);
}

void Qor_AreaTabHandler::VerticaleValueChanged() {
    topButton->SetActive(scrollRect->Progress() > EndMargin);
    bottomButton->SetActive(scrollRect->Progress() < 1 - EndMargin);
    // Each scroll starts the four seconds anew, so the buttons hide only after the list has rested
    // that long.
    CancelInvoke();
    Invoke(ButtonsShownFor, [this] { TurnOffButtons(); });
}

void Qor_AreaTabHandler::TurnOffButtons() {
    topButton->SetActive(false);
    bottomButton->SetActive(false);
}

}  // namespace dm
