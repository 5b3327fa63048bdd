/*
 * Drives a game from the first press to the last step. `DrawStep` draws what the gifts hold, and a
 * pick comes in through `ClickedOnGift`. A reward flies from `ShowItemJumpAnimation` to
 * `OnItemJumpEnd`, which goes on to the next step, while a bomb runs `BombSequence` and waits for
 * `WatchAdToContinueClicked`. `isAnimationPlaying` holds back closing and collecting, and
 * `waitingToContinue_` lets one continue through for each bomb. `IndexOfCoalGift` remembers the
 * bomb's stand until the step is won.
 */
#include "game/events/solo/secret_box/game_view.hpp"

#include "engine/ui/button.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/events/solo/secret_box/board.hpp"
#include "game/events/solo/secret_box/coach.hpp"
#include "game/events/solo/secret_box/game_over_panel.hpp"
#include "game/events/solo/secret_box/secret_box_panel.hpp"
#include "game/events/solo/secret_box/stand.hpp"
#include "game/events/solo/secret_box/step_bar.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {
namespace {

constexpr float buttonscaleDownDuration = 0.4f, NewStageFade = 0.7f;
constexpr int StepsToASkin = 5;
/// In canvas units.
constexpr float JumpHeight = 260;

Tween JumpTo(Node& node, Vec2 target) {
    // The height follows the parent's scale, since the jump is made in world units: at a scale of
    // 0.5 it is 130.
    return tween::Jump(node, target, JumpHeight * node.Parent()->WorldScale().y, 1, 0.8f).Eased(Ease::InSine);
}

}  // namespace

void Qor_MeowMysteryView::OnEnable() {
    Qor_GameDelegates::onCurrencyChange.Add(*this, [this](RewardTypes, int) { ShowBalance(); });
}

void Qor_MeowMysteryView::OnDisable() {
    Qor_GameDelegates::onCurrencyChange.RemoveAll(*this);
}

void Qor_MeowMysteryView::ShowBalance() {
    youHaveDiamondAmount->SetNumber(Qor_MyDB::GetRewardData(RewardTypes::Coin));
}

void Qor_MeowMysteryView::ShowMenu() {
    detector->SetActive(true);
    GrandPrizeParent->SetActive(true);
}

void Qor_MeowMysteryView::SetupEvent() {
    stepBar->InitBar();
    board->InitBoard();
}

void Qor_MeowMysteryView::PlayButtonClicked() {
    // The first press hides the intro, so another on the shrinking button does nothing.
    if (!tutorialParent->IsActiveSelf()) return;
    // Blocks touches until `Dismiss` takes it down at the first pick. The gift hint lifts the
    // gifts in front of it.
    coach->ButtonToCatchTouch->SetActive(true);
    ScaleBottomButton(PlayBtn, true);
    DrawStep();
    tutorialParent->SetActive(false);
    tutorialHerderTextObject->SetActive(true);
    StartRoutine(Open());
}

Routine Qor_MeowMysteryView::Open() {
    for (const auto& gift : myGiftStands) gift->PlayJumpInAnimation();
    co_await stepBar->StartBackToFrontAnimation();
    coach->PlayGiftHint();
}

void Qor_MeowMysteryView::DrawStep() {
    randomizedWithFixData = myRewardData[currentStep].FillRandomRewardInGift();
}

std::vector<Ref<Qor_MeowMysteryStand>> Qor_MeowMysteryView::GiftsBut(int index) const {
    auto others = myGiftStands;
    others.erase(others.begin() + index);
    return others;
}

void Qor_MeowMysteryView::ClickedOnGift(int indexOfClickedGift, bool wasCoal) {
    isAnimationPlaying = true;
    coach->Dismiss();
    for (const auto& gift : myGiftStands) gift->myButton->SetInteractable(false);
    for (const auto& gift : GiftsBut(indexOfClickedGift)) {
        gift->FadeBlackShade();
        // This stand lost its bomb to a continue earlier in the same step, so it must not open
        // again.
        const bool removed = IndexOfCoalGift && gift == myGiftStands[*IndexOfCoalGift];
        if (!wasCoal && !removed) gift->ShowMyGiftOpenAnimation(true);
    }
    if (wasCoal) StartRoutine(BombSequence(indexOfClickedGift));
}

