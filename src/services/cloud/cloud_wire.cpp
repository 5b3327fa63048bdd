/*
 * Turns the requests, replies and pushes of the cloud protocol into JSON text and back, and a
 * document's fields too. Requests and replies are built as a tree and dumped, while changes and
 * fields are appended straight to a string; both ways must give a value the same form, as one set
 * of readers decodes them. Reading begins in `Parse`, which bounds size and depth, and goes on
 * inside `Guarded` through readers that check a value's kind before taking it. `ItemsEachOf`
 * contains the failure of one change or snapshot; elsewhere a `WireError` ends the whole decoding.
 * No state passes between calls.
 */
#include "services/cloud/cloud_wire.hpp"

#include <charconv>
#include <iterator>

#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <nlohmann/json.hpp>

#include "base/format.hpp"
#include "base/strings.hpp"
#include "services/cloud/cloud_database.hpp"
#include "services/cloud/document_rules.hpp"

namespace dm::cloud::wire {
namespace {

using Tree = nlohmann::json;
using Transform = CloudValue::Transform;
using Test = CloudQuery::Filter::Test;

// A value that JSON has no form for is an object of one member whose name starts with one "$"; a field name that
// starts with "$" is written with another in front.
constexpr auto TimeTag = "$time", BytesTag = "$bytes", DeleteTag = "$delete", ServerTimeTag = "$serverTime",
               IncrementTag = "$increment", UnionTag = "$union";

/// The envelope of a message and of a write or a query around a document's own levels.
constexpr int EnvelopeDepth = 6;
/// What a server's message holds in place of a value nested past any document's depth, so that only the document
/// that holds it is refused.
constexpr auto TooDeepTag = "$tooDeep";

// Never returns, which lets a reader end in it where a value would be due, as the last line of
// `BodyOf` does.
[[noreturn]] void Refuse(const std::string& why) {
    throw WireError(why);
}

// Strict UTF-8: overlong forms, surrogates and points past 0x10ffff fail, and an empty text
// passes. The writers ask this first because the library's `dump` throws on a string that is not
// UTF-8.
bool IsUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The top bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A byte
        // that can only follow another, such as 0x80, matches none and gives 0.
        const size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
        // Must come before the inner loop, which reads `length - 1` bytes further without looking
        // at the end of the text.
        if (length == 0 || at + length > text.size()) return false;
        // The mask keeps the payload bits of the first byte: 0x1f for two bytes, 0x0f for three,
        // 0x07 for four. C3 A9 gives 3, then 3 << 6 | 0x29, which is 0xE9.
        uint32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (size_t next = 1; next < length; ++next) {
            const auto follow = static_cast<unsigned char>(text[at + next]);
            if (follow >> 6 != 2) return false;
            point = point << 6 | (follow & 0x3f);
        }
        // The smallest point that needs each length, indexed by the length. C0 AF would decode to
        // 0x2F, below the 0x80 that two bytes must reach, and is refused.
        constexpr uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Least[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return false;
        at += length;
    }
    return true;
}

// The inverse of `Hex` as `TextTree` and `WriteValue` use it. Only lower-case digits are taken, so
// "4a" becomes the byte 0x4A and "4A" is refused; an empty text gives no bytes.
std::string Unhex(const std::string& hex) {
    if (hex.size() % 2) Refuse("Bytes are an odd number of hexadecimal digits");
    std::string bytes;
    for (size_t at = 0; at < hex.size(); at += 2) {
        const auto digit = [&](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            Refuse("Bytes hold a character that is no hexadecimal digit");
        };
        bytes += static_cast<char>(digit(hex[at]) << 4 | digit(hex[at + 1]));
    }
    return bytes;
}

Tree Tagged(const char* tag, Tree value) {
    Tree tree = Tree::object();
    tree[tag] = std::move(value);
    return tree;
}

// Text and raw bytes share one type in a `CloudValue`, so the content decides the form. `TaggedOf`
// turns the tagged form back into a plain string, and the reader of the value sees no difference.
Tree TextTree(const std::string& text) {
    return IsUtf8(text) ? Tree(text) : Tagged(BytesTag, Hex(text));
}

Tree ValueTree(const CloudValue& value);

// Throws `std::invalid_argument` rather than `WireError`, since a bad name here comes from the
// caller and not from the wire. A field "$a" is written as "$$a", which `FieldsOf` undoes.
Tree FieldsTree(const CloudMap& fields) {
    Tree tree = Tree::object();
    for (const auto& [name, value] : fields) {
        if (!IsUtf8(name)) throw std::invalid_argument("A field's name is not UTF-8 text");
        tree[name.starts_with('$') ? "$" + name : name] = ValueTree(value);
    }
    return tree;
}

// Starts from an explicit array, so that no items give `[]`; a default tree would be null, which
// reads back as another value.
Tree ItemsTree(const CloudArray& items) {
    Tree tree = Tree::array();
    for (const CloudValue& item : items) tree.push_back(ValueTree(item));
    return tree;
}

// An increment needs one operand, and `at` throws if there is none. The switch has no default, so
// a kind outside the four cases falls through to the throw below.
Tree TransformTree(const Transform& transform) {
    switch (transform.kind) {
        case Transform::Kind::Delete: return Tagged(DeleteTag, nullptr);
        case Transform::Kind::ServerTimestamp: return Tagged(ServerTimeTag, nullptr);
        case Transform::Kind::Increment: return Tagged(IncrementTag, transform.operands.at(0).ToLong());
        case Transform::Kind::ArrayUnion: return Tagged(UnionTag, ItemsTree(transform.operands));
    }
    throw std::invalid_argument("Unknown transform");
}

// The last branch takes what JSON holds by itself, the flags and the numbers. A new alternative of
// `held` that converts to a tree would land there silently, and `ValueOf` would have to know it.
Tree ValueTree(const CloudValue& value) {
    return std::visit(
        [](const auto& held) -> Tree {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, std::string>)
                return TextTree(held);
            else if constexpr (std::is_same_v<T, DateTime>)
                return Tagged(TimeTag, held.ticks);
            else if constexpr (std::is_same_v<T, CloudArray>)
                return ItemsTree(held);
            else if constexpr (std::is_same_v<T, CloudMap>)
                return FieldsTree(held);
            else if constexpr (std::is_same_v<T, Transform>)
                return TransformTree(held);
            else
                return held;
        },
        value.held);
}

