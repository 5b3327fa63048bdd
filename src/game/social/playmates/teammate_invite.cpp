/*
 * Offers a team's leader or co-leader a panel with two ways to invite, and sends everyone else
 * straight to the friends popup. A global invitation stores its time in the device's prefs; that
 * time plus a rest from the friends service decides whether the panel shows the button or a
 * countdown. The panel's buttons set `isPanelInteracted` and hide the panel themselves. Update
 * watches for the start of a touch and leaves it to a routine to decide, a moment later, whether
 * that touch was meant for the panel.
 */
#include "game/social/playmates/teammate_invite.hpp"

#include "base/changes.hpp"
#include "base/parse.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/events/framework/timers/base_timer.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/global_chat/global_chat_manager.hpp"
#include "game/social/playmates/friend_request_popup.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/ui/fitting/layout_refresher.hpp"

namespace dm {
namespace {

// Its step changes the picture only where a touch closes the panel, which it notes.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(Qor_TeammateInvitePopUp));

}  // namespace

// Both are defined here because the header only declares Qor_BaseTimer, and the unique_ptr member
// needs the complete type to destroy it.
Qor_TeammateInvitePopUp::Qor_TeammateInvitePopUp() = default;
Qor_TeammateInvitePopUp::~Qor_TeammateInvitePopUp() = default;

void Qor_TeammateInvitePopUp::Awake() {
    Instance = this;
}

void Qor_TeammateInvitePopUp::OnDestroy() {
    // If another panel has already registered itself in Awake, the destruction of this one must
    // not clear that entry.
    if (Instance.Get() == this) Instance = nullptr;
}

void Qor_TeammateInvitePopUp::OnShowPopUp() {
    if (!Qor_APIHandler::IsLoadedUsersAndTeams()) return;
    const std::string me = Qor_CurrentUser::User()->ID;
    const TeamRecord team = Qor_CurrentTeam::Team();
    // An empty id could equal an empty Leader or CoLeader, so it is ruled out before the
    // comparison.
    if (me.empty() || (team->Leader != me && team->CoLeader != me)) return OnButtonClick_FriendsInvite();
    if (!popUpTargetUIObject) return;
    if (popUpTargetUIObject->IsActiveSelf()) {
        // The tap that asks for a panel already open counts as use of it, so WaitAndHide does not
        // close it for that touch.
        isPanelInteracted = true;
        return;
    }
    popUpInTime = Time::Now();
    popUpTargetUIObject->SetActive(true);
    const Ref<Node> card = popUpCard ? popUpCard : popUpTargetUIObject;
    card->SetScale(0.f);
    tween::Scale(card, 1, PopTime).Eased(Ease::OutQuad).OwnedBy(*this);
    SetRequestTimerUI();
}

void Qor_TeammateInvitePopUp::OnButtonClick_FriendsInvite() {
    isPanelInteracted = true;
    if (const Ref<Qor_FriendsInviteToTeamPopUpController> popup = Qor_FriendsInviteToTeamPopUpController::Instance)
        popup->OpenPopup();
    // For a player who came here without the panel being opened, the delayed hiding finds the
    // target inactive and does nothing.
    Invoke(PopTime, Call(*this, &Qor_TeammateInvitePopUp::OnHidePopUp));
}

void Qor_TeammateInvitePopUp::OnButtonClick_GlobalInvite() {
    isPanelInteracted = true;
    // Stored before the message is sent, so the rest runs from the tap and does not depend on the
    // result of the sending. The refresh below reads it back and swaps the button for the
    // countdown at once.
    SPrefs::SetString(TimerKey, std::to_string(Qor_GameUtilities::Now().ticks));
    SetRequestTimerUI();
    if (const Ref<Qor_GlobalChatManager> room = Qor_GlobalChatManager::Instance) {
        const GlobalChatData invitation =
            room->NewMessage(MessageType::RequestInviteToJoinTeam, Qor_CurrentUser::User()->TeamID);
        // Whether or not it was written, the player is shown the room where it would be.
        room->OnSendGlobalChatMessage(invitation).Then(*this, [](const Task<bool>&) {
            if (const Ref<Qor_CommunityPopupCotroller> hub = Qor_CommunityPopupCotroller::THIS)
                hub->GlobalChatButtonClick();
        });
    }
    Invoke(PopTime, Call(*this, &Qor_TeammateInvitePopUp::OnHidePopUp));
}

void Qor_TeammateInvitePopUp::OnButtonClick_GlobalTimer() {
    isPanelInteracted = true;
    Invoke(PopTime, Call(*this, &Qor_TeammateInvitePopUp::OnHidePopUp));
}

void Qor_TeammateInvitePopUp::OnHidePopUp() {
    if (!popUpTargetUIObject || !popUpTargetUIObject->IsActiveSelf()) return;
    tween::Scale(popUpCard ? popUpCard : popUpTargetUIObject, 0, PopTime)
        .Eased(Ease::OutQuad)
        .OwnedBy(*this)
        .OnComplete([this] {
            if (popUpTargetUIObject) popUpTargetUIObject->SetActive(false);
        });
}

// With an invitation at 12:00 and a rest of 30 minutes, a call at 12:10 hides the button and
// counts down 20 minutes, and a call at 12:30 brings the button back. No stored time, or text that
// is not a number, gives -1 and leaves the button available. Without the friends service the rest
// is 0.
void Qor_TeammateInvitePopUp::SetRequestTimerUI() {
    // The old timer goes first, so that no more than one counts down at a time.
    if (teammateRequestTimer) teammateRequestTimer->Dispose();
    teammateRequestTimer.reset();
    const int64_t ticks = ParseLong(SPrefs::GetString(TimerKey, "-1")).value_or(-1);
    bool available = true;
    if (ticks > 0) {
        const Ref<Qor_GameFriendsManager> service = Qor_GameFriendsManager::Instance;
        const float rest = service ? service->gameFriendsManagerData.teammateRequestRestTimeInMinutes : 0;
        const DateTime end = DateTime{ticks}.AddMinutes(rest), now = Qor_GameUtilities::Now();
        available = end <= now;
        if (!available) {
            teammateRequestTimer =
                std::make_unique<Qor_BaseTimer>(*this, end - now, TimerTextStringType::DIGITAL_CLOCK_FORMAT);
            teammateRequestTimer->RegisterTimerCall(*this, [this](const std::string& text) {
                if (globalCountdownTimerText) globalCountdownTimerText->SetPlain(text);
            });
            // The refresh destroys the timer that is making this call, so it is put off with
            // Invoke instead of being run inside the callback.
            teammateRequestTimer->RegisterTimerOverCall(
                *this, [this] { Invoke(0, Call(*this, &Qor_TeammateInvitePopUp::SetRequestTimerUI)); });
            // Sets the first text at once, without waiting for the timer's first call.
            if (globalCountdownTimerText)
                globalCountdownTimerText->SetPlain(teammateRequestTimer->GetRemainingTimeString());
        }
    }
    if (globalButton) globalButton->GetNode().SetActive(available);
    if (globalCoutdownTimerButton) globalCoutdownTimerButton->GetNode().SetActive(!available);
    Qor_LayoutRefresher::RaiseOnLayoutRefresh();
}

void Qor_TeammateInvitePopUp::Update() {
    if (!popUpTargetUIObject || !popUpTargetUIObject->IsActiveSelf() || closing_) return;
    const auto touches = Input::Get().Touches();
    // Only the first touch, at its start, counts. Touches within PopTime of the opening are passed
    // over, so the tap that opened the panel does not close it.
    if (touches.empty() || touches.front().phase != TouchPhase::Began || Time::Now() - popUpInTime <= PopTime) return;
    closing_ = true;
    Changes::Note();
    StartRoutine(WaitAndHide());
}

// A button's click comes after its touch has begun, so the wait gives the click time to set
// `isPanelInteracted`. Both flags are then cleared, and the next touch is judged afresh.
Routine Qor_TeammateInvitePopUp::WaitAndHide() {
    co_await Seconds(PopTime);
    if (!isPanelInteracted) OnHidePopUp();
    closing_ = false;
    isPanelInteracted = false;
}

}  // namespace dm
