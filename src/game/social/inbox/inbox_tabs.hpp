#pragma once

#include <string>
#include <vector>

#include "engine/view.hpp"
#include "game/core/event_info.hpp"
#include "game/ui/controls/tab_content.hpp"

namespace dm {

class Image;
class Qor_InboxPanelController;
class Text;

/// A feature's card in the news or the rewards: a tap collects what is ready and then acts as the feature does, or,
/// with nothing ready, closes the inbox and acts.
class Qor_RewardCollectCard : public Component {
public:
    Ref<Text> eventNameTxt, eventInfoTxt, rewardAmountText;
    EventInfo cardEventInfo;
    Ref<Image> eventIconImage, rewardImage;
    Ref<Node> CardHolder, claimButtonHolder, viewButtonHolder;
    Action collectAction;
    /// Its rewards have been collected.
    bool doneAction = false;
    bool isBeingRemoved = false;
    /// The term of its message, which a change of language shows again.
    std::string messageTerm;

    void SetCardInfo(const EventInfo& info, std::string message, bool showAnimation);
    void OnCardBtnClick();
    void ClickedOnChest();
    void ShowInAnimation();
    void RemoveCard();
    void TextSet();
};

/// A tab of cards, one for each feature whose state is in the tab's set.
class Qor_InboxCardsTab : public Qor_TabContentHandler {
public:
    Ref<Qor_InboxPanelController> panel;
    Template cardTemplate;
    std::vector<Ref<Qor_RewardCollectCard>> spawnedCard;
    Ref<Node> spawnParent;

    /// Whether the tab shows a feature of that state.
    virtual bool Holds(EventStatus status) const = 0;
    /// Its message on the card.
    virtual const std::string& MessageOf(const EventInfo& info) const = 0;

    void CheckForCollectebleEvents();
    bool IsSpawnedCard(const std::string& name) const;
    void CreateCardForEvent(const EventInfo& info, bool showAnimation);
    void OnEventUpdate(const EventInfo& updatedEvent);
    void TextSet();

    void OnEnable() override;
    void OnDisable() override;

protected:
    void UpdateNotice();
    virtual bool IsRewardsTab() const = 0;
};

/// The features that run or may be joined, with their invitations.
class Qor_Inbox_News : public Qor_InboxCardsTab {
public:
    static bool IsActiveAndProgressable(EventStatus status);

    bool Holds(EventStatus status) const override { return IsActiveAndProgressable(status); }
    const std::string& MessageOf(const EventInfo& info) const override { return info.eventInviteMessage; }
    void ShowContent() override;

protected:
    bool IsRewardsTab() const override { return false; }
};

/// The features whose rewards wait to be collected.
class Qor_Inbox_Rewards : public Qor_InboxCardsTab {
public:
    /// The first visit while signed in and online has been made.
    bool isEventActivated = false;

    static bool IsCollectable(EventStatus status);

    bool Holds(EventStatus status) const override { return IsCollectable(status); }
    const std::string& MessageOf(const EventInfo& info) const override { return info.eventCollectMessage; }
    void ShowContent() override;

protected:
    bool IsRewardsTab() const override { return true; }

private:
    Routine LoadOnlineEventData();
};

}  // namespace dm
