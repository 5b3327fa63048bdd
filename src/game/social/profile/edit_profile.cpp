/*
 * Lets the player choose an avatar, frame, name, slogan, gender and zodiac sign, holding the
 * choices in members and fields until they are saved. Show starts a routine that loads the users
 * if it can, builds the blocks or refreshes their locks, copies the saved values into the fields,
 * and only then opens the popup. Each block keeps its own lock and selection, and passes a
 * permitted tap to the popup, which marks the choice across the whole list. Saving checks the name
 * first, then writes the stored values, updates the server for a loaded and logged-in user, and
 * tells the listeners.
 */
#include "game/social/profile/edit_profile.hpp"

#include <algorithm>

#include "base/strings.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/translation.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "engine/view.hpp"
#include "game/backend/account/account_panels.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/waits.hpp"
#include "game/economy/season_pass/season_pass_controller.hpp"
#include "game/social/profile/picture_loaders.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_lookups.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/kit/controls.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using Qor_GameUtilities::IsInternetOff;
using Qor_GameUtilities::IsLoggedIn;

void Toast(std::string_view message) {
    Qor_ToastMessageController::ShowToastMessage(message);
}

// Built from the id in the prefs, so it needs no loaded user record.
std::string AccountPictureAddress() {
    return Qor_ProfilePictureLinkProvider::GetProfilePictureLink(
        SPrefs::GetString(Qor_DBKeys::UserUniqueIDForDataSave));
}

// False as long as there is no pass controller.
bool PassBought() {
    const Ref<Qor_DazirPassController> pass = Qor_DazirPassController::instance;
    return pass && pass->IsSeasonPassPurchased();
}

/// Selects the blocks of that number, and clears the rest; whether one was found.
bool SelectIn(const std::vector<Ref<Qor_SelectBlock>>& blocks, int index) {
    bool found = false;
    // There is no early exit, because the blocks after the chosen one must be cleared too. A
    // number that no block has leaves the whole list cleared.
    for (const Ref<Qor_SelectBlock>& block : blocks) {
        const bool chosen = block->index == index;
        chosen ? block->Select() : block->DeSelect();
        found = found || chosen;
    }
    return found;
}

void OpenNoInternet() {
    if (Qor_PopupManager::THIS) Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_InternetConnetionPopup, false);
}

}  // namespace

// A block

void Qor_SelectBlock::OnEnable() {
    // The pass may have been bought while the block was off, so the lock is worked out again at
    // each enabling.
    if (thisBlockType == WhichBlock::FrameBlock) ApplyPassRule();
    Qor_GameDelegates::onLogin.Add(*this, &Qor_SelectBlock::OnLogin);
}

void Qor_SelectBlock::OnDisable() {
    Qor_GameDelegates::onLogin.RemoveAll(*this);
}

// The order of the last steps decides the outcome. Select unlocks, so a block passed as both
// locked and selected ends up open. The pass rule runs after it and can lock the pass frame again,
// even a selected one.
void Qor_SelectBlock::SetData(WhichBlock whichblock, int number, Sprite icon, bool isLocked, bool isSelected) {
    thisBlockType = whichblock;
    index = number;
    blockdata = {.thisBlock = whichblock, .icon = icon, .islocked = isLocked, .isselected = isSelected};
    img->sprite = icon;
    lockedImage->sprite = icon;
    locked->SetActive(isLocked);
    select->SetActive(isSelected);
    SetLocked(isLocked);
    isSelected ? Select() : DeSelect();
    Set_F_Or_G_Profile();
    ApplyPassRule();
}

// Locking hides the mark but leaves `blockdata.isselected` as it was. Unlocking does not bring the
// mark back; that takes Select.
void Qor_SelectBlock::SetLocked(bool isLocked) {
    blockdata.islocked = isLocked;
    locked->SetActive(isLocked);
    if (isLocked) select->SetActive(false);
}

void Qor_SelectBlock::Select() {
    // The account's block shows its mark only while the player is logged in, though it is recorded
    // as selected either way. OnLogin draws it again.
    select->SetActive(thisBlockType != WhichBlock::Google || IsLoggedIn());
    blockdata.isselected = true;
    // The choice in use stays open, even where the level alone would lock it.
    SetLocked(false);
}

void Qor_SelectBlock::DeSelect() {
    select->SetActive(false);
    blockdata.isselected = false;
}

void Qor_SelectBlock::Set_F_Or_G_Profile() {
    if (thisBlockType != WhichBlock::Google || !newProfile) return;
    newProfile->GetNode().SetActive(true);
    newProfile->LoadImageUsingTask(AccountPictureAddress());
}

// The pass frame is whichever comes last: with 12 frames it is index 11. A frame appended to the
// list takes over the rule.
bool Qor_SelectBlock::IsPassFrame() const {
    return thisBlockType == WhichBlock::FrameBlock && index == TeamModule().AvtarFrameList.Count() - 1;
}

