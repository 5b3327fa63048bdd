#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.hpp"
#include "game/social/friends/friends_records.hpp"
#include "game/social/profile/shown_player.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Button;
class ChatView;
class Qor_BaseTimer;
class Qor_PopOnOffHelper;
class Text;
class TextField;

/// The private chat of the player and one playmate: its messages, live, and the bars to post text, a sticker or a
/// request for a heart, whose wait every private chat shares. Its title, the playmate's name, follows the playmate's
/// record.
class Qor_GameFriendChatPopUpController : public Component {
public:
    static inline Ref<Qor_GameFriendChatPopUpController> Instance;

    std::optional<GameFriendshipData> currentChatPopUpGameFriendshipData;
    UserRecord gameFriendUser;
    Ref<Qor_PopOnOffHelper> detector;
    Ref<ChatView> chat;
    Ref<Text> titleText, requestLifeTimerText;
    Ref<TextField> inputField;
    Ref<Node> bottombar1, bottombar2, requestLifeParent, requestLifeTimerParent;
    std::string messageToSend, oldString;
    bool isKeyBoardOpen = false;

    void OnOpenPopUp(const GameFriendshipData& friendship);
    /// Opens the chat with that friend, or, when their friendship has not been heard yet, as it comes within a few
    /// seconds; false when the two are no friends.
    bool OpenWith(const std::string& friendId);
    void OnClosePopUp();
    void OnButtonClick_Close() { OnClosePopUp(); }
    /// The open friendship's id; empty while closed.
    std::string OpenFriendshipId() const;

    void OnButtonClick_SendMessage();
    void OnSend_ChatMessage();
    void OnButtonClick_Sticker();
    void SelectedEmojiSticker(int index);
    void OnButtonClick_RequestLifeFromGameFriend();
    void OpenTouchKeyBoard();
    void Bottombar1Close();
    void Bottombar2Close();
    void SetRequestTimerUI();

    Qor_GameFriendChatPopUpController();
    ~Qor_GameFriendChatPopUpController() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnFriendshipChanged();
    void OnFriendshipRemoved();
    void MarkRead();
    void Send(int type, std::string text);
    Routine AskKeyboard(int ask);

    std::unique_ptr<Qor_BaseTimer> heartRequestTimer;
    int keyboardAsk_ = 0;
    std::string awaitedFriend_;
    double awaitedUntil_ = 0;
    bool sending_ = false;
    ShownPlayer playmate_;
    bool playmateChanged_ = false;
};

}  // namespace dm
