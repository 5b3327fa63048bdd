#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/task.hpp"
#include "services/cloud/cloud_value.hpp"

// Places in the cloud database, as cheap values. Their operations go to `CloudDatabase::Get()`, start at once and
// complete in a later frame. They fail while the device is offline, and for an id that is empty or holds a "/".

namespace dm {

class CloudCollection;
struct CloudSnapshot;
struct CloudChange;

/// A live query. It also stops when its owner is destroyed; dropping the handle does not stop it.
class CloudListener {
public:
    void Stop() const { *stopped_ = true; }
    bool IsStopped() const { return *stopped_; }

private:
    std::shared_ptr<bool> stopped_ = std::make_shared<bool>(false);
};

/// Collection and document ids in turn.
using CloudPath = std::vector<std::string>;

class CloudDocument {
public:
    CloudDocument() = default;
    explicit CloudDocument(CloudPath path) : path_(std::move(path)) {}

    const CloudPath& Path() const { return path_; }
    const std::string& Id() const { return path_.back(); }
    CloudCollection Parent() const;
    CloudCollection Collection(std::string id) const;

    /// Succeeds for a document that does not exist, too.
    Task<CloudSnapshot> Get() const;
    /// Replaces the whole document.
    Task<> Set(CloudMap fields) const;
    /// Creates the document if need be, and merges maps into maps at any depth.
    Task<> Merge(CloudMap fields) const;
    /// Replaces these fields. Fails when the document does not exist.
    Task<> Update(CloudMap fields) const;
    /// Its sub-collections stay.
    Task<> Delete() const;

    /// Hears the document as it is, existing or not, and then after each change.
    CloudListener Listen(const Object& owner, std::function<void(const CloudSnapshot&)> handler) const;

private:
    CloudPath path_;
};

struct CloudSnapshot {
    CloudDocument document;
    bool exists = false;
    CloudMap fields;
    /// Differs after every write of the document.
    int64_t version = 0;

    const std::string& Id() const { return document.Id(); }
    bool Has(const std::string& field) const { return fields.contains(field); }
    /// Null for an absent field.
    const CloudValue& operator[](const std::string& field) const { return FieldOf(fields, field); }
};

struct CloudChange {
    enum class Kind { Added, Modified, Removed };

    Kind kind;
    /// For a removal, the last content that was heard.
    CloudSnapshot snapshot;
};

/// Documents of one collection. Ties, and all documents of a query without an order, go by id. A document that
/// lacks a field named in a filter or an order is left out.
class CloudQuery {
public:
    /// It may keep the list, which can be too long to copy within a frame.
    using Handler = std::function<void(std::vector<CloudChange>)>;

    struct Filter {
        enum class Test { Equal, Greater, ArrayContains };

        std::string field;
        Test test;
        CloudValue value;
    };
    struct Order {
        std::string field;
        bool descending = false;
    };

    explicit CloudQuery(CloudPath collection) : collection(std::move(collection)) {}

    CloudQuery WhereEqualTo(std::string field, CloudValue value) const;
    /// Numbers are compared with numbers, texts with texts and times with times.
    CloudQuery WhereGreaterThan(std::string field, CloudValue value) const;
    CloudQuery WhereArrayContains(std::string field, CloudValue value) const;
    CloudQuery OrderBy(std::string field) const;
    CloudQuery OrderByDescending(std::string field) const;
    CloudQuery Limit(int count) const;

    Task<std::vector<CloudSnapshot>> Get() const;
    /// Hears every match as added (the list may be empty), and then what changes, this device's writes included.
    /// What changed while the device was offline is heard on its return.
    CloudListener Listen(const Object& owner, Handler handler) const;

    CloudPath collection;
    std::vector<Filter> filters;
    std::vector<Order> orders;
    std::optional<int> limit;
    /// Narrows the query to one document.
    std::optional<std::string> onlyId;
};

class CloudCollection : public CloudQuery {
public:
    using CloudQuery::CloudQuery;

    CloudDocument Document(std::string id) const;
};

struct CloudWrite {
    /// `Require` writes nothing, and fails the batch with a `CloudConflict` unless the document still has `version`.
    enum class Kind { Set, Merge, Update, Delete, Require };

    Kind kind;
    CloudDocument document;
    CloudMap fields;
    int64_t version = 0;
};

/// Writes that take effect together or not at all.
class CloudBatch {
public:
    void Set(CloudDocument document, CloudMap fields) {
        writes.push_back({CloudWrite::Kind::Set, std::move(document), std::move(fields)});
    }
    void Merge(CloudDocument document, CloudMap fields) {
        writes.push_back({CloudWrite::Kind::Merge, std::move(document), std::move(fields)});
    }
    void Update(CloudDocument document, CloudMap fields) {
        writes.push_back({CloudWrite::Kind::Update, std::move(document), std::move(fields)});
    }
    void Delete(CloudDocument document) { writes.push_back({CloudWrite::Kind::Delete, std::move(document)}); }

    Task<> Commit() const;

    std::vector<CloudWrite> writes;
};

}  // namespace dm
