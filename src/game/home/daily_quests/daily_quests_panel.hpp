#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "game/home/daily_quests/quest_data.hpp"

namespace dm {

class Image;
class Qor_PopOnOffHelper;
class Text;
namespace kit {
class Progress;
class RewardSlot;
}  // namespace kit

class Qor_DailyQuestCard : public Component {
public:
    Ref<Image> taskIconImage;
    Ref<Text> taskNameTxt;
    Ref<kit::Progress> progressBar;
    Ref<kit::RewardSlot> reward;
    Ref<Node> claimBtnObj, claimedStampImage, RefreshBtn;

    void FillDataFromTask(const QuestData& quest);
    void ClaimBtnClicked();
    /// Offers an ad for another quest.
    void RefreshBtnClicked();
    /// For testers: pays the quest's rewards, and leaves the quest as it is.
    void RewardTest() const { Pay(activeQuest); }

    QuestID activeQuest{};

private:
    static void Pay(QuestID id);
};

/// The quests' panel and its home button. It also tells the hub of each quest that can be claimed.
class Qor_DailyQuestViewController : public Component {
public:
    static inline Ref<Qor_DailyQuestViewController> instance;

    Ref<Qor_PopOnOffHelper> DetetorObject;
    std::vector<Ref<Qor_DailyQuestCard>> sceneTaskCards;
    Ref<Text> dailyQuestTimerTxt, badgeText;
    Ref<Node> IndiacationObject;

    void OpenPanel();
    void CloseBtnClick();
    /// For testers: dates the stored set long ago, so that a new one is drawn.
    void CreateDailyTaskAgain();

    void Awake() override { instance = this; }
    void Start() override;

private:
    void SetUpUI();
    void SlideIntoOrder();
    void RaiseNotices();
    void UpdateTime();

    /// The quests whose notice offers a claim.
    std::vector<QuestID> announced_;
};

}  // namespace dm
