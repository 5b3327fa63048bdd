#pragma once

#include <string>
#include <vector>

#include "base/event.hpp"
#include "base/json.hpp"
#include "engine/scene/component.hpp"

namespace dm {

DM_ENUM(ThemeCategory, Wall, Shelf);
DM_ENUM(ThemePurchaseType, Free, Coins, RewardedAd);

struct ThemeSkinData {
    std::string id;
    /// Either picture stands in for the other.
    std::string previewSprite, appliedSprite;
    int unlockLevel = 0;
    ThemePurchaseType purchaseType = ThemePurchaseType::Free;
    int coinCost = 400;
    DM_RECORD(id, previewSprite, appliedSprite, unlockLevel, purchaseType, coinCost);

    const std::string& Preview() const { return previewSprite.empty() ? appliedSprite : previewSprite; }
    const std::string& Applied() const { return appliedSprite.empty() ? previewSprite : appliedSprite; }
};

/// A shelf also has a picture of its own under a single box and under a moving one.
struct ShelfThemeData : ThemeSkinData {
    std::string SingleBox, MovingBox;
    DM_RECORD(id, previewSprite, appliedSprite, unlockLevel, purchaseType, coinCost, SingleBox, MovingBox);
};

struct Qor_ThemeChangerThemeDatabase {
    std::vector<ThemeSkinData> wallThemes;
    std::vector<ShelfThemeData> shelfThemes;
    DM_RECORD(wallThemes, shelfThemes);

    /// The game's skins.
    static const Qor_ThemeChangerThemeDatabase& Get();
    static size_t Count(ThemeCategory category);
    /// None for an index out of the list.
    static const ThemeSkinData* GetThemeData(ThemeCategory category, int index);
    static const ShelfThemeData* GetShelfData(int index);
};

/// Which skins the player owns and has equipped, by their index in the category's list. The first is always owned.
namespace Qor_ThemeChangerSelectionStore {

inline Event<ThemeCategory, int> OnThemeSelectionChanged;

/// Always an index of the list.
int GetSelectedThemeIndex(ThemeCategory category);
void SaveSelectedThemeIndex(ThemeCategory category, int index);
/// Carries a purchase that is only stored in the older form over to the list.
bool IsPurchased(ThemeCategory category, int index);
/// Writes both forms of the purchase.
void MarkPurchased(ThemeCategory category, int index);

}  // namespace Qor_ThemeChangerSelectionStore

/// Which of a shelf's pictures an applier shows.
DM_ENUM(ShelfCategory, None, Triple, Single, Moving);

/// Keeps its node's image in the equipped skin.
class Qor_ThemeChangerPlayAreaApplier : public Component {
public:
    explicit Qor_ThemeChangerPlayAreaApplier(ThemeCategory category, ShelfCategory shelf = ShelfCategory::Triple)
        : themeCategory(category), shelfCategory(shelf) {}

    void OnEnable() override;
    void Start() override { ApplySelectedTheme(); }
    void OnDisable() override;

private:
    void ApplySelectedTheme();
    void OnThemeSelectionChanged(ThemeCategory category, int index);

    ThemeCategory themeCategory;
    ShelfCategory shelfCategory;
};

}  // namespace dm
