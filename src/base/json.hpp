#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/enum_names.hpp"
#include "base/math.hpp"

/// Makes a struct a JSON object of these fields, in this order: `DM_RECORD(name, score);`
#define DM_RECORD(...)                \
    auto RecordFields() {             \
        return std::tie(__VA_ARGS__); \
    }                                 \
    auto RecordFields() const {       \
        return std::tie(__VA_ARGS__); \
    }                                 \
    static constexpr std::string_view RecordFieldNames = #__VA_ARGS__

namespace dm {

using Json = nlohmann::ordered_json;

/// Names the field that could not be read, and why.
struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A field that is absent or null keeps its default either way. Stored records may hold fields that a newer version
/// wrote; in an asset an unknown field is a slip of the pen.
enum class UnknownFields { Ignore, Refuse };

namespace detail {

template <class T>
concept Record = requires { T::RecordFieldNames; };
template <class T>
concept Dictionary = requires { typename T::mapped_type; };
template <class T>
concept List = requires(T list) { list.emplace_back(); };

struct JsonTokens;

/// These two keep the JSON library out of the templates, and so out of every file that declares a record. A text is
/// read into a flat list of its values rather than the library's tree, and the name of a value is put together only
/// for its refusal: a long list of records costs a step each, and no allocation but its texts'.
class JsonReader {
public:
    using Visit = std::function<void(const JsonReader&)>;
    static void Parse(std::string_view text, UnknownFields unknown, const Visit& read);

    bool IsText() const;
    bool Bool() const;
    int64_t Integer(int64_t min, int64_t max) const;
    double Number() const;
    std::string Text() const;
    void Numbers(std::span<float* const> targets) const;
    void EachItem(const Visit& read) const;
    void EachMember(const std::function<void(const std::string&, const JsonReader&)>& read) const;
    void Fields(std::string_view names, std::span<const Visit> readers) const;
    [[noreturn]] void Refuse(std::string_view reason) const;

    const JsonTokens& tokens;
    /// Where the value stands in `tokens`.
    uint32_t at;
    UnknownFields unknown;
    /// What holds the value, and the value's name or place in it.
    const JsonReader* outer = nullptr;
    const std::string* member = nullptr;
    size_t item = 0;

private:
    std::string Path() const;
};

class JsonWriter {
public:
    static std::string Dump(const std::function<void(JsonWriter)>& write);

    void Bool(bool value) const;
    void Integer(int64_t value) const;
    void Number(float value) const;
    void Number(double value) const;
    void Text(std::string_view value) const;
    void BeginList() const;
    void BeginObject() const;
    JsonWriter Item() const;
    JsonWriter Member(std::string_view name) const;
    /// The member that the first of `names` names, which is then taken off.
    JsonWriter NextField(std::string_view& names) const;

    Json& json;
};

template <class T>
void Read(const JsonReader& in, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = in.Bool();
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(in.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(in.Number());
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (in.IsText()) {
                if (!ParseEnum<T>(in.Text())) in.Refuse("is not a known name");
                value = *ParseEnum<T>(in.Text());
                return;
            }
        }
        value = static_cast<T>(in.Integer(INT32_MIN, INT32_MAX));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = in.Text();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        in.Numbers(std::array{&value.x, &value.y});
    } else if constexpr (std::is_same_v<T, Color>) {
        in.Numbers(std::array{&value.r, &value.g, &value.b, &value.a});
    } else if constexpr (Record<T>) {
        std::apply(
            [&](auto&... fields) {
                const JsonReader::Visit readers[] = {[&fields](const JsonReader& field) { Read(field, fields); }...};
                in.Fields(T::RecordFieldNames, readers);
            },
            value.RecordFields());
    } else if constexpr (Dictionary<T>) {
        value.clear();
        in.EachMember([&](const std::string& key, const JsonReader& member) { Read(member, value[key]); });
    } else if constexpr (List<T>) {
        value.clear();
        in.EachItem([&](const JsonReader& item) {
            typename T::value_type element{};
            Read(item, element);
            value.push_back(std::move(element));
        });
    } else {
        Read(in, value.emplace());
    }
}

template <class T>
void Write(JsonWriter out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.Integer(static_cast<int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        out.Number(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.Text(value);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        for (const float part : {value.x, value.y}) out.Item().Number(part);
    } else if constexpr (std::is_same_v<T, Color>) {
        for (const float part : {value.r, value.g, value.b, value.a}) out.Item().Number(part);
    } else if constexpr (Record<T>) {
        std::string_view names = T::RecordFieldNames;
        std::apply([&](const auto&... fields) { (Write(out.NextField(names), fields), ...); }, value.RecordFields());
    } else if constexpr (Dictionary<T>) {
        out.BeginObject();
        for (const auto& [key, member] : value) Write(out.Member(key), member);
    } else if constexpr (List<T>) {
        out.BeginList();
        for (const auto& item : value) Write<typename T::value_type>(out.Item(), item);
    } else if (value) {
        Write(out, *value);
    }
}

}  // namespace detail

/// For records, and the numbers, texts, enums, vectors, optionals and text-keyed maps that they hold.
template <class T>
std::string ToJson(const T& value) {
    return detail::JsonWriter::Dump([&](detail::JsonWriter out) { detail::Write(out, value); });
}

/// Throws a `JsonError`.
template <class T>
T ParseJson(std::string_view text, UnknownFields unknown = UnknownFields::Refuse) {
    T value{};
    detail::JsonReader::Parse(text, unknown, [&](const detail::JsonReader& in) { detail::Read(in, value); });
    return value;
}

/// For stored and received text: none when it cannot be read.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    try {
        return ParseJson<T>(text, UnknownFields::Ignore);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace dm