// Replaces the lock that the level gave, in both directions: the pass opens this frame at any
// level, and without a loaded user or the pass it is locked at every level.
void Qor_SelectBlock::ApplyPassRule() {
    if (!IsPassFrame()) return;
    const UserRecord user = Qor_CurrentUser::User();
    SetLocked(!(user && !user->ID.empty() && user->IsPurchasedCookPass));
}

void Qor_SelectBlock::OnClick() {
    if (blockdata.islocked) {
        if (IsPassFrame()) return Toast("Only For Didov Pass User!");
        // The message counts 25 levels for each block, so index 4 names level 100.
        return Toast(Translate("It will Unlocked at level") + " " + std::to_string(index * 25));
    }
    // Logged out, a tap on the account's picture asks for a login and selects nothing.
    if (thisBlockType == WhichBlock::Google && !IsLoggedIn()) {
        if (Qor_CommonLoginPopup::instance) Qor_CommonLoginPopup::instance->ShowPanel();
        return;
    }
    // With the pass bought the frame is fixed, so even an unlocked one refuses the tap.
    if (thisBlockType == WhichBlock::FrameBlock && PassBought())
        return Toast("You Cant Change Frame if you purchased Didov Pass!");
    const Ref<Qor_EditProfilePopup> popup = Qor_EditProfilePopup::THIS;
    if (!popup) return;
    thisBlockType == WhichBlock::FrameBlock ? popup->SelectFrameClick(index)
                                            : popup->SelectProfileClick(index, thisBlockType);
}

void Qor_SelectBlock::OnLogin() {
    const char* key = thisBlockType == WhichBlock::FrameBlock ? Qor_DBKeys::FrameKey : Qor_DBKeys::AvtarKey;
    // The selection is read from the prefs and the rest from the block's own data. Going through
    // SetData also loads the account's picture again and repeats the pass rule.
    SetData(thisBlockType, index, blockdata.icon, blockdata.islocked, SPrefs::GetInt(key) == index);
}

// The popup

void Qor_EditProfilePopup::Awake() {
    THIS = this;
}

void Qor_EditProfilePopup::Start() {
    EditName->characterLimit = NameLimit;
}

void Qor_EditProfilePopup::Show() {
    PlaySound(Qor_AudioName::UiPopupOpen, MyAudioPlayType::Frame);
    // A repeated Show ends the run still under way, so two routines do not build the blocks side
    // by side. The base Show is left to the routine, which calls it once the fields are filled.
    loading_.Stop();
    loading_ = StartRoutine(LoadPreviousProfileData());
}

Routine Qor_EditProfilePopup::LoadPreviousProfileData() {
    // Offline or logged out, the load is skipped and the popup works from the stored values.
    if (!Qor_GameUtilities::IsInternetOff() && IsLoggedIn()) co_await Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(true);
    // The blocks must exist before UpdateProfile can select among them.
    GenerateProfileAndFramesNew();
    UpdateProfile();
    AvtarBtnClick();
    Qor_PopupView::Show();
    SetScroll();
    isActive = true;
    co_await Seconds(animationduration);
}

void Qor_EditProfilePopup::Hide() {
    PlaySound(Qor_AudioName::UiPopupClose, MyAudioPlayType::Frame);
    Qor_PopupView::Hide();
}

void Qor_EditProfilePopup::CloseClick() {
    // Cleared before the closing begins, so a further tap on save, or a return to the app, does
    // nothing while the popup goes away.
    isActive = false;
    Qor_PopupView::CloseClick();
}

void Qor_EditProfilePopup::OnApplicationFocus(bool focused) {
    // Coming back to the app without a connection closes an open popup, and the unsaved edits are
    // dropped.
    if (!focused || !isActive || !IsInternetOff()) return;
    OpenNoInternet();
    CloseClick();
}

// Gives the highest open number. `min` is the saved choice, which therefore stays open whatever
// the level. If the level gives 3 and `low` is 5, the result is 5; if it gives 8 with a `low` of 5
// and a `Max` of 6, the result is 6.
int Qor_EditProfilePopup::GetMinMaxIndex(int min, int Max) {
    const int value = SPrefs::GetInt(Qor_DBKeys::Level) / UnlockedCounter;
    const int low = std::max(min, MinUnlockedCounter);
    return value < low ? low : std::min(value, Max);
}

