/*
 * Checks that a skin purchase is kept in two stored forms, a flag for the skin and a list for its
 * category.
 */
#include "game/gameplay/skins/skins.hpp"

#include "game/core/prefs.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using namespace Qor_ThemeChangerSelectionStore;
using Skins = ServicesTest;

TEST_F(Skins, APurchaseIsStoredInBothFormsAndTheOlderFormIsCarriedOverToTheList) {
    // The list already names the skin while its flag is missing, so MarkPurchased must write the
    // flag without adding wall_dots a second time.
    SPrefs::SetString("theme_popup_purchased_list_wall", "wall_dots");
    MarkPurchased(ThemeCategory::Wall, 2);
    EXPECT_EQ(SPrefs::GetInt("theme_popup_purchased_wall_dots"), 1) << "listed already, it is still written";
    EXPECT_EQ(SPrefs::GetString("theme_popup_purchased_list_wall"), "wall_dots");

    // With just the flag set, the list entry expected below can come only from IsPurchased, which
    // therefore writes as well as reads.
    SPrefs::SetInt("theme_popup_purchased_shelf_marble", 1);
    EXPECT_TRUE(IsPurchased(ThemeCategory::Shelf, 3));
    EXPECT_EQ(SPrefs::GetString("theme_popup_purchased_list_shelf"), "shelf_marble");
    EXPECT_FALSE(IsPurchased(ThemeCategory::Shelf, 4));

    SPrefs::SetInt("theme_popup_purchased_wall_99", 1);
    EXPECT_TRUE(IsPurchased(ThemeCategory::Wall, 99)) << "a skin past the list goes by its category and place";
    EXPECT_EQ(Qor_ThemeChangerThemeDatabase::GetThemeData(ThemeCategory::Wall, 99), nullptr);
}

}  // namespace
}  // namespace dm
