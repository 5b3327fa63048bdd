#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.hpp"
#include "game/backend/account/unique_id.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/document_paths.hpp"
#include "game/teams/data/install.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/install.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/loader/loader_layout.hpp"
#include "game/ui/toast/toast.hpp"
#include "support/cloud_server.hpp"
#include "support/services_test.hpp"

namespace dm {

namespace Paths = Qor_FirebaseDocumentPaths;

/// A device in an empty home scene. The cloud is not touched until `Connect`.
class OnlineTest : public ServicesTest {
protected:
    /// With no start the clock is the system's, and the cloud is worked on a thread of its own. Without a cloud, the
    /// test has a file of its own; on `server`, the device signs in as a guest of its own.
    explicit OnlineTest(std::optional<DateTime> start = DateTime::From(2026, 3, 2, 10),
        std::optional<CloudPlace> cloud = {}, CloudServer* server = nullptr)
        : ServicesTest(start, cloud), server_(server) {
        Qor_MyDB::Initialize();
        Scenes::Get().Register(0, "LevelScene", [] {
            View scene("Home");
            InstallSharedUi(scene.GetNode());
            return scene.Children(LoaderLayout());
        });
        Scenes::Get().Load("LevelScene");
        Node& lasting = Spawn(View("Lasting"));
        lasting.MakePersistent();
        InstallOnlineData(lasting);
        Run();
    }

    void Connect() { Await(Qor_FirebaseInit::InitFirebase()); }

    static void LogIn(const std::string& id, const std::string& name) {
        Qor_GameUtilities::SetLogin();
        SPrefs::SetString("UserUniqueIDForDataSave", id);
        SPrefs::SetString("UserName", name);
    }

    /// Signed in, with everything loaded. On a server the device takes the account number `id` as its own, the next
    /// that the server hands out.
    void GoOnline(const std::string& id = "1", const std::string& name = "Anna") {
        if (server_) ASSERT_EQ(Await(Qor_FirebaseUniqueIDManager::GenerateAndGetUniqueId()), id);
        LogIn(id, name);
        ASSERT_TRUE(Await(Qor_APIHandler::LoadAllUser()));
        Run(0.2f);
    }

    /// Somebody who has played this week. On a server, the operator writes another's record.
    void PutUser(const std::string& id, CloudMap fields = {}) {
        fields.merge(CloudMap{
            {"DisplayName", "Player" + id}, {"ReachLevel", 5}, {"LastUpdateTime", clock.UtcNow().UnixSeconds() + 1}});
        if (server_ && id != Qor_CurrentUser::StoredId())
            return server_->Put({{CloudWrite::Kind::Set, *Paths::GetLBUserData(id), fields}});
        Await(Paths::GetLBUserData(id)->Set(fields));
    }

    /// Of the player, and of `others`.
    void FoundTeam(const std::string& id, const std::string& others = {}) {
        const auto team = std::make_shared<Qor_TeamDetail>();
        team->TeamID = Qor_CurrentUser::User()->TeamID = id;
        team->Leader = Qor_CurrentUser::StoredId();
        team->TeamUserIDs = team->Leader + others;
        team->Member = static_cast<int>(team->MemberIds().size());
        Qor_UserManager::UpdateUserToServer(Qor_CurrentUser::User());
        ASSERT_TRUE(Await(Qor_TeamManager::AddNewTeamToServer(team)));
        Run(0.2f);
    }

    /// A team of `members`, led by the first, whose records name it, as the cloud holds them.
    void PutTeam(const std::string& id, const std::vector<std::string>& members) {
        std::string listed;
        for (const std::string& member : members) {
            PutUser(member, {{"TeamID", id}});
            listed += (listed.empty() ? "" : ",") + member;
        }
        Await(Paths::GetLBTeamData(id)->Set({{Qor_TeamDetail::TeamID_Path, id},
            {Qor_TeamDetail::Leader_Path, members.at(0)}, {Qor_TeamDetail::TeamUserIDs_Path, listed},
            {Qor_TeamDetail::Member_Path, static_cast<int>(members.size())}}));
    }

    /// What the toast says once `tap`'s load of the users and teams and what it opened have settled.
    std::string Tapped(const std::function<void()>& tap) {
        Qor_ToastMessageController::ShowToastMessage("");
        tap();
        Run(0.1f);
        RunUntil([] { return !Qor_APIHandler::isUserAndTeamLoading(); });
        Run(0.5f);
        return Qor_ToastMessageController::THIS->toastMessage->message->GetText();
    }

    CloudSnapshot Stored(const Paths::Document& document) { return Await(document->Get()); }

    /// "name: text" for each message, as shown.
    std::vector<std::string> Chat() {
        Run(0.3f);
        std::vector<std::string> lines;
        for (const ChatMessage& message : Qor_CurrentTeam_ChatManager::GetChatMessageData())
            lines.push_back(message.Username + ": " + message.Message);
        return lines;
    }

    static int Coins() { return Qor_MyDB::GetRewardData(RewardTypes::Coin); }

private:
    CloudServer* server_;
};

}  // namespace dm
