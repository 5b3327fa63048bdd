/*
 * Runs a spin from the click to the prize and keeps the screen in step with the manager. A click
 * or a watched ad leads to Spin, which draws the item first; the rotator then turns the disc to
 * it, and the manager's OnSpinEnd gets the same index. Changes in the manager come back through
 * onChanged, which redraws the screen if it is open and the disc is at rest. While the disc turns,
 * the menu can be neither opened nor closed, and no second spin starts.
 */
#include "game/home/spin_wheel/spin_wheel_panel.hpp"

#include "base/random.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/event_info.hpp"
#include "game/core/game_delegates.hpp"
#include "game/home/events_shortcut.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/effects/reveals.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/reward_chest.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

using Wheel = Qor_SpinWheelView;

void Qor_SpinWheelRotator::StartSpinner(int slot, int slotCount, Action onEnd) {
    RestartRoutine(spin_, Turn(slot, slotCount, std::move(onEnd)));
}

// Takes 6.2 seconds: 5 of turning and 1.2 of rest on the result. Input stays blocked for all of it
// and is released just before `onEnd`.
Routine Qor_SpinWheelRotator::Turn(int slot, int slotCount, Action onEnd) {
    constexpr float _spinTime = 5, FullTurns = 5, Rest = 1.2f, PointerKick = 22;
    constexpr Ease spinCurves[] = {Ease::OutCubic, Ease::OutQuart};
    const float slotAngle = 360.f / static_cast<float>(slotCount);
    // The start is cut to less than one turn so that angles don't pile up from spin to spin. Slot
    // 3 of 8 lands at 135 - 2160 = -2025; the next spin starts from -225, the same position, and
    // again runs downwards for several turns.
    const float start = std::fmod(GetNode().Rotation(), 360.f),
                landing = static_cast<float>(slot) * slotAngle - 360 * (FullTurns + 1);

    Qor_UICanvasController::BlockInput(true);

    co_await tween::Value(*this, start, landing, _spinTime, [this, slotAngle, lastPeg = 0](float angle) mutable {
        GetNode().SetRotation(angle);
        // Counts the borders between slots that have passed. The half places them midway: at -2025
        // with 45 degrees a slot this is 45.5, so a disc at rest has its slot's middle under the
        // pointer. The pointer is kicked by the full 22 degrees as a border passes and is back at
        // 0 after 0.3 of a slot.
        const float pegs = 0.5f - angle / slotAngle;
        pointer->SetRotation(PointerKick * InverseLerp(0.3f, 0, glm::fract(pegs)));
        // One tap for each border, however many frames it takes to reach the next.
        if (std::exchange(lastPeg, static_cast<int>(pegs)) != static_cast<int>(pegs))
            PlaySound(Qor_AudioName::ButtonTap, MyAudioPlayType::Frame);
    }).Eased(Random().Pick(spinCurves));
    PlaySound(Qor_AudioName::UiGoalComplete);
    co_await Seconds(Rest);
    Qor_UICanvasController::BlockInput(false);
    // Cleared before `onEnd`, so that IsSpinnerRunning is already false for whatever that calls;
    // OnChanged would otherwise skip its redraw.
    spin_ = {};
    onEnd();
}

void Qor_JackpotCongratulationView::Init(bool canCongratulate) {
    likeButton->SetInteractable(canCongratulate);
    // The button is updated at each call, but the person is picked once and kept through later
    // redraws. All of the winner's details are random.
    if (std::exchange(_isInitialized, true)) return;
    const Qor_TeamModuleScriptable& people = TeamModule();
    _profileNameText->SetPlain(people.GetRandomName());
    _profileAvatarImage->sprite = people.AvtarSpritePicList[people.AvtarSpritePicList.RandomIndex()];
    _profileFrameImage->sprite = people.AvtarFrameList[people.AvtarFrameList.RandomIndex()];
    _lastWinTimeText->SetTerm("{0} minutes ago", {Random().Range(10, 50)});
}

void Qor_JackpotCongratulationView::OnLikeButtonClick() {
    Qor_SpinWheelManager::Instance->Congratulate();
    // Makes the next Init pick another winner; the card itself doesn't change here.
    _isInitialized = false;
}

void Wheel::Awake() {
    instance = this;
    manager.onChanged.Add(*this, &Wheel::OnChanged);
    manager.onTimerChange.Add(*this, [this](const std::string& text) { _freeSpinTimerText->SetText(text); });
}

void Wheel::OnChanged() {
    const bool free = manager.IsFreeSpinAvailable();
    _notificationDot->SetActive(free);
    ShowWaitingOnEventsTab(EventsTab::luckySpinWheel, free);
    Qor_GameDelegates::Raise_OnEventDataUpdate({.eventName = "Lucky Spin",
        .status = free ? EventStatus::canCollect : EventStatus::completedAndCollected,
        .eventIconSprite = "noto/ferris-wheel",
        .eventCollectMessage = "Your free spin is ready!",
        .eventAction = Call(*this, &Wheel::ShowMenu)});
    // A redraw during a turn would change the items under a spin whose result is already drawn. A
    // closed screen is skipped too, as ShowMenu brings it up to date.
    if (detector->IsActiveSelf() && !_spinWheelRotator->IsSpinnerRunning()) Init();
}

