#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/view.hpp"
#include "game/social/friends/friends_records.hpp"
#include "game/teams/data/records/global_chat_data.hpp"
#include "game/teams/ui/lives/lives_inbox.hpp"

namespace dm {

/// One answer to the player's request for lives, as the free-lives inbox keeps it.
struct HelpMail {
    Qor_MessageTypesClass message;
    /// Unix seconds.
    int64_t time = 0;
    HeartHelpSourceChat source = HeartHelpSourceChat::TEAM_CHAT;
};

/// A row of the free-lives inbox. A help is paid once: a teammate's by its lives mail, or here when that has not come;
/// a playmate's or a global player's by its chat as it arrives. The button says which.
class Qor_MailData : public LivesMailRow {
public:
    /// The accept button's label.
    Ref<Text> AcceptText;

    /// The cached name of the help's sender; a sender who is not cached leaves the name as it is.
    void UpdateMail();
    void Bind(const HelpMail& mail);
    /// Pays the help if nothing has, takes it out of its chat and out of the inbox.
    void AccecptClick();
    /// Whether taking the help still pays.
    bool Pays() const;

    void Start() override;

private:
    int64_t time_ = 0;
};

/// The free-lives inbox of the home page: the answers to the player's requests for lives, gathered from the team
/// chats, the playmates' chats and the global chat, and their count for badges. It remembers the teams whose chat held
/// answers, so that it finds them again after the player has moved on.
class Qor_FreeLivesPanelUI : public Component {
public:
    static inline Ref<Qor_FreeLivesPanelUI> instance;
    /// The number of mails.
    static inline int livesRequest = 0;
    static inline Event<> onLivesRequestCountChanged, onFriendsHeartRequestChanged;

    std::vector<std::string> HelpTeamIdList;
    /// The last store key of the team list and its value.
    std::string LiveKeyName, LiveKeyValue;
    std::vector<HelpMail> MailList;
    std::vector<GameFriendChatData> gameFriendChatDatas;
    std::vector<GlobalChatData> globalChatDatas;
    bool isInitilized = false, IsOpenOnce = false, isLoading = true;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<Node> loading;
    Ref<kit::LiveList> scrollView;
    Ref<Text> TotalMailText;

    void ShowPopUp();
    void HidePopUp();
    void Show();
    void Initilized();
    void SetMails();
    void SetLivesRequestCounter(int count);
    void FlusData();
    void UpdateMailsProfiles();
    void SetScroll();

    /// Fetches the chats of the remembered teams and of the player's own, and files their answers to the player.
    void GetHeartrequestFromTeamChathistory();
    void CheckForGameFriendsChatLife();
    void CheckForGlobalChatLife();
    /// A mail held already is only refreshed.
    void AddMailintoInbox(const Qor_MessageTypesClass& mail, int64_t time, HeartHelpSourceChat source);
    void DestroyMail(const Qor_MessageTypesClass& mail);
    bool Holds(const Qor_MessageTypesClass& mail) const;

    /// The distinct remembered team ids of `userId`, in order; the store is rewritten with just those.
    std::vector<std::string> GetTeamIds(const std::string& userId);
    /// Remembers, for the signed-in player, a team whose chat held an answer.
    void StoreHeartRequestInLocalDB(const std::string& teamId);
    void AddTeamId(const std::string& userId, const std::string& teamId);
    void DeleteTeamId(const std::string& userId, const std::string& teamId);

    void LoadingActivate();
    void LoadingDeActivate();
    bool CheckLoadingActive() const;

    /// The mails as the list shows them, newest first.
    class Rows : public live::Query<HelpMail> {
    public:
        explicit Rows(const Qor_FreeLivesPanelUI& inbox);

    protected:
        LiveState Gate() override;
        void Collect(std::vector<HelpMail>& rows) override;
        std::string KeyOf(const HelpMail& mail) const override;

    private:
        const Qor_FreeLivesPanelUI& inbox_;
    };
    Rows rows{*this};

    void Awake() override { instance = this; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Whether the popup shows.
    bool IsShown() const;
    /// Files the answers that the player's team chat, as this device hears it, holds for the player; a mail taken
    /// here while its chat still held it is not filed again.
    void CheckForTeamChatLife();
    void CheckLoadingTimeOver();
    Routine GatherTeamChats(std::string userId);

    std::vector<Qor_MessageTypesClass> taken_;
    Routine FetchTeamChat(std::string userId, std::string teamId);
};

/// A row of lives to collect: a life that somebody sent, by name.
class Qor_CollectableLifeMessage : public Component {
public:
    int index = 0;
    std::string senderName;
    Ref<Text> senderNameText;

    void SetData(int position, std::string sender);
    /// Adds the life when there is room for it.
    void ClickedOnAddBtn();
};

/// The lives waiting to be collected, each as the sender's name, "-" and the day it was sent.
class Qor_FreeLivesPanelController : public Component {
public:
    struct LifeInfo {
        std::string senderName, sendDate;
        std::string GetString() const { return senderName + "-" + sendDate; }
    };

    static inline Ref<Qor_FreeLivesPanelController> instance;

    /// The pending lives as the panel reads them when it starts. Nothing in the game sends lives this way yet.
    std::vector<std::string> pendingLives;
    std::vector<LifeInfo> lifeCanCollect;
    std::vector<Ref<Qor_CollectableLifeMessage>> spawnedMessage;
    Ref<Node> panelDetetor, contentSpawnParent, lifeCounterObject;
    Template lifeMessagePrefab;
    Ref<Text> totalLivesInPanel, OnHeartCountText;

    /// The entry at `position` leaves, and so does its row.
    void CollectedLife(int position, const std::string& sender);
    void UpdateCounter();
    void OpenPanel();
    void ClosePanel();

    void Awake() override { instance = this; }
    void Start() override;

private:
    void SpawnRows();
};

/// The count of the lives inbox on what opens it, while the player is signed in and there is any.
class Qor_FreeRequestLivesClaimText : public Component {
public:
    Ref<Node> mainParent;
    Ref<Text> textToUpdate;

    void RefreshUI();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dm
