/*
 * Turns JSON text into values and values into JSON text, with the library kept behind a reader and
 * a writer. Parsing runs once and gathers its events into one flat list of tokens; a reader is a
 * position in that list, and it reads lists and objects by handing further readers to callbacks.
 * Readers refer to the list and to the readers around them, so they hold only while those
 * callbacks run. Writing fills an ordered tree through writers that each refer to one node, and
 * dumps it at the end.
 */
#include "base/json.hpp"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/format.hpp"
#include "base/json_tree.hpp"
#include "base/parse.hpp"
#include "base/strings.hpp"

namespace dm::detail {
namespace {

// Of "name, score" the first call returns "name" and leaves " score", whose space is trimmed by
// the next. The last name has no comma after it, so the smaller of the two sizes keeps
// `remove_prefix` within the text.
std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

}  // namespace

/// A value of the text: a list or an object is followed by what it holds, an object's members each a name and then
/// its value, up to `end`.
struct JsonToken {
    // `Name` is no value: it stands before the value of a member and is not counted in `count`.
    enum class Kind : uint8_t { Null, Bool, Signed, Unsigned, Fraction, Text, List, Object, Name };
    Kind kind = Kind::Null;
    bool flag = false;
    int64_t whole = 0;
    /// What a whole number of no sign holds: the parser gives that type to one of more than 63 bits.
    uint64_t unsignedWhole = 0;
    double fraction = 0;
    std::string text;
    /// Of a list or an object: where what follows it stands, and how many values it holds.
    uint32_t end = 0, count = 0;

    bool IsContainer() const { return kind == Kind::List || kind == Kind::Object; }
};

// The text {"a":[1,2],"b":3} becomes seven tokens: the object at 0 with `end` 7 and `count` 2, the
// name a at 1, its list at 2 with `end` 5, the numbers at 3 and 4, the name b at 5 and its value
// at 6. `After(2)` is thus 5, past everything in the list.
struct JsonTokens : std::vector<JsonToken> {
    /// Where the value after the one at `at` stands.
    uint32_t After(uint32_t at) const { return (*this)[at].IsContainer() ? (*this)[at].end : at + 1; }
};

namespace {

/// Gathers the parser's events into the flat list.
class Tokenizer {
public:
    explicit Tokenizer(JsonTokens& tokens) : tokens_(tokens) {}

    bool null() { return Value({}); }
    bool boolean(bool value) { return Value({.kind = JsonToken::Kind::Bool, .flag = value}); }
    bool number_integer(Json::number_integer_t value) {
        return Value({.kind = JsonToken::Kind::Signed, .whole = value});
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Value({.kind = JsonToken::Kind::Unsigned, .unsignedWhole = value});
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return Value({.kind = JsonToken::Kind::Fraction, .fraction = value});
    }
    bool string(Json::string_t& text) { return Value({.kind = JsonToken::Kind::Text, .text = std::move(text)}); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(JsonToken::Kind::Object); }
    bool start_array(size_t) { return Open(JsonToken::Kind::List); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // Pushed without `Value`, so that a member adds one to its object's count, not two.
    bool key(Json::string_t& name) {
        tokens_.push_back({.kind = JsonToken::Kind::Name, .text = std::move(name)});
        return true;
    }
    // Returning false makes `sax_parse` return false; the message is kept for `Parse` to throw.
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) {
        failure = error.what();
        return false;
    }

    std::string failure;

private:
    // Counts the value in the innermost open container. The outermost value has none.
    bool Value(JsonToken&& token) {
        if (!open_.empty()) ++tokens_[open_.back()].count;
        tokens_.push_back(std::move(token));
        return true;
    }
    // `Value` comes first, so that the container is counted in the one around it and not in
    // itself. Indexes are kept rather than pointers, since the tokens move as the list grows.
    bool Open(JsonToken::Kind kind) {
        Value({.kind = kind});
        open_.push_back(static_cast<uint32_t>(tokens_.size() - 1));
        return true;
    }
    // `end` is one past the last token held; an empty container ends right after itself.
    bool Close() {
        tokens_[open_.back()].end = static_cast<uint32_t>(tokens_.size());
        open_.pop_back();
        return true;
    }

