/*
 * Acts on two settings, each only when it reads "true": one wipes the stored data and quits, the
 * other grants lives.
 */
#include "game/start/reset_switch.hpp"

#include "engine/engine.hpp"
#include "game/core/my_db.hpp"
#include "game/home/areas/bundle_manager.hpp"
#include "services/settings.hpp"

namespace dm {

bool ResetAndQuitIfAsked() {
    constexpr auto IsResetDatabase = "IsResetDatabase";
    if (Setting(IsResetDatabase) != "true") return false;
    Qor_MyAssetBundleManager::ClearCache();
    SPrefs::DeleteAll();
    Engine::Get().Quit();
    // Cleared so that a later call finds no "true" and erases nothing.
    Settings::Get().Set(IsResetDatabase, "");
    return true;
}

void GrantTesterLivesIfAsked() {
    if (Setting("IsGlobalTestMode") == "true") Qor_MyDB::GrantTesterLives();
}

}  // namespace dm
