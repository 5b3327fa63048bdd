#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "services/cloud/cloud_references.hpp"
#include "services/store/sqlite.hpp"

namespace dm::cloud {

/// What a listener has heard so far.
struct Watch {
    CloudQuery query;
    /// The file's version at the last look; none before the first.
    std::optional<int64_t> seen;
    std::map<std::string, CloudSnapshot> known;
};

/// The documents in an SQLite file that several programs share. Calls block and throw; use it from one thread.
/// Any program may have written any row: a row that is not a sound document is logged once, and passed over as if
/// it were absent.
///
/// Every commit takes the next version of the file and stamps it on its rows, and a deleted document keeps its row,
/// so what changed since any moment is one indexed range. A query that filters or orders gets an index on first use.
class DocumentFile {
public:
    explicit DocumentFile(const std::filesystem::path& path, Sqlite::Patience patience = {});

    /// Gives another connection to the file the functions that its indexes use.
    static void Define(Sqlite& file);

    CloudSnapshot Read(const CloudDocument& document);
    std::vector<CloudSnapshot> Find(const CloudQuery& query);
    void Commit(const std::vector<CloudWrite>& writes, DateTime now);
    /// What has changed for the watch since its last look.
    std::vector<CloudChange> Advance(Watch& watch);

private:
    /// sort_key(body, field): what a query orders and filters a field by.
    static Sqlite::Value SortKey(const Sqlite::Row& arguments);
    int64_t Version();
    /// None for a row that cannot be named. Within the scan that found the row.
    std::optional<CloudSnapshot> SnapshotOf(
        const CloudPath& collection, const Sqlite::Row& row, Sqlite::CellReader& bodies);
    Sqlite::CellReader Bodies();
    void Complain(const CloudPath& collection, const Sqlite::Row& row, std::string_view reason);
    void Write(const CloudWrite& write, DateTime now, int64_t version);
    std::string Plan(const CloudQuery& query);
    std::vector<CloudSnapshot> ChangedSince(const CloudQuery& query, int64_t version);

    Sqlite db_;
    std::set<std::string> indexes_;
    /// The damaged rows that have been logged, by path and version.
    std::set<std::string> complaints_;
};

}  // namespace dm::cloud
