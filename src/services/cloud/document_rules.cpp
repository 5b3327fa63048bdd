/*
 * Holds the rules for a single document: how its fields become bytes and back, how a write changes
 * them and whether they fit a query. `Apply` lays a write over the old fields through `Overlay`,
 * which settles transforms on the way, and `Encode` turns the outcome into MessagePack by way of a
 * JSON tree. Going back, `Decode` and `DecodeField` drive a `Reader` that walks the bytes from
 * front to back. `Compare` gives equality its meaning for filters and array unions alike. No state
 * outlives a call, and input that breaks a rule ends in std::invalid_argument.
 */
#include "services/cloud/document_rules.hpp"

#include <bit>

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "base/strings.hpp"
#include "services/cloud/cloud_database.hpp"

namespace dm::cloud {
namespace {

using Transform = CloudValue::Transform;
using Test = CloudQuery::Filter::Test;
using Tree = nlohmann::json;
using TickBytes = std::array<uint8_t, sizeof(int64_t)>;

bool IsNumber(const CloudValue& value) {
    return value.As<int64_t>() || value.As<double>();
}

// Whole numbers are compared as such, since a double cannot tell 9007199254740993 from
// 9007199254740992; a mixed pair goes through doubles, so 1 equals 1.0. Other pairs, such as two
// booleans or a text and a number, are either equal or unordered, and unordered fails both `== 0`
// and `> 0` in `Passes`.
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

// Anything but a number counts as 0, so 5 added to a text gives 5. A whole number that would
// overflow stops at the end of its range: INT64_MAX plus 1 stays INT64_MAX.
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
            // Each operand is held against the list as it grows, so a union of 2 and 2 with [1]
            // gives [1, 2]. `Holds` goes by `Compare`, so 1 is not added to [1.0].
            for (const CloudValue& item : transform.operands) {
                if (!Holds(items, item)) items.push_back(item);
            }
            fields[name] = std::move(items);
    }
}

// With {a: {x: 1}} in place, changes of {a: {y: 2}} give {a: {x: 1, y: 2}} when deep and {a: {y:
// 2}} when not. Nested maps are rebuilt either way, so that the transforms inside them are
// settled. Arrays are copied as they are, transforms included.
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

/// Refuses what `Decode` would.
struct ToTree {
    Tree operator()(std::monostate) const { return nullptr; }
    Tree operator()(const auto& scalar) const { return scalar; }
    Tree operator()(const DateTime& time) const {
        const auto bytes = std::bit_cast<TickBytes>(time.ticks);
        return Tree::binary({bytes.begin(), bytes.end()});
    }
    Tree operator()(const CloudArray& items) const {
        Tree tree = Tree::array();
        const ToTree inner = Inner();
        for (const CloudValue& item : items) tree.push_back(std::visit(inner, item.held));
        return tree;
    }
    Tree operator()(const CloudMap& fields) const {
        Tree tree = Tree::object();
        const ToTree inner = Inner();
        for (const auto& [name, value] : fields) tree[name] = std::visit(inner, value.held);
        return tree;
    }
    // `Overlay` settles the transforms in maps but not those in arrays, so one inside an array is
    // stopped here.
    Tree operator()(const Transform&) const {
        throw std::invalid_argument("An array cannot hold a delete, an increment, a union or a server timestamp");
    }

    /// For what a map or an array holds.
    ToTree Inner() const {
        if (depth == MaxDocumentDepth)
            throw std::invalid_argument(fmt::format("A document is nested deeper than {} levels", MaxDocumentDepth));
        return {depth + 1};
    }

    /// The maps and arrays around the value.
    int depth = 0;
};

/// Reads a document's bytes, part by part. It finds its way by the headers alone, never reading a value that it
/// passes.
class Reader {
public:
    // The bytes are not copied, and the views that `Name` and `Text` return point into them, so
    // the bytes must outlive both.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    size_t At() const { return at_; }

