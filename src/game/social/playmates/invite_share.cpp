#include "game/social/playmates/invite_share.hpp"

#include "game/core/debug_file.hpp"
#include "game/platform/links.hpp"
#include "services/device/system_ui.hpp"

namespace dm::InviteFriendsNativeShare {
namespace {

Task<> Share() {
    // Fixed texts: the invitation reads the same to whoever receives it.
    const std::string app = co_await SystemUi::Share({Share_Subject, Share_Subject_Text, Share_Subject_URL()});
    Qor_DebugFile::DebugNormalMsg(
        "Share result: " + std::string(app.empty() ? "NotShared" : "Shared") + ", selected app: " + app);
}

}  // namespace

std::string Share_Subject_URL() {
    // The store listing that phones of every kind are sent to.
    return SettingPanelLinks::AndroidStoreLink();
}

void InviteFriendsThroughNativeShare() {
    Share();
}

// The device's share sheet names no other app to address, so the share goes to the sheet, as it does where the
// messenger is not installed.
void InviteFriendsThroughFBMessenger() {
    Share();
}

}  // namespace dm::InviteFriendsNativeShare
