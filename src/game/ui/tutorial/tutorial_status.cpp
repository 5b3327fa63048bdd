/*
 * Stores the record of shown tutorials as one JSON text under a single key, so that each save
 * writes all flags together.
 */
#include "game/ui/tutorial/tutorial_status.hpp"

#include "base/log.hpp"
#include "game/core/my_db.hpp"

namespace dm {

Qor_UITutorialsStatus Qor_UITutorialsStatus::Load() {
    const std::string text = Qor_MyDB::GetStringData(Qor_DBKeys::TutorialData);
    if (!text.empty()) {
        if (const auto stored = FromJson<Qor_UITutorialsStatus>(text)) return *stored;
        // Falls through to the fresh record below, which overwrites the unreadable text.
        LogError("The stored {} cannot be read, and starts afresh", Qor_DBKeys::TutorialData);
    }
    const Qor_UITutorialsStatus fresh;
    fresh.Save();
    return fresh;
}

void Qor_UITutorialsStatus::Save() const {
    Qor_MyDB::SETDATA(Qor_DBKeys::TutorialData, ToJson(*this));
}

void Qor_UITutorialsStatus::ClearGameplayAndEvents() {
    // Flags that are not listed, such as isShowedDailyRewardHint, keep their value. This changes
    // only the record in memory; the caller saves it.
    for (bool* flag :
        {&isShowedSantaFortuneHint, &isShowedCarraceHint, &isShowedBombFeverHint, &isShowedSpringSeasonHint,
            &isShowedTeamChestHint, &isShowedTeamTournamentHint, &isShowedGameplayFirstMoveHint,
            &isShowedGameplaySingleBoxHint, &isShowedGameplayHammerBoosterHint, &isShowedGameplayMagicwandBoosterHint,
            &isShowedGameplayShuffleBoosterHint, &isShowedGameplayTimeFrizzerBoosterHint})
        *flag = false;
}

}  // namespace dm
