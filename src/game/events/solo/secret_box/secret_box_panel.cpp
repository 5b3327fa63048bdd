/*
 * Runs the way from the home button into a game. Init follows the schedule and sets whether a free
 * play is to be had; OpenGiftEntryPanel shows the free or the paid button to match, and Update
 * keeps the countdown under the paid one. OnPlayButtonClicked makes the game screen through
 * ShowEventView and only then takes the free play or the coins. isDailyFreeAvalible links these
 * steps, and SetFreeAvailable keeps the badge in line with it.
 */
#include "game/events/solo/secret_box/secret_box_panel.hpp"

#include "base/changes.hpp"
#include "base/log.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "game/core/game_delegates.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/solo/secret_box/game_over_panel.hpp"
#include "game/events/solo/secret_box/game_view.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

// Its step changes the picture only through the text's setter, or where it opens the panel anew, which it notes.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(Qor_MeowMysteryController));

}  // namespace

void Qor_MeowMysteryController::Init() {
    const bool running = weekTimer->IsEventActiveAndUnlocked();
    EventButton->SetActive(running);
    weekTimer->UnlockButtonClickEvent =
        running ? Call(*this, &Qor_MeowMysteryController::OpenGiftEntryPanel) : Action();
    if (!running) CloseMenuWithoutActionButton();
    // CheckFreePlay may open and store a new day, so it is asked only while the event is running.
    SetFreeAvailable(running && SecretBox::CheckFreePlay());
    if (isDailyFreeAvalible) RiseInfoEventCanCollect();
}

void Qor_MeowMysteryController::OpenGiftEntryPanel() {
    isEntryPanelOpen = true;
    // Init may have run on an earlier day. If the panel has not offered a free play today, one is
    // granted here.
    if (!isDailyFreeAvalible && SecretBox::IsNewDayForPanel()) {
        SetFreeAvailable(true);
        RiseInfoEventCanCollect();
    }
    FreePart->SetActive(isDailyFreeAvalible);
    coinPart->SetActive(!isDailyFreeAvalible);
    if (isDailyFreeAvalible) {
        SecretBox::OfferFreePlay();
        bottomText->SetTerm("Daily Free Play!");
    } else {
        // The price is fixed as the panel opens, so the amount shown is the amount that is later
        // checked and charged.
        EntryAmountTxt->SetNumber(EntryAmount = SecretBox::EntryPrice());
    }
    playPanel->OpenHatPanel([this] { isEntryPanelOpen = false; });
}

void Qor_MeowMysteryController::Update() {
    if (!isEntryPanelOpen || FreePart->IsActiveSelf()) return;
    // A panel that waits past midnight offers the new day's free play, rather than charging for it.
    if (SecretBox::IsNewDayForPanel()) {
        Changes::Note();
        return OpenGiftEntryPanel();
    }
    const DateTime now = Qor_GameUtilities::Now();
    // The time left until midnight: at 21:30:15 the text ends in 02:29:45.
    const TimeSpan left = now.Date().AddDays(1) - now;
    bottomText->SetText(
        Translate("Free Play On :") + Format(" {0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()));
}

// Nothing is taken until the screen is there.
void Qor_MeowMysteryController::OnPlayButtonClicked() {
    // The order matters. A second tap stops at the game that is already there, coins are checked
    // only for a paid play, and the screen is made last, so that a failed check makes none.
    if (spawnedHatView || (!isDailyFreeAvalible && !SecretBox::CanAfford(EntryAmount)) || !ShowEventView()) return;
    if (isDailyFreeAvalible) {
        SecretBox::UseFreePlay();
        SetFreeAvailable(false);
        RiseInfoEventCollected();
    } else {
        SecretBox::Spend(EntryAmount);
        SecretBox::CountPaidEntry();
    }
}

bool Qor_MeowMysteryController::ShowEventView() {
    // If the prefab throws, the assignment is not reached and the ref stays empty, which is how
    // the failure is noticed below.
    Attempt("", [&] { spawnedHatView = GetNode().Add(secreatHatViewPrefab()).Get<Qor_MeowMysteryView>(); });
    if (!spawnedHatView) {
        Qor_ToastMessageController::ShowToastMessage("Something Gone Wrong !! Please Contect Support!!");
        return false;
    }
    spawnedHatView->AddToBaseMenuSection();
    CloseMenuWithoutActionButton();
    spawnedHatView->ShowMenu();
    spawnedHatView->SetupEvent();
    return true;
}

void Qor_MeowMysteryController::CloseMenuWithoutActionButton() {
    playPanel->CloseHatPanel();
}

void Qor_MeowMysteryController::CloseEventView(bool closeWithoutAction) {
    if (closeWithoutAction) CloseMenuWithoutActionButton();
    if (!spawnedHatView) return;
    // The ref is not reset here. OnPlayButtonClicked tests it, so the next game depends on it
    // reading as empty once the node is destroyed.
    spawnedHatView->SetActive(false);
    spawnedHatView->GetNode().Destroy();
}

void Qor_MeowMysteryController::MoreInfoClicked() {
    // The hint is made on first use and then kept, unlike the game screen.
    if (!spawnedHint) spawnedHint = GetNode().Add(hintPrefab()).Get<Qor_BaseHintUIView>();
    spawnedHint->OnButtonClick_ShowHint();
}

void Qor_MeowMysteryController::SetFreeAvailable(bool available) {
    isDailyFreeAvalible = available;
    freeBadge->SetActive(available);
}

void Qor_MeowMysteryController::RiseInfoEventCanCollect() {
    thisEvent.status = EventStatus::activeAndCanCollect;
    thisEvent.eventAction = Call(*this, &Qor_MeowMysteryController::OpenGiftEntryPanel);
    Qor_GameDelegates::Raise_OnEventDataUpdate(thisEvent);
}

void Qor_MeowMysteryController::RiseInfoEventCollected() {
    // eventAction stays as RiseInfoEventCanCollect set it; only the status changes.
    thisEvent.status = EventStatus::completedAndCollected;
    Qor_GameDelegates::Raise_OnEventDataUpdate(thisEvent);
}

}  // namespace dm
