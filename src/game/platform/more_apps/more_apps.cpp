/*
 * Picks the list address, ids and page links for the store in use, and groups the listed games
 * into sections. One check of device and test switch decides the store throughout.
 */
#include "game/platform/more_apps/more_apps.hpp"

#include "base/parse.hpp"
#include "base/strings.hpp"
#include "services/device/device.hpp"
#include "services/settings.hpp"

namespace dm {
namespace {

bool UsesIosStore() {
    return Device::Get().IsIos() || MoreApps::testIOS;
}

}  // namespace

const std::string& AppData::StoreId() const {
    return UsesIosStore() ? ios_url : package_name;
}

std::string AppData::StorePage() const {
    // `ios_url` is used as an id here: it follows "/app/id", encoded.
    return (UsesIosStore() ? Setting("IOSStoreAddress") + "/app/id" : Setting("AndroidAppDetailsAddress") + "?id=") +
           PercentEncode(StoreId());
}

std::string AppData::SectionTitle() const {
    const std::vector<std::string> pieces = Split(section_id, ".");
    // "2.Puzzles" gives "Puzzles"; without a dot the title is empty.
    return pieces.size() > 1 ? pieces[1] : "";
}

const std::string& MoreApps::ListAddress() {
    return Setting(UsesIosStore() ? "MoreAppsListUrl_IOS" : "MoreAppsListUrl");
}

std::map<int, std::vector<AppData>> MoreApps::Sections(const std::vector<AppData>& apps) {
    std::map<int, std::vector<AppData>> sections;
    for (const AppData& app : apps) {
        const std::optional<int> place = ParseInt(Split(app.section_id, ".").front());
        // The map sorts sections by number, while games keep their list order within one.
        if (place && !app.StoreId().empty()) sections[*place].push_back(app);
    }
    return sections;
}

}  // namespace dm