    /// The value that starts here; for a map or an array, an empty one, and the count of the values that it holds.
    std::pair<CloudValue, uint64_t> Head() {
        const uint8_t type = Byte();
        if (type <= 0x7f) return {int64_t{type}, 0};
        if (type >= 0xe0) return {int64_t{static_cast<int8_t>(type)}, 0};
        if ((type & 0xf0) == 0x80) return {CloudMap(), type & 0x0f};
        if ((type & 0xf0) == 0x90) return {CloudArray(), type & 0x0f};
        if ((type & 0xe0) == 0xa0) return {std::string(Pass(type & 0x1f)), 0};
        switch (type) {
            case 0xc0: return {CloudValue(), 0};
            case 0xc2: return {false, 0};
            case 0xc3: return {true, 0};
            case 0xc4:
            case 0xc5:
            // The width of the length follows from the type: 0xc4, 0xc5 and 0xc6 give 1, 2 and 4
            // bytes. The cases below work out their widths the same way.
            case 0xc6: return {TimeOf(Pass(Number(1 << (type - 0xc4)))), 0};
            case 0xc7:
            case 0xc8:
            case 0xc9: {
                const uint64_t size = Number(1 << (type - 0xc7));
                Pass(1);
                return {TimeOf(Pass(size)), 0};
            }
            case 0xca: return {static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(Number(4)))), 0};
            case 0xcb: return {std::bit_cast<double>(Number(8)), 0};
            case 0xcc:
            case 0xcd:
            case 0xce:
            case 0xcf: return {static_cast<int64_t>(Number(1 << (type - 0xcc))), 0};
            case 0xd0:
            case 0xd1:
            case 0xd2:
            case 0xd3: {
                // Moves the sign bit to the top and back down, which spreads it: for the single
                // byte 0xfe the shift is 56, and the result is -2.
                const int shift = 64 - 8 * (1 << (type - 0xd0));
                return {static_cast<int64_t>(Number(1 << (type - 0xd0)) << shift) >> shift, 0};
            }
            case 0xd4:
            case 0xd5:
            case 0xd6:
            case 0xd7:
            case 0xd8: Pass(1); return {TimeOf(Pass(1 << (type - 0xd4))), 0};
            case 0xd9:
            case 0xda:
            case 0xdb: return {std::string(Pass(Number(1 << (type - 0xd9)))), 0};
            case 0xdc:
            case 0xdd: return {CloudArray(), Number(type == 0xdc ? 2 : 4)};
            case 0xde:
            case 0xdf: return {CloudMap(), Number(type == 0xde ? 2 : 4)};
            default: throw Unreadable("it holds a value of no known kind");
        }
    }

    /// The name of a map's entry.
    std::string_view Name() {
        const std::optional<std::string_view> name = Text();
        if (!name) throw Unreadable("a name in it is no text");
        return *name;
    }

    /// The entries of the map that starts here.
    uint64_t MapSize() {
        const uint8_t type = Byte();
        if ((type & 0xf0) == 0x80) return type & 0x0f;
        if (type == 0xde || type == 0xdf) return Number(type == 0xde ? 2 : 4);
        throw std::invalid_argument("The document is not a map");
    }

    /// The text that starts here; none, having passed it, for any other value.
    std::optional<std::string_view> Text() {
        // Only looks at the header, as `Skip` has to start from it when the value is no text.
        const uint8_t type = Peek();
        const int width = (type & 0xe0) == 0xa0 ? 0 : type == 0xd9 ? 1 : type == 0xda ? 2 : type == 0xdb ? 4 : -1;
        if (width < 0) {
            Skip();
            return std::nullopt;
        }
        ++at_;
        const uint64_t size = width == 0 ? type & 0x1f : Number(width);
        return Pass(size);
    }

    /// Passes one value, with all that it holds; each header counts the values that it holds, so no depth costs
    /// anything but a count.
    void Skip() {
        // `values` is what is still to be passed. For {a: 5} it starts at 1, the map adds 2 to
        // make 3, and the map, the name and the number each take one off.
        for (uint64_t values = 1; values > 0; --values) {
            const uint8_t type = Byte();
            if (type <= 0x7f || type >= 0xe0 || type == 0xc0 || type == 0xc2 || type == 0xc3) continue;
            if ((type & 0xf0) == 0x80)
                values += 2 * (type & 0x0f);
            else if ((type & 0xf0) == 0x90)
                values += type & 0x0f;
            else if ((type & 0xe0) == 0xa0)
                Pass(type & 0x1f);
            else if (type == 0xdc || type == 0xdd)
                values += Number(type == 0xdc ? 2 : 4);
            else if (type == 0xde || type == 0xdf)
                values += 2 * Number(type == 0xde ? 2 : 4);
            else if (type == 0xc4 || type == 0xd9)
                Pass(Number(1));
            else if (type == 0xc5 || type == 0xda)
                Pass(Number(2));
            else if (type == 0xc6 || type == 0xdb)
                Pass(Number(4));
            else if (type >= 0xc7 && type <= 0xc9)
                Pass(Number(1 << (type - 0xc7)) + 1);
            else if (type >= 0xca && type <= 0xd3)
                Pass(FixedWidths[type - 0xca]);
            else if (type >= 0xd4 && type <= 0xd8)
                Pass((1 << (type - 0xd4)) + 1);
            else
                throw Unreadable("it holds a value of no known kind");
        }
    }

