/*
 * Runs the heart of the top bar and the views about lives. Qor_HeartRefillTimer redraws its heart
 * once a second, while a running refill clock drives the time label through callbacks. The lives
 * popup reads that state through the shared `instance`, so a heart has to be enabled before the
 * popup is open. The other components pick a picture when they are enabled, or present a gift of
 * unlimited lives from its fade-in to the claim.
 */
#include "game/home/hearts/hearts.hpp"

#include "base/changes.hpp"
#include "base/log.hpp"
#include "engine/animation/particles.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/events/framework/timers/button_timer.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/controls/click_animation.hpp"
#include "game/ui/controls/slide_animation.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/item_mover.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

// Its step changes the picture only through the nodes' and the text's setters.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(Qor_LivesFullPopupUI));

}  // namespace

Qor_HeartRefillTimer& Qor_HeartRefillTimer::AddTo(Node& node) {
    auto& hearts = node.Add<Qor_HeartRefillTimer>();
    hearts.heartTimer = node.Add<Qor_EventButtonTimer>(TimerKeys::LifeTimer);
    hearts.heartTimer->showMS = true;
    return hearts;
}

bool Qor_HeartRefillTimer::IsUnlimited() {
    return Qor_MyDB::IsUnlimitedTimeActive(Qor_DBKeys::UnlimitedPlayTimeTimer);
}

bool Qor_HeartRefillTimer::CanAddLife() {
    const bool full = Qor_MyDB::GetIntData("LifeStorage", 5) >= Globalvariables::CurrentMaxHeartStorage;
    // Either state refuses the life; when both hold, the toast speaks of the unlimited lives.
    if (!IsUnlimited() && !full) return true;
    Qor_ToastMessageController::ShowToastMessage(
        IsUnlimited() ? "Your Have Unlimited Life !" : "Your Life is already Full!");
    return false;
}

void Qor_HeartRefillTimer::OnEnable() {
    // The heart enabled last is the one that the lives popup reads.
    instance = this;
    Qor_SceneController::unlimitedLivesRunning.AddOnce(*this, &Qor_HeartRefillTimer::TextSet);
    TextSet();
    InvokeRepeating(1, 1, [this] { TextSet(); });
}

void Qor_HeartRefillTimer::Start() {
    // Both callbacks are set before the clock can run, so that its first tick already finds them.
    heartTimer->ActionToDoOnTick = [this](DateTime now, DateTime target) { UpdatePanelHeartFill(now, target); };
    heartTimer->ActionToDoOnComplete = [this] { TopupLife(); };
    if (!IsUnlimited() && !heartTimer->IsTimerNull()) heartTimer->RunTimer();
}

bool Qor_HeartRefillTimer::IsRefilling() const {
    return heartTimer->runTimer;
}

void Qor_HeartRefillTimer::UpdatePanelHeartFill(DateTime now, DateTime target) {
    constexpr float FillTravel = 250;
    TimerTextInTab->SetText(heartTimer->displayTimeString);
    if (TimerTextInPanel) TimerTextInPanel->SetText(heartTimer->displayTimeString);
    // The share of a refill still to go: with 900 of 1800 seconds left it is 0.5 and the fill sits
    // at -125; at the end it reaches 0.
    const auto left = static_cast<float>((target - now).TotalSeconds() / maintime);
    if (HeartMoveFramesOBJ) HeartMoveFramesOBJ->SetAnchoredPosition({0, left * -FillTravel});
}

void Qor_HeartRefillTimer::WatchAds() {
    Qor_AdsMaster::ShowRewardedAd(*this, {}, Qor_WatchAdTypes::WatchAdSuccessEnergy);
}

// In a level the heart keeps its count while unlimited lives run, and only the clock beside it tells of them.
void Qor_HeartRefillTimer::TextSet() {
    const bool unlimited = IsUnlimited();
    // Unlimited lives stop the refill clock, which would otherwise go on writing the same label.
    if (unlimited) heartTimer->StopTimer();
    // True once, at the first redraw after unlimited lives end. TopupLife calls TextSet again, but
    // the flag is already false by then, so the second call runs through instead of looping.
    if (std::exchange(shownUnlimited_, unlimited) && !unlimited) return TopupLife();
    if (unlimited && !IsPlayArea()) {
        Attempt("InfinityTimerRunInLevelScene Error: ", [this] {
            infinityMark->SetActive(true);
            TextOnHeart->SetActive(false);
            if (plusIcon) plusIcon->SetActive(false);
        });
    } else if (!unlimited) {
        infinityMark->SetActive(false);
        TextOnHeart->SetActive(true);
        // Shows the capacity, not a stored count.
        TextOnHeart->SetText(ToText(maxLifeCanHold));
    }
    // While a refill runs, UpdatePanelHeartFill writes the label.
    if (IsRefilling()) return;
    if (!unlimited) return TimerTextInTab->SetTerm("Full");

    // The date is used without a test, which relies on unlimited lives having a stored end.
    const TimeSpan left = *SPrefs::GetDate(Qor_DBKeys::UnlimitedPlayTimeTimer) - Qor_GameUtilities::Now();
    const int hours = static_cast<int>(left.TotalHours());
    // Total hours keep a day or more in the hours: 25 and a half hours read "25h 30m", while 59
    // minutes and 5 seconds read "59:05".
    TimerTextInTab->SetText(hours > 0 ? Format("{0}h {1:00}m", hours, left.Minutes())
                                      : Format("{0:00}:{1:00}", left.Minutes(), left.Seconds()));
}

