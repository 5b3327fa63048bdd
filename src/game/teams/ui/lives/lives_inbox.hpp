#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.hpp"
#include "engine/scene/component.hpp"
#include "game/teams/data/live/live_query.hpp"
#include "game/teams/data/records/chat_message.hpp"

namespace dm {

class Button;
class Qor_PopOnOffHelper;
class Text;
namespace kit {
class LiveList;
}

/// The chat that a help came from.
enum class HeartHelpSourceChat { TEAM_CHAT = 0, PLAYMATE_PRIVATE_CHAT = 1, GLOBAL_CHAT = 2 };

/// One heart that another player sent in answer to the player's request, as the inbox keeps it.
struct LivesMail {
    /// Unix seconds of the help, and its key in the inbox.
    int64_t msgTime = 0;
    std::string UserId, userName;
    HeartHelpSourceChat heartHelpSourceChat = HeartHelpSourceChat::TEAM_CHAT;
    /// The help as its chat holds it; empty for a mail that names only its sender and time.
    Qor_MessageTypesClass helpUser;
};

/// A row that shows one answered request for lives: who sent the heart, when, and the button that takes it.
class LivesMailRow : public Component {
public:
    Ref<Text> userNameText, DateTimeText;
    Ref<Button> AcceptBtn;
    HeartHelpSourceChat heartHelpSourceChat = HeartHelpSourceChat::TEAM_CHAT;

    const Qor_MessageTypesClass& GethelpUser() const { return helpUser; }
    /// Shows a help as its chat holds it, with the day in universal time.
    void SetMail(const Qor_MessageTypesClass& message, int64_t time, HeartHelpSourceChat source);

protected:
    /// The cached name of the help's sender, once users and teams are loaded; none otherwise.
    std::optional<std::string> CachedSenderName() const;
    /// Takes the help out of the chat that it came from.
    void RemoveFromChat();

    Qor_MessageTypesClass helpUser;
};

/// A row of the lives inbox.
class Qor_LivesData : public LivesMailRow {
public:
    int64_t msgTime = 0;
    std::string UserId;
    DateTime date;

    /// Shows the sender, by the cached name when users and teams are loaded, and the day in the device's time.
    void SetMailNew(int64_t time, const std::string& userId, const std::string& userName, HeartHelpSourceChat source);
    /// The cached name of the help's sender, once users and teams are loaded.
    void UpdateMail();
    /// Shows one mail of the inbox.
    void Bind(const LivesMail& mail);
    /// Pays the help once and takes it out of its chat and of the inbox.
    void AccecptClick();

    void Start() override;
};

/// The lives inbox of the home page: a row for each heart sent to the player, and the count that the rest of the
/// game reads. Opening it starts hearing the player's lives document, whose mails are paid as they come.
class Qor_LifeSendGetManager : public Component {
public:
    static inline Ref<Qor_LifeSendGetManager> THIS;
    /// The count last published.
    static inline int livesRequest = 0;
    static inline Event<> onLivesRequestCountChanged;

    /// The three views, by index: 0 signed out or in no team, 1 in a team with no mail, 2 the mails.
    enum View { NoTeamView = 0, EmptyView = 1, MailsView = 2 };

    float animationduration = 0.4f;
    Ref<Qor_PopOnOffHelper> detector;
    Ref<kit::LiveList> scrollView;
    Ref<Text> TotalMailText;
    std::map<int64_t, LivesMail> LivesDocDictionary;
    bool IsInitilized = false;

    void Show();
    void ShowMenu();
    void HideMenu();
    void UpdateLives();
    /// The view that fits the player and the mails.
    View DecideView() const;
    void ActivatePanel(View view);

    /// A mail of a time already held adds nothing.
    void AddLivesInDictionary(int64_t time, const std::string& userId, const std::string& userName,
        HeartHelpSourceChat source, const Qor_MessageTypesClass& helpUser = {});
    bool Holds(int64_t time) const { return LivesDocDictionary.contains(time); }
    int GetLivesCount() const { return static_cast<int>(LivesDocDictionary.size()); }
    void UpdateLivesCountText(int count);
    static void ChangeLivesRequest(int count);

    /// Mails that the lives document's listener has paid.
    void RemoveGivenLifeRequest(const std::vector<int64_t>& times);
    /// A mail that its row has paid; a time that is not held changes nothing.
    void RemoveLifeRequest(int64_t time);
    void DeleteCurrentUserLivesDoc();

    /// The mails as the list shows them, newest first.
    class Rows : public live::Query<LivesMail> {
    public:
        explicit Rows(const Qor_LifeSendGetManager& inbox);

    protected:
        LiveState Gate() override;
        void Collect(std::vector<LivesMail>& rows) override;
        std::string KeyOf(const LivesMail& mail) const override { return std::to_string(mail.msgTime); }

    private:
        const Qor_LifeSendGetManager& inbox_;
    };
    Rows rows{*this};

    void Awake() override;
    void Start() override;

private:
    void Initilized();
    void Refresh();
    void ForgetPlayer();
};

}  // namespace dm
