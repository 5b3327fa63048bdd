/*
 * Passes typed text to the cloud tools and shows what they report. Awake subscribes one Show
 * method to all three tools, so the status line holds whichever report came last.
 */
#include "game/platform/admin/admin_panel.hpp"

#include "base/parse.hpp"
#include "base/strings.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/text_field.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {

void Qor_CloudAdminPanel::Awake() {
    instance = this;
    admin->reported.Add(*this, &Qor_CloudAdminPanel::Show);
    analytics->reported.Add(*this, &Qor_CloudAdminPanel::Show);
    exporter->reported.Add(*this, &Qor_CloudAdminPanel::Show);
}

void Qor_CloudAdminPanel::OpenPanel() {
    if (!DevCloud::IsAllowed() || !instance) return;
    // Clears the message of the last visit before the panel is seen.
    instance->status->SetText("");
    instance->detector->SetActive(true);
    Qor_APIHandler::LoadAllUser();
}

void Qor_CloudAdminPanel::ClosePanel() {
    detector->SetActive(false);
}

void Qor_CloudAdminPanel::TakeTeamFields() {
    // Trimmed, since a pasted ID with a stray space would match no cached record.
    admin->Admin_UserId = std::string(Trim(userField->GetText()));
    admin->Admin_TeamId = std::string(Trim(teamField->GetText()));
}

void Qor_CloudAdminPanel::ReadAnalytics() {
    analytics->userID = std::string(Trim(analyticsUserField->GetText()));
    analytics->FetchAnylyticData();
}

void Qor_CloudAdminPanel::Export() {
    const auto most = ParseInt(mostUsersField->GetText());
    // Text that is not a number keeps the earlier limit; -5 becomes 0.
    if (most) exporter->maxDataToGet = std::max(*most, 0);
    exporter->GetAllUserBoosterData();
}

void Qor_CloudAdminPanel::Show(const std::string& term, const std::vector<FormatArg>& args) {
    status->SetTerm(term, args);
}

}  // namespace dm
