/*
 * Fills a grid with one cell per team badge, remembers which was tapped, and passes that number on
 * to the forms. Show builds the grid on first use and starts SetScroll. A tap runs from the cell
 * through the static THIS to SelectClick, which stores SelectedIndex, and ChangeClick later hands
 * that number over. A badge is known throughout by its position in TeamIconList, so the grid and
 * the forms must read the same list.
 */
#include "game/teams/ui/found/badge_picker.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/ui/found/create_team_popup.hpp"
#include "game/teams/ui/found/found_layout.hpp"
#include "game/teams/ui/found/team_panels.hpp"
#include "game/ui/popups/popup_manager.hpp"

namespace dm {

void Qor_TeamBadge::OnClick() {
    if (const auto picker = Qor_TeamBadgePopup::THIS) picker->SelectClick(index);
}

void Qor_TeamBadge::Start() {
    if (btn) {
        btn->onClick.Clear();
        btn->onClick.Add(*this, &Qor_TeamBadge::OnClick);
    }
    // Spares the highlight that GenerateTeamBadge gave the kept choice; other cells start unlit.
    if (const auto picker = Qor_TeamBadgePopup::THIS; !picker || picker->SelectedIndex != index) DeSelect();
}

void Qor_TeamBadgePopup::Show() {
    Qor_PopupView::Show();
    if (BadgeList.empty()) {
        if (loadingPanel) loadingPanel->SetActive(true);
        GenerateTeamBadge();
    }
    StartRoutine(SetScroll());
}

void Qor_TeamBadgePopup::GenerateTeamBadge() {
    if (!Content) return;
    Content->DestroyChildren();
    BadgeList.clear();
    const SpriteList& badges = TeamModule().TeamIconList;
    // Starts at 1 to leave out the placeholder at 0: a list of 5 sprites gives cells 1 to 4, and
    // BadgeList[0] is badge 1.
    for (int number = 1; number < badges.Count(); ++number) {
        const Ref<Qor_TeamBadge> cell = Content->Add(TeamBadgeCell()).Get<Qor_TeamBadge>();
        cell->SetImg(number, badges[number]);
        if (number == SelectedIndex) cell->Select();
        BadgeList.push_back(cell);
    }
}

Routine Qor_TeamBadgePopup::SetScroll() {
    co_await Seconds(animationduration);
    // The grid glides to its start under the loading panel, which goes once it is there.
    if (scrollView) scrollView->GlideTo(0);
    // The panel stays up for 2.5 animation lengths in all, one before the glide and 1.5 from its
    // start.
    co_await RealSeconds(1.5f * animationduration);
    if (loadingPanel) loadingPanel->SetActive(false);
}

void Qor_TeamBadgePopup::SelectClick(int index) {
    SelectedIndex = index;
    kit::LightOnly(BadgeList, index);
}

void Qor_TeamBadgePopup::ChangeClick() {
    if (const auto panel = Qor_CreateTeamPanel::THIS) panel->SetChangeTeamIcon(SelectedIndex);
    if (const auto router = Qor_PopupManager::THIS) {
        if (router->CheckIsPopupOn(SelectPopup::EditTeam)) {
            if (auto* edit = dynamic_cast<Qor_EditTeamPanel*>(router->GetPopup(SelectPopup::EditTeam).Get()))
                edit->SetChangeTeamIcon(SelectedIndex);
        }
        // The older create popup takes the badge too, or it could never found a team.
        if (router->CheckIsPopupOn(SelectPopup::Qor_CreateTeamPopup)) {
            if (const auto popup = Qor_CreateTeamPopup::THIS) popup->SetChangeTeamIcon(SelectedIndex);
        }
    }
    CloseClick();
}

}  // namespace dm
