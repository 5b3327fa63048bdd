#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/view.hpp"
#include "game/platform/more_apps/more_apps.hpp"

namespace dm {

class Image;
class Qor_PopOnOffHelper;
class Text;

class Qor_MoreAppsButton : public Component {
public:
    void OnMoreAppButtonClick();

    void OnEnable() override;
};

/// The maker's other games. The list and each icon are downloaded once a run.
class Qor_MoreAppsPopup : public Component {
public:
    static inline Ref<Qor_MoreAppsPopup> instance;
    /// The icons, by the games' ids.
    static inline std::map<std::string, Sprite> _appDataSpriteDict;

    Ref<Qor_PopOnOffHelper> panelDetetor;
    Ref<Node> Loader, _spawnParent;

    /// After a list that did not come or could not be read, the next opening tries again.
    void OnPopupOpen();
    void HidePopup();
    /// A tool: writes the list back as it was understood, and logs that.
    void SetDataToJson();

    void Awake() override { instance = this; }

private:
    Routine Load();
    Routine FetchJsonFromLink();
    bool SetDataFromJson();
    void SetView();

    std::vector<AppData> _appDatas;
    bool isAlreadySpawned = false;
    RoutineHandle loading_;
};

/// Stays hidden until each of its games has its icon, or has given up on it.
class Qor_MoreItemSection : public Component {
public:
    Ref<Text> _titleText;
    Ref<Node> _spawnParent;

    Task<> Init(std::vector<AppData> entries);
};

class Qor_MoreItemView : public Component {
public:
    Ref<Image> _iconImage;
    Ref<Text> _nameText;

    Task<> Init(AppData entry);
    void OnIconClick() const;

private:
    /// None after an error or a time-out.
    Task<Sprite> DownloadImage(std::string address);

    AppData _appData;
};

}  // namespace dm
