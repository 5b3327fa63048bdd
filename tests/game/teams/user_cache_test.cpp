#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "game/teams/data/users/user_cache.hpp"

namespace dm {
namespace {

/// What the cache must show: its records in a list, put in order by a stable sort of all of them.
struct Reference {
    std::vector<UserRecord> records;

    auto Find(const std::string& id) {
        return std::ranges::find_if(records, [&](const UserRecord& record) { return record->ID == id; });
    }
    void Store(const UserRecord& record) {
        if (const auto found = Find(record->ID); found != records.end())
            *found = record;
        else
            records.push_back(record);
    }
    void Erase(const std::string& id) {
        if (const auto found = Find(id); found != records.end()) records.erase(found);
    }
    void Sort() {
        std::ranges::stable_sort(records, std::greater(), [](const UserRecord& record) { return record->reachLevel; });
    }
};

std::vector<std::string> Ids(const UserCache& cache) {
    std::vector<std::string> ids;
    for (const auto& [id, record] : cache) ids.push_back(id);
    return ids;
}

std::vector<std::string> Ids(const Reference& reference) {
    std::vector<std::string> ids;
    for (const UserRecord& record : reference.records) ids.push_back(record->ID);
    return ids;
}

// Records stored a few at a time between sorts, as a listener's batches bring them, and now and then many at once:
// players who rise, fall or keep their level, new ones, removed ones and ones removed and added again, among few
// levels so that ties abound. The cache moves only the stored records, yet must end as a sort of all of them would.
TEST(UserCache, PuttingStoredRecordsInOrderEndsAsASortOfAllTheRecords) {
    std::mt19937 random(5);
    for (int round = 0; round < 30; ++round) {
        UserCache cache;
        Reference reference;
        const int people = 40 + 40 * (round % 5), levels = 2 + round % 7;
        for (int batch = 0; batch < 60; ++batch) {
            const int changes = batch % 17 == 0 ? people : 1 + static_cast<int>(random() % 6);
            for (int change = 0; change < changes; ++change) {
                const std::string id = "u" + std::to_string(random() % people);
                if (random() % 9 == 0) {
                    cache.erase(id);
                    reference.Erase(id);
                    continue;
                }
                auto record = std::make_shared<Qor_LBUserDetail>();
                record->ID = id;
                record->reachLevel = 1 + static_cast<int>(random() % levels);
                cache[id] = record;
                reference.Store(record);
            }
            for (int level = 0; level <= levels + 1; ++level) {
                const auto above = std::ranges::count_if(
                    reference.records, [&](const UserRecord& record) { return record->reachLevel > level; });
                ASSERT_EQ(cache.CountAbove(level), static_cast<size_t>(above)) << "before a sort, round " << round;
            }
            cache.SortByLevel();
            reference.Sort();
            ASSERT_EQ(Ids(cache), Ids(reference)) << "round " << round << ", batch " << batch;
            for (int level = 0; level <= levels + 1; ++level) {
                const auto above = std::ranges::count_if(
                    reference.records, [&](const UserRecord& record) { return record->reachLevel > level; });
                ASSERT_EQ(cache.CountAbove(level), static_cast<size_t>(above)) << "round " << round;
            }
        }
    }
}

}  // namespace
}  // namespace dm