void Qor_EditProfilePopup::GenerateProfileAndFramesNew() {
    const Qor_TeamModuleScriptable& module = TeamModule();
    const int avatarKey = SPrefs::GetInt(Qor_DBKeys::AvtarKey), frameKey = SPrefs::GetInt(Qor_DBKeys::FrameKey);
    const int avatarOpen = GetMinMaxIndex(avatarKey, module.AvtarSpritePicList.Count());
    const int frameOpen = GetMinMaxIndex(frameKey, module.AvtarFrameList.Count());
    const auto hasAccount = [](const Ref<Qor_SelectBlock>& block) {
        return block->thisBlockType == WhichBlock::Google;
    };
    // The account's block is added once and takes number 0. It goes in before the avatars, which
    // start at 1, so a block's position in ProfileList equals its number, as the lock loop below
    // relies on.
    if (std::ranges::none_of(ProfileList, hasAccount)) {
        Node& block = ProfileContent->Add(avatarBlockTemplate());
        block.SetAsFirstSibling();
        auto& account = *block.Get<Qor_SelectBlock>();
        account.SetData(WhichBlock::Google, 0, module.FBProfile, false, avatarKey == 0);
        ProfileList.emplace_back(account);
    }
    // Frames already present mean the blocks were built at an earlier showing, so only their locks
    // are brought up to date.
    if (!FrameList.empty()) {
        for (const auto* list : {&ProfileList, &FrameList}) {
            const int open = list == &FrameList ? frameOpen : avatarOpen;
            for (int position = 0; position < std::ssize(*list); ++position)
                (*list)[position]->SetLocked(position > MinUnlockedCounter && position > open);
        }
        // The loop above set the pass frame's lock by level. SetData applies the pass rule again,
        // and opens the selected frame if the level had locked it.
        for (const Ref<Qor_SelectBlock>& frame : FrameList)
            frame->SetData(frame->thisBlockType, frame->index, frame->blockdata.icon, frame->blockdata.islocked,
                frame->blockdata.isselected);
        return SetDropdowns();
    }
    const int ownAvatar = Qor_CurrentUser::User() ? Qor_CurrentUser::User()->AvtarPic : 0;
    for (int i = 1; i < module.AvtarSpritePicList.Count(); ++i) {
        auto& block = *ProfileContent->Add(avatarBlockTemplate()).Get<Qor_SelectBlock>();
        // Locked only when beyond both limits: with `avatarOpen` 4 and the record's own avatar 7,
        // numbers 5 to 7 are open and 8 is locked.
        block.SetData(
            WhichBlock::ProfileBlock, i, module.AvtarSpritePicList[i], i > avatarOpen && i > ownAvatar, i == avatarKey);
        ProfileList.emplace_back(block);
    }
    for (int i = 0; i < module.AvtarFrameList.Count(); ++i) {
        auto& block = *FrameContent->Add(frameBlockTemplate()).Get<Qor_SelectBlock>();
        block.SetData(WhichBlock::FrameBlock, i, module.AvtarFrameList[i], i > frameOpen, i == frameKey);
        FrameList.emplace_back(block);
    }
    if (loadingPanel) {
        loadingPanel->SetActive(true);
        // The callback holds the panel itself and tests it, since it may be gone when the wait
        // ends.
        Qor_CoroutineHandler::Instance->WaitAndCallAction(1.5f, [panel = loadingPanel] {
            if (panel) panel->SetActive(false);
        });
    }
    SetDropdowns();
}

void Qor_EditProfilePopup::SetDropdowns() {
    const std::string gender = SPrefs::GetString(Qor_DBKeys::Gender);
    genderIndex = gender == "Male" ? 1 : gender == "Female" ? 2 : 0;
    // With 12 options a stored 15 becomes 11 and a negative number 0. The inner max covers an
    // empty list, where the upper bound would be -1, below the lower one, which std::clamp does
    // not allow.
    zodiacSignIndex = std::clamp(SPrefs::GetInt(Qor_DBKeys::ZodiacSigns), 0,
        std::max(0, static_cast<int>(zodiacSignDropDown->options.size()) - 1));
    // Set without notifying, so that loading stored values does not pass for a choice by the
    // player.
    genderDropDown->SetValueWithoutNotify(genderIndex);
    zodiacSignDropDown->SetValueWithoutNotify(zodiacSignIndex);
}

// Puts the stored values back at each showing, which discards edits left unsaved the last time.
void Qor_EditProfilePopup::UpdateProfile() {
    EditName->SetText(SPrefs::GetString(Qor_DBKeys::Login_UserName, Translate("Player")));
    EditSlogan->SetText(SPrefs::GetString(Qor_DBKeys::SloganKey));
    SelectFrameClick(SPrefs::GetInt(Qor_DBKeys::FrameKey));
    const int avatar = SPrefs::GetInt(Qor_DBKeys::AvtarKey);
    // A stored 0 stands for the account's picture, matching the number of its block.
    whichBlock = avatar == 0 ? WhichBlock::Google : WhichBlock::ProfileBlock;
    SelectProfileClick(avatar, whichBlock);
    SetDropdowns();
}

