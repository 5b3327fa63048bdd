/*
 * Answers a query in memory: it drops the documents that do not match, sorts the rest by the
 * query's orders and cuts them to its limit. The comparison ranks values by kind first, so fields
 * of mixed or missing values still sort.
 */
#include "server/query_answer.hpp"

#include <algorithm>

#include "services/cloud/document_rules.hpp"

namespace dm::server {
namespace {

/// Values of unlike kinds sort by kind: null, bool, number, text, time, and then the rest.
int RankOf(const CloudValue& value) {
    if (value.IsNull()) return 0;
    if (value.As<bool>()) return 1;
    if (value.As<int64_t>() || value.As<double>()) return 2;
    if (value.As<std::string>()) return 3;
    if (value.As<DateTime>()) return 4;
    return 5;
}

std::weak_ordering Compare(const CloudValue& a, const CloudValue& b) {
    if (const auto rank = RankOf(a) <=> RankOf(b); rank != 0) return rank;
    // Two whole numbers compare exactly: as doubles, 9007199254740992 and 9007199254740993 would
    // tie.
    if (a.As<int64_t>() && b.As<int64_t>()) return *a.As<int64_t>() <=> *b.As<int64_t>();
    if (RankOf(a) == 2) return std::weak_order(a.ToDouble(), b.ToDouble());
    if (a.As<std::string>()) return *a.As<std::string>() <=> *b.As<std::string>();
    if (a.As<DateTime>()) return a.As<DateTime>()->ticks <=> b.As<DateTime>()->ticks;
    if (a.As<bool>()) return *a.As<bool>() <=> *b.As<bool>();
    // Two nulls, or two values of the last rank, tie, and the next order or the id decides.
    return std::weak_ordering::equivalent;
}

}  // namespace

std::vector<CloudSnapshot> Answer(const CloudQuery& query, std::vector<CloudSnapshot> documents) {
    std::erase_if(documents, [&](const CloudSnapshot& snapshot) { return !cloud::Matches(query, snapshot); });
    std::ranges::sort(documents, [&](const CloudSnapshot& a, const CloudSnapshot& b) {
        for (const CloudQuery::Order& order : query.orders) {
            const std::weak_ordering by = Compare(a[order.field], b[order.field]);
            if (by != 0) return order.descending ? by > 0 : by < 0;
        }
        // The id settles ties, so the limit cuts at the same place whatever order the documents
        // came in.
        return a.Id() < b.Id();
    });
    if (query.limit && std::ssize(documents) > *query.limit) documents.resize(*query.limit);
    return documents;
}

}  // namespace dm::server
