/*
 * Runs the bar of a collecting event on the home page: it shows the current step, opens the list
 * of steps and pours newly won points into the bar. The start sequence asks CheckForAnimationPlay
 * and hands OnPlayAnimation a callback; CollectLoop then takes pour after pour from the event,
 * PayStep pays a filled step, IntroduceStep flies in the next one, and EndStep runs the callback.
 * The counts live in the event, and RefreshBarData redraws from them. The handle collecting_ marks
 * a running collection or reward flight, during which the panel does not open.
 */
#include "game/events/solo/paw_trail/paw_trail_panel.hpp"

#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/backend/time/clock_guard.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/timers/base_timer.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/solo/paw_trail/paw_trail.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/controls/click_animation.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/item_mover.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using namespace Qor_DBKeys;
using Controller = Qor_PawTrailFeastController;
using State = Qor_PawTrailFeastEvent::BoosterHarvestEventState;

constexpr float FillSeconds = 0.7f, JumpSeconds = 0.7f, ShadeAlpha = 0.7f, ShadeSeconds = 0.5f;
/// A target that arrives drops in harder than a reward, or a new target after a reward.
constexpr float ArrivalPower = -4, FollowingPower = -2.5f;
constexpr float TargetScale = 3, RewardScale = 2;

}  // namespace

Controller::Qor_PawTrailFeastController(Qor_PawTrailFeastEvent& event) : boosterHarvestEvent(event) {}

void Controller::Start() {
    // The state below is read only after this call has set the event up. If the event is not
    // active, the holder is hidden and no ticking starts.
    boosterHarvestEvent->InitializeBasicEvent();
    allHolder->SetActive(boosterHarvestEvent->State() != State::NOT_ACTIVE);
    if (!allHolder->IsActiveSelf()) return;
    RefreshBarData();
    InvokeRepeating(0, 1, [this] { Tick(); });
}

void Controller::Tick() {
    const TimeSpan left = boosterHarvestEvent->TimeLeft();
    for (const auto& text : timerTexts)
        text->SetTerm(left > TimeSpan() ? TimerText(left, TimerTextStringType::DIGITAL_TEXT_FORMAT) : "Finished");
}

void Controller::RefreshBarData() {
    const Qor_PawTrailFeastEvent& event = *boosterHarvestEvent;
    const CollectionStepInfo& step = event.CurrentStep();
    for (const Bar& bar : bars) {
        // A completed event shows its step's target for both numbers, say 20 of 20, so the bar is
        // full whatever amount is still stored.
        bar.progress->Show(
            event.State() == State::COMPLETED ? step.targetCount : event.CurrentCollectedAmount(), step.targetCount);
        bar.targetImage->sprite = Qor_SpriteCollection::GetTargetSpirteForCollection(step.targetType);
        // The reward is rebuilt on each refresh, so a reference to a child of the holder does not
        // outlast it. Keep the holder itself, as PayStep does.
        bar.rewardHolder->DestroyChildren();
        bar.rewardHolder->Add(rewardTemplate(event.GetCurrentStep()));
    }
}

void Controller::OnTabClick() {
    if (collecting_) return;
    Qor_ClockTimeUpdateDetector::CheckForTimeMismatchAndOpenPopUpIfMismatch(
        Call(*this, &Controller::OpenBoosterHarvestController));
}

void Controller::OpenBoosterHarvestController() {
    // Tested here as well as in OnTabClick, because AddScore and _TestClear open the panel without
    // passing through the tap.
    if (collecting_) return;
    RefreshBarData();
    cards->DestroyChildren();
    // Cards go in from the last step down to 0, so the first child is the highest step. The scroll
    // sum below depends on this order.
    for (int step = boosterHarvestEvent->GetLastStep(); step >= 0; --step) cards->Add(cardTemplate(step));
    panelDetector->SetActive(true);

    // The new cards have to be laid out before their total size is read for the pitch.
    LayoutGroup::Flush();
    ScrollView& scroll = *cards->GetInParents<ScrollView>();
    const float pitch = cards->Size().y / cards->ChildCount();
    // Brings the middle of the current card to the middle of the view. With last step 9, current
    // step 3, a pitch of 200 and a view of 1000, six cards lie before it, its middle is at 200 *
    // 6.5 = 1300, and the list glides to 800.
    scroll.GlideTo(pitch * (boosterHarvestEvent->GetLastStep() - boosterHarvestEvent->GetCurrentStep() + 0.5f) -
                   scroll.ViewLength() / 2);
}

void Controller::CloseBoosterHarvestController() {
    panelDetector->SetActive(false);
    // The bar of a completed event stays until the panel is closed.
    if (boosterHarvestEvent->State() == State::COMPLETED) allHolder->SetActive(false);
}