// Writing a change or a document's fields straight into their text, as the fan-out and the store do for every write:
// the same text as the trees', without building one. A real number and a transform, which no stored document holds
// as a rule, still go through a tree.

void WriteText(std::string& out, std::string_view text) {
    // Expects UTF-8 that the caller has checked; bytes from 0x80 up are copied as they are.
    static constexpr char Digits[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    out.append("\\u00").append(1, Digits[c >> 4]).append(1, Digits[c & 15]);
                else
                    out += c;
        }
    }
    out += '"';
}

void WriteFields(std::string& out, const CloudMap& fields);

// Must agree with `ValueTree` for each kind it writes itself, as the same readers take both texts.
// It appends to `out`, so nested values need no strings of their own.
void WriteValue(std::string& out, const CloudValue& value) {
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += held ? "true" : "false";
            } else if constexpr (std::is_same_v<T, int64_t>) {
                fmt::format_to(std::back_inserter(out), "{}", held);
            } else if constexpr (std::is_same_v<T, std::string>) {
                // The return ends this branch for ordinary text; only bytes that are no UTF-8 go
                // on to the tagged form. Their hexadecimal digits need no escaping.
                if (IsUtf8(held)) return WriteText(out, held);
                out.append(R"({")").append(BytesTag).append(R"(":")").append(Hex(held)).append(R"("})");
            } else if constexpr (std::is_same_v<T, DateTime>) {
                // Doubled braces stand for single ones in a format, so 5 ticks come out as
                // {"$time":5}.
                fmt::format_to(std::back_inserter(out), R"({{"{}":{}}})", TimeTag, held.ticks);
            } else if constexpr (std::is_same_v<T, CloudArray>) {
                out += '[';
                for (size_t at = 0; at < held.size(); ++at) {
                    if (at > 0) out += ',';
                    WriteValue(out, held[at]);
                }
                out += ']';
            } else if constexpr (std::is_same_v<T, CloudMap>) {
                WriteFields(out, held);
            } else {
                // The library writes a real number so that it stays one: 2.0 comes out as "2.0",
                // not "2", and `ValueOf` reads it back as a double rather than a whole number.
                out += ValueTree(value).dump();
            }
        },
        value.held);
}

// If a name is refused midway, `out` is left with the part already written, so a caller that
// catches the exception has to discard it.
void WriteFields(std::string& out, const CloudMap& fields) {
    // A name that starts with "$" takes another in front, which keeps the order of the names.
    out += '{';
    bool first = true;
    for (const auto& [name, value] : fields) {
        if (!IsUtf8(name)) throw std::invalid_argument("A field's name is not UTF-8 text");
        // `exchange` gives back the old flag and clears it, so the first field gets no comma and
        // each later one does.
        if (!std::exchange(first, false)) out += ',';
        WriteText(out, name.starts_with('$') ? "$" + name : name);
        out += ':';
        WriteValue(out, value);
    }
    out += '}';
}

// Reading. Every reader checks the kind of what it is given, so no library exception escapes but as a `WireError`.

const Tree& Member(const Tree& object, const char* name) {
    static const Tree null;
    const auto found = object.find(name);
    return found == object.end() ? null : *found;
}

// The caller works out `right`; returning the tree lets the check and the `get` stand in one
// expression, with the check done first.
const Tree& Need(const Tree& tree, bool right, const char* what) {
    if (!right) Refuse(std::string("Expected ") + what);
    return tree;
}

std::string TextOf(const Tree& tree, const char* what) {
    return Need(tree, tree.is_string(), what).get<std::string>();
}

// The library counts signed and unsigned whole numbers as integers here, but 5.0 is a float to it
// and is refused.
int64_t WholeOf(const Tree& tree, const char* what) {
    return Need(tree, tree.is_number_integer(), what).get<int64_t>();
}

