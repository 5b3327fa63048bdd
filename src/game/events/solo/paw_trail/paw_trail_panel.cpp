#include "game/events/solo/paw_trail/paw_trail_panel.hpp"

#include "engine/ui/scroll_view.hpp"
#include "game/events/framework/timers/base_timer.hpp"
#include "game/events/solo/paw_trail/paw_trail.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/item_mover.hpp"

namespace dm {
namespace {

using Controller = Qor_PawTrailFeastController;
using State = Qor_PawTrailFeastEvent::BoosterHarvestEventState;

constexpr float FillSeconds = 0.7f, JumpSeconds = 0.7f, JumpPower = -4;
constexpr float TargetScale = 3, RewardScale = 2, ShadeAlpha = 0.7f, ShadeSeconds = 0.5f;

}  // namespace

Controller::Qor_PawTrailFeastController(Qor_PawTrailFeastEvent& event) : boosterHarvestEvent(event) {}

void Controller::Start() {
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
        bar.progress->Show(
            event.State() == State::COMPLETED ? step.targetCount : event.CurrentCollectedAmount(), step.targetCount);
        bar.targetImage->sprite = Qor_SpriteCollection::GetTargetSpirteForCollection(step.targetType);
        bar.rewardHolder->DestroyChildren();
        bar.rewardHolder->Add(rewardTemplate(event.GetCurrentStep()));
    }
}

void Controller::OpenBoosterHarvestController() {
    if (collecting_) return;
    RefreshBarData();
    cards->DestroyChildren();
    for (int step = boosterHarvestEvent->GetLastStep(); step >= 0; --step) cards->Add(cardTemplate(step));
    panelDetector->SetActive(true);

    LayoutGroup::Flush();
    ScrollView& scroll = *cards->GetInParents<ScrollView>();
    const float pitch = cards->Size().y / cards->ChildCount();
    scroll.GlideTo(pitch * (boosterHarvestEvent->GetLastStep() - boosterHarvestEvent->GetCurrentStep() + 0.5f) -
                   scroll.ViewLength() / 2);
}

void Controller::CloseBoosterHarvestController() {
    panelDetector->SetActive(false);
    if (boosterHarvestEvent->State() == State::COMPLETED) allHolder->SetActive(false);
}

void Controller::OpenStartPanel(Action closeAction) {
    startPanelCloseAction = std::move(closeAction);
    startDeteactor->SetActive(true);
}

void Controller::CloseStartPanel() {
    startDeteactor->SetActive(false);
    CallIfSet(std::exchange(startPanelCloseAction, {}));
}

bool Controller::CheckForAnimationPlay() {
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
    const Ref<Image> targetImage = bars.front().targetImage;
    co_await FlyToBar(targetImage->sprite, ToText(event.LastAddedProgress()), TargetScale, targetImage->GetNode());

    while (CheckForAnimationPlay()) {
        const auto pour = event.NextPour();
        const int target = event.CurrentStep().targetCount;
        PlaySound(Qor_AudioName::event_collection_progressBarLoop, MyAudioPlayType::Single);
        co_await tween::Value(*this, pour.from, pour.to, FillSeconds, [this, target](float have) {
            bars.front().progress->Show(std::lround(have), target);
        }).Eased(Ease::Linear);
        if (pour.filled && event.IsEventRunning())
            co_await PayStep();
        else
            event.ApplyPour();
        RefreshBarData();
    }

    Qor_UICanvasController::EnableInput();
    if (event.State() == State::COMPLETED)
        grandDeteactor->SetActive(true);
    else
        EndStep();
}

Routine Controller::FlyToBar(Sprite picture, std::string amount, float showScale, Ref<Node> landing) {
    const Ref<Node> item = itemToAnimateHolder;
    ItemToAnimate->sprite = std::move(picture);
    animationObjectAmount->SetText(amount);
    item->SetAnchoredPosition({});
    item->SetScale(0);
    item->SetActive(true);
    blackBG->SetActive(true);
    bigSplashPs->Play();
    PlaySound(Qor_AudioName::StarSpkMainScreen, MyAudioPlayType::Single);
    co_await Sequence(*this)
        .Append(tween::Scale(item, showScale, 0.75f).Eased(Ease::OutElastic))
        .Join(tween::Fade(Ref<Drawable>(blackBG), ShadeAlpha, ShadeSeconds))
        .Pause(0.2f)
        .Append(tween::Jump(item, landing->Position(), JumpPower, 1, JumpSeconds).Eased(Ease::InQuad))
        .Join(tween::Scale(item, 1, JumpSeconds))
        .Join(tween::Fade(Ref<Drawable>(blackBG), 0, ShadeSeconds));
    item->SetActive(false);
    blackBG->SetActive(false);
    landing->SetActive(true);
    tween::PunchScale(allHolder, 0.05f, 0.3f, 4);
    PlaySound(Qor_AudioName::PowerGoInButton, MyAudioPlayType::Single);
}

Routine Controller::IntroduceStep(bool isNewTargetType) {
    const CollectionStepInfo& step = boosterHarvestEvent->CurrentStep();
    const Bar& bar = bars.front();
    const bool isChestReward = step.reward.size() != 1;
    const Sprite reward = isChestReward ? Qor_SpriteCollection::GetChestSpirte(step.chestType)
                                        : kit::RewardSprite(step.reward.front().SelectRewardType);
    bar.rewardHolder->SetActive(false);
    bar.targetImage->SetActive(!isNewTargetType);
    co_await FlyToBar(reward, isChestReward ? "" : ToText(step.reward.front().Amount), RewardScale, bar.rewardHolder);
    if (isNewTargetType) co_await FlyToBar(bar.targetImage->sprite, "", TargetScale, bar.targetImage->GetNode());
}

Routine Controller::PayStep() {
    const CollectionStepInfo& step = boosterHarvestEvent->CurrentStep();
    const Promise<> closed;
    barFillPS->Play();
    boosterHarvestEvent->ApplyPour();
    RewardChest().PlayRewardChestAnimation(
        step.chestType, step.reward, "Take Your Reward!", [closed] { closed.Resolve(); }, true);
    co_await closed.GetTask();
    Qor_UICanvasController::BlockInput(true);
    co_await Seconds(0.2f);
    if (!boosterHarvestEvent->IsEventRunning()) co_return;
    RefreshBarData();
    co_await IntroduceStep(boosterHarvestEvent->CurrentStep().targetType != step.targetType);
}

void Controller::GrandRewardClaim() {
    grandDeteactor->SetActive(false);
    Qor_ItemMover::instance->MultipleCoinCollectAnimation(
        boosterHarvestEvent->GrandPrize(), Call(*this, &Controller::EndStep), coinCase);
}

void Controller::EndStep() {
    CallIfSet(std::exchange(actionToCallOnAnimationOver, {}));
}

void Controller::AddIntoCollection(int amount) {
    panelDetector->SetActive(false);
    boosterHarvestEvent->SetAddAmount(amount);
    if (CheckForAnimationPlay()) OnPlayAnimation({});
}

void Controller::_TestClear() {
    boosterHarvestEvent->SetAddAmount(0);
    boosterHarvestEvent->StartNewBoosterEvent();
    OpenBoosterHarvestController();
}

}  // namespace dm
