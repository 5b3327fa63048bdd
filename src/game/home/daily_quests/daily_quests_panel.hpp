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
    /// The number of levels on the icon of a quest that counts levels.
    Ref<Text> iconText, taskNameTxt;
    Ref<kit::Progress> progressBar;
    Ref<kit::RewardSlot> reward;
    Ref<Node> claimBtnObj, claimedStampImage, RefreshBtn;

    void FillDataFromTask(const QuestData& quest);
    void ClaimBtnClicked();
    /// Offers an ad for another quest.
    void RefreshBtnClicked();
    /// For testers: pays the quest's rewards, and leaves the quest as it is.
    void RewardTest() { Pay(activeQuest); }

    QuestID activeQuest{};

private:
    void Pay(QuestID id);
    void TurnOffRewardAndClaimBtn();
    /// After the chest: the goal sound, the collected look, and the slide into the claimed cards' place.
    Routine ClaimImageInAnimation();
};

/// The quests' panel and its home button. It also tells the hub of each quest that can be claimed.
class Qor_DailyQuestViewController : public Component {
public:
    static inline Ref<Qor_DailyQuestViewController> instance;

    Ref<Qor_PopOnOffHelper> DetetorObject;
    std::vector<Ref<Qor_DailyQuestCard>> sceneTaskCards;
    Ref<Text> dailyQuestTimerTxt;
    Ref<Node> IndiacationObject;

    void OpenPanel();
    void CloseBtnClick();
    /// For testers: dates the stored set long ago, so that a new one is drawn.
    void CreateDailyTaskAgain();

    void Awake() override { instance = this; }
    void Start() override;

private:
    friend class Qor_DailyQuestCard;

    void SetUpUI();
    void SlideIntoOrder();
    void RaiseNotices();
    void UpdateTime();

    /// The quests whose notice offers a claim.
    std::vector<QuestID> announced_;
    /// While a claimed card waits for its chest, the cards keep their places.
    bool holdLayout_ = false;
};

}  // namespace dm
