/*
 * Optimistic transaction loop: the `Require` entry ties the commit to the version that was read,
 * and a conflict starts a fresh read.
 */
#include "services/cloud/cloud_database.hpp"

namespace dm {

Task<CloudSnapshot> CloudDatabase::RunTransaction(
    CloudDocument document, std::function<void(const CloudSnapshot&, CloudBatch&)> decide) {
    constexpr int MaxAttempts = 50;
    for (int attempt = 1;; ++attempt) {
        const CloudSnapshot snapshot = co_await Read(document);
        CloudBatch batch;
        batch.writes.push_back({.kind = CloudWrite::Kind::Require, .document = document, .version = snapshot.version});
        decide(snapshot, batch);
        try {
            co_await Commit(batch.writes);
            co_return snapshot;
        } catch (const CloudConflict&) {
            // The fiftieth conflict reaches the caller, so `decide` may run 50 times.
            if (attempt == MaxAttempts) throw;
        }
    }
}

}  // namespace dm
