#include "game/home/level_list/level_screen.hpp"

#include "engine/animation/particles.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/ads/ads_master.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/gameplay/level/level_asset.hpp"
#include "game/gameplay/level_enter/level_enter_button.hpp"
#include "game/home/level_list/level_entry.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

/// Long enough to see the tap's sparkle.
constexpr float OpeningDelay = 0.25f;

}  // namespace

int Qor_AreaSelectionLevelScreen::CurrentLevel() {
    return std::clamp(Qor_MyDB::ReachedLevel(), 0, Levels::LastLevel()) + 1;
}

void Qor_AreaSelectionLevelScreen::Start() {
    Qor_GameDelegates::onLevelModeChange.Add(*this, &Qor_AreaSelectionLevelScreen::RefreshModeLabel);
    Qor_GameDelegates::onUserDataChaged.Add(*this, &Qor_AreaSelectionLevelScreen::Rebuild);
    _scrollRect->onScrolled.Add(*this, &Qor_AreaSelectionLevelScreen::HandleScrollChanged);
    RefreshModeLabel();
    Rebuild();
    _scrollRect->JumpTo(OffsetOf(CurrentLevel()));
}

void Qor_AreaSelectionLevelScreen::Rebuild() {
    list->SetItems(Levels::LastLevel() + 1, CellHeight);
    HandleScrollChanged();
}

void Qor_AreaSelectionLevelScreen::RefreshModeLabel() {
    _modeLabel->SetTerm(LevelEnterButton::GetModeLabel(Qor_GameSession::SelectedLevelMode));
}

void Qor_AreaSelectionLevelScreen::Bind(Node& cell, int index) const {
    auto& entry = *cell.Get<Qor_AreaSelectionLevelEntry>();
    if (index < Levels::LastLevel())
        entry.Configure(index + 1, CurrentLevel());
    else
        entry.ShowComingSoon();
}

float Qor_AreaSelectionLevelScreen::OffsetOf(int level) const {
    const int row = (std::min(level, Levels::LastLevel()) - 1) / list->columns;
    return list->padding.top + static_cast<float>(row) * (CellHeight + list->gap) +
           (CellHeight - _scrollRect->ViewLength()) / 2;
}

void Qor_AreaSelectionLevelScreen::HandleScrollChanged() {
    const float below = OffsetOf(CurrentLevel()) - _scrollRect->Offset(),
                outOfView = (_scrollRect->ViewLength() + CellHeight) / 2;
    _topButton->SetActive(below < -outOfView);
    _bottomButton->SetActive(below > outOfView);
}

void Qor_AreaSelectionLevelScreen::CenterCurrentLevel() {
    ScrollToLevel(CurrentLevel());
}
void Qor_AreaSelectionLevelScreen::ScrollToLevel(int level) {
    _scrollRect->GlideTo(OffsetOf(level));
}

void Qor_AreaSelectionLevelScreen::HandleLevelPressed(Qor_AreaSelectionLevelEntry& entry) {
    if (_isOpeningLevel) return;
    if (entry.LevelNumber() > CurrentLevel())
        return Qor_ToastMessageController::ShowToastMessage("Complete previous level first!");
    _isOpeningLevel = true;
    entry.PlayClickParticle();
    StartRoutine(OpenLevel(entry.LevelNumber(), OpeningDelay));
}

Routine Qor_AreaSelectionLevelScreen::OpenLevel(int level, float delay) {
    co_await Seconds(delay);
    LevelEnterButton::StartLevel(level);
}

void Qor_AreaSelectionLevelScreen::HandleWatchAdPressed(Qor_AreaSelectionLevelEntry& entry) {
    if (_isOpeningLevel) return;
    Qor_AdsMaster::WatchAdFor(
        *this, Qor_WatchAdTypes::UnlockNextLevel, [this, level = entry.LevelNumber()] { StartRoutine(Unlock(level)); });
}

// The level is stored before the effect plays, so that a watched ad is never lost.
Routine Qor_AreaSelectionLevelScreen::Unlock(int level) {
    if (level != CurrentLevel() + 1) co_return;
    Qor_MyDB::SETDATA(Qor_DBKeys::Level, level - 1);
    if (const Ref<Node> cell = list->CellOf(level - 1)) cell->Get<Qor_AreaSelectionLevelEntry>()->PlayUnlockEffect();
    co_await Seconds(Qor_AreaSelectionLevelEntry::UnlockEffectDuration);
    Qor_GameDelegates::RaiseOnUserDataChanged();
}

}  // namespace dm
