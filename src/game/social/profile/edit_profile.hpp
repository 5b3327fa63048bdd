#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/enum_names.hpp"
#include "engine/render/sprite.hpp"
#include "game/ui/popups/popup_view.hpp"

namespace dm {

class Dropdown;
class Image;
class Qor_NewProfilePicScript;
class Qor_ProfilePictureSetter;
class ScrollView;
class TextField;
class View;
namespace kit {
class TabStrip;
}

/// Stored and sent by name.
DM_ENUM(Qor_Gender, None, Male, Female);

/// A built-in avatar, a frame, or the account's own picture.
enum class WhichBlock { ProfileBlock, FrameBlock, Google };

/// One choice of the avatar or the frame picker.
class Qor_SelectBlock : public Component {
public:
    struct SelectBlockData {
        WhichBlock thisBlock = WhichBlock::ProfileBlock;
        Sprite icon;
        bool islocked = false, isselected = false;
    };

    WhichBlock thisBlockType = WhichBlock::ProfileBlock;
    int index = 0;
    Ref<Node> select;
    /// Shows the picture under a lock.
    Ref<Node> locked;
    Ref<Image> lockedImage, img;
    /// The account block's loader.
    Ref<Qor_NewProfilePicScript> newProfile;
    SelectBlockData blockdata;

    void SetData(WhichBlock whichblock, int number, Sprite icon, bool isLocked, bool isSelected);
    void SetLocked(bool isLocked);
    void Select();
    void DeSelect();
    void Set_F_Or_G_Profile();
    void OnClick();
    void OnLogin();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsPassFrame() const;
    /// The last frame is the season pass's, for its holders alone.
    void ApplyPassRule();
};

/// The player's public profile: name, slogan, avatar or account picture, frame, gender and zodiac sign. Choices are
/// kept on the device and copied into the player's record, which other players see.
class Qor_EditProfilePopup : public Qor_PopupView {
public:
    static inline Ref<Qor_EditProfilePopup> THIS;
    /// Levels for each picker position beyond those that are always open.
    static constexpr int UnlockedCounter = 10;
    static constexpr int MinUnlockedCounter = 200;
    static constexpr int NameLimit = 12;

    Ref<Node> loadingPanel;
    std::vector<Ref<Qor_SelectBlock>> ProfileList, FrameList;
    std::function<View()> avatarBlockTemplate, frameBlockTemplate;
    int Selected_ProfileIndex = 0, Selected_FrameIndex = 0;
    int genderIndex = 0, zodiacSignIndex = 0;
    /// The two pages, and the pickers that they hold, with the content that takes the blocks.
    Ref<Node> ProfileBlock, FrameBlock;
    Ref<ScrollView> ProfileScrollview, FrameScrollview;
    Ref<Node> ProfileContent, FrameContent;
    Ref<Qor_ProfilePictureSetter> newProfile;
    Ref<Image> profileImg, FrameImg;
    Ref<TextField> EditName, EditSlogan;
    Ref<Dropdown> genderDropDown, zodiacSignDropDown;
    Ref<kit::TabStrip> pageTabs;
    WhichBlock whichBlock = WhichBlock::ProfileBlock;
    bool isGoogleProfileIndex = false;
    bool isActive = false;

    void AvtarBtnClick() { SetView(true); }
    void FrameBtnClick() { SetView(false); }
    void SaveChangesClick();
    void OnGenderDropdownValueChanged(int value) { genderIndex = value; }
    void OnZodiacDropdownValueChanged(int value) { zodiacSignIndex = value; }
    void SelectProfileClick(int index, WhichBlock thisBlock);
    void SelectFrameClick(int index);
    /// The last position of a picker that progress opens.
    static int GetMinMaxIndex(int min, int Max);
    void GenerateProfileAndFramesNew();
    void UpdateProfile();
    void SetView(bool isAvtar);

    void Show() override;
    void Hide() override;
    void CloseClick() override;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    Routine LoadPreviousProfileData();
    void SetScroll();
    void SetDropdowns();
    void WaitForToast();

    RoutineHandle loading_;
};

}  // namespace dm
