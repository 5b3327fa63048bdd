#include "game/teams/ui/lives/install.hpp"

#include "engine/scene/node.hpp"
#include "game/teams/ui/lives/free_lives.hpp"
#include "game/teams/ui/lives/lives_inbox.hpp"
#include "game/teams/ui/lives/lives_layout.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/live_list.hpp"

namespace dm {

void InstallLivesInbox(Node& scene) {
    Node& feature = HomeFrame::In(scene).AddFeature("LivesInbox");
    auto& inbox = feature.Add<Qor_LifeSendGetManager>();
    feature.Add(LivesInboxLayout(inbox));
    inbox.scrollView->ShowRecords(
        inbox.rows, [](Node& cell, const LivesMail& mail, int) { cell.Get<Qor_LivesData>()->Bind(mail); });
    ui_hooks::livesMailWanted.Add(inbox, &Qor_LifeSendGetManager::Show);

    Node& free = HomeFrame::In(scene).AddFeature("FreeLives");
    auto& freeLives = free.Add<Qor_FreeLivesPanelUI>();
    auto& toCollect = free.Add<Qor_FreeLivesPanelController>();
    free.Add(FreeLivesLayout(freeLives, toCollect));
    freeLives.scrollView->ShowRecords(
        freeLives.rows, [](Node& cell, const HelpMail& mail, int) { cell.Get<Qor_MailData>()->Bind(mail); });
    ui_hooks::freeLivesWanted.Add(freeLives, &Qor_FreeLivesPanelUI::ShowPopUp);
}

}  // namespace dm
