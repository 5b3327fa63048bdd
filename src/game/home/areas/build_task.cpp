/*
 * Rebuilds the area board each time it is enabled: a first pass adds a card for the next level of
 * an area that is reached and unfinished, and a second adds the card remembered from the last
 * showing if its level has been won since. That won card carries pendingAnimation, which its own
 * OnEnable uses up to play the tick and remove the node.
 */
#include "game/home/areas/build_task.hpp"

#include "base/run_end.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"

namespace dm {
namespace {

/// The level of the card that the board showed last; it outlasts the home scene, which is left to play that level.
/// The next run's player has finished none of this one's.
int lastShownLevel_ = 0;
const bool forgets = RunEnd::Forget([] { lastShownLevel_ = 0; });

}  // namespace

void Qor_BuildAreaTask::InitializeGameObject(int id, Sprite picture, const std::string& name, int builds) {
    taskID = id;
    reqBuild = builds;
    TaskImage->sprite = std::move(picture);
    TaskTitle->SetTerm(name, {id});
    BuildCount->SetNumber(builds);
}

void Qor_BuildAreaTask::OnEnable() {
    // Clearing the flag while reading it keeps the exit from starting twice on one card.
    if (!std::exchange(pendingAnimation, false)) return;
    ButtonDoIt->SetActive(false);
    CheckMark->SetScale(3);
    Sequence(*this)
        .Pause(0.5f)
        .Then([this] { CheckMark->SetActive(true); })
        .Append(tween::Scale(CheckMark, 1, 0.1f))
        .Pause(0.2f)
        .Append(tween::Scale(GetNode(), 0, 0.3f).Eased(Ease::InQuad))
        .OnComplete([this] { GetNode().Destroy(); });
}

void AreaTaskBoard::OnEnable() {
    GetNode().DestroyChildren();
    const int shownBefore = std::exchange(lastShownLevel_, 0);
    for (Qor_AreaInfo& area : areas_) {
        area.ListLevels();
        if (!area.IsReached() || area.Progress() == area.levelCount) continue;
        const AreaLevelData& next = area.areaLevelDatas.at(area.GetTotalUnlockedLevels() - 1);
        lastShownLevel_ = next.levelNumber;
        AddCard(area, next, false);
    }
    for (const Qor_AreaInfo& area : areas_) {
        // With firstLevel 21 and level 23 remembered, the index is 2, so the card comes back once
        // Progress() is 3 or more; an index outside the area's won levels adds nothing.
        const int index = shownBefore - area.firstLevel;
        if (index >= 0 && index < area.Progress()) AddCard(area, area.areaLevelDatas[index], true);
    }
}

void AreaTaskBoard::AddCard(const Qor_AreaInfo& area, const AreaLevelData& level, bool done) {
    View card = makeCard_();
    Qor_BuildAreaTask& task = *card.GetNode().Get<Qor_BuildAreaTask>();
    task.InitializeGameObject(level.levelNumber, area.AreaSprite, "Level {0}", level.requiredBuilds);
    task.pendingAnimation = done;
    GetNode().Add(std::move(card));
}

}  // namespace dm
