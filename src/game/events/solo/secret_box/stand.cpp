/*
 * Drives one gift through a step: it jumps in, waits for a tap, opens, closes and jumps out again.
 * JumpIn enables the button only at the landing, when the contents are fetched from the view.
 * ClickOnGift opens the can and reports to the view, and CloseGiftBoxAndJumpBack later takes the
 * can away and brings it back for the next step. The waits are worked out from clip lengths, so a
 * change to a clip moves the steps that follow it.
 */
#include "game/events/solo/secret_box/stand.hpp"

#include "engine/animation/animator.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "game/core/audio_names.hpp"
#include "game/events/solo/secret_box/game_view.hpp"
#include "game/ui/kit/displays.hpp"

namespace dm {
namespace {

using enum GiftSpineAnimName;

constexpr float tableStandScaleAmout = 0.5f, tableStandScaleDuration = 0.3f;
constexpr float GreyBrightness = 0.6f;
constexpr float SmallTable = 0.8f;

struct State {
    const char* clip;
    std::optional<Qor_AudioName> sound;
};

// Indexed by the value of GiftSpineAnimName, so the entries have to keep the enum's order. ClipOf
// names its clips from here too.
constexpr State States[] = {{"Idle"}, {"Box Close", Qor_AudioName::SecretBoxClose},
    {"Box Close2", Qor_AudioName::SecretBoxClose}, {"Box Open", Qor_AudioName::SecretBoxOpen},
    {"Box Open2", Qor_AudioName::SecretBoxOpen}, {"Box Open3", Qor_AudioName::SecretBoxOpen},
    {"Entry", Qor_AudioName::SecretBoxIn}, {"Exit", Qor_AudioName::SecretBoxOut}};

}  // namespace

const char* ClipNameOf(GiftSpineAnimName name) {
    return States[static_cast<int>(name)].clip;
}

void Qor_MeowMysteryStand::Awake() {
    // Taken before anything moves the gift. Later positions are worked out from it rather than
    // from the current one, so repeated moves do not add up.
    startGiftBoxHolderParentPos = GetNode().AnchoredPosition();
}

float Qor_MeowMysteryStand::PlayGiftSpineAnim(GiftSpineAnimName name, bool isLooping, bool playInstant, float dealy) {
    const auto& [clip, sound] = States[static_cast<int>(name)];
    // The sound starts at once, even when the clip itself is queued for later.
    if (sound) PlaySound(*sound);
    if (playInstant)
        myGiftSkeleton->SetAnimation(clip, isLooping);
    else
        Invoke(dealy, [skeleton = myGiftSkeleton, clip, isLooping] { skeleton->AddAnimation(clip, isLooping); });
    return myGiftSkeleton->LengthOf(clip);
}

void Qor_MeowMysteryStand::SetMyData(const RewardDataType& reward) {
    isCoalReward = reward.SelectRewardType == RewardTypes::Coal;
    rewardHolder->Show(reward);
}

void Qor_MeowMysteryStand::ClickOnGift() {
    PlaySound(Qor_AudioName::ButtonTap);
    PlaySound(isCoalReward ? Qor_AudioName::SecretBoxGloves : Qor_AudioName::SecretBoxOpenSparkle);
    ShowMyGiftOpenAnimation(false);
    view_->ClickedOnGift(myIndex, isCoalReward);
    if (isCoalReward) return;
    // The reward leaves the can only when the opening clip is over. A bomb has returned above, and
    // what follows is left to the view.
    Invoke(myGiftSkeleton->LengthOf(ClipNameOf(BoxOpen2)), [this] { view_->ShowItemJumpAnimation(myIndex); });
}

void Qor_MeowMysteryStand::ShowMyGiftOpenAnimation(bool isNormalOpen) {
    rewardHolder->SetActive(!isCoalReward);
    PlayGiftSpineAnim(isCoalReward ? BoxOpen : isNormalOpen ? BoxOpen3 : BoxOpen2);
}

void Qor_MeowMysteryStand::PlayJumpInAnimation() {
    StartRoutine(JumpIn(false));
}

Routine Qor_MeowMysteryStand::JumpIn(bool lingers) {
    myButton->SetInteractable(false);
    rewardHolder->SetActive(false);
    GiftBoxHolder->SetActive(true);
    const float length = PlayGiftSpineAnim(Entry);
    // It settles as it lands, even where the landing waits.
    PlayGiftSpineAnim(Idle, true, false);
    // Entry's last key is at 0.54 s, so the table starts to grow at 0.18 s, just before the top of
    // the jump, and the gift can be tapped from 0.54 s, or from 0.72 s if it lingers.
    co_await Seconds(length / 3);
    BeforeLandingOnBase();
    co_await Seconds(lingers ? length : length * 2 / 3);
    OnLandingOnBase();
}

void Qor_MeowMysteryStand::BeforeLandingOnBase() {
    // A table that GrowSmallParent has set keeps its size. The exact comparison works because both
    // use the same constant.
    if (tableStand->Scale().x == SmallTable) return;
    tableStand->SetActive(true);
    tween::Scale(tableStand, 1, tableStandScaleDuration);
}

void Qor_MeowMysteryStand::OnLandingOnBase() {
    SetMyData(view_->ContentOf(myIndex));
    if (myGiftSkeleton->State() != ClipNameOf(Idle)) PlayGiftSpineAnim(Idle, true);
    myButton->SetInteractable(true);
}

void Qor_MeowMysteryStand::PlayJumpOutAnimation() {
    PlayGiftSpineAnim(Exit);
    ShrinkTableStand(0.25f);
}

void Qor_MeowMysteryStand::ShrinkTableStand(float delay) {
    // It ends at the scale from which BeforeLandingOnBase grows it again, and is hidden only then.
    tween::Scale(tableStand, tableStandScaleAmout, tableStandScaleDuration)
        .Delayed(delay)
        .OnComplete([table = tableStand] { table->SetActive(false); });
}

void Qor_MeowMysteryStand::MoveToCenter(Vec2 center, float seconds) {
    tween::Move(GetNode(), center, seconds);
}

Routine Qor_MeowMysteryStand::RemoveBomb() {
    co_await Seconds(PlayGiftSpineAnim(BoxClose));
    const float length = PlayGiftSpineAnim(Exit);
    // The waits after the closing add up to 4/3 of Exit, about 0.56 s. The gift goes back to its
    // place only then, when the can is out of sight.
    co_await Seconds(length / 3);
    ShrinkTableStand(0);
    co_await Seconds(length);
    GetNode().SetAnchoredPosition(startGiftBoxHolderParentPos);
}

void Qor_MeowMysteryStand::CloseGiftBoxAndJumpBack(bool wasCoalThisRound, bool wasLastRound) {
    StartRoutine(_CloseGiftBoxAndJumpBack(wasCoalThisRound, wasLastRound));
}

Routine Qor_MeowMysteryStand::_CloseGiftBoxAndJumpBack(bool wasCoalThisRound, bool wasLastRound) {
    co_await Seconds(0.1f);
    // The bomb that was taken out goes through the motions unseen, and so keeps step with the others.
    if (wasCoalThisRound) shade->alpha = 0;
    co_await Seconds(PlayGiftSpineAnim(isCoalReward ? BoxClose : BoxClose2));
    rewardHolder->SetActive(false);
    co_await Seconds(PlayGiftSpineAnim(Exit) * 4 / 3);
    // After the last round the can stays away, and nothing is made ready for another step.
    if (wasLastRound) co_return;

    RemoveBlackShade();
    // The skin follows the number of steps cleared, so the view has to have moved on to the new
    // step by now.
    myGiftSkeleton->SetSkin(Qor_MeowMysteryView::GetMySpineSkin(view_->GetMyStep()));
    shade->alpha = 1;
    // Each stand that gets here makes these calls and waits 1.7 s itself, so the view can get them
    // more than once for one stage.
    if (view_->IsNewSkinGroup()) {
        view_->FadeInNewStageText();
        co_await Seconds(1);
        view_->FadeOutNewStageText();
        co_await Seconds(0.7f);
    }
    co_await JumpIn(true);
}

void Qor_MeowMysteryStand::FadeBlackShade() {
    tween::Value(*this, 1, GreyBrightness, 0.15f, [this](float value) { shade->material.brightness = value; });
}

void Qor_MeowMysteryStand::RemoveBlackShade() {
    // The whole material is reset at once, without a fade.
    shade->material = {};
}

void Qor_MeowMysteryStand::GrowBigParent() {
    GetNode().SetAnchoredPosition(startGiftBoxHolderParentPos - Vec2(0, 25));
    for (const auto& part : {GiftBoxHolder, tableStand}) part->SetScale(1.1f);
}

void Qor_MeowMysteryStand::GrowSmallParent() {
    // The table gets the scale that BeforeLandingOnBase looks for, so it does not grow at the next
    // landing.
    GetNode().SetAnchoredPosition(startGiftBoxHolderParentPos);
    GiftBoxHolder->SetScale(1);
    tableStand->SetScale(SmallTable);
}

}  // namespace dm