// Absent or null counts as 0, while a member of another kind is still refused. Absent `after` thus
// means a fresh listen, and absent `version` a write or snapshot without one.
int64_t OptionalWhole(const Tree& object, const char* name) {
    const Tree& member = Member(object, name);
    return member.is_null() ? 0 : WholeOf(member, name);
}

// Absent or null counts as false; a number or a text is refused rather than converted.
bool FlagOf(const Tree& object, const char* name) {
    const Tree& member = Member(object, name);
    return !member.is_null() && Need(member, member.is_boolean(), name).get<bool>();
}

const Tree& ArrayOf(const Tree& tree, const char* what) {
    return Need(tree, tree.is_array(), what);
}

const Tree& ObjectOf(const Tree& tree, const char* what) {
    return Need(tree, tree.is_object(), what);
}

CloudValue ValueOf(const Tree& tree, int depth, bool inWrite);

// `depth` is this array's own level, and its items are told the same level because `ValueOf`
// expects that of their holder. They are read with `inWrite` false, so no transform can stand in
// an array, nor in a map inside one.
CloudArray ItemsOf(const Tree& tree, int depth) {
    if (depth > MaxDocumentDepth) Refuse(fmt::format("A document is nested deeper than {} levels", MaxDocumentDepth));
    CloudArray items;
    items.reserve(tree.size());
    for (const Tree& item : tree) items.push_back(ValueOf(item, depth, false));
    return items;
}

// The document's own fields are level 1 and a map among them is level 2; level 20 passes and 21 is
// refused. Checking on entry also bounds how far the readers call each other.
CloudMap FieldsOf(const Tree& tree, int depth, bool inWrite) {
    if (depth > MaxDocumentDepth) Refuse(fmt::format("A document is nested deeper than {} levels", MaxDocumentDepth));
    CloudMap fields;
    // `get_ref` throws the library's exception if the tree is no object, so callers check that
    // first.
    for (const auto& [name, value] : tree.get_ref<const Tree::object_t&>()) {
        // A single "$" marks a tag, and a tag stands alone in its object. {"$time":1,"a":2}
        // therefore ends here, while "$$a" is read as the field "$a".
        if (name.starts_with('$') && !name.starts_with("$$")) Refuse("A field's name starts with a single \"$\"");
        // The library's object is sorted by name, and taking one "$" off the names that have two
        // leaves that order as it was. The end is therefore the right place for each new field.
        fields.emplace_hint(
            fields.end(), name.starts_with('$') ? name.substr(1) : name, ValueOf(value, depth, inWrite));
    }
    return fields;
}

// The order of the checks is the rule: times and bytes are taken anywhere, and what lies below the
// `inWrite` test only in a write's own fields. Outside a write, an unknown tag is therefore
// refused with the text about transforms.
CloudValue TaggedOf(const std::string& tag, const Tree& value, int depth, bool inWrite) {
    // `Parse` leaves this tag where it cut a server's message short. Refusing it here makes the
    // document that holds it fail, not the message.
    if (tag == TooDeepTag) Refuse(fmt::format("A document is nested deeper than {} levels", MaxDocumentDepth));
    if (tag == TimeTag) return DateTime{WholeOf(value, "a time in ticks")};
    if (tag == BytesTag) return Unhex(TextOf(value, "bytes in hexadecimal"));
    if (!inWrite) Refuse("A transform stands outside a write's own fields");
    if (tag == DeleteTag) return CloudValue::Delete();
    if (tag == ServerTimeTag) return CloudValue::ServerTimestamp();
    if (tag == IncrementTag) return CloudValue::Increment(WholeOf(value, "a whole number to add"));
    // The items count as an array standing in the field's place, one level below the map that
    // holds the transform.
    if (tag == UnionTag) return CloudValue::ArrayUnion(ItemsOf(ArrayOf(value, "items to add"), depth + 1));
    Refuse("Unknown value tag " + tag);
}

/// `depth` is that of the map or array that holds the value.
CloudValue ValueOf(const Tree& tree, int depth, bool inWrite) {
    switch (tree.type()) {
        case Tree::value_t::null: return {};
        case Tree::value_t::boolean: return tree.get<bool>();
        // The library's parser gives this kind to negative numbers and the unsigned kind to the
        // others, so both cases are needed for one range of `int64_t`.
        case Tree::value_t::number_integer: return tree.get<int64_t>();
        case Tree::value_t::number_unsigned:
            // 9223372036854775807 passes; one more would turn negative in the conversion below.
            if (tree.get<uint64_t>() > INT64_MAX) Refuse("A whole number is too large");
            return tree.get<int64_t>();
        case Tree::value_t::number_float: return tree.get<double>();
        case Tree::value_t::string: return tree.get<std::string>();
        case Tree::value_t::array: return ItemsOf(tree, depth + 1);
        case Tree::value_t::object: {
            // Only an object of exactly one member can be a tag. {"$time":5} is a time, and
            // {"$$time":5} a map with the field "$time".
            if (tree.size() == 1 && tree.begin().key().starts_with('$') && !tree.begin().key().starts_with("$$"))
                return TaggedOf(tree.begin().key(), tree.begin().value(), depth, inWrite);
            // Only the top of a write takes transforms, and maps into maps of a merge.
            return FieldsOf(tree, depth + 1, inWrite);
        }
        default: Refuse("A value of a kind that documents cannot hold");
    }
}

