#pragma once

#include "engine/scene/component.hpp"

namespace dm {

class Image;
class Qor_ObjectsPopInUIAnimation;
class Qor_PopOnOffHelper;
class Text;

/// The bar over the home scene. A full-screen panel can swap its settings button for a close button.
class Qor_TopBarController : public Component {
public:
    static inline Ref<Qor_TopBarController> instance;

    Ref<Node> topInputBlocker, settingBtn, closeBtn;
    Ref<Image> AvtarImg, FrameImg;

    /// While true, the bar takes no taps.
    void TopInPutStatus(bool status);
    void ShowCloseButton(Action onClose);
    /// The close action is kept.
    void ShowSettingButton();
    void OnCloseBtnClick() { CallIfSet(closeClickAction); }
    void OpenUserProfile();

    void Awake() override;

private:
    Action closeClickAction;
};

/// The coin counter. It shows the balance when enabled, when asked, and when the hub reports a change of coins.
class Qor_TopUICoinTextComponent : public Component {
public:
    Ref<Text> TopUICoinText;

    void RefreshCoinText();
    void SetText(int count);

    void OnEnable() override;
};

/// The popup of shortcuts behind the top bar's settings button.
class Qor_MenuPanel : public Component {
public:
    static inline Ref<Qor_MenuPanel> instance;

    Ref<Qor_PopOnOffHelper> menuPanel;
    /// The shortcuts, which pop up in turn as the menu opens.
    Ref<Qor_ObjectsPopInUIAnimation> itemsPopIn;

    /// At most once a second.
    void MenuButtonOpen();
    void OnCloseButtonClick();
    void MainSettingOpen();
    void DailyRewardOpen();
    void PlayTimeRewardOpen();
    void InboxOpen();
    /// The menu stays open.
    void ClickOnSaveProgress();

    void Awake() override { instance = this; }

private:
    double nextClick = 0;
};

}  // namespace dm
