#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.hpp"
#include "base/json.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

class Image;
class Qor_PopOnOffHelper;
class ScrollView;
namespace kit {
class Progress;
}

struct AreaLevelData {
    bool isUnlocked = false;
    int levelNumber = 0;
    /// The wins that it takes.
    int requiredBuilds = 1;
};

/// A themed chapter of the map: a run of levels.
struct Qor_AreaInfo {
    int AreaID = 0;
    std::string AreaName, AreaSprite;
    int firstLevel = 0, levelCount = 0;
    DM_RECORD(AreaID, AreaName, AreaSprite, firstLevel, levelCount);

    /// Empty until `ListLevels`.
    std::vector<AreaLevelData> areaLevelDatas;

    /// Lists its levels, and unlocks those that the player has reached.
    void ListLevels();
    void SetUnlockForLevel(int levelId);
    int GetTotalUnlockedLevels() const;

    /// How many of its levels have been won.
    int Progress() const;
    bool IsReached() const;
};

/// One area in the list: locked, in progress or completed, and whether the server has a newer version of it.
class Qor_AreaTabController : public Component {
public:
    explicit Qor_AreaTabController(Qor_AreaInfo area) : area_(std::move(area)) {}

    Ref<Image> AreaImageComponent;
    Ref<kit::Progress> AreaProgress;
    /// `LockedObj` holds the padlock, which hides while the device is offline and the area can be downloaded.
    Ref<Node> LockedObj, lockIcon, CompletedObj, DownloaderObj, redownloadAreaBtn, canUpdateAreaInfo;

    const Qor_AreaInfo& Area() const { return area_; }
    /// The areas from the fourth on are downloaded. One ahead of the player offers its download only while the device
    /// is offline; the current one, until it is there.
    void SetupProgress();
    void TurnOnDownloadButton();
    void TurnOffDownload();
    /// Each once the device has room for it.
    void DownloadArea();
    void Redownload();

    void OnEnable() override { SetupProgress(); }

private:
    bool IsDowloadedArea() const;
    bool IsCurrentArea() const;
    void StartDownload(bool again);
    Routine Download(bool again);

    Qor_AreaInfo area_;
    RoutineHandle download_;
};

/// The list of areas.
class Qor_AreaTabHandler : public Component {
public:
    static inline Ref<Qor_AreaTabHandler> instance;

    Ref<Qor_PopOnOffHelper> mainTab;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<Qor_AreaTabController>> tabs;
    Ref<Node> topButton, bottomButton;
    /// With the first level of an area that was tapped.
    Event<int> areaChosen;

    void OpenCloseAreaTab(bool open);
    void Choose(const Qor_AreaInfo& area);
    /// Each stops at the current area if that lies on its way, and otherwise goes to its end of the list.
    void TopButtonClicked();
    void BottomButtonClicked();

    void Awake() override;

private:
    float CurrentAreaOffset() const;
    void MoveTo(float offset);
    void VerticaleValueChanged();
    void TurnOffButtons();

    /// Where the last move of a scroll button went.
    std::optional<float> scrollPos;
    Tween scrollMoveTweener;
};

}  // namespace dm
