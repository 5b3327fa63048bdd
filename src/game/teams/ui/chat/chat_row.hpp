#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/date_time.hpp"
#include "base/ordered_map.hpp"
#include "engine/render/sprite.hpp"
#include "engine/text/text_style.hpp"
#include "engine/view.hpp"
#include "game/teams/data/records/chat_message.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "game/ui/scrolling/scroll_grid.hpp"

namespace dm {

class Button;
class Image;
class Text;
class Qor_ChatThemeAssigner;
class Qor_LayoutRefresher;
class Qor_MsgBlockAnim;
class Qor_ProfilePictureController;

/// A team chat message, as the team chat's list holds it.
struct ChatInifiniteScrollData : ScrollData {
    explicit ChatInifiniteScrollData(ChatMessage message) : messageType(std::move(message)) {}
    ChatMessage messageType;
};

class Qor_MainMessage;

/// The measures of the rows, which the chats' lists need before they draw one.
namespace chat_look {
/// Of a message's text, which wraps within it.
constexpr float TextWidth = 560;
/// Between a bubble's edges and its text.
constexpr float BubblePadding = 26, TextMargin = 18;
constexpr float StickerSize = 150, HeartWidth = 640;
/// Below an invitation's text, for its button.
constexpr float InvitationButtonRoom = 130;
constexpr float NoticeWidth = 960, NoticeHeight = 72, NoticePadding = 30;
TextStyle MessageText();
}  // namespace chat_look

/// What the buttons of a team chat row do, filled by the team screens. An empty one does nothing.
namespace chat_row_hooks {
inline std::function<void(Qor_MainMessage&)> help, acceptJoin, declineJoin, claimGift, viewTeam, deleteMessage,
    openInbox;
/// Another's request for lives is drawn, its helpers read; a gift is drawn, its claimers read.
inline std::function<void(Qor_MainMessage&)> requestShown, giftShown;
}  // namespace chat_row_hooks

/// How long ago a message was sent, on the label of its node, kept up to date once a second while it shows.
class Qor_PassedTimeLabel : public Component {
public:
    void Show(int64_t unixSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::optional<int64_t> time_;
};

/// The row of every chat: it draws one message of any kind, the player's own on the right and others' on the left.
/// Rows are reused as the list scrolls, so every drawing sets all that its kind shows.
class Qor_MainMessage : public ScrollItem {
public:
    struct msgTypeTMP {
        Ref<Node> parent;
        Ref<Text> textbox;
    };
    struct StartNewTeamBlock : msgTypeTMP {
        TextStyle StartNewColor, ModifyColor;
    };
    struct JoinedTeamBlock : msgTypeTMP {
        TextStyle JoinColor, LeftColor;
        Sprite JoinBackSprite, LeftBackSprite;
        Ref<Image> BackImg;
    };
    struct RequestToJoinedTeamBlock : msgTypeTMP {
        Ref<Button> YesBtn, NoBtn;
    };
    struct CookPassTypeBlock : msgTypeTMP {
        Ref<Text> GoldenNameTextbox;
        int RewardAmount = 0;
        bool isClaimed = false;
        Ref<Text> RewardAmountText;
        Ref<Button> ClaimBtn;
        Ref<Text> ClaimText;
        /// Of `ClaimText` while the gift can be claimed; a claimed one loses the outline.
        TextStyle ClaimOutlined;
    };
    using msgType = msgTypeTMP;
    struct ChatTypeBlock : msgType {
        Ref<Qor_ProfilePictureController> pictureController;
        Ref<Text> playernameTextbox, GoldenNameTextbox, timeTextbox;
        Ref<Qor_MsgBlockAnim> msgBlock;
        /// The VIP theme over the bubble.
        Ref<Qor_ChatThemeAssigner> theme;
    };
    struct EmojiTypeBlock : ChatTypeBlock {
        Ref<Image> emojiImg;
    };
    struct RequestingHeartTypeBlock : msgType {
        Ref<Qor_ProfilePictureController> pictureController;
        Ref<Text> playernameTextbox, GoldenNameTextbox;
        Ref<Qor_MsgBlockAnim> msgBlock;
        Ref<Image> FillHeart;
        Ref<Button> Btn;
        Ref<Text> BtnLabel;
        /// Helpers drawn.
        int HeartCount = 0;
    };
    using RequestInviteToTeamBlock = ChatTypeBlock;
    struct BothSide {
        Ref<Node> Parent;
    };
    template <class Block>
    struct TwoSided : BothSide {
        /// The other players' side, and the player's own.
        Block LeftSide, RightSide;
    };
    using ChatBothSide = TwoSided<ChatTypeBlock>;
    using EmojiBothSide = TwoSided<EmojiTypeBlock>;
    using RequestInviteToTeamBothSide = TwoSided<RequestInviteToTeamBlock>;
    struct HeartBothSide : TwoSided<RequestingHeartTypeBlock> {
        /// Helper key ("2_id") to the ticks of the help.
        OrderedMap<std::string, int64_t> HelpUserIdlist;
    };

