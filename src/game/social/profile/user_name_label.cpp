/*
 * Picks and applies the look of a name label. SetUserName chooses among three presets, with the
 * season pass ahead of the player's own look, and remembers the ID and the highlight. The colour
 * and material setters consult that highlight later, and a pass bought in the meantime is applied
 * through OnSeasonPassStateChanged.
 */
#include "game/social/profile/user_name_label.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/economy/season_pass/season_pass_controller.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm {
namespace {

bool IsPlayer(const std::string& id) {
    const UserRecord player = Qor_CurrentUser::User();
    return player && !id.empty() && id == player->ID;
}

}  // namespace

// The label's size wins over the preset's: lettering of size 40 on a label of 28 is drawn at 28.
// Without lettering in the preset only the colour changes.
void TextPresetUI::ApplyTextPreset(Text& text) const {
    TextStyle style = materialForText.value_or(text.Style()).Sized(text.Style().size);
    style.color = textColor;
    text.SetStyle(style);
}

// Subscribed from Awake to OnDestroy rather than per enabling, so a label that is switched off
// meanwhile still hears of the purchase.
void Qor_UserNameTextUI::Awake() {
    Qor_DazirPassController::onSeasonPassStateChanged.Add(*this, &Qor_UserNameTextUI::OnSeasonPassStateChanged);
}

void Qor_UserNameTextUI::OnDestroy() {
    Qor_DazirPassController::onSeasonPassStateChanged.RemoveAll(*this);
}

void Qor_UserNameTextUI::OnEnable() {
    CheckForUserNameEmpty();
    // Fills only presets without lettering, so those set beforehand, as in AddPlayerNameLook,
    // stay.
    if (!defaultTextPreset.materialForText) defaultTextPreset.materialForText = TeamModule().NormalNameMaterial;
    if (!passPurchasedHighlightTextPreset.materialForText)
        passPurchasedHighlightTextPreset.materialForText = TeamModule().GoldenNameMaterial;
}

bool Qor_UserNameTextUI::CheckForUserNameEmpty() {
    if (!userNameText) userNameText = GetNode().Get<Text>();
    return !userNameText;
}

void Qor_UserNameTextUI::SetUserName(const std::string& name, const std::string& id) {
    if (CheckForUserNameEmpty()) return;
    userID = id;
    isSetHighlight = false;
    if (!id.empty()) {
        // An ID that the cache lacks gets no highlight and falls through to the player's own or
        // the default look.
        if (const UserRecord user = Qor_AllUsers::GetUserDetail(id)) isSetHighlight = user->IsPurchasedCookPass;
    }
    const TextPresetUI& preset = isSetHighlight ? passPurchasedHighlightTextPreset
                                 : IsPlayer(id) ? myNameTextPreset
                                                : defaultTextPreset;
    preset.ApplyTextPreset(*userNameText);
    userNameText->SetPlain(name);
}

void Qor_UserNameTextUI::SetText(const std::string& text) {
    if (CheckForUserNameEmpty()) return;
    userID.clear();
    isSetHighlight = false;
    defaultTextPreset.ApplyTextPreset(*userNameText);
    userNameText->SetPlain(text);
}

void Qor_UserNameTextUI::SetUserNameColor(Color color) {
    if (isSetHighlight || CheckForUserNameEmpty()) return;
    TextStyle style = userNameText->Style();
    style.color = color;
    userNameText->SetStyle(style);
}

// A highlighted name keeps its lettering; any other takes the new lettering but keeps the label's
// size and, without resetColor, its colour.
void Qor_UserNameTextUI::SetUserNameMaterial(const TextStyle& material, bool resetColor) {
    if (CheckForUserNameEmpty()) return;
    TextStyle style = isSetHighlight ? userNameText->Style() : material.Sized(userNameText->Style().size);
    if (!isSetHighlight) style.color = userNameText->Style().color;
    if (resetColor) style.color = Color::White();
    userNameText->SetStyle(style);
}

// Acts only on a purchase: other state changes leave the look alone, and a label filled by SetText
// has no userID and is skipped.
void Qor_UserNameTextUI::OnSeasonPassStateChanged() {
    if (CheckForUserNameEmpty() || userID.empty()) return;
    const Ref<Qor_DazirPassController> pass = Qor_DazirPassController::instance;
    if (IsPlayer(userID) && pass && pass->IsSeasonPassPurchased())
        passPurchasedHighlightTextPreset.ApplyTextPreset(*userNameText);
}

}  // namespace dm