    JsonTokens& tokens_;
    std::vector<uint32_t> open_;
};

}  // namespace

// Nesting is checked first, since `Path` calls itself once for each level. The tokens live in this
// call, so `read` must not keep a reader for later.
void JsonReader::Parse(std::string_view text, UnknownFields unknown, const Visit& read) {
    RefuseDeepNesting(text);
    JsonTokens tokens;
    Tokenizer tokenizer(tokens);
    if (!Json::sax_parse(text, &tokenizer)) throw JsonError(tokenizer.failure);
    read({tokens, 0, unknown});
}

// Follows `outer` up to the reader that has none, then adds a part for each level on the way back,
// as in "stages[2].name". An item of an outermost list is "[0]".
std::string JsonReader::Path() const {
    if (!outer) return {};
    std::string path = outer->Path();
    if (!member) return fmt::format("{}[{}]", path, item);
    return path.empty() ? *member : path + "." + *member;
}

void JsonReader::Refuse(std::string_view reason) const {
    const std::string path = Path();
    throw JsonError(fmt::format("{} {}", path.empty() ? "the text" : path, reason));
}

bool JsonReader::IsText() const {
    return tokens[at].kind == JsonToken::Kind::Text;
}

bool JsonReader::Bool() const {
    if (tokens[at].kind != JsonToken::Kind::Bool) Refuse("is not true or false");
    return tokens[at].flag;
}

// The parser reports 7 as `Unsigned` and -7 as `Signed`, so both are taken; 7.0 is a `Fraction`
// and refused. An unsigned value is compared before the cast, since 2^63 would turn negative and
// could then pass the check against `min` and `max`.
int64_t JsonReader::Integer(int64_t min, int64_t max) const {
    const JsonToken& token = tokens[at];
    int64_t number = token.whole;
    if (token.kind == JsonToken::Kind::Unsigned) {
        if (token.unsignedWhole > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) Refuse("is out of range");
        number = static_cast<int64_t>(token.unsignedWhole);
    } else if (token.kind != JsonToken::Kind::Signed) {
        Refuse("is not a whole number");
    }
    if (number < min || number > max) Refuse("is out of range");
    return number;
}

// Whole numbers are taken too, but beyond 2^53 a double may round them.
double JsonReader::Number() const {
    const JsonToken& token = tokens[at];
    switch (token.kind) {
        case JsonToken::Kind::Signed: return static_cast<double>(token.whole);
        case JsonToken::Kind::Unsigned: return static_cast<double>(token.unsignedWhole);
        case JsonToken::Kind::Fraction: return token.fraction;
        default: Refuse("is not a number");
    }
}

std::string JsonReader::Text() const {
    if (!IsText()) Refuse("is not a text");
    return tokens[at].text;
}

void JsonReader::Numbers(std::span<float* const> targets) const {
    const JsonToken& token = tokens[at];
    const size_t size = token.IsContainer() ? token.count : token.kind == JsonToken::Kind::Null ? 0 : 1;
    // Checked before anything is written, so that `target` cannot run past its end. An object of
    // the right count gets through here and is refused by `EachItem`.
    if (size != targets.size()) Refuse(fmt::format("is not a list of {} numbers", targets.size()));
    auto target = targets.begin();
    EachItem([&](const JsonReader& item) { **target++ = static_cast<float>(item.Number()); });
}

// Null items are passed on, unlike the null members in `EachMember`, so that the places of the
// others stay right.
void JsonReader::EachItem(const Visit& read) const {
    if (tokens[at].kind != JsonToken::Kind::List) Refuse("is not a list");
    size_t index = 0;
    for (uint32_t each = at + 1; each < tokens[at].end; each = tokens.After(each))
        read({tokens, each, unknown, this, nullptr, index++});
}

// A name given twice holds its last value, in the place where it came first.
void JsonReader::EachMember(const std::function<void(const std::string&, const JsonReader&)>& read) const {
    // Sixteen names take at most 120 comparisons and no allocation.
    constexpr uint32_t FewMembers = 16;
    const JsonToken& object = tokens[at];
    if (object.kind != JsonToken::Kind::Object) Refuse("is not an object");
    const auto each = [&](const auto& visit) {
        for (uint32_t name = at + 1; name < object.end; name = tokens.After(name + 1)) visit(name);
    };
    // The names of a few are compared with each other; those of many are counted.
    bool repeated = false;
    if (object.count <= FewMembers) {
        each([&](uint32_t name) {
            for (uint32_t later = tokens.After(name + 1); later < object.end; later = tokens.After(later + 1))
                repeated |= tokens[name].text == tokens[later].text;
        });
    } else {
        std::unordered_set<std::string_view> names;
        each([&](uint32_t name) { repeated |= !names.insert(tokens[name].text).second; });
    }
    // A null is dropped only after repeats are settled: in {"a":1,"a":null} the last value counts,
    // and a is not read at all.
    const auto visit = [&](uint32_t name, uint32_t value) {
        if (tokens[value].kind != JsonToken::Kind::Null)
            read(tokens[name].text, {tokens, value, unknown, this, &tokens[name].text});
    };
    if (!repeated) return each([&](uint32_t name) { visit(name, name + 1); });
    // For {"a":1,"b":2,"a":3} this holds a with the value 3, then b with 2. `places` maps a name
    // to its index here, so a repeat replaces the value and leaves the order alone.
    std::vector<std::pair<uint32_t, uint32_t>> members;
    std::unordered_map<std::string_view, size_t> places;
    each([&](uint32_t name) {
        const auto [place, first] = places.emplace(tokens[name].text, members.size());
        if (first)
            members.emplace_back(name, name + 1);
        else
            members[place->second].second = name + 1;
    });
    for (const auto& [name, value] : members) visit(name, value);
}

// The first name belongs to the first reader and so on, so both are walked in step, from the start
// again for each member. Members may therefore come in any order.
void JsonReader::Fields(std::string_view names, std::span<const Visit> readers) const {
    EachMember([&](const std::string& key, const JsonReader& member) {
        std::string_view left = names;
        for (const Visit& read : readers) {
            if (TakeName(left) == key) return read(member);
        }
        // An unknown member that is null does not get here, so it passes even under `Refuse`.
        if (unknown == UnknownFields::Refuse) member.Refuse("is not a known field");
    });
}

// The node starts as null and stays so if `write` puts nothing in it, as for an empty optional.
// Bytes that are not valid UTF-8 are replaced, where the library would throw by default.
std::string JsonWriter::Dump(const std::function<void(JsonWriter)>& write) {
    Json json;
    write({json});
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonWriter::Bool(bool value) const {
    json = value;
}
void JsonWriter::Integer(int64_t value) const {
    json = value;
}
// By way of its text, so that 0.1f is not written as 0.10000000149.
void JsonWriter::Number(float value) const {
    // 0.1f becomes the text "0.1" and then the double nearest to that. A text that gives no number
    // is written as 0.
    json = ParseDouble(ToText(value)).value_or(0);
}
void JsonWriter::Number(double value) const {
    json = value;
}
void JsonWriter::Text(std::string_view value) const {
    json = value;
}
// Needed for a list without items, which would otherwise stay null.
void JsonWriter::BeginList() const {
    json = Json::array();
}
void JsonWriter::BeginObject() const {
    json = Json::object();
}
// Turns a null node into a list, so a vector's parts need no `BeginList`. Adding an item may move
// the earlier ones: finish with one item's writer before asking for the next.
JsonWriter JsonWriter::Item() const {
    return {json.emplace_back()};
}
// Turns a null node into an object. A new member may move the others, as in `Item`; a name already
// there gives its existing node.
JsonWriter JsonWriter::Member(std::string_view name) const {
    return {json[std::string(name)]};
}
JsonWriter JsonWriter::NextField(std::string_view& names) const {
    return Member(TakeName(names));
}

}  // namespace dm::detail