// Collections and ids alternate, so a path of 2 or 4 ids names a document and one of 1 or 3 a
// collection. An empty path is refused for both.
CloudPath PathOf(const Tree& tree, bool ofDocument) {
    CloudPath path;
    for (const Tree& id : ArrayOf(tree, "a path")) path.push_back(TextOf(id, "a path's id"));
    if (path.empty() || path.size() % 2 != (ofDocument ? 0 : 1))
        Refuse(std::string("A path that names no ") + (ofDocument ? "document" : "collection"));
    // `Guarded` and `ItemsEachOf` do not catch `std::invalid_argument`, so it has to become a
    // `WireError` here for a bad path to count as bad input.
    try {
        RequireValid(path);
    } catch (const std::invalid_argument& bad) {
        Refuse(bad.what());
    }
    return path;
}

// Parentheses, since braces could be taken as a list and wrap the path in a second array.
Tree PathTree(const CloudPath& path) {
    return Tree(path);
}

// An `initializer_list` does not own its elements. The tables below stand at namespace scope, so
// their elements last as long as the program and the lists can be passed by value.
template <class Enum>
using Names = std::initializer_list<std::pair<Enum, std::string_view>>;

// These words are on the wire: renaming one here makes the other side refuse the query with
// "Unknown filter test".
constexpr Names<Test> TestNames = {
    {Test::Equal, "equal"}, {Test::Greater, "greater"}, {Test::ArrayContains, "arrayContains"}};
constexpr Names<CloudWrite::Kind> WriteNames = {{CloudWrite::Kind::Set, "set"}, {CloudWrite::Kind::Merge, "merge"},
    {CloudWrite::Kind::Update, "update"}, {CloudWrite::Kind::Delete, "delete"}, {CloudWrite::Kind::Require, "require"}};
constexpr Names<CloudChange::Kind> ChangeNames = {{CloudChange::Kind::Added, "added"},
    {CloudChange::Kind::Modified, "modified"}, {CloudChange::Kind::Removed, "removed"}};
// Holds each code that `Failure` declares; `NameOf` hands out the same words.
constexpr Names<Failure::Code> CodeNames = {{Failure::Code::Invalid, "invalid"}, {Failure::Code::TooLarge, "tooLarge"},
    {Failure::Code::Denied, "denied"}, {Failure::Code::Conflict, "conflict"}, {Failure::Code::Missing, "missing"},
    {Failure::Code::RateLimited, "rateLimited"}, {Failure::Code::Unavailable, "unavailable"}};

// The result of the search is used unchecked, so a new enumerator has to be entered in its table
// before a value of it is written.
template <class Enum>
std::string_view NameIn(Names<Enum> names, Enum value) {
    return std::ranges::find(names, value, &std::pair<Enum, std::string_view>::first)->second;
}

// The way back from `NameIn`. The word comes from outside, so here a miss is expected and refused
// with its text.
template <class Enum>
Enum NamedOf(Names<Enum> names, const Tree& tree, const char* what) {
    const std::string name = TextOf(tree, what);
    const auto found = std::ranges::find(names, name, &std::pair<Enum, std::string_view>::second);
    if (found == names.end()) Refuse(std::string("Unknown ") + what + ": " + name);
    return found->first;
}

// Parts that are not set are left out, and `QueryOf` reads their absence as none.
// `tree["filters"]` begins as null, which the first `push_back` turns into an array.
Tree QueryTree(const CloudQuery& query) {
    Tree tree = {{"collection", PathTree(query.collection)}};
    for (const CloudQuery::Filter& filter : query.filters)
        tree["filters"].push_back(
            {{"field", filter.field}, {"test", NameIn(TestNames, filter.test)}, {"value", ValueTree(filter.value)}});
    for (const CloudQuery::Order& order : query.orders)
        tree["orders"].push_back({{"field", order.field}, {"descending", order.descending}});
    if (query.limit) tree["limit"] = *query.limit;
    if (query.onlyId) tree["onlyId"] = *query.onlyId;
    return tree;
}

