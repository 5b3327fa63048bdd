#pragma once

#include <string>

#include "base/event.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Text;

/// Warns of an interstitial that follows a find, where the remote configuration asks for those.
class ScreenCountdownProgress : public Component {
public:
    static inline Ref<ScreenCountdownProgress> Instance;

    Ref<Text> secondsText;
    Ref<Node> countdownPanel;
    bool useUnscaledTime = true;
    /// Else tenths.
    bool showOnlyWholeSeconds = true;
    std::string secondsSuffix = "s";
    /// After every countdown that ran out, or was stopped to complete.
    Event<> onCountdownCompleted;

    /// In real time. It replaces one that is running, whose action is dropped.
    void PlayCountdown(float seconds, Action onComplete = {});
    void StopCountdown(bool runCompletion = false);
    bool IsRunning() const;

    void Awake() override;

private:
    void CallAfterMerge();
    Routine Count(float seconds);
    void ShowTime(float remainingTime);

    Action runtimeCompleteCallback;
};

}  // namespace dm
