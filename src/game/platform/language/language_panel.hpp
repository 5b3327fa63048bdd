#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/view.hpp"
#include "game/platform/language/languages.hpp"
#include "game/ui/start_sequence/start_sequence.hpp"

namespace dm {

class Image;
class Qor_PopOnOffHelper;

class Qor_MulltiLanguagePanel : public Component {
public:
    static inline Ref<Qor_MulltiLanguagePanel> instance;

    const Qor_LanguageCollection _languageCollection = Qor_LanguageCollection::Load();
    Ref<Qor_PopOnOffHelper> Panel;
    /// One of each for every language, in order.
    std::vector<Ref<Image>> buttons;
    std::vector<Ref<Node>> ticks;
    Sprite SelectedSprite, UnSlectedSprite;
    Action multiLanguageCloseEvent;

    void OpenMultiLanguagePAnel();
    void CheckForCurrentSelectedButton(int id);
    void OkayBtnClicked();
    void CloseMultiLanguagePanel();
    /// Until it has left the screen.
    bool IsShown() const;

    void Awake() override { instance = this; }

private:
    /// What OK will choose.
    int ID = 0;
};

/// Offers the choice of language once, to a new player.
class Qor_LanguagePanelOpenAnimationPlayer : public BaseLevelSceneStartAnimation {
public:
    bool CheckForAnimationPlay() override;
    void OnPlayAnimation(Action onOver) override;

private:
    Routine WaitForChoice();
};

/// Shows a heading that is drawn in English while the game is in English, and a translated one otherwise.
class Qor_MutliToEnglishTextManager : public Component {
public:
    Ref<Node> StaticTextHeader, DynamicTextHeader;

    void PopUpSet();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dm