void Qor_MeowMysteryView::ShowItemJumpAnimation(int baseIndex) {
    const Vec2 target = board->GetRewardJumpPosition(ContentOf(baseIndex));
    const kit::RewardSlot& holder = *myGiftStands[baseIndex]->rewardHolder;
    moveItem->SetMyData(ContentOf(baseIndex), holder.GetNode().Position());
    holder.SetActive(false);
    PlaySound(Qor_AudioName::SecretBoxRewardTravel);
    JumpTo(moveItem->GetNode(), target).OnComplete(Call(*this, &Qor_MeowMysteryView::OnItemJumpEnd));
}

void Qor_MeowMysteryView::OnItemJumpEnd() {
    isAnimationPlaying = false;
    board->LastItemCollected();
    PlaySound(Qor_AudioName::SecretBoxRewardCollectInBottom);
    moveItem->SetActive(false);

    AddIntoStep();
    const bool last = currentStep == std::ssize(myRewardData);
    if (!ClaimButton->IsActiveSelf()) ScaleBottomButton(ClaimButton, false);
    // An empty `IndexOfCoalGift` is unequal to any index, so without a bomb each stand is passed
    // false. It may be reset only after this loop has read it.
    for (int i = 0; i < std::ssize(myGiftStands); ++i)
        myGiftStands[i]->CloseGiftBoxAndJumpBack(IndexOfCoalGift == i, last);
    IndexOfCoalGift.reset();
    // Nothing is left to draw: `currentStep` now equals the size, and `DrawStep` would read past
    // the end of `myRewardData`.
    if (last) return void(StartRoutine(AwardGrandPrize()));

    stepBar->GotoNextStep(currentStep);
    DrawStep();
    if (currentStep == 1) coach->PlayGoalHint();
}

Routine Qor_MeowMysteryView::AwardGrandPrize() {
    // `OnItemJumpEnd` has just cleared the flag, but closing must wait until the prize is on the
    // board.
    isAnimationPlaying = true;
    coach->GrandPrizeCanvas->sorting = SecretBoxOrder::FlyingPrize;
    co_await Seconds(0.3f);
    co_await JumpTo(*grandPrizeGold, board->GetRewardJumpPosition(SecretBox::GrandPrize));
    co_await tween::Scale(grandPrizeGold, 3, 0.5f);
    co_await Seconds(1);
    GrandPrizeParent->SetActive(false);
    board->LastItemCollected();
    co_await Seconds(1);
    isAnimationPlaying = false;
    gameOverPanel->ShowGameBigWin(board->GetMyAllRewards());
}

Routine Qor_MeowMysteryView::BombSequence(int bomb) {
    co_await Seconds(1.5f);
    IndexOfCoalGift = bomb;
    tutorialHerderTextObject->SetActive(false);
    gloveFoundText->SetActive(true);
    for (const auto& gift : GiftsBut(bomb)) gift->PlayJumpOutAnimation();
    co_await Seconds(0.9f);

    myGiftStands[bomb]->MoveToCenter(centerPosTransform->Position(), 0.5f);
    ScaleBottomButton(ClaimButton, true);
    board->ChangeColorOfImage(true);
    // The collect button needs 0.4 seconds to shrink, so it is gone before the continue button
    // grows in its place.
    co_await Seconds(0.5f);

    OfferContinue();
    co_await Seconds(0.5f);
    // The continue button works from `OfferContinue` on, so the player may have used it during the
    // wait, and the hint would come too late.
    if (waitingToContinue_ && !SecretBox::IsFreeChanceUsed()) {
        coach->PlayBombHint();
        co_await Seconds(0.5f);
    }
    co_await Seconds(0.1f);
    isAnimationPlaying = false;
}

void Qor_MeowMysteryView::OfferContinue() {
    const bool paid = SecretBox::IsFreeChanceUsed();
    currentContinueAmount = paid ? SecretBox::ContinuePrice(totalTimeRetryUsed) : 0;
    continueCoinAmountText->SetNumber(currentContinueAmount);
    continueFreePart->SetActive(!paid);
    continueCoinPart->SetActive(paid);
    diamondPart->SetActive(paid);
    ShowBalance();
    waitingToContinue_ = true;
    ScaleBottomButton(ContinueBtn, false);
}

