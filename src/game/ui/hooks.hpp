#pragma once

#include <functional>
#include <string>

#include "base/event.hpp"

namespace dm {

/// A question that a feature answers for as long as it lives. Unanswered, it is false.
class Condition {
public:
    void AnswerWith(const Object& owner, std::function<bool()> answer) {
        owner_ = owner.Id();
        answer_ = std::move(answer);
    }
    bool operator()() const { return owner_.IsAlive() && answer_(); }

private:
    ObjectId owner_;
    std::function<bool()> answer_;
};

/// Where the shared screens need a feature, which they do not know. The feature subscribes or answers as it wakes.
namespace ui_hooks {

/// False when a panel begins to cover the screen, true when it leaves.
inline Event<bool> screenUncovered;
/// With the popup's id.
inline Event<int> popupOpened, popupClosed;
/// With the screen's name, for the session's record.
inline Event<std::string> screenShown;

inline Condition showsInterstitialsOnPopups;
inline Event<> interstitialWanted;

/// Whether the users and teams are being fetched, and whether they have been.
inline Condition isFetching, isLoadedUsersAndTeams;
inline Condition isTutorialRunning;
/// Whether a screen is up that covers every other, so that the back key must not reach what lies beneath it.
inline Condition coversEverything;

/// The back key, with no popup open.
inline Event<> backWithNothingOpen;
/// The back key, with no popup open, on the Home tab.
inline Event<> exitWanted;
/// With the screen's id for the analytics record.
inline Event<int> tabOpened;

// The buttons of the top bar and the menu.
inline Event<> shopWanted, livesWanted, livesMailWanted, freeLivesWanted, settingsWanted, ownProfileWanted;
inline Event<> dailyRewardWanted, playTimeRewardWanted, inboxWanted, signInWanted;

}  // namespace ui_hooks
}  // namespace dm
