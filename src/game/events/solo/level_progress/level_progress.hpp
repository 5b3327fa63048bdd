#pragma once

#include <vector>

#include "engine/view.hpp"
#include "game/events/framework/basic_event.hpp"

/// What a level shows of the events that it feeds.
namespace dm {

class CanvasGroup;
class Image;
class Text;

struct EventProgressData {
    EventGoalTarget SelectProgressType;
    int Amount;
};

/// Something that an event is counting in this level.
struct Qor_EventAnimationObjectData {
    EventGoalTarget eventGoalTarget;
    Sprite picture;
    /// With it, amounts are raised by the event's multiplier for the goal.
    Ref<Qor_IBasicEvent> targetEvent;
};

/// A picture with an amount, which rises, fades and then hides itself.
class Qor_EventProgressAnimationObject : public Component {
public:
    Ref<CanvasGroup> objectCanvasGroup;
    Ref<Image> picture;
    Ref<Text> progressText;

    void OnPlayRewardClaimAnimation(Sprite sprite, int amount, Vec2 position);
};

/// Pops such badges up, from a pool.
class Qor_EventProgressAnimationView : public Component {
public:
    static inline Ref<Qor_EventProgressAnimationView> Instance;

    Template badgeTemplate;
    std::vector<Qor_EventAnimationObjectData> playAnimationOnTargets;

    /// One badge for each entry with that goal, side by side about a point of the world.
    void OnPlayClaimAnimation(const EventProgressData& data, Vec2 position);

    void Awake() override { Instance = this; }

private:
    Qor_EventProgressAnimationObject& GetUnUsedEventProgressClaimObject();

    std::vector<Ref<Qor_EventProgressAnimationObject>> generatedEventProgressAnimationObjects;
};

/// Whenever its node shows, lists what the running events would lose with this level. Where it offers to play on, it
/// offers the ad only while one can be shown.
class Qor_WeeklyMenuProgressLossUIPanel : public Component {
public:
    Ref<Node> panelDetector;
    /// Both are optional.
    Ref<Node> coinAndAdButtonParent, coinButtonParent;
    /// As many of one as of the other; the text lies below its image.
    std::vector<Ref<Image>> progressLossImage;
    std::vector<Ref<Text>> progressLossCountText;

    bool CanShowView();
    void OnShowView();
    void OnHideView();
    /// `adState` is whether the ad is out of reach.
    void SetWatchAdState(bool adState);

    void OnEnable() override;

private:
    std::vector<EventStateData> eventStateData;
};

}  // namespace dm
