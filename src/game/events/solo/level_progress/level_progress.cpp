/*
 * Plays the badges for counted goals and fills the panel that lists what leaving a level would
 * lose. A claim lays its matching entries out in a row and plays each on a pooled badge, which
 * frees itself by switching off when its animation ends. The panel fetches its list again each
 * time it is enabled, and that list decides both whether it shows and what it shows.
 */
#include "game/events/solo/level_progress/level_progress.hpp"

#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/ads_master.hpp"
#include "game/events/framework/data_manager.hpp"

namespace dm {
namespace {

constexpr auto RewardAmountTextFormat = "x{0}";

}  // namespace

void Qor_EventProgressAnimationObject::OnPlayRewardClaimAnimation(Sprite sprite, int amount, Vec2 position) {
    constexpr float hightChangeForAnimation = 130, hightChangeTime = 1.1f;
    // Fades in and out within one tween: over 1.1 seconds the badge is opaque from about 0.17 to
    // 0.77, and the curve ends at 0 although the tween's target is 1.
    const Curve alphaAnimationCurve{{0, 0}, {0.15f, 1}, {0.7f, 1}, {1, 0}};

    Node& node = GetNode();
    picture->sprite = std::move(sprite);
    progressText->SetText(Format(RewardAmountTextFormat, amount));
    objectCanvasGroup->alpha = 0;
    // A reused badge still has the raised position of its last run. This must precede the
    // sequence, which reads the local position to find where the rise ends.
    node.SetPosition(position);
    node.SetScale(0);
    // This also marks the badge as taken, so the next one of the same claim gets another.
    node.SetActive(true);
    Sequence(*this)
        .Append(tween::MoveLocalY(node, node.LocalPosition().y + hightChangeForAnimation, hightChangeTime))
        .Join(tween::Fade(objectCanvasGroup, 1, hightChangeTime).Eased(alphaAnimationCurve))
        .Insert(0, tween::Scale(node, 1.2f, 0.2f))
        .Insert(0.2f, tween::Scale(node, 1, 0.2f))
        .OnComplete([this] { SetActive(false); });
}

void Qor_EventProgressAnimationView::OnPlayClaimAnimation(const EventProgressData& data, Vec2 position) {
    constexpr float Spacing = 150;
    const auto count = std::ranges::count(
        playAnimationOnTargets, data.SelectProgressType, &Qor_EventAnimationObjectData::eventGoalTarget);
    // Starts half a row to the left, which centres the badges: three stand at -150, 0 and 150
    // around the point, and a single one right on it.
    Vec2 place = GetNode().ToLocal(position) - Vec2(Spacing * static_cast<float>(count - 1) / 2, 0);
    for (const auto& [goal, picture, event] : playAnimationOnTargets) {
        if (goal != data.SelectProgressType) continue;
        // An entry without an event, or with one that has no multiplier, keeps its amount. With a
        // multiplier of 3, a claim of 1 reads x3.
        auto* multiplier = dynamic_cast<IEventGoalMultiplierValueFetcher*>(event.Get());
        GetUnUsedEventProgressClaimObject().OnPlayRewardClaimAnimation(
            picture, data.Amount * (multiplier ? multiplier->FetchMultiplier(goal) : 1), GetNode().ToWorld(place));
        place.x += Spacing;
    }
}

// The pool grows only when every badge is still in use, and keeps what it has made.
Qor_EventProgressAnimationObject& Qor_EventProgressAnimationView::GetUnUsedEventProgressClaimObject() {
    for (const auto& badge : generatedEventProgressAnimationObjects) {
        if (!badge->IsActiveSelf()) return *badge;
    }
    return *generatedEventProgressAnimationObjects.emplace_back(
        GetNode().Add(badgeTemplate()).Get<Qor_EventProgressAnimationObject>());
}

bool Qor_WeeklyMenuProgressLossUIPanel::CanShowView() {
    // The check also stores the list that OnShowView draws, so it has to run first.
    eventStateData = Qor_EventsDataManager::instance->GetEventStateDataOfRunningEvent();
    return !eventStateData.empty();
}

void Qor_WeeklyMenuProgressLossUIPanel::OnShowView() {
    panelDetector->SetActive(true);
    // Goes by the slots, not the events: spare slots are hidden, and events beyond the last slot
    // are not listed.
    for (size_t slot = 0; slot < progressLossImage.size(); ++slot) {
        progressLossImage[slot]->SetActive(slot < eventStateData.size());
        if (slot >= eventStateData.size()) continue;
        progressLossImage[slot]->sprite = eventStateData[slot].targetDisplayImage;
        progressLossCountText[slot]->SetText(Format(RewardAmountTextFormat, eventStateData[slot].addedProgress));
    }
}

void Qor_WeeklyMenuProgressLossUIPanel::OnHideView() {
    panelDetector->SetActive(false);
}

void Qor_WeeklyMenuProgressLossUIPanel::SetWatchAdState(bool adState) {
    // At most one of the two rows shows. Both are null in a dialog that does not offer to play on.
    if (coinAndAdButtonParent) coinAndAdButtonParent->SetActive(!adState);
    if (coinButtonParent) coinButtonParent->SetActive(adState);
}

void Qor_WeeklyMenuProgressLossUIPanel::OnEnable() {
    CanShowView() ? OnShowView() : OnHideView();
    SetWatchAdState(!Qor_AdsMaster::IsRewardedVideoAdReady());
}

}  // namespace dm