void Qor_CollectionEvent_HintPanel::OpenInfoData(EventGoalTarget eventTarget) {
    for (const auto& image : targetImages)
        image->sprite = Qor_SpriteCollection::GetTargetSpirteForCollection(eventTarget);
    targetName->SetText(GetTargetName(eventTarget));
    hintView->OnButtonClick_ShowHint();
}

void Controller::ClickedMoreInfoBtn() {
    hintPanel->OpenInfoData(boosterHarvestEvent->CurrentStep().targetType);
}

void Controller::OpenStartPanel(Action closeAction) {
    // One action is kept at a time: opening again before a close replaces the earlier action,
    // which is then not called.
    startPanelCloseAction = std::move(closeAction);
    startDeteactor->SetActive(true);
}

void Controller::CloseStartPanel() {
    startDeteactor->SetActive(false);
    // The member is emptied before the action runs, so a second close calls nothing, and the
    // action may itself open the panel with a new one.
    CallIfSet(std::exchange(startPanelCloseAction, {}));
}

bool Controller::CheckForAnimationPlay() {
    // CollectLoop uses this as its loop condition too, and so relies on ApplyPour to use up the
    // added progress or end the run.
    return boosterHarvestEvent->IsEventRunning() && boosterHarvestEvent->LastAddedProgress() > 0;
}

void Controller::OnPlayAnimation(Action onOver) {
    actionToCallOnAnimationOver = std::move(onOver);
    RestartRoutine(collecting_, CollectLoop());
}

Routine Controller::CollectLoop() {
    Qor_PawTrailFeastEvent& event = *boosterHarvestEvent;
    Qor_UICanvasController::BlockInput(true);
    co_await Seconds(0.5f);
    // The first flight shows the whole added amount once, even if it goes on to fill several
    // steps; the loop below splits it up.
    const Ref<Image> targetImage = bars.front().targetImage;
    co_await FlyToBar(
        targetImage->sprite, ToText(event.LastAddedProgress()), TargetScale, ArrivalPower, targetImage->GetNode());

    while (CheckForAnimationPlay()) {
        // The pour is only looked up here. It is applied after the bar has shown it, so the
        // event's counts change behind the animation.
        const auto pour = event.NextPour();
        const int target = event.CurrentStep().targetCount;
        PlaySound(Qor_AudioName::event_collection_progressBarLoop, MyAudioPlayType::Single);
        // The fill runs through fractions and is rounded for display: from 3 to 5, a value of 3.4
        // shows 3 and 3.6 shows 4.
        co_await tween::Value(*this, pour.from, pour.to, FillSeconds, [this, target](float have) {
            bars.front().progress->Show(std::lround(have), target);
        }).Eased(Ease::Linear);
        // PayStep applies the pour itself, so each pass applies it exactly once, whichever branch
        // is taken.
        if (pour.filled && event.IsEventRunning())
            co_await PayStep();
        else
            event.ApplyPour();
        RefreshBarData();
    }

    // Input has to return before the grand prize popup, which waits for a tap. In that case
    // EndStep is left to GrandRewardClaim, so the start sequence goes on only after the claim.
    Qor_UICanvasController::EnableInput();
    if (event.State() == State::COMPLETED)
        grandDeteactor->SetActive(true);
    else
        EndStep();
}

Routine Controller::FlyToBar(Sprite picture, std::string amount, float showScale, float jumpPower, Ref<Node> landing) {
    // One beat is one change of size: with a showScale of 3 the item goes to 3.15, 2.9, 3.05 and
    // 3. The flight is inserted at 4 * 0.1875 + 0.2 = 0.95 seconds, so changing the beat moves the
    // flight as well.
    constexpr float Beat = 0.1875f;
    const Ref<Node> item = itemToAnimateHolder;
    ItemToAnimate->sprite = std::move(picture);
    animationObjectAmount->SetText(amount);
    // The item is shared by all flights and still lies where the last one ended.
    item->SetAnchoredPosition({});
    item->SetScale(0);
    item->SetActive(true);
    blackBG->SetActive(true);
    bigSplashPs->Play();
    PlaySound(Qor_AudioName::StarSpkMainScreen, MyAudioPlayType::Single);
    // It swells past its size, falls short, and settles, while the page darkens; the page clears as it leaves.
    co_await Sequence(*this)
        .Append(tween::Scale(item, showScale + 0.15f, Beat))
        .Join(tween::Fade(Ref<Drawable>(blackBG), ShadeAlpha, ShadeSeconds))
        .Append(tween::Scale(item, showScale - 0.1f, Beat))
        .Append(tween::Scale(item, showScale + 0.05f, Beat))
        .Append(tween::Scale(item, showScale, Beat))
        .Append(tween::Fade(Ref<Drawable>(blackBG), 0, ShadeSeconds))
        .Insert(4 * Beat + 0.2f,
            Sequence(*this)
                .Append(tween::Jump(item, landing->Position(), jumpPower, 1, JumpSeconds).Eased(Ease::InQuad))
                .Join(tween::Scale(item, 1, JumpSeconds)));
    item->SetActive(false);
    blackBG->SetActive(false);
    // IntroduceStep hides the landing beforehand, so the real picture appears just as the flying
    // one vanishes.
    landing->SetActive(true);
    // Not awaited: the caller goes on while the bar still pulses.
    tween::PunchScale(allHolder, 0.05f, 0.3f, 4);
    PlaySound(Qor_AudioName::PowerGoInButton, MyAudioPlayType::Single);
}

