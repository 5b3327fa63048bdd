/*
 * Loads the skin catalogue, remembers in the preferences which skins are owned and selected, and
 * dresses nodes in the selected one. A new selection is stored and then announced through
 * OnThemeSelectionChanged, and each enabled applier of that category looks the skin up again and
 * swaps its picture. Selections are stored by index, purchases by id.
 */
#include "game/gameplay/skins/skins.hpp"

#include "base/format.hpp"
#include "base/strings.hpp"
#include "engine/assets/data.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "game/core/prefs.hpp"

namespace dm {

const Qor_ThemeChangerThemeDatabase& Qor_ThemeChangerThemeDatabase::Get() {
    // Loaded on the first call and kept until the program ends, so the pointers that the lookups
    // below hand out stay valid.
    static const auto database = LoadData<Qor_ThemeChangerThemeDatabase>("gameplay/skins");
    return database;
}

size_t Qor_ThemeChangerThemeDatabase::Count(ThemeCategory category) {
    return category == ThemeCategory::Wall ? Get().wallThemes.size() : Get().shelfThemes.size();
}

const ThemeSkinData* Qor_ThemeChangerThemeDatabase::GetThemeData(ThemeCategory category, int index) {
    // Shelf entries are larger than their base, so they are indexed as ShelfThemeData before the
    // pointer becomes one to ThemeSkinData.
    if (category == ThemeCategory::Shelf) return GetShelfData(index);
    const auto& list = Get().wallThemes;
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

const ShelfThemeData* Qor_ThemeChangerThemeDatabase::GetShelfData(int index) {
    const auto& list = Get().shelfThemes;
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

namespace Qor_ThemeChangerSelectionStore {
namespace {

// An id must not contain this character, or it would be split when the list is read and never be
// found again.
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
// The key does not name the category, so a wall and a shelf with the same id would share one
// purchase.
std::string GetLegacyPurchaseKey(const std::string& safeId) {
    return "theme_popup_purchased_" + safeId;
}

// A skin without an id is known by its place, such as "wall_3". Moving it within the list would
// hand its purchase to another skin.
std::string GetSafeThemeId(ThemeCategory category, int index) {
    const ThemeSkinData* skin = Qor_ThemeChangerThemeDatabase::GetThemeData(category, index);
    return skin && !skin->id.empty() ? skin->id : Format("{0}_{1}", WordOf(category), index);
}

// Compares whole entries, so "wall_1" is not found in a list that holds only "wall_12".
bool ContainsPurchasedTheme(ThemeCategory category, const std::string& safeId) {
    return std::ranges::count(
               Split(SPrefs::GetString(GetPurchasedListKey(category)), PurchasedThemeSeparator), safeId) > 0;
}

void SavePurchasedTheme(ThemeCategory category, const std::string& safeId) {
    if (ContainsPurchasedTheme(category, safeId)) return;
    const std::string list = SPrefs::GetString(GetPurchasedListKey(category));
    // The first purchase stands alone and later ones follow a separator: "wall_1", then
    // "wall_1|wall_3".
    SPrefs::SetString(GetPurchasedListKey(category), list.empty() ? safeId : list + PurchasedThemeSeparator + safeId);
}

}  // namespace

// A stored index may lie past the end of a list: 9 with five skins gives 4. For an empty list the
// upper bound is raised from -1 to 0, since clamp needs ordered bounds, and GetThemeData then
// returns null.
int GetSelectedThemeIndex(ThemeCategory category) {
    const int last = static_cast<int>(Qor_ThemeChangerThemeDatabase::Count(category)) - 1;
    return std::clamp(SPrefs::GetInt(GetSelectedKey(category)), 0, std::max(last, 0));
}

void SaveSelectedThemeIndex(ThemeCategory category, int index) {
    // Stored before the event is raised, because the listeners read the selection back from the
    // store.
    SPrefs::SetInt(GetSelectedKey(category), index);
    OnThemeSelectionChanged(category, index);
}

bool IsPurchased(ThemeCategory category, int index) {
    if (index <= 0) return true;
    const std::string safeId = GetSafeThemeId(category, index);
    if (ContainsPurchasedTheme(category, safeId)) return true;
    if (SPrefs::GetInt(GetLegacyPurchaseKey(safeId)) != 1) return false;
    // Copied into the list, so that the next check succeeds without the older key.
    SavePurchasedTheme(category, safeId);
    return true;
}

void MarkPurchased(ThemeCategory category, int index) {
    if (index <= 0) return;
    const std::string safeId = GetSafeThemeId(category, index);
    SPrefs::SetInt(GetLegacyPurchaseKey(safeId), 1);
    SavePurchasedTheme(category, safeId);
}

}  // namespace Qor_ThemeChangerSelectionStore

void Qor_ThemeChangerPlayAreaApplier::OnEnable() {
    Qor_ThemeChangerSelectionStore::OnThemeSelectionChanged.Add(
        *this, &Qor_ThemeChangerPlayAreaApplier::OnThemeSelectionChanged);
    // Catches up with a selection made while the node was disabled and not listening.
    ApplySelectedTheme();
}

void Qor_ThemeChangerPlayAreaApplier::OnDisable() {
    Qor_ThemeChangerSelectionStore::OnThemeSelectionChanged.RemoveAll(*this);
}

void Qor_ThemeChangerPlayAreaApplier::OnThemeSelectionChanged(ThemeCategory category, int) {
    if (category == themeCategory) ApplySelectedTheme();
}

void Qor_ThemeChangerPlayAreaApplier::ApplySelectedTheme() {
    const int index = Qor_ThemeChangerSelectionStore::GetSelectedThemeIndex(themeCategory);
    const ThemeSkinData* skin = Qor_ThemeChangerThemeDatabase::GetThemeData(themeCategory, index);
    if (!skin) return;
    std::string picture = skin->Applied();
    // The shelf entry is looked up for walls too, but the condition drops it there. Triple and
    // None keep the general picture chosen above.
    if (const ShelfThemeData* shelf = Qor_ThemeChangerThemeDatabase::GetShelfData(index);
        shelf && themeCategory == ThemeCategory::Shelf) {
        if (shelfCategory == ShelfCategory::Moving) picture = shelf->MovingBox;
        if (shelfCategory == ShelfCategory::Single) picture = shelf->SingleBox;
    }
    // Without a picture the image stays as it is. An empty SingleBox or MovingBox does not fall
    // back to the general picture.
    if (!picture.empty()) GetNode().Get<Image>()->sprite = picture;
}

}  // namespace dm
