/*
 * Runs the list of levels: it fills the grid, keeps the arrows in step with the scrolling, and
 * opens or unlocks levels. Most of it rests on CurrentLevel, which is worked out from the stored
 * progress on each call and is not cached here. Start has to size the columns, set up the grid and
 * fill it, in that order, before it can move to a level. Once a level is being opened,
 * _isOpeningLevel turns away further taps on levels and ads.
 */
#include "game/home/level_list/level_screen.hpp"

#include "engine/animation/particles.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/ads/ads_master.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/gameplay/level/level_asset.hpp"
#include "game/gameplay/level_enter/level_enter_button.hpp"
#include "game/home/level_list/level_entry.hpp"
#include "game/ui/scrolling/scroll_grid.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

int Qor_AreaSelectionLevelScreen::CurrentLevel() {
    // The result is one past the reached level. With 50 levels it runs from 1 to 51, where 51
    // means that none is left to win, so code that needs a real cell caps it at the last level.
    return std::clamp(Qor_MyDB::ReachedLevel(), 0, Levels::LastLevel()) + 1;
}

void Qor_AreaSelectionLevelScreen::Start() {
    Qor_GameDelegates::onLevelModeChange.Add(*this, &Qor_AreaSelectionLevelScreen::RefreshModeLabel);
    Qor_GameDelegates::onUserDataChaged.Add(*this, &Qor_AreaSelectionLevelScreen::Rebuild);
    _scrollRect->onScrolled.Add(*this, &Qor_AreaSelectionLevelScreen::HandleScrollChanged);
    _scrollRect->onBeginDrag.Add(*this, [this] { _scrollTweener.Kill(); });
    RefreshModeLabel();
    // The view is laid out before the cells are sized, and they are sized before the first is made.
    LayoutGroup::Flush();
    FitColumns();
    gridHelper->SetupGrid();
    Rebuild();
    grid->MoveTo(std::min(CurrentLevel(), Levels::LastLevel()) - 1, InfiniteScrollGrid::MoveToType::MOVE_TO_CENTER);
}

// A wide screen takes a third level a line, so that no picture grows much beyond what a phone shows.
void Qor_AreaSelectionLevelScreen::FitColumns() {
    constexpr float NarrowestCell = 400;
    _sizedForWidth = _scrollRect->GetNode().Size().x;
    // A line of n cells has only n - 1 gaps, so one spacing is added before dividing by cell plus
    // spacing. With padding 40 and spacing 30, a width of 1080 gives 1030 / 430, so 2 columns, and
    // 1400 gives 1350 / 430, so 3.
    const float room = _sizedForWidth - 2 * grid->padding.x + grid->spacing.x;
    grid->columnsOrRows = std::max(2, static_cast<int>(room / (NarrowestCell + grid->spacing.x)));
}

// Keeps the line that was in the middle of the view there, as the banner comes and goes or the window changes.
void Qor_AreaSelectionLevelScreen::OnLayoutChanged() {
    if (_sizedForWidth == 0 || _scrollRect->GetNode().Size().x == _sizedForWidth) return;
    // Counted in entries, and before FitColumns, because the column count and the cell size change
    // below. Five lines down at 2 columns is 10 entries, which is 3.33 lines at 3 columns.
    const float entriesAbove = (_scrollRect->Offset() + _scrollRect->ViewLength() / 2 - grid->padding.y) /
                               (grid->cellSize.y + grid->spacing.y) * static_cast<float>(grid->columnsOrRows);
    FitColumns();
    gridHelper->RecalculateCellSize();
    grid->UpdateAllData();
    const float step = grid->cellSize.y + grid->spacing.y;
    _scrollRect->JumpTo(grid->padding.y + entriesAbove / static_cast<float>(grid->columnsOrRows) * step -
                        _scrollRect->ViewLength() / 2);
}

// Every level, and after them the note that more are coming. Only the levels' marks change once they are listed.
void Qor_AreaSelectionLevelScreen::Rebuild() {
    const int count = Levels::LastLevel() + 1;
    if (grid->GetDataCount() == count) {
        grid->UpdateAllData();
    } else {
        std::vector<ScrollEntry> entries;
        for (int level = 1; level < count; ++level) entries.push_back(std::make_shared<LevelListData>(level));
        entries.push_back(std::make_shared<LevelListData>(0));
        grid->Clear();
        grid->InsertDataList(entries);
    }
    HandleScrollChanged();
}

