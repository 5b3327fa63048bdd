/*
 * Checks that the player's own record is built from the stored preferences, with a placeholder for
 * a missing or empty name and no team.
 */
#include <optional>

#include "game/core/db_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/platform/settings/settings_panel.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using Settings = ServicesTest;

TEST_F(Settings, TheDevicesOwnPlayerHasTheStoredLookAndANameEvenWhenNoneIsStored) {
    SPrefs::SetInt(Qor_DBKeys::AvtarKey, 4);
    SPrefs::SetInt(Qor_DBKeys::FrameKey, 2);
    const struct {
        std::optional<std::string> stored;
        std::string shown;
    } cases[] = {{std::nullopt, "Plyer Name"}, {"", "Plyer Name"}, {"Anna", "Anna"}};
    for (const auto& [stored, shown] : cases) {
        // Missing and empty are separate cases: deleting the key makes the name truly absent,
        // whatever was stored before.
        if (stored)
            SPrefs::SetString(Qor_DBKeys::Login_UserName, *stored);
        else
            SPrefs::DeleteKey(Qor_DBKeys::Login_UserName);
        const Qor_LBUserDetail user = Qor_MySettingPanelControlls::DefaultUser();
        EXPECT_EQ(user.DisplayName, shown);
        EXPECT_EQ(user.AvtarPic, 4);
        EXPECT_EQ(user.AvtarFrame, 2);
        EXPECT_TRUE(user.TeamID.empty());
    }
}

}  // namespace
}  // namespace dm
