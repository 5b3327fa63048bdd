#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/social/friends/friends_records.hpp"

namespace dm {

class Qor_ProfilePictureController;
class Qor_ThemeChanger;
class Text;

/// Pops up on the home page when another player's friend request arrives, with its answers, over a shade that keeps the
/// page beneath free of it: a tap on the shade or the back key puts it away unanswered, and the playmates' list keeps
/// the request. Requests that were there when the list was first seen never pop up.
class Qor_PlaymateFriendsNotificationPopUp : public Component {
public:
    static inline Ref<Qor_PlaymateFriendsNotificationPopUp> Instance;
    /// The requests seen last, across scenes; none before the first sighting.
    static inline std::optional<std::vector<GameFriendRequest>> gameFriendRequests;

    /// The shade and the card, shown together.
    Ref<Node> popUpTargetUIObject;
    /// The card, which pops in and out; the whole of `popUpTargetUIObject` without it.
    Ref<Node> popUpCard;
    Ref<Qor_ThemeChanger> genderSet;
    Ref<Text> userNameText;
    Ref<Qor_ProfilePictureController> profilePictureController;
    std::optional<GameFriendRequest> popUpGameFriendRequest;

    void OnShowPopUp(const GameFriendRequest& request);
    void SetUI();
    void OnButtonClick_Accept();
    void OnButtonClick_Reject();
    void OnButtonClick_TapOnUserProfile();
    void OnHidePopUp();

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void OnFriendsChanged();
    void Answer(bool accept);

    Tween outSeq;
};

}  // namespace dm