Routine Controller::IntroduceStep(bool isNewTargetType) {
    const CollectionStepInfo& step = boosterHarvestEvent->CurrentStep();
    const Bar& bar = bars.front();
    // A single reward flies with its own picture and amount; any other number of rewards flies as
    // the step's chest, without an amount.
    const bool isChestReward = step.reward.size() != 1;
    const Sprite reward = isChestReward ? Qor_SpriteCollection::GetChestSpirte(step.chestType)
                                        : kit::RewardSprite(step.reward.front().SelectRewardType);
    bar.rewardHolder->SetActive(false);
    // A new target stays hidden until the second flight brings it. RefreshBarData must have run
    // before, since that flight takes its picture from the bar.
    bar.targetImage->SetActive(!isNewTargetType);
    co_await FlyToBar(
        reward, isChestReward ? "" : ToText(step.reward.front().Amount), RewardScale, FollowingPower, bar.rewardHolder);
    if (isNewTargetType)
        co_await FlyToBar(bar.targetImage->sprite, "", TargetScale, FollowingPower, bar.targetImage->GetNode());
}

Routine Controller::PayStep() {
    // Held across ApplyPour to pay the old step and compare its target with the next one, so the
    // event must leave its step data in place when it moves on.
    const CollectionStepInfo& step = boosterHarvestEvent->CurrentStep();
    const Promise<> closed;
    const Ref<Node> reward = bars.front().rewardHolder;
    barFillPS->Play();
    co_await Seconds(0.1f);
    // The step moves on in the frame that pays it.
    reward->SetActive(false);
    boosterHarvestEvent->ApplyPour();
    RewardChest().PlayRewardChestAnimation(
        step.chestType, step.reward, "Take Your Reward!", [closed] { closed.Resolve(); }, true);
    co_await closed.GetTask();
    // Blocks input anew, whatever state the reward popup left it in.
    Qor_UICanvasController::BlockInput(true);
    co_await Seconds(0.2f);
    // After the last step there is nothing to introduce, so the holder is shown again and
    // CollectLoop ends.
    if (!boosterHarvestEvent->IsEventRunning()) {
        reward->SetActive(true);
        co_return;
    }
    RefreshBarData();
    co_await IntroduceStep(boosterHarvestEvent->CurrentStep().targetType != step.targetType);
}

void Controller::GrandRewardClaim() {
    grandDeteactor->SetActive(false);
    // EndStep is passed on as the callback of the coin flight, so the start sequence waits for
    // that and not just for the tap.
    Qor_ItemMover::instance->MultipleCoinCollectAnimation(
        boosterHarvestEvent->GrandPrize(), Call(*this, &Controller::EndStep), coinCase);
}

void Controller::EndStep() {
    CallIfSet(std::exchange(actionToCallOnAnimationOver, {}));
}

void Controller::AddIntoCollection(int amount) {
    panelDetector->SetActive(false);
    boosterHarvestEvent->SetAddAmount(amount);
    // No start sequence waits here, so the callback is empty and EndStep has nothing to call.
    if (CheckForAnimationPlay()) OnPlayAnimation({});
}

void Controller::ShowTapToClaimPanel() {
    // The button takes no tap until the text has grown to full size.
    tapToClaimButton->SetInteractable(false);
    tapToClaimText->SetScale(0);
    tapToClaimPart->SetActive(true);
    tween::Scale(tapToClaimText, 1, 0.5f).Eased(Ease::OutBack).OnComplete([this] {
        tapToClaimButton->SetInteractable(true);
    });
    ShowBlackBGOverProgress(true);
}

void Controller::HideTapToClaimPanel() {
    tapToClaimButton->SetInteractable(false);
    tapToClaimPart->SetActive(false);
    ShowBlackBGOverProgress(false);
}

void Controller::ShowBlackBGOverProgress(bool status) {
    // An earlier fade must stop first, or its completion could switch the shade off after a newer
    // call has turned it on.
    tween::Kill(*blackBGNoProgressBar);
    barCanvas->overrideSorting = status;
    blackBGNoProgressBar->SetActive(true);
    tween::Fade(Ref<Drawable>(blackBGNoProgressBar), status ? ShadeAlpha : 0, ShadeSeconds).OnComplete([this, status] {
        blackBGNoProgressBar->SetActive(status);
    });
}