void Qor_EditProfilePopup::SelectProfileClick(int index, WhichBlock thisBlock) {
    const SpriteList& avatars = TeamModule().AvtarSpritePicList;
    // A number past the end wraps round: with 10 avatars, 12 shows sprite 2. The test for an empty
    // list avoids a remainder by zero.
    profileImg->sprite = avatars[avatars.Count() > 0 ? index % avatars.Count() : 0];
    isGoogleProfileIndex = thisBlock == WhichBlock::Google;
    // The choice to be saved moves only when a block has that number; otherwise the earlier one
    // stays.
    if (SelectIn(ProfileList, index)) Selected_ProfileIndex = index;
    if (Qor_CurrentUser::IsCurrentUserLoaded()) Qor_UserManager::UpdatedUserIfRequire(false);
    if (!newProfile) return;
    // The loaded picture belongs to number 0 alone, so the widget is hidden for the others and
    // leaves the avatar's sprite in view.
    newProfile->GetNode().SetActive(index == 0);
    if (index == 0) newProfile->LoadImageUsingTask(AccountPictureAddress());
}

void Qor_EditProfilePopup::SelectFrameClick(int index) {
    // Without a block of that number, the frame shown and the choice to be saved stay as they
    // were.
    if (!SelectIn(FrameList, index)) return;
    Selected_FrameIndex = index;
    FrameImg->sprite = TeamModule().AvtarFrameList[index];
}

void Qor_EditProfilePopup::SetView(bool isAvtar) {
    if (pageTabs) pageTabs->Select(isAvtar ? 0 : 1);
    ProfileBlock->SetActive(isAvtar);
    FrameBlock->SetActive(!isAvtar);
}

void Qor_EditProfilePopup::SetScroll() {
    for (const Ref<ScrollView>& scroller : {ProfileScrollview, FrameScrollview}) {
        if (scroller) scroller->GlideTo(0);
    }
}

void Qor_EditProfilePopup::SaveChangesClick() {
    // A second tap while the popup closes saves nothing again.
    if (!isActive || !Popup || !Popup->IsActiveInHierarchy()) return;
    const std::string name = EditName->GetText();
    if (IsBlank(name)) return Toast("Invalid Characters!");
    // Counted in UTF-16 units, so a single emoji can count as two.
    const size_t length = Utf16Length(name);
    if (length < 2 || length > NameLimit) return Toast("Please EnterName in upto 2-12 Characters!");
    if (IsInternetOff()) return OpenNoInternet();
    if (name == "UserName") return Toast("Please Update Your Name First!");

    // Nothing is written until every check has passed, so a refused save leaves the stored profile
    // as it was.
    SPrefs::SetString(Qor_DBKeys::Login_UserName, name);
    SPrefs::SetString(Qor_DBKeys::SloganKey, EditSlogan->GetText());
    Qor_MyDB::SETDATA(Qor_DBKeys::AvtarKey, Selected_ProfileIndex);
    Qor_MyDB::SETDATA(Qor_DBKeys::FrameKey, Selected_FrameIndex);
    // The dropdown's number is cast straight to the enum, so the options must keep the order of
    // Qor_Gender. The clamp keeps the cast within its first three values.
    SPrefs::SetString(Qor_DBKeys::Gender, NameOf(static_cast<Qor_Gender>(std::clamp(genderIndex, 0, 2))));
    Qor_MyDB::SETDATA(Qor_DBKeys::ZodiacSigns, zodiacSignIndex);
    if (Qor_CurrentUser::IsCurrentUserLoaded() && IsLoggedIn()) {
        // The loaded record is changed in place with values read back from the prefs, so this has
        // to follow the writes above.
        const UserRecord user = Qor_CurrentUser::User();
        user->AvtarPic = SPrefs::GetInt(Qor_DBKeys::AvtarKey);
        user->AvtarFrame = SPrefs::GetInt(Qor_DBKeys::FrameKey);
        user->DisplayName = SPrefs::GetString(Qor_DBKeys::Login_UserName, "Player");
        Qor_UserManager::UpdateUserToServer(user);
    }
    Qor_CoroutineHandler::Instance->WaitAndCallAction(0.2f, [] {
        // The popup is looked up again after the delay, as it may have been destroyed by then.
        if (THIS) THIS->WaitForToast();
    });
    CloseClick();
    Qor_GameDelegates::RaiseOnUserProfileChange();
}

// Runs after the delay and raises the profile change a second time, so listeners refresh once at
// the save and once more after the user update requested here.
void Qor_EditProfilePopup::WaitForToast() {
    Toast("Your Profile has been Updated!");
    Qor_UserManager::UpdatedUserIfRequire(false);
    Qor_GameDelegates::RaiseOnUserProfileChange();
}

}  // namespace dm
