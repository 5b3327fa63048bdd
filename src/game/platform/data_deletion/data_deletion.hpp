#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_PopOnOffHelper;

/// Points the player to the community, where they can ask to have their data deleted.
class Qor_DataDeletePopup : public Component {
public:
    Ref<Qor_PopOnOffHelper> popOpenCloseAnim;

    void OpenPanel();
    void ClosePanel();
    void OpenDiscordLinkClick();
};

/// Erases a signed-in player's data. The device is wiped only once the cloud has been, so a failure loses nothing.
class Qor_DataDeleteConfirmPanel : public Qor_DataDeletePopup {
public:
    static inline Ref<Qor_DataDeleteConfirmPanel> instance;

    void DeleteDataClick();

    void Awake() override { instance = this; }

private:
    Routine Delete();
    static void ResetLocalUser();
    static void ResetHiddenObjectRuntimeData();
    static void ReloadScene(float delay);

    RoutineHandle deletion_;
};

}  // namespace dm