void Qor_AreaSelectionLevelScreen::RefreshModeLabel() {
    _modeLabel->SetTerm(LevelEnterButton::GetModeLabel(Qor_GameSession::SelectedLevelMode));
}

float Qor_AreaSelectionLevelScreen::OffsetOf(int level) const {
    const int index = std::min(level, Levels::LastLevel()) - 1;
    return grid->GetScrollPositionForIndex(index, InfiniteScrollGrid::MoveToType::MOVE_TO_CENTER).y;
}

void Qor_AreaSelectionLevelScreen::HandleScrollChanged() {
    // The difference is how far the current level lies from the middle of the view, positive when
    // it is further down. A view of 1600 with cells of 400 gives a limit of 1000, half of each;
    // beyond it no part of the cell is in view.
    const float below = OffsetOf(CurrentLevel()) - _scrollRect->Offset(),
                outOfView = (_scrollRect->ViewLength() + grid->cellSize.y) / 2;
    _topButton->SetActive(below < -outOfView);
    _bottomButton->SetActive(below > outOfView);
}

void Qor_AreaSelectionLevelScreen::OnDisable() {
    _scrollTweener.Kill();
}

void Qor_AreaSelectionLevelScreen::CenterCurrentLevel() {
    ScrollToLevel(CurrentLevel());
}
void Qor_AreaSelectionLevelScreen::ScrollToLevel(int level) {
    // An earlier tween or leftover momentum would pull the list against the new scroll.
    _scrollTweener.Kill();
    _scrollRect->StopMovement();
    _scrollTweener = tween::Value(*this, _scrollRect->Offset(),
        std::clamp(OffsetOf(level), 0.f, _scrollRect->MaxOffset()), ScrollToCurrentLevelDuration, [this](float at) {
            _scrollRect->JumpTo(at);
            HandleScrollChanged();
        }).Eased(Ease::OutCubic);
}

void Qor_AreaSelectionLevelScreen::HandleLevelPressed(Qor_AreaSelectionLevelEntry& entry) {
    if (_isOpeningLevel) return;
    if (entry.LevelNumber() > CurrentLevel())
        return Qor_ToastMessageController::ShowToastMessage("Complete previous level first!");
    _isOpeningLevel = true;
    entry.PlayClickParticle();
    StartRoutine(OpenLevel(entry.LevelNumber(), entry.GetClickParticleDuration()));
}

Routine Qor_AreaSelectionLevelScreen::OpenLevel(int level, float delay) {
    if (delay > 0) co_await Seconds(delay);
    LevelEnterButton::StartLevel(level);
}

void Qor_AreaSelectionLevelScreen::HandleWatchAdPressed(Qor_AreaSelectionLevelEntry& entry) {
    if (_isOpeningLevel) return;
    // The number is copied now, since the cell may be showing another level by the time the ad
    // ends.
    Qor_AdsMaster::WatchAdFor(
        *this, Qor_WatchAdTypes::UnlockNextLevel, [this, level = entry.LevelNumber()] { StartRoutine(Unlock(level)); });
}

// The level is stored before the effect plays, so that a watched ad is never lost.
Routine Qor_AreaSelectionLevelScreen::Unlock(int level) {
    // While 7 is current only 8 passes. Storing 7 as reached makes 8 current, so a second reward
    // for 8 ends here.
    if (level != CurrentLevel() + 1) co_return;
    Qor_MyDB::SETDATA(Qor_DBKeys::Level, level - 1);
    float effect = Qor_AreaSelectionLevelEntry::UnlockEffectDuration;
    // A level that has scrolled away may have no cell; the fixed duration then stands.
    if (auto* entry = dynamic_cast<Qor_AreaSelectionLevelEntry*>(grid->GetItem(level - 1).Get())) {
        entry->PlayUnlockEffect();
        effect = entry->GetUnlockEffectDuration();
    }
    co_await Seconds(effect);
    Qor_GameDelegates::RaiseOnUserDataChanged();
}

}  // namespace dm