bool Qor_HeartRefillTimer::IsPlayArea() {
    const auto scenes = Qor_SceneController::instance;
    return scenes && scenes->LoadingScene == MyScenes::Gameplay;
}

void Qor_HeartRefillTimer::TopupLife() {
    // Stopped before TextSet, which leaves the label alone for as long as IsRefilling holds and
    // would not write "Full".
    heartTimer->StopTimer();
    heartTimer->ResetTimer();
    if (plusIcon) plusIcon->SetActive(false);
    TextSet();
    Qor_GameDelegates::Raise_OnCoinUpdate();
    HeartParticles->Play();
    PlaySound(Qor_AudioName::UiHeartCollect, MyAudioPlayType::Frame);
}

void Qor_LivesFullPopupUI::Awake() {
    if (!Instance) Instance = this;
    ui_hooks::livesWanted.Add(*this, &Qor_LivesFullPopupUI::OnOpenPopup);
}

void Qor_LivesFullPopupUI::OnOpenPopup() {
    detector->SetActive(true);
}
void Qor_LivesFullPopupUI::OnClosePopup() {
    detector->SetActive(false);
}

void Qor_LivesFullPopupUI::Update() {
    if (!detector->IsActiveSelf()) return;
    infiniteLifeParent->SetActive(Qor_HeartRefillTimer::IsUnlimited());
    refillParent->SetActive(Qor_HeartRefillTimer::instance->IsRefilling());
    // Full is what remains when neither other part shows, so it has to be worked out after those
    // two are set.
    fullLifeParent->SetActive(!infiniteLifeParent->IsActiveSelf() && !refillParent->IsActiveSelf());
    // Copies the top bar's label, so both clocks read the same.
    infTimerText->SetText(Qor_HeartRefillTimer::instance->TimerTextInTab->GetText());
}

void Qor_HeartTimerTopPanel::OnEnable() {
    const auto scenes = Qor_SceneController::instance;
    slideAnimation->SetActive(scenes && scenes->LoadingScene == MyScenes::Gameplay);
}
void Qor_HeartTimerTopPanel::OnDisable() {
    // The reference may be empty by now, as when the nodes are being taken down.
    if (slideAnimation) slideAnimation->SetActive(false);
}

void Qor_TryAgainViewController::OnEnable() {
    const auto scenes = Qor_SceneController::instance;
    // Asks how the level was started, not whether unlimited lives still run, so a time that ran
    // out during the level still shows the unlimited heart.
    const bool unlimited = scenes && scenes->startedLevelWithUnlimitedLife;
    infinityHeartPart->SetActive(unlimited);
    heartBreakPart->SetActive(!unlimited);
}

void Qor_InfLifeRewardAnimationView::PlayWelcomeRewardAnimation(int minutes, Action onOver) {
    constexpr float welcomeAnimationTime = 0.7f;
    amountText->SetTerm("{0} Min", {minutes});
    actionToCallOnAnimationOver = std::move(onOver);
    blackBG->SetActive(true);
    blackBG->SetAlpha(0);
    welcomePanelParent->SetScale(0);
    tween::Fade(blackBG, 0.6f, 0.3f);
    // The backdrop is dark after 0.3 seconds, but the panel waits for 2 and then grows for 0.7, so
    // it stands at full size after 2.7.
    tween::Scale(welcomePanelParent, 1, welcomeAnimationTime).Delayed(2).Eased(Ease::OutBack);
}

void Qor_InfLifeRewardAnimationView::WelcomeRewardCollcet() {
    PlaySound(Qor_AudioName::StarSpkMainScreen, MyAudioPlayType::Frame);
    // Input stays blocked until the fade is over, so a second tap cannot claim again.
    Qor_UICanvasController::BlockInput(true);
    // A claim may come while the panel is still growing; the tween would then undo the zero scale
    // set next.
    tween::Kill(*welcomePanelParent);
    welcomePanelParent->SetScale(0);
    tween::Fade(blackBG, 0, 0.2f).OwnedBy(*this).OnComplete([this] {
        blackBG->SetActive(false);
        PlaySound(Qor_AudioName::StarReachUpperBar, MyAudioPlayType::Frame);
        Qor_UICanvasController::BlockInput(false);
        Qor_ItemMover::instance->GetItemClickAnimation(ItemToMove::Heart).DoClickAnimation();
        // Runs last, with the backdrop gone and input open again, so the callback may show
        // something new.
        CallIfSet(actionToCallOnAnimationOver);
    });
}

}  // namespace dm
