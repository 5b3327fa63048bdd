#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace dm {

/// One of the maker's other games, as the downloaded list describes it.
struct AppData {
    std::string id, package_name, ios_package_name, app_name, app_icon_url, ios_url, is_promote;
    /// "2.Puzzles": the section's place and its title.
    std::string section_id;
    DM_RECORD(id, package_name, ios_package_name, app_name, app_icon_url, ios_url, is_promote, section_id);

    /// In this device's store; empty for a game that is not there.
    const std::string& StoreId() const;
    std::string StorePage() const;
    std::string SectionTitle() const;
};

namespace MoreApps {

/// For testers: any device takes the iOS list and store.
inline bool testIOS = false;

const std::string& ListAddress();
/// The games of this device's store by the place of their section. One that names no place is left out.
std::map<int, std::vector<AppData>> Sections(const std::vector<AppData>& apps);

}  // namespace MoreApps
}  // namespace dm
