#pragma once

#include <string>
#include <vector>

#include "base/action.hpp"
#include "base/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/view.hpp"
#include "game/core/event_info.hpp"
#include "game/social/inbox/inbox_handler.hpp"
#include "game/social/inbox/inbox_message.hpp"
#include "game/ui/controls/tab_content.hpp"

namespace dm {

class Image;
class Qor_PopOnOffHelper;
class Text;
namespace kit {
class TabStrip;
}

/// What a tab of the inbox says while it has nothing to show.
class Qor_Inbox_NoData : public Component {
public:
    Ref<Text> noDataTxt;
    Ref<Node> contentImage;
    /// Holds the text and the picture that goes with it, which tells why the page is empty as the text does.
    Ref<Node> notice;
    Ref<Image> noticePicture;
    /// Under the text, while the page is empty for want of a sign-in: where the player signs in.
    Ref<Node> signInHint;
    Sprite emptyPicture;

    void CheckForEmptyCase(int count, bool isRewardsTab);
};

/// The inbox: the operators' messages, the news of the features that run, and the rewards that wait to be collected.
/// It keeps the latest state of every feature, open or not.
class Qor_InboxPanelController : public Component {
public:
    static inline Ref<Qor_InboxPanelController> instance;
    /// With the state that a feature has published.
    static inline Event<const EventInfo&> InBoxEventDataUpdate;

    Ref<Qor_PopOnOffHelper> panelDetetor;
    Ref<Qor_Inbox_NoData> messageNoDataHandler, NewsNoDataHandler, RewardNoDataHandler;
    /// None until a tab has opened.
    int openTabIndex = -1;
    std::vector<EventInfo> allEventInfo;
    Ref<Node> Loader;
    Ref<kit::TabStrip> tabs;
    std::vector<Ref<Qor_TabContentHandler>> tabContenct;
    Action closeAction;
    bool isPlayingAnimation = false;

    void InboxIconClick() { OpenInBoxPanel(); }
    void OpenInBoxPanel(Action onClose = {});
    void OnPanelButtonClick(int index);
    void CloseInboxPanel();
    /// Not while a claim or a grant is under way.
    void TryClosePanel();
    bool IsOpen() const;
    void ShowLoading();
    void HideLoading();
    void OnEventDataUpdate(const EventInfo& raisedEventInfo);
    void CollectAnimationChanged(bool started) { isPlayingAnimation = started; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

class Qor_InboxMessageCard;

/// The operators' messages, as cards built once for each account.
class Qor_Inbox_Message : public Qor_TabContentHandler {
public:
    std::vector<Ref<Qor_InboxMessageCard>> myMessages;
    Template cardTemplate;
    Ref<Node> message_content;
    bool loadingMessage = false;
    int messageCount = 0;

    void ShowContent() override;
    void CloseContent() override;
    void CantLoadMessageView();
    void NotEmptyInboxView();
    /// The cards of an account that has gone are not the next one's.
    void DropCards();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CreateMessageCards();
    RoutineHandle creating_;
};

/// One message: its text, its rewards and their claim, or the version that a patch note announces.
class Qor_InboxMessageCard : public Component {
public:
    Qor_InboxMessage message;
    /// A claim is under way, or done.
    bool isCollected = false;
    Ref<Text> messageText, versionNumber, rewardAmountText;
    Ref<Node> rewardPart, UpdateButton, rewardClaimBtn, rewardClaimedImage;
    std::string versionString = "Version:{0}";
    Ref<Image> rewardImage;
    Rewards myrewardData;

    void UpdateData(const Qor_InboxMessage& shown);
    void ChangeToClaimedState();
    void OnRewardImageClick();
    void OnRewardCollectClicked();
    void OnUpdateButtonClick();

private:
    Routine Claim();
    void OnDataUpdateOnServer(InboxClaim result);
    void OnAnimationOverAction();
};

}  // namespace dm
