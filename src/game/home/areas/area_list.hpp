#pragma once

#include <string>
#include <vector>

#include "base/event.hpp"
#include "base/json.hpp"
#include "engine/scene/component.hpp"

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
    Ref<Node> LockedObj, CompletedObj, redownloadAreaBtn;

    const Qor_AreaInfo& Area() const { return area_; }
    void SetupProgress();
    /// Once the device has room for it.
    void Redownload();

    void OnEnable() override { SetupProgress(); }

private:
    Routine Download();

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
    void VerticaleValueChanged();
    void TurnOffButtons();
};

}  // namespace dm