void Wheel::Init() {
    const Qor_SpinWheelSO& wheel = manager.CurrentWheel();
    for (size_t i = 0; i < _spinWheelItems.size(); ++i) {
        // `at` throws if the wheel has fewer items than the screen has slots.
        const Qor_SpinWheelItem& item = wheel.items.at(i);
        _spinWheelItems[i]->Show({item.GetRewardTypeSprite(), item.itemAmount});
        _spinWheelItems[i]->amount->SetActive(item.spinWheelItemType != SpinWheelItemType::Jackpot);
    }
    // A type without a button of its own, such as DIAMOND, leaves them all hidden.
    for (const auto& [type, button] : _buttonTypeBinders) button->SetActive(type == wheel.spinWheelType);
    for (const auto& card : congratulationViews) card->Init(manager.CanEnableCongratulateButton());

    const bool premium = wheel.spinWheelType == SpinWheelType::PREMIUM;
    _spinDescriptionText->SetActive(!premium);
    // The countdown takes the place of the description on the premium wheel, the one shown while
    // the free spin is awaited.
    _freeSpinTimerGO->SetActive(premium);
    _boosterWheelButton->SetActive(wheel.spinWheelType != SpinWheelType::BOOSTER &&
                                   manager.spinWheelDataSO.HasSpinWheelSO(SpinWheelType::BOOSTER));
    _spinWheelBgImage->sprite = wheel.spinWheelBgSprite;
    _headerText->SetTerm(wheel.headerString);
    _spinDescriptionText->SetTerm(wheel.descriptionString);
    _jackpotAmountText->SetTerm("Jackpot {0}", {wheel.items.front().itemAmount});
    // Names the wheel that this button leads to, which is the due one and not always the one on
    // show: from the booster wheel it is the way back.
    _variationButtonFreeSpinText->SetTerm(
        manager.spinWheelDataSO.GetSpinWheelSO(manager.DueSpinType()).variationButtonString);
    _objectsInitAnimation->AnimatePanelObjects();
}

void Wheel::ShowMenu() {
    if (_spinWheelRotator->IsSpinnerRunning()) return;
    detector->SetActive(true);
    // PREMIUM stands for the whole cycle here: the manager turns it into the wheel that is due,
    // and so also leaves the booster wheel.
    manager.SetAndInitSpin(SpinWheelType::PREMIUM);
    // A free spin that has come stays for this visit, though the rule of the hours may turn against it.
    manager.IsFreeSpinAvailable() ? Init() : manager.Init();
}

void Wheel::CloseMenuWithoutActionButton() {
    if (_spinWheelRotator->IsSpinnerRunning()) return;
    OnInfoButtonClick(false);
    detector->SetActive(false);
}

void Wheel::OnInfoButtonClick(bool show) {
    if (show) {
        const auto& items = manager.CurrentWheel().items;
        // Rows are made at each opening, since the wheel may have changed since the last.
        _probabilityInfoGroups->DestroyChildren();
        for (int i = 0; i < std::ssize(items); ++i) _probabilityInfoGroups->Add(probabilityRow(i, items[i]));
    }
    _spinWheelProbabilityInfoHelper->SetActive(show);
}

void Wheel::OnSpinButtonClick() {
    if (manager.CanAffordSpin()) return Spin(manager.CurrentWheel());
    Qor_ToastMessageController::ShowToastMessage("Not enough coins!");
}

void Wheel::WatchAds() {
    Qor_AdsMaster::ShowRewardedAd(*this, {}, Qor_WatchAdTypes::SpinWheel);
}

// The screen may have been closed in the moment between the ad and its reward.
void Wheel::GiveAdWatchReward() {
    Qor_RewardChestClaimUI::SetCanStopAdForOneClose();
    detector->SetActive(true);
    Init();
    const SpinWheelType type = manager.CurrentWheel().spinWheelType;
    // CanAffordSpin isn't asked on this path, so a wheel paid in coins must not be spun from here.
    if (type == SpinWheelType::FREE || type == SpinWheelType::WATCHAD) Spin(manager.CurrentWheel());
}

// The result is settled before the disc moves; the turn only shows it. The callback keeps a
// reference to `wheel` for the whole turn, so it must be one of the manager's own wheels and not a
// temporary copy.
void Wheel::Spin(const Qor_SpinWheelSO& wheel) {
    const std::optional<int> index = wheel.GetProbability();
    if (!index || _spinWheelRotator->IsSpinnerRunning()) return;
    _spinWheelRotator->StartSpinner(
        *index, static_cast<int>(_spinWheelItems.size()), [this, &wheel, index] { manager.OnSpinEnd(wheel, *index); });
}

}  // namespace dm
