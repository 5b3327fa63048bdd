#pragma once

#include "engine/view.hpp"
#include "game/ui/popups/popup_view.hpp"

namespace dm {

class CanvasGroup;
class Qor_PopOnOffHelper;

/// A routed popup that only has something to say.
class NoticePopup : public Qor_PopupView {
public:
    void Show() override;
    void Hide() override;
};

/// Explains teams.
class Qor_InfoPopup : public NoticePopup {};
/// Shows itself whenever its node is activated, and sets itself up first if nobody did.
class Qor_InternetConnetionPopup : public NoticePopup {
public:
    void OnEnable() override;
};

/// Says that the device is short of memory, and removes itself after closing.
class Qor_LowRamPanel : public Component {
public:
    static View Layout();

    Ref<Qor_PopOnOffHelper> detetor;

    void OpenPanel();
    void ClosePanel();
    void DestoryPanel();
};

/// Covers the home scene for ten seconds from each activation.
class Qor_LoadingScreen : public Component {
public:
    static inline Ref<Qor_LoadingScreen> THIS;

    void Hide(bool forceClose);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool ishidding = false;
};

}  // namespace dm
