#pragma once

#include <deque>
#include <vector>

#include "base/event.hpp"
#include "engine/view.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {

class Image;
class Text;

struct QuestTaskGoal {
    Sprite iconImage;
    EventGoalTarget taskTarget = EventGoalTarget::None;
    int requiredAmount = 0;
};

/// What a quest asks for.
struct EventTargetData {
    std::vector<QuestTaskGoal> taskGoals;
};

/// Shows a fixed number of goals: a picture for each, and their amounts.
class EventTargetCellView : public Component {
public:
    static constexpr auto EventTargetTextFormat = "x{0}";

    std::vector<Ref<Image>> taskImages;
    std::vector<Ref<Text>> targetTexts;
    /// Optional: stands for all amounts when they are the same.
    Ref<Text> singleText;

    bool CanSetEventTarget(const EventTargetData& data) const { return data.taskGoals.size() == taskImages.size(); }
    void SetEventTargetCellView(const EventTargetData& data);
    void ResetCellView() { SetActive(false); }
};

/// Shows a quest's goals in the first of its cells that fits them.
class Qor_EventTargetView : public Component {
public:
    std::vector<Ref<EventTargetCellView>> eventTargetCellViews;

    void SetUI(const EventTargetData& data);
};

/// Holds a `Qor_EventTargetView`, for one goal or two.
View EventTargets(float size = 130);

/// A bar of an event's progress, whose steps are animated one after another by whoever listens.
class Qor_EventTargetProgressBar : public Component {
public:
    static inline Event<float> FillImageProgressAdded;
    /// With the step, and what to call when its animation is over.
    static inline Event<int, Action> PlayStepAnimation;

    Ref<Image> progressBarFiller;

    void AddStepAnimationInQue(int index);
    void UpdateFillBar(float value);

    void Start() override;

private:
    void StartAnimationInMinigame();

    std::deque<int> stepToPlay;
    bool isPlayingAnimation = false;
};

}  // namespace dm
