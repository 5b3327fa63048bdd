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

struct Qor_ThemeChangerThemeDatabase {
    std::vector<ThemeSkinData> wallThemes, shelfThemes;
    DM_RECORD(wallThemes, shelfThemes);

    static const std::vector<ThemeSkinData>& GetThemeList(ThemeCategory category);
};

/// Which skins the player owns and has equipped, by their index in the category's list. The first is always owned.
namespace Qor_ThemeChangerSelectionStore {

inline Event<ThemeCategory, int> OnThemeSelectionChanged;

/// Always an index of the list.
int GetSelectedThemeIndex(ThemeCategory category);
void SaveSelectedThemeIndex(ThemeCategory category, int index);
/// Carries a purchase that is only stored in the older form over to the list.
bool IsPurchased(ThemeCategory category, int index);
void MarkPurchased(ThemeCategory category, int index);

}  // namespace Qor_ThemeChangerSelectionStore

/// Keeps its node's image in the equipped skin.
class Qor_ThemeChangerPlayAreaApplier : public Component {
public:
    explicit Qor_ThemeChangerPlayAreaApplier(ThemeCategory category) : themeCategory(category) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplySelectedTheme();

    ThemeCategory themeCategory;
};

}  // namespace dm
