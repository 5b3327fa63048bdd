#pragma once

#include <string>

#include "base/action.hpp"
#include "engine/scene/component.hpp"
#include "game/teams/data/records/chat_message.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Button;
class Qor_InfiniteScroll_Chat;
class Text;
class TextField;

/// The input side of the team chat: the bar of chat, sticker and ask-for-lives buttons, the bar where a message is
/// typed, and the countdown to the next request for lives. Each action is checked against the player's state before
/// its message is posted; the list shows what arrives.
class Qor_ChatTeamPanel : public Component {
public:
    static inline Ref<Qor_ChatTeamPanel> THIS;
    static constexpr int LivesMailLimit = 10;

    /// Until then the checks, the bars and the countdown do nothing.
    bool isInitilized = false;
    bool isGoToBottom = true;
    /// What the device's keyboard held when it was cancelled.
    std::string oldString;
    /// The buttons, and the bar where a message is typed.
    Ref<Node> bottombar1, bottombar2;
    Ref<TextField> ChatMessage_inp;
    Ref<Text> AskHeartTimertext;
    /// Stands in for the ask button while the countdown runs.
    Ref<Node> WaitAskHeartBtn;
    Ref<Button> SendMessageBtn, AskHeartBtn, ChatBtn, StickerBtn, MessageCloseBtn;
    bool isHeartBtnOn = true;
    bool isKeyBoardOpen = false;
    Ref<Qor_InfiniteScroll_Chat> chatList;

    void Initilized();
    /// The team chat's tab has opened.
    void ChatPanelActive();
    /// Listens to the team's chat, unless it is current.
    void Show();
    /// Shows the typing bar.
    void Bottombar1Close();
    /// Shows the buttons.
    void Bottombar2Close();
    void SendBtnClick();
    /// Whether the text was sent.
    bool SendMessageBtnClick(std::string text);
    void StickerBtnClick();
    /// The sticker picker's choice.
    void SelectedEmojiSticker(int index);
    void AskHeartBtnClick();
    /// Posts a line of the player's in the team's chat. One that the cloud did not take, refused as sent too soon after
    /// others or lost on the way, is told, and `refused` runs.
    void GenerateMessage(
        const Qor_LBUserDetail& user, MessageType type, int64_t unixSeconds, std::string text, Action refused = {});
    /// The chat button: the device's keyboard on a phone, the typing bar where there is a real keyboard.
    void OpenTouchKeyBoard();
    /// A keyboard still open is forgotten: what it gives later goes nowhere.
    void CloseChatKeyboard();
    /// Whether a request for lives may go without a countdown.
    bool CheckTimer() const;
    void SetTimer();
    void ResetTimer();
    void SetAskHeartBtn();
    void SetButtonsEvents();

    void Awake() override;
    void Start() override { Initilized(); }
    void OnDestroy() override;

private:
    void BottomBarCloseToggle(const Ref<Node>& hide, const Ref<Node>& show);
    /// The player's record in the user cache, made current; none when the cache lacks it.
    static UserRecord TakeCachedPlayer();
    /// False, with the hub on the create tab and a toast, for a player whose record names no team.
    static bool CheckIsMember(const Qor_LBUserDetail& user);
    void ChatButtonAction();
    void SetHeartAvailable();
    void ScrollToNewest();
    Routine Opening();
    Routine AskKeyboard(int ask);

    int keyboardAsk_ = 0;
    bool flushing_ = false;
};

/// Drops every character outside the Basic Multilingual Plane, such as most emoji; true when there was one.
bool RemoveSurrogates(std::string& text);

/// Swaps a chat's two bars: fades `hide` out and `show` in, which takes taps once it has, and then runs `shown`.
/// Bars without a `CanvasGroup` swap at once.
void SwapChatBars(Component& owner, const Ref<Node>& hide, const Ref<Node>& show, Action shown = {});

}  // namespace dm
