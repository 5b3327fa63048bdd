#pragma once

#include "engine/view.hpp"
#include "game/platform/admin/admin.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Text;
class TextField;

/// The testers' screen of the cloud tools: what is typed goes to the tools, and what they report is shown.
class Qor_CloudAdminPanel : public Component {
public:
    static inline Ref<Qor_CloudAdminPanel> instance;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<TextField> userField, teamField, analyticsUserField, mostUsersField;
    Ref<Text> status;
    Ref<NewTeamChat::Qor_FirebaseTeamChatAdmin> admin;
    Ref<Qor_GetOtherUserGlobalAnylytic> analytics;
    Ref<DevTools::Qor_GetBoosterData> exporter;

    /// On a device that may use it; it loads the users and teams.
    static void OpenPanel();
    void ClosePanel();

    void ChangeLeader() { TakeTeamFields(), admin->ChangeTeamLeader_OnlyAdmin(); }
    void AddUser() { TakeTeamFields(), admin->AddUserInTeam_OnlyAdmin(); }
    void RemoveUser() { TakeTeamFields(), admin->RemoveUserFromTeam_OnlyAdmin(); }
    void LookUpUser() { TakeTeamFields(), admin->RemoveUser_OnlyAdmin(); }
    void MakeTestPlayers() { admin->TestUsersGenerator(); }
    void UploadTestPlayers() { admin->LoadUsersAndTeamsOnServer(); }
    void ReadAnalytics();
    void Export();

    void Awake() override;

private:
    void TakeTeamFields();
    void Show(const std::string& term, const std::vector<FormatArg>& args);
};

}  // namespace dm
