/*
 * Keeps a list of unanswered claims as one JSON text under a key of the saved preferences.
 * `Entries` splits each object into its names and its token, and `Store` joins them again. Both
 * work on the whole list, so a change means reading it, editing it and storing it.
 */
#include "game/teams/data/awaited_claims.hpp"

#include <nlohmann/json.hpp>

#include "base/log.hpp"
#include "base/strings.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/prefs.hpp"
#include "services/device/device.hpp"

namespace dm::online {
namespace {

constexpr auto TokenField = "token";

}  // namespace

std::string NewClaimToken() {
    // The device's id sets it apart from the other devices, the count and the time from this device's other claims.
    static uint64_t made = 0;
    // The count starts again at 1 in each run; from one run to the next, the time tells the claims
    // apart.
    return Md5(fmt::format("{}/{}/{}", Device::Get().Id(), ++made, Qor_GameUtilities::Now().ticks));
}

std::vector<AwaitedStore::Entry> AwaitedStore::Entries() const {
    const std::string stored = SPrefs::GetString(key_);
    if (stored.empty()) return {};
    // With exceptions off, bad text parses to a discarded value, which is no array and so fails
    // the check below.
    const Json list = Json::parse(stored, nullptr, false);
    if (!list.is_array() || !std::ranges::all_of(list, [](const Json& entry) { return entry.is_object(); })) {
        LogError("The record of claims awaiting an answer under {} cannot be read, and starts afresh", key_);
        return {};
    }
    std::vector<Entry> entries;
    for (Json entry : list) {
        std::string token;
        if (const auto field = entry.find(TokenField); field != entry.end()) {
            if (field->is_string()) token = field->get<std::string>();
            entry.erase(TokenField);
        }
        entries.push_back({entry.dump(-1, ' ', false, Json::error_handler_t::replace), std::move(token)});
    }
    return entries;
}

void AwaitedStore::Store(std::vector<Entry> entries) const {
    // With 70 entries and a most of 64, the first 6 go; new claims are added at the end.
    if (entries.size() > most_) entries.erase(entries.begin(), entries.end() - static_cast<ptrdiff_t>(most_));
    if (entries.empty()) {
        SPrefs::DeleteKey(key_);
        return;
    }
    Json list = Json::array();
    for (const Entry& entry : entries) {
        Json names = Json::parse(entry.names, nullptr, false);
        if (!names.is_object()) continue;
        // The token shares the object with the names, so no names record may have a field called
        // "token".
        if (!entry.token.empty()) names[TokenField] = entry.token;
        list.push_back(std::move(names));
    }
    SPrefs::SetString(key_, list.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace dm::online