CloudQuery QueryOf(const Tree& tree) {
    ObjectOf(tree, "a query");
    CloudQuery query(PathOf(Member(tree, "collection"), false));
    // Tells absent from wrong: no filters at all are fine, but filters that are not an array are
    // refused. A filter's value is read as if it stood among a document's own fields, with
    // transforms barred.
    if (const Tree& filters = Member(tree, "filters"); !filters.is_null()) {
        for (const Tree& filter : ArrayOf(filters, "filters")) {
            query.filters.push_back({TextOf(Member(filter, "field"), "a filter's field"),
                NamedOf(TestNames, Member(filter, "test"), "filter test"), ValueOf(Member(filter, "value"), 1, false)});
        }
    }
    if (const Tree& orders = Member(tree, "orders"); !orders.is_null()) {
        for (const Tree& order : ArrayOf(orders, "orders"))
            query.orders.push_back({TextOf(Member(order, "field"), "an order's field"), FlagOf(order, "descending")});
    }
    if (const Tree& limit = Member(tree, "limit"); !limit.is_null()) {
        const int64_t count = WholeOf(limit, "a limit");
        // Checked while still 64 bits wide: 2147483647 passes, and 2147483648 would not fit the
        // `int` below.
        if (count < 0 || count > INT32_MAX) Refuse("A limit out of range");
        query.limit = static_cast<int>(count);
    }
    if (const Tree& only = Member(tree, "onlyId"); !only.is_null()) {
        query.onlyId = TextOf(only, "a document id");
        // The id is checked as a path of one, under the same rules as the ids of longer paths, and
        // its exception is turned into a `WireError` as in `PathOf`.
        try {
            RequireValid({*query.onlyId});
        } catch (const std::invalid_argument& bad) {
            Refuse(bad.what());
        }
    }
    return query;
}

// Empty fields are left out and read back as an empty map. The version goes out only for a
// `Require`; for the other kinds `WriteOf` reads 0.
Tree WriteTree(const CloudWrite& write) {
    Tree tree = {{"kind", NameIn(WriteNames, write.kind)}, {"path", PathTree(write.document.Path())}};
    if (!write.fields.empty()) tree["fields"] = FieldsTree(write.fields);
    if (write.kind == CloudWrite::Kind::Require) tree["version"] = write.version;
    return tree;
}

// The one place where reading starts with `inWrite` true. From here the flag passes from map to
// map and stops at an array.
CloudMap WriteFieldsOf(const Tree& tree) {
    if (tree.is_null()) return {};
    return FieldsOf(ObjectOf(tree, "a write's fields"), 1, true);
}

CloudWrite WriteOf(const Tree& tree) {
    ObjectOf(tree, "a write");
    return {NamedOf(WriteNames, Member(tree, "kind"), "write kind"), CloudDocument(PathOf(Member(tree, "path"), true)),
        WriteFieldsOf(Member(tree, "fields")), OptionalWhole(tree, "version")};
}

// The presence of "fields" says that the document exists: an existing document without fields
// sends {}, and one that does not exist sends no such member.
Tree SnapshotTree(const CloudSnapshot& snapshot) {
    Tree tree = {{"path", PathTree(snapshot.document.Path())}, {"version", snapshot.version}};
    if (snapshot.exists) tree["fields"] = FieldsTree(snapshot.fields);
    return tree;
}

/// With `measure`, refuses a document larger than one may be stored.
CloudSnapshot SnapshotOf(const Tree& tree, bool measure) {
    ObjectOf(tree, "a snapshot");
    const Tree& fields = Member(tree, "fields");
    // Measuring writes the fields out again in compact form, so spaces in the message do not
    // count. That costs a second text of the document, which is why `DecodeServerMessage` asks for
    // it only when the message is large enough.
    if (measure && !fields.is_null()) {
        if (const size_t bytes = fields.dump().size(); bytes > CloudDatabase::MaxDocumentBytes)
            Refuse(fmt::format("A document is larger than 1 MiB: {} bytes", bytes));
    }
    return {CloudDocument(PathOf(Member(tree, "path"), true)), !fields.is_null(),
        fields.is_null() ? CloudMap() : FieldsOf(ObjectOf(fields, "a snapshot's fields"), 1, false),
        OptionalWhole(tree, "version")};
}

/// Each item alone: one that does not decode is left out, and why is kept in `skipped`.
template <class Item>
std::vector<Item> ItemsEachOf(const Tree& tree, const char* what, const std::function<Item(const Tree&)>& read,
    std::vector<std::string>& skipped) {
    std::vector<Item> items;
    // The check for an array lies outside the `try`, so a list of the wrong kind refuses the whole
    // message and not just an item.
    for (const Tree& item : ArrayOf(tree, what)) {
        try {
            // `read` finishes before anything is added, so an item that throws leaves the list as
            // it was, and the others keep their order.
            items.push_back(read(item));
        } catch (const WireError& error) {
            skipped.emplace_back(error.what());
        } catch (const Tree::exception& bad) {
            skipped.push_back(std::string("A document has the wrong shape: ") + bad.what());
        }
    }
    return items;
}

// The item type is named outright because it cannot be deduced from a lambda passed as a
// `std::function`.
std::vector<CloudChange> ChangesOf(const Tree& tree, bool measure, std::vector<std::string>& skipped) {
    return ItemsEachOf<CloudChange>(
        tree, "changes",
        [measure](const Tree& change) {
            ObjectOf(change, "a change");
            return CloudChange{NamedOf(ChangeNames, Member(change, "kind"), "change kind"),
                SnapshotOf(Member(change, "snapshot"), measure)};
        },
        skipped);
}