private:
    /// Of floats, unsigned and signed integers, from 0xca on.
    static constexpr int FixedWidths[] = {4, 8, 1, 2, 4, 8, 1, 2, 4, 8};

    static std::invalid_argument Unreadable(std::string_view why) {
        return std::invalid_argument(fmt::format("The document cannot be read: {}", why));
    }

    /// A time is its ticks, in the machine's order.
    static DateTime TimeOf(std::string_view bytes) {
        // Fewer than 8 bytes leave the rest zero, and what comes after the eighth is ignored.
        TickBytes ticks{};
        std::copy_n(bytes.begin(), std::min(ticks.size(), bytes.size()), ticks.begin());
        return DateTime{std::bit_cast<int64_t>(ticks)};
    }

    uint8_t Peek() const {
        if (at_ >= bytes_.size()) throw Unreadable("it ends too soon");
        return static_cast<uint8_t>(bytes_[at_]);
    }
    uint8_t Byte() {
        const uint8_t byte = Peek();
        ++at_;
        return byte;
    }
    uint64_t Number(int width) {
        uint64_t number = 0;
        for (std::string_view digits = Pass(width); const char digit : digits)
            number = number << 8 | static_cast<uint8_t>(digit);
        return number;
    }
    std::string_view Pass(uint64_t size) {
        // Compared with what is left, since `at_ + size` could wrap for a huge size. `at_` never
        // passes the end, so the subtraction cannot wrap.
        if (size > bytes_.size() - at_) throw Unreadable("it ends too soon");
        const std::string_view passed = bytes_.substr(at_, size);
        at_ += size;
        return passed;
    }

    std::string_view bytes_;
    size_t at_ = 0;
};

}  // namespace

// Ids are joined with "/", so one that holds it could make two paths alike: the ids a and b/c
// would read the same as a/b and c. A path with no ids passes.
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

// A Set starts from nothing, so an increment in it counts from 0. An Update keeps the fields it
// does not name but replaces a nested map whole; a Merge goes into nested maps.
CloudMap Apply(const CloudWrite& write, CloudMap before, DateTime now) {
    if (write.kind == CloudWrite::Kind::Set) before.clear();
    return Overlay(std::move(before), write.fields, write.kind == CloudWrite::Kind::Merge, now);
}

// A document without a field that the query orders by does not match. The collection and the limit
// are not looked at here: the caller brings snapshots from the right collection and counts them.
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
    if (bytes.size() > CloudDatabase::MaxDocumentBytes)
        throw std::invalid_argument(fmt::format("The document is larger than 1 MiB: {} bytes", bytes.size()));
    // The maps and arrays open around the value being read, so that no depth of nesting costs stack.
    struct Open {
        CloudValue value;
        uint64_t left;
        std::string name;
    };
    std::vector<Open> open;
    Reader reader(bytes);
    CloudValue document;
    // Each turn finishes a value or opens a container. For {a: 5}, the map is opened with 1 left,
    // the name and the 5 are read and leave 0, then the map itself is closed and, with nothing
    // open around it, becomes the document.
    for (;;) {
        CloudValue value;
        if (!open.empty() && open.back().left == 0) {
            value = std::move(open.back().value);
            open.pop_back();
        } else {
            // The name waits in the parent's entry, since the value may be a container that is
            // finished many turns later.
            if (!open.empty() && open.back().value.As<CloudMap>()) open.back().name = reader.Name();
            auto [head, holds] = reader.Head();
            if (head.As<CloudMap>() || head.As<CloudArray>()) {
                if (open.size() == MaxDocumentDepth)
                    throw std::invalid_argument(
                        fmt::format("The document is nested deeper than {} levels", MaxDocumentDepth));
                open.push_back({std::move(head), holds});
                continue;
            }
            value = std::move(head);
        }
        if (open.empty()) {
            document = std::move(value);
            break;
        }
        Open& parent = open.back();
        --parent.left;
        if (auto* items = std::get_if<CloudArray>(&parent.value.held))
            items->push_back(std::move(value));
        else
            std::get<CloudMap>(parent.value.held).insert_or_assign(std::move(parent.name), std::move(value));
    }
    if (reader.At() != bytes.size()) throw std::invalid_argument("The document cannot be read: bytes follow it");
    if (!document.As<CloudMap>()) throw std::invalid_argument("The document is not a map");
    return std::get<CloudMap>(std::move(document.held));
}

// Decodes a single value and steps over the others, so it is looser than `Decode`: an entry whose
// name is no text is skipped here but refused there. The whole body is still decoded in
// `SnapshotOf` before a document counts as existing.
CloudValue DecodeField(std::string_view bytes, std::string_view name) {
    if (bytes.size() > CloudDatabase::MaxDocumentBytes)
        throw std::invalid_argument(fmt::format("The document is larger than 1 MiB: {} bytes", bytes.size()));
    Reader reader(bytes);
    // As when the whole is read, the last of a name holds.
    std::optional<std::string_view> found;
    for (uint64_t entries = reader.MapSize(); entries > 0; --entries) {
        const bool wanted = reader.Text() == name;
        const size_t start = reader.At();
        reader.Skip();
        if (wanted) found = bytes.substr(start, reader.At() - start);
    }
    if (!found) return {};
    // Wraps the value as the sole entry of a map, so that `Decode` does the rest. The two bytes
    // added are no more than the map header and the name's header that were left behind, so a body
    // within the size limit stays within it.
    return Decode("\x81\xa0" + std::string(*found)).at("");
}

}  // namespace dm::cloud
