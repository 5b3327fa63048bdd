#pragma once

#include <functional>
#include <vector>

#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

/// The step of the start sequence that introduces newly running events, one after another. An event joins as it is
/// installed: `scene.GetInChildren<Qor_CheckForAnyEventStartPopup>()->introductions.push_back(...)`.
class Qor_CheckForAnyEventStartPopup : public BaseLevelSceneStartAnimation {
public:
    struct Popup {
        /// Must have turned false by the time the popup closes.
        std::function<bool()> isDue;
        Action open;
    };

    /// An event's popup clears this as it closes.
    static inline bool IsAnimationWait = false;

    /// In the order of their turns: the popups of events not yet opened in this interval, the boards of finished
    /// events, and those of running ones.
    std::vector<Popup> introductions, finishedBoards, runningBoards;

    void CheckForRewardCollectionPopUp() { ShowFirstDue("CheckForRewardCollectionPopUp", introductions); }
    void CheckForEventFinishedPopUp() { ShowFirstDue("CheckForEventFinishedPopUp", finishedBoards); }
    void CheckForNewEventPopUp() { ShowFirstDue("CheckForNewEventPopUp", runningBoards); }

    bool CheckForAnimationPlay() override { return true; }
    void OnPlayAnimation(Action onOver) override;
    void OnAnimationOver() override;

private:
    void ShowFirstDue(const char* check, const std::vector<Popup>& popups);
    Routine WaitForClose();
    Routine AfterOpenPopups(const char* check, const std::vector<Popup>* popups);

    RoutineHandle waiting_;
};

}  // namespace dm
