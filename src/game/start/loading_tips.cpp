/*
 * Picks the tips for the loading screen and shows them, along with the bar's progress. The level
 * reached chooses between two lists, and each list remembers its own last tip. Showing a tip also
 * stamps the time, against which `Update` measures the next tap.
 */
#include "game/start/loading_tips.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "game/core/my_db.hpp"

namespace dm {

std::string Qor_LoadingTipsData::GetRandomLoadingTip() {
    if (loadingTips.empty()) return {};
    // With tips A, B and C and 1 remembered, the pick is from A and C; C then stores 2. Erasing
    // from a copy keeps the list whole.
    std::vector<std::string> others = loadingTips;
    if (LastGeneratedLoadingTipIndex >= 0 && others.size() > 1)
        others.erase(others.begin() + LastGeneratedLoadingTipIndex);
    std::string tip = Random().Pick(others);
    LastGeneratedLoadingTipIndex = static_cast<int>(std::ranges::find(loadingTips, tip) - loadingTips.begin());
    return tip;
}

void Qor_LoadingTipFillComponent::SetRandomTip(bool isPlayAnimation) {
    // With the limit at 19, level 19 still reads the first list and level 20 the second.
    Qor_LoadingTipsData& loadingTipsData =
        showNormalTipsUntil < Qor_MyDB::ReachedLevel() ? loadingTipsDataAfter20 : loadingTipsDataBefore20;
    Node& label = loadingMessageText->GetNode();
    // A tap may land in mid-pulse: the old tween must stop before the scale returns to 1, or it
    // would go on changing it.
    tween::Kill(label);
    label.SetActive(true);
    label.SetScale(1);
    loadingMessageText->SetTerm(loadingTipsData.GetRandomLoadingTip());
    lastTipShowTime = Time::Now();
    if (isPlayAnimation) tween::Scale(label, 1.1f, 0.2f).Loops(2, Loop::Yoyo);
}

void Qor_LoadingTipFillComponent::SetLoadingPercentageText(float percentage) {
    loadingfiller->fillAmount = percentage;
    // The share runs from 0 to 1, and the cast cuts the fraction off: 0.456 shows "45%".
    loadingPercentageText->SetText(Format("{0}%", static_cast<int>(percentage * 100)));
}

void Qor_LoadingTipFillComponent::OnEnable() {
    loadingMessageText->SetActive(false);
    if (playOnEnable) SetRandomTip(false);
}

void Qor_LoadingTipFillComponent::OnDisable() {
    loadingMessageText->SetActive(false);
}

void Qor_LoadingTipFillComponent::Update() {
    const auto touches = Input::Get().Touches();
    const bool tapped = !touches.empty() && touches[0].phase == TouchPhase::Began;
    if (tapped && Time::Now() - lastTipShowTime >= twoTapMinTimeDifference) SetRandomTip(true);
}

}  // namespace dm
