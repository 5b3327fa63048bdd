#include "services/cloud/document_rules.hpp"

#include <bit>

#include <nlohmann/json.hpp>

#include "base/strings.hpp"

namespace dm::cloud {
namespace {

using Transform = CloudValue::Transform;
using Test = CloudQuery::Filter::Test;
using Tree = nlohmann::json;
using TickBytes = std::array<uint8_t, sizeof(int64_t)>;

bool IsNumber(const CloudValue& value) {
    return value.As<int64_t>() || value.As<double>();
}

std::partial_ordering Compare(const CloudValue& a, const CloudValue& b) {
    if (a.As<int64_t>() && b.As<int64_t>()) return a.ToLong() <=> b.ToLong();
    if (IsNumber(a) && IsNumber(b)) return a.ToDouble() <=> b.ToDouble();
    if (a.As<std::string>() && b.As<std::string>()) return *a.As<std::string>() <=> *b.As<std::string>();
    if (a.As<DateTime>() && b.As<DateTime>()) return *a.As<DateTime>() <=> *b.As<DateTime>();
    return a == b ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

bool Holds(const CloudArray& items, const CloudValue& wanted) {
    return std::ranges::any_of(items, [&](const CloudValue& item) { return Compare(item, wanted) == 0; });
}

CloudValue Sum(const CloudValue& before, int64_t amount) {
    if (before.As<double>()) return before.ToDouble() + static_cast<double>(amount);
    int64_t sum = 0;
    if (__builtin_add_overflow(before.As<int64_t>() ? before.ToLong() : 0, amount, &sum))
        return amount > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

void Transformed(const Transform& transform, CloudMap& fields, const std::string& name, DateTime now) {
    switch (transform.kind) {
        case Transform::Kind::Delete: fields.erase(name); break;
        case Transform::Kind::ServerTimestamp: fields[name] = now; break;
        case Transform::Kind::Increment: fields[name] = Sum(fields[name], transform.operands.front().ToLong()); break;
        case Transform::Kind::ArrayUnion:
            CloudArray items = fields[name].Items();
            for (const CloudValue& item : transform.operands) {
                if (!Holds(items, item)) items.push_back(item);
            }
            fields[name] = std::move(items);
    }
}

CloudMap Overlay(CloudMap fields, const CloudMap& changes, bool deep, DateTime now) {
    for (const auto& [name, value] : changes) {
        if (const auto* transform = value.As<Transform>())
            Transformed(*transform, fields, name, now);
        else if (value.As<CloudMap>())
            fields[name] = Overlay(deep ? fields[name].Fields() : CloudMap(), value.Fields(), deep, now);
        else
            fields[name] = value;
    }
    return fields;
}

bool Passes(const CloudQuery::Filter& filter, const CloudValue& value) {
    if (filter.test == Test::ArrayContains) return Holds(value.Items(), filter.value);
    const std::partial_ordering order = Compare(value, filter.value);
    return filter.test == Test::Equal ? order == 0 : order > 0;
}

struct ToTree {
    Tree operator()(std::monostate) const { return nullptr; }
    Tree operator()(const auto& scalar) const { return scalar; }
    Tree operator()(const DateTime& time) const {
        const auto bytes = std::bit_cast<TickBytes>(time.ticks);
        return Tree::binary({bytes.begin(), bytes.end()});
    }
    Tree operator()(const CloudArray& items) const {
        Tree tree = Tree::array();
        for (const CloudValue& item : items) tree.push_back(std::visit(*this, item.held));
        return tree;
    }
    Tree operator()(const CloudMap& fields) const {
        Tree tree = Tree::object();
        for (const auto& [name, value] : fields) tree[name] = std::visit(*this, value.held);
        return tree;
    }
    Tree operator()(const Transform&) const {
        throw std::invalid_argument("An array cannot hold a delete, an increment, a union or a server timestamp");
    }
};

CloudValue FromTree(const Tree& tree) {
    if (tree.is_boolean()) return tree.get<bool>();
    if (tree.is_number_integer()) return tree.get<int64_t>();
    if (tree.is_number()) return tree.get<double>();
    if (tree.is_string()) return tree.get<std::string>();
    if (tree.is_binary()) {
        TickBytes bytes{};
        std::copy_n(tree.get_binary().begin(), std::min(bytes.size(), tree.get_binary().size()), bytes.begin());
        return DateTime{std::bit_cast<int64_t>(bytes)};
    }
    if (tree.is_array()) {
        CloudArray items;
        for (const Tree& item : tree) items.push_back(FromTree(item));
        return items;
    }
    if (!tree.is_object()) return {};
    CloudMap fields;
    for (const auto& [name, value] : tree.get_ref<const Tree::object_t&>())
        fields.emplace_hint(fields.end(), name, FromTree(value));
    return fields;
}

}  // namespace

void RequireValid(const CloudPath& path) {
    for (const std::string& id : path) {
        if (id.empty()) throw std::invalid_argument("A cloud id is empty, in \"" + Join(path, "/") + "\"");
        if (Contains(id, "/")) throw std::invalid_argument("The cloud id \"" + id + "\" holds a \"/\"");
    }
}

std::string JoinPath(const CloudPath& path) {
    RequireValid(path);
    return Join(path, "/");
}

CloudMap Apply(const CloudWrite& write, CloudMap before, DateTime now) {
    if (write.kind == CloudWrite::Kind::Set) before.clear();
    return Overlay(std::move(before), write.fields, write.kind == CloudWrite::Kind::Merge, now);
}

bool Matches(const CloudQuery& query, const CloudSnapshot& snapshot) {
    return snapshot.exists && (!query.onlyId || *query.onlyId == snapshot.Id()) &&
           std::ranges::all_of(query.orders, [&](const auto& order) { return snapshot.Has(order.field); }) &&
           std::ranges::all_of(query.filters, [&](const auto& filter) {
               return snapshot.Has(filter.field) && Passes(filter, snapshot[filter.field]);
           });
}

std::string Encode(const CloudMap& fields) {
    std::string bytes;
    Tree::to_msgpack(ToTree()(fields), bytes);
    return bytes;
}

CloudMap Decode(std::string_view bytes) {
    return std::get<CloudMap>(FromTree(Tree::from_msgpack(bytes)).held);
}

}  // namespace dm::cloud
