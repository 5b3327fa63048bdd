/*
 * Builds the values that stand for database-side changes, and reads held values leniently. The
 * readings try the matching kinds in turn, then parse text or give the fallback.
 */
#include "services/cloud/cloud_value.hpp"

#include "base/format.hpp"
#include "base/parse.hpp"

namespace dm {
namespace {

template <class T>
const T& HeldOrEmpty(const CloudValue& value) {
    // Static, so that the reference returned for another kind stays valid.
    static const T empty;
    return value.As<T>() ? *value.As<T>() : empty;
}

}  // namespace

bool CloudValue::Transform::operator==(const Transform&) const = default;
// Kinds must match too: an integer 1 differs from a double 1.0.
bool CloudValue::operator==(const CloudValue&) const = default;

CloudValue CloudValue::Delete() {
    return CloudValue(Transform{Transform::Kind::Delete});
}
CloudValue CloudValue::ServerTimestamp() {
    return CloudValue(Transform{Transform::Kind::ServerTimestamp});
}
CloudValue CloudValue::Increment(int64_t amount) {
    return CloudValue(Transform{Transform::Kind::Increment, {amount}});
}
CloudValue CloudValue::ArrayUnion(CloudArray items) {
    return CloudValue(Transform{Transform::Kind::ArrayUnion, std::move(items)});
}

int64_t CloudValue::ToLong(int64_t fallback) const {
    // Just under the int64_t range of about 9.22e18, beyond which the cast is undefined. 3.9 gives
    // 3, while 1e19 gives the fallback, as does NaN, which fails the comparison.
    constexpr double Limit = 9e18;
    if (const auto* whole = As<int64_t>()) return *whole;
    if (const auto* number = As<double>()) return std::abs(*number) < Limit ? static_cast<int64_t>(*number) : fallback;
    return ParseLong(HeldOrEmpty<std::string>(*this)).value_or(fallback);
}

int CloudValue::ToInt(int fallback) const {
    // Clamped before narrowing: 5000000000 gives 2147483647 rather than wrapping.
    return static_cast<int>(std::clamp<int64_t>(ToLong(fallback), INT32_MIN, INT32_MAX));
}

double CloudValue::ToDouble(double fallback) const {
    if (const auto* number = As<double>()) return *number;
    if (const auto* whole = As<int64_t>()) return static_cast<double>(*whole);
    return ParseDouble(HeldOrEmpty<std::string>(*this)).value_or(fallback);
}

bool CloudValue::ToBool(bool fallback) const {
    if (const auto* flag = As<bool>()) return *flag;
    return ParseBool(HeldOrEmpty<std::string>(*this)).value_or(fallback);
}

std::string CloudValue::ToString(std::string fallback) const {
    // Text comes back as it is. Null, times, arrays, maps and transforms give the fallback.
    if (const auto* text = As<std::string>()) return *text;
    if (const auto* whole = As<int64_t>()) return ToText(*whole);
    if (const auto* number = As<double>()) return ToText(*number);
    if (const auto* flag = As<bool>()) return ToText(*flag);
    return fallback;
}

const CloudArray& CloudValue::Items() const {
    return HeldOrEmpty<CloudArray>(*this);
}
const CloudMap& CloudValue::Fields() const {
    return HeldOrEmpty<CloudMap>(*this);
}

const CloudValue& FieldOf(const CloudMap& fields, const std::string& name) {
    // One shared null, so the result is a reference in either case; a found one lasts as long as
    // its entry in `fields`.
    static const CloudValue null;
    const auto found = fields.find(name);
    return found == fields.end() ? null : found->second;
}

}  // namespace dm
