#pragma once

#include <functional>
#include <vector>

#include "game/ui/kit/picture_picker.hpp"
#include "game/ui/popups/popup_view.hpp"

namespace dm {

class Button;
class Image;
class ScrollView;

/// One sticker of the picker.
class Qor_Emoji : public kit::PictureCell {
public:
    void Start() override;
};

/// The stickers that every chat sends. The chat that opens it may ask for the choice; otherwise it goes to the team
/// chat.
class Qor_ChooseStickerPopup : public Qor_PopupView {
public:
    static inline Ref<Qor_ChooseStickerPopup> THIS;

    Ref<Node> mainUIObject, Content;
    Ref<ScrollView> scrollView;
    Ref<Button> SelectBtn;
    /// Kept between openings.
    int SelectedIndex = 0;
    std::vector<Ref<Qor_Emoji>> EmojiList;
    /// Shown while the grid is being built and scrolled.
    Ref<Node> loadingPanel;
    /// Forgotten when the picker hides.
    std::function<void(int)> onSelectedEmojiAction;

    void Initilized() override;
    void Show() override;
    void Hide() override;
    void InitOnSelectedEmojiAction(std::function<void(int)> action) { onSelectedEmojiAction = std::move(action); }
    void SelectClick(int index);
    void OnSelectEmojiClick();

    void Awake() override { THIS = this; }

private:
    void GenerateEmojis();
    Routine SetScroll();
};

}  // namespace dm