std::vector<CloudSnapshot> SnapshotsOf(const Tree& tree, bool measure, std::vector<std::string>& skipped) {
    return ItemsEachOf<CloudSnapshot>(
        tree, "snapshots", [measure](const Tree& snapshot) { return SnapshotOf(snapshot, measure); }, skipped);
}

/// Whether no object or array of `text` opens inside `most` others or more, as only a deeper one gives the parse
/// anything to do on its way; a text that is not JSON is then refused by the parse alike.
bool OpensWithin(std::string_view text, int most) {
    int open = 0;
    bool quoted = false, escaped = false;
    for (const char c : text) {
        if (quoted) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '{' || c == '[') {
            // Compares before counting: with `most` at 2, "[[" passes and the third bracket of
            // "[[[" finds 2 open and fails.
            if (open++ >= most) return false;
        } else if (c == '}' || c == ']') {
            --open;
        }
    }
    return true;
}

/// Refuses a message too large or too deep before it is built, and turns the library's errors into ours. With
/// `containDepth`, what is nested too deep is held as small as it closes, for the document that holds it alone to
/// be refused. A message that nests no deeper than that, as nearly all do, is built in place, without a call for each
/// of its values.
Tree Parse(std::string_view text, size_t limit, bool containDepth = false) {
    // Comes before any work on the text, so an oversized message costs no parsing.
    if (text.size() > limit) Refuse(fmt::format("A message of {} bytes is over the limit of {}", text.size(), limit));
    // 20 levels and 6 around them make 26. A change's fields open inside 4 others (message,
    // changes, change, snapshot), so their 20th level opens inside 23 and stays below the bound.
    constexpr int Deepest = MaxDocumentDepth + EnvelopeDepth;
    const auto bounded = [containDepth](int depth, Tree::parse_event_t event, Tree& parsed) {
        if (depth < Deepest) return true;
        const bool starts = event == Tree::parse_event_t::object_start || event == Tree::parse_event_t::array_start;
        // This `WireError` leaves through the library's parser and past the `catch` below, which
        // takes only the library's own exceptions.
        if (starts && !containDepth)
            Refuse(fmt::format("A document is nested deeper than {} levels", MaxDocumentDepth));
        // Inner values close first, so by the time an outer one closes it holds little more than
        // these marks. Returning false instead would drop the value without a trace, and the
        // document would pass as whole.
        if (event == Tree::parse_event_t::object_end || event == Tree::parse_event_t::array_end)
            parsed = Tree{{TooDeepTag, nullptr}};
        return true;
    };
    try {
        // The parser also refuses strings that are not UTF-8, so the texts read from the tree are
        // valid; raw bytes come only through their tag.
        Tree tree = OpensWithin(text, Deepest) ? Tree::parse(text) : Tree::parse(text, bounded);
        // Checked, and then handed on whole rather than copied.
        ObjectOf(tree, "a message that is an object");
        return tree;
    } catch (const Tree::exception& bad) {
        Refuse(std::string("A message is not JSON: ") + bad.what());
    }
}

// Catches what the library throws while a parsed tree is being read. A `WireError` passes through
// unchanged, so its more exact text reaches the caller.
template <class Wrapped>
Wrapped Guarded(const std::function<Wrapped()>& read) {
    try {
        return read();
    } catch (const Tree::exception& bad) {
        Refuse(std::string("A message has the wrong shape: ") + bad.what());
    }
}

// One overload for each alternative of `RequestBody`; without it `std::visit` does not compile.
// `Encode` adds "id" and "as" to the same object, so a body must not use those names.
struct RequestTree {
    Tree operator()(const Hello& hello) const {
        return {{"do", "hello"}, {"session", hello.session}, {"version", hello.version}};
    }
    Tree operator()(const SignIn& signIn) const {
        return {{"do", "signIn"}, {"provider", signIn.provider}, {"account", signIn.account},
            {"password", signIn.password}};
    }
    Tree operator()(const Read& read) const { return {{"do", "read"}, {"path", PathTree(read.document.Path())}}; }
    Tree operator()(const Find& find) const { return {{"do", "find"}, {"query", QueryTree(find.query)}}; }
    Tree operator()(const Commit& commit) const {
        // An explicit array, so that a commit without writes sends [] and not null, which `BodyOf`
        // would refuse.
        Tree writes = Tree::array();
        for (const CloudWrite& write : commit.writes) writes.push_back(WriteTree(write));
        return {{"do", "commit"}, {"writes", std::move(writes)}};
    }
    Tree operator()(const Listen& listen) const {
        return {{"do", "listen"}, {"listen", listen.listen}, {"query", QueryTree(listen.query)},
            {"after", listen.after}, {"known", listen.known}};
    }
    Tree operator()(const Unlisten& unlisten) const { return {{"do", "unlisten"}, {"listen", unlisten.listen}}; }
};