    UserRecord msgUser = std::make_shared<Qor_LBUserDetail>();
    StartNewTeamBlock startnewteamTypeBlock;
    JoinedTeamBlock joinedteamTypeBlock;
    RequestInviteToTeamBothSide requestInviteToTeamBlock;
    ChatBothSide chatTypeBlock;
    HeartBothSide HeartTypeBlock;
    EmojiBothSide emojiTypeBlock;
    RequestToJoinedTeamBlock requestToJoinTeamTypeBlock;
    CookPassTypeBlock cookPassTypeBlock;
    MessageType selectType = MessageType::ChatType;
    /// Unix seconds.
    int64_t messageTime = 0;
    std::string msg;
    /// How the last heart drawing decided whether the player had helped today.
    std::string testmsgTime;
    /// The sender is the player.
    bool isrightSide = false;
    std::vector<Ref<Qor_LayoutRefresher>> layoutRefresher;
    Ref<Button> chatDeleteButton;
    /// False while `UpdateData` binds.
    bool canTurnOffMessage = true;

    /// Binds a team chat message.
    void UpdateData(const ScrollEntry& entry) override;
    /// Binds the same entry again.
    void SetCurrentData() { UpdateData(Data()); }
    const ScrollEntry& GetScrollData() const { return Data(); }

    /// With no sender the row hides.
    void SetMessage(UserRecord sender, MessageType type, int64_t time, std::string text, bool isLastMessage);
    /// Redraws what depends on the sender and the text, without switching blocks.
    void UpdateMessage(const std::string& text);
    /// "1m 30s ago".
    static std::string GetPassedTime(int64_t unixSeconds);
    void UpdateLayoutRefreshers();
    /// The bubbles on show at their full size at once, as for a line that the chat has shown before.
    void ShowGrown();
    std::tuple<UserRecord, MessageType, int64_t, std::string> GetMessage() const {
        return {msgUser, selectType, messageTime, msg};
    }
    /// Shows exactly the block whose container is `block`.
    void TurnOffOtherBlocksExceptGivenIDBlock(const Node* block);

    /// The player's help with another player's request for lives.
    virtual void HelpBtnClick();
    /// Hides the row, and takes the message out of the team's chat.
    virtual void DestroyMsg();

    // The other buttons.
    void RequestToJoinYesClick();
    void RequestToJoinNoClick();
    void ClaimCookPassClick();
    void OnButtonClick_ViewTeam();
    void DeleteThisMessage();
    void InboxBtnClick();

    void Start() override { Initilized(); }

    /// The first steps of a help with another player's request for lives, in every chat: false, after a toast that
    /// says why, when the player may not help now. Otherwise the help is counted on the row and on the two players'
    /// records, and the number of helpers before it is returned with the lives asked for. Each chat counts it towards
    /// the quests itself.
    std::optional<std::pair<int, int>> CountHelp();
    /// The request in `text` with one more helper, the player, who helps now; `HelpUserIdlist` holds its helpers.
    std::string WithPlayersHelp(const std::string& text);
    /// While it lives, the player's help with the request of `sender` at `time` is on its way: every row that draws
    /// the request from a copy that does not count her help yet counts it, and offers no second one. Once its write is
    /// answered, or the routine that holds it ends without an answer, the stored request decides.
    class HelpOnItsWay {
    public:
        HelpOnItsWay(std::string sender, int64_t time);
        ~HelpOnItsWay() { Answered(); }
        HelpOnItsWay(const HelpOnItsWay&) = delete;
        HelpOnItsWay& operator=(const HelpOnItsWay&) = delete;
        void Answered();

    private:
        std::string sender_;
        int64_t time_;
        bool onItsWay_ = true;
    };

protected:
    /// Removes the request for lives of a sender whose own record has left the team; true when it did.
    virtual bool CheckForDeleteUserIfLeft();
    virtual bool CanDeleteMessage() { return true; }
    /// Keeps the entry that the row shows, without drawing it.
    void KeepEntry(const ScrollEntry& entry) { ScrollItem::UpdateData(entry); }
    /// The sender for a stored message: the cached record, or one made from the message.
    static UserRecord SenderOf(const ChatMessage& message);

private:
    void Initilized();
    /// A line about the team, for the row's kind; a first drawing also sets the background of joining and leaving.
    void DrawTeamNotice(bool withBackground);
    /// `notice` comes translated.
    void DrawNotice(msgTypeTMP& block, const std::string& notice, const TextStyle& style);
    template <class Block>
    Block& DrawSide(TwoSided<Block>& block);
    /// Picture, name and bubble. An invitation's name is never golden, and its bubble never a VIP's.
    template <class Side>
    void DrawSender(Side& side, bool isInvitation = false);
    /// False when the request is gone rather than drawn.
    bool DrawHeartRequest(bool isLastMessage);
    /// Reads the request in `text` into `HelpUserIdlist`; the helpers and the lives asked for.
    std::pair<int, int> ReadHeartRequest(const std::string& text);
    /// Whether the player is among the helpers, on any day. `messageDate` is for the trace, which `traceEnd` ends.
    bool HasHelped(const DateTime& messageDate, const char* traceEnd);
    /// Counts the player's help that is on its way into `helpers` and `helped`, where the drawn copy lacks it.
    void CountHelpOnItsWay(int& helpers, bool& helped) const;
    void DrawHeartProgress(RequestingHeartTypeBlock& side, int helpers, int asked);
    void DrawJoinRequest();
    /// A redraw shows "You" for the player's own gift.
    void DrawCookPass(bool isRedraw);
    void DrawInvitation(bool isLastMessage);
    /// The row's message, as it is stored.
    ChatMessage StoredMessage(MessageType type) const;
    void DeleteFromTeamChat(MessageType type, const std::string& teamId) const;
    Node* ContainerOf(MessageType type) const;
};

}  // namespace dm
