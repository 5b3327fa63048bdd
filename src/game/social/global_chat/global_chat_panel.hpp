#pragma once

#include <memory>
#include <string>

#include "base/action.hpp"
#include "base/date_time.hpp"
#include "engine/scene/component.hpp"
#include "engine/view.hpp"
#include "game/teams/data/records/chat_message.hpp"

namespace dm {

struct CommunityBoardPanel;
class Qor_BaseTimer;
class Qor_InfiniteScroll_Chat;
class Text;
class TextField;

/// The input side of the global chat: the bar of chat, sticker and ask-for-lives buttons, the bar where a message is
/// typed, and the countdown to the player's next request for lives. Each post is checked against the connection and
/// the sign-in; the list shows it when the room sends it back.
class Qor_GlobalChatUIPanel : public Component {
public:
    static constexpr auto AskHeartKey = "AskHeart_TimerGlobalChat";
    static constexpr int KeyboardLimit = 500;
    static inline Ref<Qor_GlobalChatUIPanel> Instance;

    /// The buttons, and the bar where a message is typed.
    Ref<Node> bottombar1, bottombar2;
    Ref<TextField> input;
    /// The ask button's group, and its countdown.
    Ref<Node> requestLifeParent, requestLifeTimerParent;
    Ref<Text> requestLifeTimerText;
    Ref<Qor_InfiniteScroll_Chat> chatList;
    /// What the keyboard or the field submitted, sent in place of the field's text once.
    std::string messageToSend;
    /// What a cancelled keyboard held.
    std::string oldString;

    void OnOpenPopUp();
    void OnClosePopUp() {}
    void CloseChatKeyboard();
    /// Shows the typing bar.
    void OnButtonClick_SendMessage();
    /// The input area: the device's keyboard on a phone, the typing bar where there is a real keyboard.
    void OpenTouchKeyBoard();
    void OnSend_ChatMessage();
    void OnButtonClick_Sticker();
    void SelectedEmojiSticker(int index);
    void OnButtonClick_RequestLifeFromGameFriend();
    void SetRequestTimerUI();
    void SetRequestTimerText(const std::string& remaining);
    void OnTimerOver() { SetRequestTimerUI(); }
    bool CanRequestLife() const;
    bool IsInitialized() const;
    static DateTime Now();
    /// Shows the buttons.
    void ShowButtons();

    Qor_GlobalChatUIPanel();
    ~Qor_GlobalChatUIPanel() override;
    void Awake() override { Instance = this; }
    void Start() override;

private:
    /// The ticks of the last request, from the device or else from the player's record; none when not above 0.
    int64_t LastRequest() const;
    bool MayPost() const;
    /// A message that the cloud did not take is told, and `refused` runs.
    void Post(MessageType type, std::string text, Action refused = {});
    Routine AskKeyboard(int ask);

    std::unique_ptr<Qor_BaseTimer> countdown_;
    int keyboardAsk_ = 0;
    bool keyboardWatched_ = false;
};

}  // namespace dm
