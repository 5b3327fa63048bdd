#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/events/team/team_quest/team_quest_data.hpp"

namespace dm {

class Image;
class Qor_EventTargetView;
class Qor_PopOnOffHelper;
class Qor_RandomTeamFinder;
class Qor_SingleQuestViewUIAnimations;
class Qor_SquadMissionMainPopUpUIAnimation;
class Qor_SquadMissionController;
class Qor_SquadMissionMainPopUp;
class Qor_WeekMonthlyEventTimer;
class ScrollView;
class TeamChestMark;
class TeamMemberList;
class Text;
struct TeamQuestSinglQuestCalculationData;
namespace kit {
class Progress;
class TabStrip;
}  // namespace kit
namespace live {
class UserQuery;
}

/// Rovad Uviredo's first screen in a round, and the one for a player who cannot take part yet.
class Qor_SquadMissionEventInfoPopUp : public Component {
public:
    Ref<Qor_SquadMissionController> controller;
    Ref<Qor_WeekMonthlyEventTimer> timeScript;
    Ref<Qor_PopOnOffHelper> panelDetector;
    Ref<Node> eventStartedGameobject, eventNotActiveGameobject, SignInBtn, PlayBtn, RandomButton;
    Ref<Text> continueButtonText;
    Ref<Qor_RandomTeamFinder> RandomTeamFinder;

    void ShowPanel();
    void HidePanel();
    void OnButtonClick_Play();
    void RandomButtonClick();
    void SignInClick();
    /// The random-team button is for a signed-in player without a team.
    void SetButton();

    void OnEnable() override;
    void OnDisable() override;
};

struct SingleTeamQuestUIShowData {
    bool isQuestCompleted = false;
    int questProgress = 0;
    bool isQuestActive = false;
};

/// A quest of the main popup: its goals, its reward, how many teammates hold it, and the player's progress.
class Qor_SingleSquadMissionInfoUI : public Component {
public:
    Ref<Qor_SquadMissionMainPopUp> popup;
    int questIndex = 0;
    Ref<Qor_EventTargetView> eventTargetView;
    Ref<Image> rewardImage, questBGImage;
    Ref<Text> infoText, rewardCoinsText, taskTakenText;
    Ref<Node> rewardInfoGameObject, starGameObject, progressGameObject, claimedButtonGameObject;
    Ref<kit::Progress> progress;
    Ref<Qor_SingleQuestViewUIAnimations> singleQuestViewUIAnimations;
    /// The reward has just been claimed.
    bool isCollected = false;

    const Qor_TeamSingleQuestData& Quest() const;
    std::string QuestID() const { return Qor_SquadMissionData::GetQuestIDOf(questIndex); }
    void SetUI();
    SingleTeamQuestUIShowData GetDefaultSingleTeamQuestUIShowData() const;
    void SetUIData(const SingleTeamQuestUIShowData& data);
    void OnButtonClick_ShowQuest();

private:
    /// Pays the quest's reward once the member's record holds this device's claim of it.
    Routine Claim();
    RoutineHandle claim_;
};

/// A quest up close: choose, switch or leave it, and see who of the team holds it or has done it.
class Qor_SquadMissionEventQuestInfoPopUp : public Component {
public:
    Ref<Qor_SquadMissionMainPopUp> popup;
    Ref<Qor_PopOnOffHelper> panelDetector;
    Ref<Node> selectTaskButton, leaveTaskButton, tickParent, starParent, rewardInfoParent;
    Ref<Text> selectButtonText, eventQuestInfoText, rewardCountText, myQuestParticipantText;
    Ref<Image> rewardImage, myQuestBGImage;
    std::vector<Ref<Image>> questBGImages;
    std::vector<Ref<Text>> questTakenParticipantsTexts;
    std::vector<Ref<kit::Progress>> questProgressViews;
    Ref<Qor_EventTargetView> eventTargetView;
    int questIndex = -1;

    void ShowPanel(int quest);
    void HidePanel();
    void OnButtonClick_SelectTask();
    void OnChooseSelectedTask();
    void OnButtonClick_LevelTask();
    void OnChooseToLeaveTask();

private:
    void SetUI();
};

/// The event's main screen: the team's stars against the chests, the quests, and the team.
class Qor_SquadMissionMainPopUp : public Component {
public:
    static constexpr auto StarMessage = "Collect At {0} {1} Rewards will be divided among Team Members!";

    Ref<Qor_SquadMissionController> controller;
    Ref<Qor_PopOnOffHelper> panelDetector;
    Ref<Node> tasksScrollView, teamMembersScrollView;
    Ref<ScrollView> tasksScroll;
    Ref<Image> progressFillImage;
    Ref<Text> starsText;
    std::vector<Ref<TeamChestMark>> teamQuestRewardChestUIs;
    std::vector<Ref<Qor_SingleSquadMissionInfoUI>> generatedTeamQuestInfoObjects;
    Ref<Qor_SquadMissionEventQuestInfoPopUp> questPopup;
    Ref<TeamMemberList> members;
    Ref<kit::TabStrip> tabs;
    Ref<Qor_SquadMissionMainPopUpUIAnimation> teamQuestMainPopUpUIAnimation;

    /// `onShown` runs once the popup has its data.
    void ShowPanel(std::function<void(Qor_SquadMissionMainPopUp&)> onShown = {});
    /// Closes the round if it is over and owes nothing.
    void HidePanel();
    void SetUI(int totalScore);
    void SetChestTargetScores();
    /// The bar and the star count.
    void SetProgressFillAmount(int stars);
    /// Claimed, claimable with the team's stars, or in progress.
    void SetChestStates(int totalScore);
    void UpdateView();
    void OnEachSingleQuestUIRefresh();
    void EnableTasksScrollView();
    /// Refreshes every quest row.
    void CheckForTeamQuestInfoObjectsGeneration();
    void EnableTeamMembersScrollView();
    void OnButtonClick_CurrentStars();
    void ShowChestRewardDataOfIndex(int index);
    void ChestTapped(int index);
    Ref<Qor_SingleSquadMissionInfoUI> GetSingleQuestUIOfIndex(std::string_view questId) const;

    /// Plays back, once, the progress made since the popup was last seen; false when there is none to play.
    bool PlayPendingProgress();

    // For testers: a unit of every goal of the held quest, played back at once, and the first chest to claim again.
    void TestAddProgress();
    void TestChest();

    /// Where `stars` lies on a bar whose chests sit at their fills.
    static float FillFor(int stars, const std::vector<Qor_SquadMissionCheckPointRewardData>& chests);

    ~Qor_SquadMissionMainPopUp() override;
    void OnEnable() override;
    /// A burst of the team's changes costs one pass, in the frame after them.
    void LateUpdate() override;

private:
    Routine WaitForUsersToLoad(std::function<void(Qor_SquadMissionMainPopUp&)> onShown);
    void AfteruserLoad();
    /// While shown, the team's quests and stars follow the teammates' records as the cloud changes them.
    void FollowTeam();
    void OnTeamChanged();
    bool teamChanged_ = false;

    RoutineHandle load_;
    std::unique_ptr<live::UserQuery> team_;
};

}  // namespace dm
