#pragma once

#include <memory>

#include "engine/scene/component.hpp"

namespace dm {

class Button;
class Qor_BaseTimer;
class Text;

/// The small panel of the team screen's add-teammate button: the leader invites playmates, or posts an invitation
/// to the global chat, which then rests a while. A tap elsewhere closes it.
class Qor_TeammateInvitePopUp : public Component {
public:
    /// On the device: the ticks of the player's last invitation in the global chat.
    static constexpr auto TimerKey = "User_InviteRequestRoot";
    static constexpr float PopTime = 0.2f;

    static inline Ref<Qor_TeammateInvitePopUp> Instance;

    Ref<Node> popUpTargetUIObject;
    /// What grows in and shrinks away, over a backdrop that stays: the whole target when none.
    Ref<Node> popUpCard;
    Ref<Button> globalButton, friendsButton, globalCoutdownTimerButton;
    Ref<Text> globalCountdownTimerText;
    /// Game seconds.
    double popUpInTime = 0;
    bool isPanelInteracted = false;

    void OnShowPopUp();
    void OnButtonClick_FriendsInvite();
    void OnButtonClick_GlobalInvite();
    void OnButtonClick_GlobalTimer();
    void OnHidePopUp();
    void SetUI() { SetRequestTimerUI(); }
    void SetRequestTimerUI();

    Qor_TeammateInvitePopUp();
    ~Qor_TeammateInvitePopUp() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine WaitAndHide();

    std::unique_ptr<Qor_BaseTimer> teammateRequestTimer;
    bool closing_ = false;
};

}  // namespace dm