// Reads the verb first and then only the members that this verb needs; others are ignored. The
// members are read from left to right, so the first bad one gives the error its text.
RequestBody BodyOf(const Tree& tree) {
    const std::string verb = TextOf(Member(tree, "do"), "a request's \"do\"");
    if (verb == "hello")
        return Hello{TextOf(Member(tree, "session"), "a session"), WholeOf(Member(tree, "version"), "a version")};
    if (verb == "signIn")
        return SignIn{TextOf(Member(tree, "provider"), "a provider"), TextOf(Member(tree, "account"), "an account"),
            TextOf(Member(tree, "password"), "a password")};
    if (verb == "read") return Read{CloudDocument(PathOf(Member(tree, "path"), true))};
    if (verb == "find") return Find{QueryOf(Member(tree, "query"))};
    if (verb == "commit") {
        Commit commit;
        const Tree& writes = ArrayOf(Member(tree, "writes"), "writes");
        // Counted before a single write is decoded: 500 pass, and 501 are refused without the cost
        // of reading them.
        if (writes.size() > MaxBatchWrites) Refuse(fmt::format("A batch holds more than {} writes", MaxBatchWrites));
        for (const Tree& write : writes) commit.writes.push_back(WriteOf(write));
        return commit;
    }
    if (verb == "listen") {
        Listen listen{WholeOf(Member(tree, "listen"), "a listen number"), QueryOf(Member(tree, "query")),
            OptionalWhole(tree, "after")};
        // Absent means that the game holds no documents, the same as an empty list.
        if (const Tree& known = Member(tree, "known"); !known.is_null()) {
            for (const Tree& id : ArrayOf(known, "known ids")) listen.known.push_back(TextOf(id, "a document id"));
        }
        return listen;
    }
    if (verb == "unlisten") return Unlisten{WholeOf(Member(tree, "listen"), "a listen number")};
    Refuse("Unknown request \"" + verb + "\"");
}

// An outcome is an object with one member whose name tells its kind, which `OutcomeOf` looks for.
// As with requests, "id" is left for `Encode`.
struct OutcomeTree {
    // The doubled inner braces make an object of one member; a single pair would make an array of
    // two texts.
    Tree operator()(const Welcome& welcome) const { return {{"welcome", {{"user", welcome.user}}}}; }
    Tree operator()(const SignedIn& in) const {
        return {{"signedIn",
            {{"session", in.session}, {"user", in.user}, {"email", in.email}, {"displayName", in.displayName}}}};
    }
    // `skipped` stays behind: the side that decodes fills it with its own findings.
    Tree operator()(const Snapshots& found) const {
        Tree snapshots = Tree::array();
        for (const CloudSnapshot& snapshot : found.snapshots) snapshots.push_back(SnapshotTree(snapshot));
        return {{"snapshots", std::move(snapshots)}};
    }
    // The value must not be null, because `Member` makes null look absent and the reply would then
    // be of no known kind.
    Tree operator()(const Done&) const { return {{"done", true}}; }
    Tree operator()(const Failure& failure) const {
        return {{"failure", {{"code", NameIn(CodeNames, failure.code)}, {"text", failure.text}}}};
    }
};

// The first kind found decides, and the rest of the object is not looked at.
Outcome OutcomeOf(const Tree& tree, bool measure) {
    if (const Tree& welcome = Member(tree, "welcome"); !welcome.is_null())
        return Welcome{TextOf(Member(welcome, "user"), "a user")};
    if (const Tree& in = Member(tree, "signedIn"); !in.is_null())
        return SignedIn{TextOf(Member(in, "session"), "a session"), TextOf(Member(in, "user"), "a user"),
            TextOf(Member(in, "email"), "an email"), TextOf(Member(in, "displayName"), "a name")};
    if (const Tree& snapshots = Member(tree, "snapshots"); !snapshots.is_null()) {
        Snapshots found;
        found.snapshots = SnapshotsOf(snapshots, measure, found.skipped);
        return found;
    }
    if (!Member(tree, "done").is_null()) return Done{};
    if (const Tree& failure = Member(tree, "failure"); !failure.is_null())
        return Failure{NamedOf(CodeNames, Member(failure, "code"), "failure code"),
            TextOf(Member(failure, "text"), "a failure's text")};
    Refuse("A reply of no known kind");
}

}  // namespace

std::string Encode(const Request& request) {
    Tree tree = std::visit(RequestTree(), request.body);
    tree["id"] = request.id;
    if (!request.as.empty()) tree["as"] = request.as;
    return tree.dump();
}

// Depth is not contained here, so one field nested too deep refuses the whole request, unlike in a
// server's message.
Request DecodeRequest(std::string_view text) {
    const Tree tree = Parse(text, MaxRequestBytes);
    return Guarded<Request>([&] {
        Request request{WholeOf(Member(tree, "id"), "a request id"), BodyOf(tree)};
        // `contains` has to come first, since `[]` on a constant tree must not be asked for a
        // missing name. A null "as" is refused here, not taken as absent.
        if (tree.contains("as")) request.as = TextOf(tree["as"], "a request's session");
        return request;
    });
}

std::string Encode(const Reply& reply) {
    Tree tree = std::visit(OutcomeTree(), reply.outcome);
    tree["id"] = reply.id;
    return tree.dump();
}

