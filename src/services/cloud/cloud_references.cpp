/*
 * Turns the value-like references into calls on the current `CloudDatabase`. Paths grow by
 * copying, and queries are built the same way, each step returning a changed copy. Single-document
 * writes become a batch of one, so they go through the same `Commit` as larger batches.
 */
#include "services/cloud/cloud_database.hpp"

namespace dm {
namespace {

CloudPath Below(CloudPath path, std::string id) {
    path.push_back(std::move(id));
    return path;
}

Task<> Write(CloudWrite write) {
    std::vector<CloudWrite> writes;
    writes.push_back(std::move(write));
    return CloudDatabase::Get().Commit(std::move(writes));
}

// `query` is a copy, so the query it was called on stays usable as a base for others. The member
// pointer lets one helper append to either `filters` or `orders`.
template <class Item>
CloudQuery With(CloudQuery query, std::vector<Item> CloudQuery::* list, Item item) {
    (query.*list).push_back(std::move(item));
    return query;
}

}  // namespace

CloudCollection CloudDocument::Parent() const {
    // Drops the last id, so {"a", "b"} gives {"a"}. The path must hold at least one id.
    return CloudCollection(CloudPath(path_.begin(), path_.end() - 1));
}
CloudCollection CloudDocument::Collection(std::string id) const {
    return CloudCollection(Below(path_, std::move(id)));
}
CloudDocument CloudCollection::Document(std::string id) const {
    return CloudDocument(Below(collection, std::move(id)));
}

Task<CloudSnapshot> CloudDocument::Get() const {
    return CloudDatabase::Get().Read(*this);
}
Task<> CloudDocument::Set(CloudMap fields) const {
    return Write({CloudWrite::Kind::Set, *this, std::move(fields)});
}
Task<> CloudDocument::Merge(CloudMap fields) const {
    return Write({CloudWrite::Kind::Merge, *this, std::move(fields)});
}
Task<> CloudDocument::Update(CloudMap fields) const {
    return Write({CloudWrite::Kind::Update, *this, std::move(fields)});
}
Task<> CloudDocument::Delete() const {
    return Write({CloudWrite::Kind::Delete, *this});
}
Task<> CloudBatch::Commit() const {
    // Passes a copy, so the batch still holds its writes afterwards.
    return CloudDatabase::Get().Commit(writes);
}

CloudListener CloudDocument::Listen(const Object& owner, std::function<void(const CloudSnapshot&)> handler) const {
    // A document is heard as a collection query narrowed to one id, which needs no separate kind
    // of listener.
    CloudQuery query = Parent();
    query.onlyId = Id();
    return query.Listen(owner, [document = *this, handler](const std::vector<CloudChange>& changes) {
        // At most one document matches, so the last change tells its present state. An empty list
        // means that it does not exist. A removal carries the old content, so the handler gets a
        // blank snapshot instead, with `exists` false and version 0.
        const bool exists = !changes.empty() && changes.back().kind != CloudChange::Kind::Removed;
        handler(exists ? changes.back().snapshot : CloudSnapshot{document});
    });
}

CloudQuery CloudQuery::WhereEqualTo(std::string field, CloudValue value) const {
    return With(*this, &CloudQuery::filters, {field, Filter::Test::Equal, value});
}
CloudQuery CloudQuery::WhereGreaterThan(std::string field, CloudValue value) const {
    return With(*this, &CloudQuery::filters, {field, Filter::Test::Greater, value});
}
CloudQuery CloudQuery::WhereArrayContains(std::string field, CloudValue value) const {
    return With(*this, &CloudQuery::filters, {field, Filter::Test::ArrayContains, value});
}
CloudQuery CloudQuery::OrderBy(std::string field) const {
    return With(*this, &CloudQuery::orders, {field, false});
}
CloudQuery CloudQuery::OrderByDescending(std::string field) const {
    return With(*this, &CloudQuery::orders, {field, true});
}

CloudQuery CloudQuery::Limit(int count) const {
    CloudQuery query = *this;
    query.limit = count;
    return query;
}

Task<std::vector<CloudSnapshot>> CloudQuery::Get() const {
    return CloudDatabase::Get().Find(*this);
}
CloudListener CloudQuery::Listen(const Object& owner, Handler handler) const {
    return CloudDatabase::Get().Listen(*this, owner, std::move(handler));
}

}  // namespace dm
