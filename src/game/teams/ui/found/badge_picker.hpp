#pragma once

#include <vector>

#include "game/ui/kit/picture_picker.hpp"
#include "game/ui/popups/popup_view.hpp"

namespace dm {

class Image;
class ScrollView;

/// One badge of the picker.
class Qor_TeamBadge : public kit::PictureCell {
public:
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
