/*
 * Keeps the reference date from which an absence is counted, and picks the reward tier it has
 * earned. The date is stored in the preferences, so the static functions need no loaded tiers.
 */
#include "game/home/map/welcome_back.hpp"

#include <ranges>

#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"
#include "game/home/map/level_scene_controller.hpp"

namespace dm {
namespace {

constexpr auto FirstInfLifeRewardCollectKey = "FirstInfLifeReward";

}  // namespace

std::optional<WelcomeBack::Tier> WelcomeBack::DueTier() const {
    const auto since = SPrefs::GetDate(Qor_DBKeys::WelcomeRewardCollectDate);
    if (!since) return std::nullopt;
    // Walks from the longest absence down, so the first match is the largest reward. With tiers of
    // 3 and 7 days, 5 days away gives the 3-day tier.
    for (const Tier& tier : welcomeRewards | std::views::reverse) {
        if (Qor_GameUtilities::Now() >= since->AddDays(tier.days)) return tier;
    }
    return std::nullopt;
}

bool WelcomeBack::IsDamaged() {
    return SPrefs::HasKey(Qor_DBKeys::WelcomeRewardCollectDate) &&
           !SPrefs::GetDate(Qor_DBKeys::WelcomeRewardCollectDate);
}

void WelcomeBack::RestartCount() {
    SPrefs::SetDate(Qor_DBKeys::WelcomeRewardCollectDate, Qor_GameUtilities::Now());
}

bool Qor_FirstInfLifeRewardCollector::IsRewardCollected() {
    return SPrefs::HasKey(FirstInfLifeRewardCollectKey);
}

// The replay records a date of its own; until it does, none stands.
void Qor_FirstInfLifeRewardCollector::OnShowRewardCollection() {
    SPrefs::DeleteKey(Qor_DBKeys::WelcomeRewardCollectDate);
    Qor_LevelSceneController::instance->PlayWelcomeRewardAnimation();
    // Only the key's presence is tested, so the value 1 carries no meaning.
    Qor_MyDB::SETDATA(FirstInfLifeRewardCollectKey, 1);
    onRewardCollected();
}

}  // namespace dm
