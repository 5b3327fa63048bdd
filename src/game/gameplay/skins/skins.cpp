#include "game/gameplay/skins/skins.hpp"

#include "base/format.hpp"
#include "base/strings.hpp"
#include "engine/assets/data.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "game/core/prefs.hpp"

namespace dm {

const std::vector<ThemeSkinData>& Qor_ThemeChangerThemeDatabase::GetThemeList(ThemeCategory category) {
    static const auto database = LoadData<Qor_ThemeChangerThemeDatabase>("gameplay/skins");
    return category == ThemeCategory::Wall ? database.wallThemes : database.shelfThemes;
}

namespace Qor_ThemeChangerSelectionStore {
namespace {

constexpr const char* PurchasedThemeSeparator = "|";

std::string WordOf(ThemeCategory category) {
    return category == ThemeCategory::Wall ? "wall" : "shelf";
}

std::string GetSelectedKey(ThemeCategory category) {
    return "theme_popup_selected_" + WordOf(category);
}
std::string GetPurchasedListKey(ThemeCategory category) {
    return "theme_popup_purchased_list_" + WordOf(category);
}
std::string GetLegacyPurchaseKey(const std::string& safeId) {
    return "theme_popup_purchased_" + safeId;
}

std::string GetSafeThemeId(ThemeCategory category, int index) {
    const std::string& id = Qor_ThemeChangerThemeDatabase::GetThemeList(category).at(index).id;
    return id.empty() ? Format("{0}_{1}", WordOf(category), index) : id;
}

bool ContainsPurchasedTheme(ThemeCategory category, const std::string& safeId) {
    return std::ranges::count(
               Split(SPrefs::GetString(GetPurchasedListKey(category)), PurchasedThemeSeparator), safeId) > 0;
}

}  // namespace

int GetSelectedThemeIndex(ThemeCategory category) {
    const int last = static_cast<int>(Qor_ThemeChangerThemeDatabase::GetThemeList(category).size()) - 1;
    return std::clamp(SPrefs::GetInt(GetSelectedKey(category)), 0, std::max(last, 0));
}

void SaveSelectedThemeIndex(ThemeCategory category, int index) {
    SPrefs::SetInt(GetSelectedKey(category), index);
    OnThemeSelectionChanged(category, index);
}

bool IsPurchased(ThemeCategory category, int index) {
    if (index <= 0) return true;
    const std::string safeId = GetSafeThemeId(category, index);
    if (SPrefs::GetInt(GetLegacyPurchaseKey(safeId)) == 1) MarkPurchased(category, index);
    return ContainsPurchasedTheme(category, safeId);
}

void MarkPurchased(ThemeCategory category, int index) {
    if (index <= 0) return;
    const std::string safeId = GetSafeThemeId(category, index);
    if (ContainsPurchasedTheme(category, safeId)) return;
    const std::string list = SPrefs::GetString(GetPurchasedListKey(category));
    SPrefs::SetInt(GetLegacyPurchaseKey(safeId), 1);
    SPrefs::SetString(GetPurchasedListKey(category), list.empty() ? safeId : list + PurchasedThemeSeparator + safeId);
}

}  // namespace Qor_ThemeChangerSelectionStore

void Qor_ThemeChangerPlayAreaApplier::OnEnable() {
    Qor_ThemeChangerSelectionStore::OnThemeSelectionChanged.Add(
        *this, &Qor_ThemeChangerPlayAreaApplier::ApplySelectedTheme);
    ApplySelectedTheme();
}

void Qor_ThemeChangerPlayAreaApplier::OnDisable() {
    Qor_ThemeChangerSelectionStore::OnThemeSelectionChanged.RemoveAll(*this);
}

void Qor_ThemeChangerPlayAreaApplier::ApplySelectedTheme() {
    const int index = Qor_ThemeChangerSelectionStore::GetSelectedThemeIndex(themeCategory);
    GetNode().Get<Image>()->sprite = Qor_ThemeChangerThemeDatabase::GetThemeList(themeCategory).at(index).Applied();
}

}  // namespace dm