// The button can still be hit while it shrinks.
void Qor_MeowMysteryView::ContinueAndRetryButtonClicked() {
    if (!waitingToContinue_ || !SecretBox::CanAfford(currentContinueAmount)) return;
    // Asked before `UseFreeChance` marks the chance as used. The other way round, the free
    // continue would be counted as a paid one.
    if (SecretBox::IsFreeChanceUsed()) {
        SecretBox::Spend(currentContinueAmount);
        ++totalTimeRetryUsed;
    }
    SecretBox::UseFreeChance();
    WatchAdToContinueClicked();
}

void Qor_MeowMysteryView::NotEnoughCoinAction() {
    ++totalTimeRetryUsed;
    WatchAdToContinueClicked();
}

void Qor_MeowMysteryView::WatchAdToContinueClicked() {
    // Continuing by coins or by an ad ends up here. The exchange lets only the first call through,
    // so `ContinueSequence` starts once for each bomb.
    if (!std::exchange(waitingToContinue_, false)) return;
    coach->Dismiss();
    diamondPart->SetActive(false);
    ScaleBottomButton(ContinueBtn, true);
    board->ChangeColorOfImage(false);
    ScaleBottomButton(ClaimButton, false, buttonscaleDownDuration);
    StartRoutine(ContinueSequence());
}

Routine Qor_MeowMysteryView::ContinueSequence() {
    gloveFoundText->SetActive(false);
    tutorialHerderTextObject->SetActive(true);
    co_await Seconds(0.1f);
    co_await myGiftStands[*IndexOfCoalGift]->RemoveBomb();
    // The step is not drawn again, so these gifts keep what they held. `IndexOfCoalGift` stays
    // set, so that the next pick passes over the emptied stand.
    for (const auto& gift : GiftsBut(*IndexOfCoalGift)) {
        gift->RemoveBlackShade();
        gift->PlayJumpInAnimation();
    }
}

void Qor_MeowMysteryView::CollectButtonClicked() {
    if (!isAnimationPlaying) gameOverPanel->ShowGameQuit(board->GetMyAllRewards());
}

void Qor_MeowMysteryView::_ClickedOnCloseBtn() {
    if (isAnimationPlaying) return;
    const Rewards won = board->GetMyAllRewards();
    // The empty board is asked about first: with no rewards to lose, the plain exit is shown even
    // while a continue is on offer.
    if (won.empty())
        exitPanelDetector->SetActive(true);
    else if (waitingToContinue_)
        gameOverPanel->ShowGameOverWithGlove(won, currentContinueAmount);
    else
        gameOverPanel->ShowGameQuit(won);
}

void Qor_MeowMysteryView::CloseExitPanel() {
    exitPanelDetector->SetActive(false);
}

void Qor_MeowMysteryView::CloseMenuWithoutActionButton() {
    Qor_MeowMysteryController::instance->CloseEventView(false);
}

void Qor_MeowMysteryView::ScaleBottomButton(Ref<Node> button, bool scaleDown, float dealy) {
    // An earlier tween has to go first, or two would scale the button at once. The button is made
    // active even to shrink, so that the shrinking is seen, and is hidden only at the end.
    tween::Kill(*button);
    button->SetActive(true);
    tween::Scale(button, scaleDown ? 0.f : 1.f, buttonscaleDownDuration).Delayed(dealy).OnComplete([=] {
        button->SetActive(!scaleDown);
    });
}

const char* Qor_MeowMysteryView::GetMySpineSkin(int step) {
    // Steps count from 0, so step 7 gives 7 / 5 = 1, the second name. The last name is there twice
    // because its group spans ten steps, 20 to 29. From 30 on the index is past the end, and the
    // first name is used.
    constexpr const char* Skins[] = {"Box1-5", "Box6-10", "Box11-15", "Box16-20", "Box21-30", "Box21-30"};
    return Skins[step / StepsToASkin < std::ssize(Skins) ? step / StepsToASkin : 0];
}

bool Qor_MeowMysteryView::IsNewSkinGroup() const {
    // True at 5, 10, 15 and 20. Step 25 is left out because its skin is the same as at 20.
    return currentStep > 0 && currentStep <= 20 && currentStep % StepsToASkin == 0;
}

void Qor_MeowMysteryView::FadeInNewStageText() {
    // A tween that is already set keeps a further call from starting a second fade.
    if (!FadeInTween) FadeInTween = tween::Fade(newStageText, 1, NewStageFade);
}

void Qor_MeowMysteryView::FadeOutNewStageText() {
    if (!FadeOutTween) FadeOutTween = tween::Fade(newStageText, 0, NewStageFade);
}

}  // namespace dm
