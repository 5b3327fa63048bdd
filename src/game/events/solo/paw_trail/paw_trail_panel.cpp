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
    co_await FlyTargetToBar();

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

Routine Controller::FlyTargetToBar() {
    const Ref<Node> item = itemToAnimateHolder;
    const Image& landing = *bars.front().targetImage;
    ItemToAnimate->sprite = landing.sprite;
    animationObjectAmount->SetNumber(boosterHarvestEvent->LastAddedProgress());
    item->SetAnchoredPosition({});
    item->SetScale(0);
    item->SetActive(true);
    PlaySound(Qor_AudioName::StarSpkMainScreen, MyAudioPlayType::Single);
    co_await Sequence(*this)
        .Append(tween::Scale(item, 3, 0.75f).Eased(Ease::OutElastic))
        .Pause(0.2f)
        .Append(tween::Jump(item, landing.GetNode().Position(), JumpPower, 1, JumpSeconds).Eased(Ease::InQuad))
        .Join(tween::Scale(item, 1, JumpSeconds));
    item->SetActive(false);
    PlaySound(Qor_AudioName::PowerGoInButton, MyAudioPlayType::Single);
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