Tween Controller::PlayRewardCollectAnimation() {
    constexpr float rewardJumpCenterDuration = 1, scaleSizeAmount = 2, Power = 5;
    const Ref<Node> reward = bars.front().rewardHolder, item = itemToAnimateHolder;
    // Picture and amount are copied from what the bar shows; a reward template without one of them
    // gives an empty sprite or text.
    const Ref<Image> picture = reward->GetInChildren<Image>();
    const Ref<Text> amount = reward->GetInChildren<Text>();
    ItemToAnimate->sprite = picture ? picture->sprite : Sprite();
    animationObjectAmount->SetText(amount ? amount->GetText() : "");
    item->SetPosition(reward->Position());
    item->SetScale(1);
    item->SetActive(true);
    reward->SetActive(false);
    ShowBlackBGOverProgress(true);
    const Tween flight = Sequence(*this)
                             .Append(tween::Jump(item, item->Parent()->Position(), Power, 1, rewardJumpCenterDuration))
                             .Join(tween::Scale(item, scaleSizeAmount, rewardJumpCenterDuration));
    // Only the flight is held back. The swap of the reward for the item and the shade have already
    // taken effect, so call this just before playing it.
    flight.SetPaused(true);
    return flight;
}

Tween Controller::PlayRewardJumpAnimation() {
    constexpr float Seconds = 0.8f;
    // The step needs at least one reward, and the first alone decides where the item flies.
    const RewardTypes kind = boosterHarvestEvent->CurrentStep().reward.front().SelectRewardType;
    const Qor_ItemMover& mover = *Qor_ItemMover::instance;
    const Vec2 target = mover.GetItemMovePosition(kind), centre = itemToAnimateHolder->Parent()->Position();
    const Ref<Node> item = itemToAnimateHolder;
    // The sign of the jump power bends the arc: -5 for a target with a greater y than the centre,
    // 7 otherwise.
    const Tween flight =
        Sequence(*this)
            .Append(tween::Jump(item, target, target.y > centre.y ? -5 : 7, 1, Seconds).Eased(Ease::InQuad))
            .Join(tween::Scale(item, 1.5f, Seconds))
            .Then([this, target, kind] {
                itemToAnimateHolder->SetActive(false);
                Qor_ItemMover& mover = *Qor_ItemMover::instance;
                mover.GetItemClickAnimation(Qor_ItemMover::RewardTypeToItemMove(kind)).DoClickAnimation();
                mover.PlayHitParticle(target);
            });
    flight.SetPaused(true);
    return flight;
}

void Controller::PlayRewardFlight() {
    // Sharing the handle with the collection keeps this flight from starting during one.
    if (!collecting_) collecting_ = StartRoutine(RewardFlight());
}

Routine Controller::RewardFlight() {
    panelDetector->SetActive(false);
    // Raised before the button appears, so that only a tap from now on ends the wait.
    WaitForAction();
    ShowTapToClaimPanel();
    co_await Until([this] { return IsWaitingForAction(); });
    HideTapToClaimPanel();
    // Hiding the tap part has just begun to clear the shade; this call stops that fade in the same
    // frame and keeps the page dark.
    const Tween toCentre = PlayRewardCollectAnimation();
    toCentre.SetPaused(false);
    co_await toCentre;
    const Tween away = PlayRewardJumpAnimation();
    away.SetPaused(false);
    co_await away;
    ShowBlackBGOverProgress(false);
    bars.front().rewardHolder->SetActive(true);
}

void Controller::AddScore(int score) {
    // Writes the stored count directly, so no pour is shown and no step is paid.
    Qor_MyDB::SETDATA(BoosterHarvestCurrnetCollected, Qor_MyDB::GetIntData(BoosterHarvestCurrnetCollected) + score);
    OpenBoosterHarvestController();
    Qor_ToastMessageController::ShowToastMessage(Translate("Add") + " " + ToText(score));
}

void Controller::_TestClear() {
    for (const auto* key : {BoosterHarvestCurrnetCollected, BoosterHarvestCompletedCount, BoosterHarvestNeedToAdd})
        Qor_MyDB::SETDATA(key, 0);
    SPrefs::SetString(BoosterHarvestLastDate, "");
    // Follows the writes so that the event is set up on the cleared data, and precedes the panel,
    // which is drawn from the event.
    boosterHarvestEvent->InitializeBasicEvent();
    OpenBoosterHarvestController();
    Qor_ToastMessageController::ShowToastMessage("Cleared Data");
}

}  // namespace dm
