/*
 * Runs the language popup and two components around it. A tap on a row changes just the pending
 * `ID`; OK passes it to the collection, which stores it and tells listeners, and then closes the
 * panel. The start-sequence step opens the same panel for a new player and waits until it is gone,
 * and the heading component swaps its two nodes when the language changes.
 */
#include "game/platform/language/language_panel.hpp"

#include "engine/ui/image.hpp"
#include "game/backend/analytics/firebase_event.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "game/platform/language/text_tables.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {

void Qor_MulltiLanguagePanel::OpenMultiLanguagePAnel() {
    if (Panel->IsActiveSelf()) return;
    const int stored = Qor_LanguageCollection::currntLangaugeId();
    // A stored 0 counts as English. Marking the row before the panel shows also resets a pending
    // choice that was left without OK.
    CheckForCurrentSelectedButton(stored == 0 ? Qor_LanguageCollection::EnglishId : stored);
    Panel->SetActive(true);
    if (const auto analytics = Qor_FirebaseEvent::instance) analytics->UIEvent(UiEvents::language, SceneName::Home);
}

void Qor_MulltiLanguagePanel::CheckForCurrentSelectedButton(int id) {
    ID = id;
    // Index i means the same language in the three lists. An id that is not in the list leaves no
    // row marked.
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool selected = _languageCollection.LanguageList[i].Id == id;
        buttons[i]->sprite = selected ? SelectedSprite : UnSlectedSprite;
        ticks[i]->SetActive(selected);
    }
}

void Qor_MulltiLanguagePanel::OkayBtnClicked() {
    // Chosen before closing, so the close event already finds the new language.
    _languageCollection.Choose(ID);
    CloseMultiLanguagePanel();
}

void Qor_MulltiLanguagePanel::CloseMultiLanguagePanel() {
    if (const auto reader = Qor_ReadXML_ForML::instance) reader->GetNode().Destroy();
    CallIfSet(multiLanguageCloseEvent);
    Panel->SetActive(false);
}

bool Qor_MulltiLanguagePanel::IsShown() const {
    return Panel->IsActiveSelf() || Panel->instance->IsActiveSelf();
}

bool Qor_LanguagePanelOpenAnimationPlayer::CheckForAnimationPlay() {
    return Qor_MyDB::GetIntData(Qor_DBKeys::IsShowedLanguagePopup) == 0 &&
           Qor_MyDB::ReachedLevel() < Globalvariables::ShowLanguagePanelBefore;
}

void Qor_LanguagePanelOpenAnimationPlayer::OnPlayAnimation(Action onOver) {
    BaseLevelSceneStartAnimation::OnPlayAnimation(std::move(onOver));
    Qor_UICanvasController::BlockInput(false);
    // Noted on opening, not on choosing, so a player who closes the panel without OK isn't offered
    // it again.
    Qor_MyDB::SETDATA(Qor_DBKeys::IsShowedLanguagePopup, 1);
    Qor_MulltiLanguagePanel::instance->OpenMultiLanguagePAnel();
    StartRoutine(WaitForChoice());
}

Routine Qor_LanguagePanelOpenAnimationPlayer::WaitForChoice() {
    // The panel must be open before this starts, or the wait would end at once. OK and the close
    // button both end it.
    co_await Until([] { return !Qor_MulltiLanguagePanel::instance->IsShown(); });
    OnAnimationOver();
}

void Qor_MutliToEnglishTextManager::PopUpSet() {
    const bool english = Qor_LanguageCollection::currntLangaugeId() == Qor_LanguageCollection::EnglishId;
    StaticTextHeader->SetActive(english);
    DynamicTextHeader->SetActive(!english);
}

void Qor_MutliToEnglishTextManager::OnEnable() {
    // Set at once as well, because a change made while this was disabled was not heard.
    PopUpSet();
    Qor_GameDelegates::onMultiLanguageChange.Add(*this, &Qor_MutliToEnglishTextManager::PopUpSet);
}

void Qor_MutliToEnglishTextManager::OnDisable() {
    Qor_GameDelegates::onMultiLanguageChange.RemoveAll(*this);
}

}  // namespace dm
