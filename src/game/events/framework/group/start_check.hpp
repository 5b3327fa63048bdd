#pragma once

#include "game/events/framework/event_resources.hpp"

namespace dm {

class Qor_CommonEventController;
class Qor_CommonEventInfos;
class Qor_CommonEventPlayAreaPop;
class Qor_WeekMonthlyEventTimer;
class Text;

/// A group event's way in from the home scene: its rank badge, and what a tap opens.
class Qor_CommonEventStartCheck : public Qor_MyEventsInitializer {
public:
    Ref<Qor_WeekMonthlyEventTimer> timeScript;
    Ref<Qor_CommonEventController> ActiveEventClass;
    /// On the home button: the player's place, on a badge, and the mark for a start or a claim that is waiting.
    Ref<Text> RankText;
    Ref<Node> rankBadge, exclamation;
    /// None until the event is unlocked.
    Ref<Qor_CommonEventInfos> infoPopup;
    Ref<Qor_CommonEventPlayAreaPop> board;

    bool CheckIsUnlockedAt() const;
    bool IsEventReadyToStart();
    bool IsEventRewardReadyToCollect();

    /// The event's card.
    void UnlockedBtnClick();
    /// The event's home button.
    void CheckForPanelOpen();
    void SetRankOnLevelScreen();

    bool IsEventAvailable() override;
    void StartThisEvent() override;
    void InitEventUIButton() override { SetRankOnLevelScreen(); }
};

}  // namespace dm
