#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "game/ui/rewards/reward_tooltip.hpp"

namespace dm {

class Button;
class Qor_InputTouchDetector;
class Qor_ProfilePictureController;
class View;

enum class UserPossibleAction { block, kick, promote, demote, remove, usewildcard, view };

/// An action that a caller offers on a user, and what it does.
struct UserActionButton {
    UserPossibleAction buttonType = UserPossibleAction::view;
    Action buttonClickAction;
};

/// A speech bubble of actions on a user, beside the element that was tapped: it shows only the actions asked for,
/// points at the element, opens towards the larger half of the screen, stays in the safe area, and closes at the
/// next touch anywhere.
class Qor_UserActionPopup : public Component {
public:
    struct MyButton {
        UserPossibleAction buttonType;
        Ref<Button> button;
    };

    static inline Ref<Qor_UserActionPopup> Instance;
    static constexpr float CloseDelay = 0.1f, PopSeconds = 0.2f;
    /// How far the pointer reaches from the bubble to what it points at.
    static constexpr float TailLength = 34;

    std::vector<MyButton> AllButtons;
    /// The bubble's root, placed on the element; the pointer, turned towards it; the background that holds the
    /// buttons, moved to open away from it.
    Ref<Node> mainParent, mainPopUpTransform, imageBgParent;
    /// Where the bubble may lie: the screen less its margins.
    Ref<Node> safeArea;
    Ref<Qor_InputTouchDetector> inputTouchDetector;
    bool isIn = false;
    InfoPopUpLayoutType infoPopUpLayoutType = InfoPopUpLayoutType::HORIZONTAL;

    /// Ignored while the bubble is open.
    void ShowUserActionPopup(const std::vector<UserActionButton>& actions, const Node& target,
        InfoPopUpLayoutType layout = InfoPopUpLayoutType::HORIZONTAL);
    /// Closes it a moment later, once.
    void HidePopUp();

    /// In degrees, for a point in the bubble's space, whose centre is the screen's.
    static float GetRotationAccordingToUIPosition(Vec2 point, InfoPopUpLayoutType layout);
    static Vec2 GetScaleAccordingToUIPosition(Vec2 point);
    /// Where the background's centre lies from the element's, for a background of `size`.
    static Vec2 BackgroundOffset(Vec2 point, Vec2 size, InfoPopUpLayoutType layout);
    /// How far a background at `rect` moves to stay within `safe`: along one axis, at most one shift.
    static Vec2 SafeAreaShift(const Rect& rect, const Rect& safe, InfoPopUpLayoutType layout);

    void Awake() override { Instance = this; }
    void OnEnable() override { hideCo_ = {}; }
    void OnDisable() override;

private:
    void ResetInformation();
    void OnPlayPopInAnimation();
    void OnPlayPopOutAnimation();
    Routine CloseLater();

    RoutineHandle hideCo_;
};

/// Offers to view the profile of the player that `picture` shows, beside it; without the bubble, opens it.
void OfferProfile(Qor_ProfilePictureController& picture);

}  // namespace dm
