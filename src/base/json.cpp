#include "base/json.hpp"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/format.hpp"
#include "base/json_tree.hpp"
#include "base/parse.hpp"
#include "base/strings.hpp"

namespace dm::detail {
namespace {

std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

}  // namespace

void JsonReader::Parse(std::string_view text, UnknownFields unknown, const Visit& read) {
    const Json json = ParseJsonTree(text);
    try {
        read({json, "", unknown});
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

void JsonReader::Refuse(std::string_view reason) const {
    throw JsonError(fmt::format("{} {}", path.empty() ? "the text" : path, reason));
}

bool JsonReader::IsText() const {
    return json.is_string();
}

bool JsonReader::Bool() const {
    if (!json.is_boolean()) Refuse("is not true or false");
    return json.get<bool>();
}

int64_t JsonReader::Integer(int64_t min, int64_t max) const {
    if (!json.is_number_integer()) Refuse("is not a whole number");
    const auto number = json.get<int64_t>();
    if (number < min || number > max || (json.is_number_unsigned() && number < 0)) Refuse("is out of range");
    return number;
}

double JsonReader::Number() const {
    if (!json.is_number()) Refuse("is not a number");
    return json.get<double>();
}

std::string JsonReader::Text() const {
    if (!IsText()) Refuse("is not a text");
    return json.get<std::string>();
}

void JsonReader::Numbers(std::span<float* const> targets) const {
    if (json.size() != targets.size()) Refuse(fmt::format("is not a list of {} numbers", targets.size()));
    auto target = targets.begin();
    EachItem([&](const JsonReader& item) { **target++ = static_cast<float>(item.Number()); });
}

void JsonReader::EachItem(const Visit& read) const {
    if (!json.is_array()) Refuse("is not a list");
    for (size_t i = 0; i < json.size(); ++i) read({json[i], fmt::format("{}[{}]", path, i), unknown});
}

void JsonReader::EachMember(const std::function<void(const std::string&, const JsonReader&)>& read) const {
    if (!json.is_object()) Refuse("is not an object");
    for (const auto& [key, member] : json.items()) {
        if (!member.is_null()) read(key, {member, path.empty() ? key : path + "." + key, unknown});
    }
}

void JsonReader::Fields(std::string_view names, std::span<const Visit> readers) const {
    EachMember([&](const std::string& key, const JsonReader& member) {
        std::string_view left = names;
        for (const Visit& read : readers) {
            if (TakeName(left) == key) return read(member);
        }
        if (unknown == UnknownFields::Refuse) member.Refuse("is not a known field");
    });
}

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
    json = ParseDouble(ToText(value)).value_or(0);
}
void JsonWriter::Number(double value) const {
    json = value;
}
void JsonWriter::Text(std::string_view value) const {
    json = value;
}
void JsonWriter::BeginList() const {
    json = Json::array();
}
void JsonWriter::BeginObject() const {
    json = Json::object();
}
JsonWriter JsonWriter::Item() const {
    return {json.emplace_back()};
}
JsonWriter JsonWriter::Member(std::string_view name) const {
    return {json[std::string(name)]};
}
JsonWriter JsonWriter::NextField(std::string_view& names) const {
    return Member(TakeName(names));
}

}  // namespace dm::detail
