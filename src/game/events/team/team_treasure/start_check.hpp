#pragma once

#include "base/task.hpp"
#include "game/events/framework/event_resources.hpp"
#include "game/events/framework/schedule/event_timer.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Qor_RandomTeamFinder;
class Qor_SquadTreasureMainPopUp;
class Text;

/// Varev Avizerir's way in from the home page: it arms the stars while the round runs, and opens the main popup or
/// the information popup, or says why neither.
class Qor_SquadTreasureEventStartCheck : public Qor_MyEventsInitializer,
                                         public Qor_WeekMonthlyEventTimer::IGetUnlockEventConditions {
public:
    static inline Ref<Qor_SquadTreasureEventStartCheck> instance;

    Ref<Qor_WeekMonthlyEventTimer> timeScript;
    Ref<Qor_SquadTreasureMainPopUp> mainPopup;
    Ref<class Qor_SquadTreasure_InfoPopup> infoPopup;
    /// The player opened the main popup through the play button since the home page came up.
    bool IsOpenOnce = false;

    bool CheckIsUnlockedAt() const;
    void UnlockedBtnClick();
    /// A team of more than four, in the cache.
    bool CanPlayEvent();
    bool HasDataKey();
    /// The information popup's play button.
    void CheckAndOpneMainPopup();
    /// Shows the home button while the round runs, and after it while a box waits.
    void ShowHomeButton();

    bool IsEventAvailable() override;
    void StartThisEvent() override;
    void InitEventUIButton() override;

    bool UnlockedAndActiveEventCondition() override;
    bool UnlockedEventCondition() override;
    std::string GetEventNameKey() override;

    void Awake() override;

private:
    Routine CheckForStartEvent(bool play);
    RoutineHandle open_;
};

/// Shown before the player takes part: sign in, or play.
class Qor_SquadTreasure_InfoPopup : public Component {
public:
    Ref<Qor_SquadTreasureEventStartCheck> startCheck;
    Ref<Qor_PopOnOffHelper> Detector;
    Ref<Node> ContinueButton, SignInBtn, StartText, EndText, RandomButton;
    Ref<Text> ButtonText;
    Ref<Qor_RandomTeamFinder> RandomTeamFinder;
    bool isPlay = false;

    void OpenInfoPopup(bool play);
    void ContinueClick(bool isCloseClick);
    void CloseInfoPopup();
    void PlayButtonCLick();
    void SignInClick();
    void OnButtonClick_Random();
    /// The random-team button is for a signed-in player without a team.
    void SetButton();

    void OnEnable() override;
    void OnDisable() override;
    /// Says why the player's team cannot take part, if it cannot.
    static Task<bool> TeamTest();
};

}  // namespace dm
