#pragma once

#include "engine/scene/component.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Toggle;

/// Music, sound and the way out. The level waits while it is open.
class Qor_GamePlaySettingsPanel : public Component {
public:
    static inline Ref<Qor_GamePlaySettingsPanel> Instance;

    Ref<Qor_PopOnOffHelper> detector;
    Ref<Toggle> MusicButtonComponent, SoundButtonComponent;

    bool IsOpened() const;
    void SettingsButtonClick();
    void Open();
    void Close();
    void MusicButtonClick();
    void SoundButtonClick();
    void Exit();

    void Awake() override { Instance = this; }

private:
    void RefreshToggles();
};

/// Asks before the level is left.
class Qor_UISettings : public Component {
public:
    static inline Ref<Qor_UISettings> Instance;

    Ref<Qor_PopOnOffHelper> detector;

    void ShowPanel();
    void OnCloseButtonClicked();
    void LoadMenu();

    void Awake() override { Instance = this; }
};

/// Starts the level's music.
class Qor_PlayAreaSoundController : public Component {
public:
    void Start() override;
};

}  // namespace dm