// The views passed on point into `changes`, which lives until the joined text is returned.
// `skipped` is not sent.
std::string Encode(const Push& push) {
    std::vector<std::string> changes;
    for (const CloudChange& change : push.changes) changes.push_back(EncodeChange(change));
    return EncodePush(push.listen, push.after, {changes.begin(), changes.end()});
}

// Writes the members in the order of their names, as a dumped tree would: kind and snapshot, and
// within it fields, path and version.
std::string EncodeChange(const CloudChange& change) {
    const CloudSnapshot& snapshot = change.snapshot;
    std::string out = R"({"kind":")";
    out.append(NameIn(ChangeNames, change.kind)).append(R"(","snapshot":{)");
    if (snapshot.exists) {
        out += R"("fields":)";
        WriteFields(out, snapshot.fields);
        out += ',';
    }
    out += R"("path":[)";
    for (const std::string& id : snapshot.document.Path()) {
        // `WriteText` does not check its text, so the id is checked here, as field names are in
        // `WriteFields`.
        if (!IsUtf8(id)) throw std::invalid_argument("A path's id is not UTF-8 text");
        // A written id ends in a quote, so the last character is "[" only before the first one.
        if (out.back() != '[') out += ',';
        WriteText(out, id);
    }
    // The four braces after the number stand for two, closing the snapshot and the change: version
    // 7 ends the text in ],"version":7}}.
    fmt::format_to(std::back_inserter(out), R"(],"version":{}}}}})", snapshot.version);
    return out;
}

// The changes are pasted in unread, so each has to be a complete text from `EncodeChange`. With
// listen 3, after 41 and no changes it gives {"push":3,"after":41,"changes":[]}.
std::string EncodePush(int64_t listen, int64_t after, const std::vector<std::string_view>& encodedChanges) {
    return fmt::format(R"({{"push":{},"after":{},"changes":[{}]}})", listen, after, fmt::join(encodedChanges, ","));
}

ServerMessage DecodeServerMessage(std::string_view text) {
    const Tree tree = Parse(text, MaxReplyBytes, true);
    // No document of a smaller message can be too large.
    const bool measure = text.size() > CloudDatabase::MaxDocumentBytes;
    // The return type is spelled out because the two returns have different types. A "push" member
    // is what tells a push from a reply.
    return Guarded<ServerMessage>([&]() -> ServerMessage {
        if (const Tree& listen = Member(tree, "push"); !listen.is_null()) {
            Push push{WholeOf(listen, "a listen number"), WholeOf(Member(tree, "after"), "a change id")};
            push.changes = ChangesOf(Member(tree, "changes"), measure, push.skipped);
            return push;
        }
        return Reply{WholeOf(Member(tree, "id"), "a reply id"), OutcomeOf(tree, measure)};
    });
}

// The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> MessagesIn(std::string_view text) {
    std::vector<std::string_view> messages;
    // `<=` keeps the last piece: an empty text gives one empty message, and a text that ends in a
    // break gives an empty one at its end. For "a\nb" the start goes 0, 2, 4, and 4 is past the
    // size of 3.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(MessageBreak, start), text.size());
        messages.push_back(text.substr(start, end - start));
        start = end + MessageBreak.size();
    }
    return messages;
}

std::string EncodeFields(const CloudMap& fields) {
    std::string out;
    WriteFields(out, fields);
    return out;
}

// Goes to `FieldsOf` directly, so the outermost object is read as fields and never as a tag: a
// stored {"$time":5} is refused. Transforms are refused as well, since this is no write.
CloudMap DecodeFields(std::string_view text) {
    const Tree tree = Parse(text, CloudDatabase::MaxDocumentBytes * 4);
    return Guarded<CloudMap>([&] { return FieldsOf(tree, 1, false); });
}

// `VersionSpoken` reads the number back out of this sentence, so its opening words are part of the
// protocol and have to match there.
std::string VersionRefusal(int64_t newest) {
    return fmt::format("This server speaks version {} of the protocol; update the game", newest);
}

std::optional<int64_t> VersionSpoken(const Failure& failure) {
    constexpr std::string_view Opening = "This server speaks version ";
    if (failure.code != Failure::Code::Invalid || !failure.text.starts_with(Opening)) return std::nullopt;
    int64_t version = 0;
    // The number ends at the first character that is no digit: "version 1 of the protocol" gives
    // 1.
    const char* const digits = failure.text.data() + Opening.size();
    const auto [end, error] = std::from_chars(digits, failure.text.data() + failure.text.size(), version);
    // No number, one too large for 64 bits, and zero or less all count as a failure that names no
    // version.
    if (error != std::errc() || end == digits || version < 1) return std::nullopt;
    return version;
}

std::string_view NameOf(Failure::Code code) {
    return NameIn(CodeNames, code);
}

// Keeps 16 of the 32 bytes of the digest, which makes 32 digits and a name of 38 characters.
// Another hash or another cut would give the same secret a different user.
std::string GuestUserOf(std::string_view secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr);
    return "guest-" + Hex(std::span<const unsigned char>(digest, 16));
}

}  // namespace dm::cloud::wire
