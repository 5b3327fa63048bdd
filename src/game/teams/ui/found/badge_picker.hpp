#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "game/ui/popups/popup_view.hpp"

namespace dm {

class Image;
class ScrollView;

/// One badge of the picker.
class Qor_TeamBadge : public Component {
public:
    int index = 0;
    Ref<Button> btn;
    Ref<Image> image;
    /// The mark of the chosen badge.
    Ref<Node> select;

    void SetImg(int number, const Sprite& sprite);
    void Select();
    void DeSelect();
    void OnClick();

    void Start() override;
};

/// The team badges, of which the player picks one for the form that opened the picker. The placeholder is not offered.
class Qor_TeamBadgePopup : public Qor_PopupView {
public:
    static inline Ref<Qor_TeamBadgePopup> THIS;

    std::vector<Ref<Qor_TeamBadge>> BadgeList;
    Ref<Node> Content;
    Ref<ScrollView> scrollView;
    /// Kept between openings; 0 until a badge is tapped.
    int SelectedIndex = 0;
    Ref<Node> loadingPanel;
    Ref<Button> SelectBtn;

    void Show() override;
    void SelectClick(int index);
    /// Hands the chosen badge to every form that is open, and closes.
    void ChangeClick();

    void Awake() override { THIS = this; }

private:
    void GenerateTeamBadge();
    Routine SetScroll();
};

}  // namespace dm
