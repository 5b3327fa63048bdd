#pragma once

#include <concepts>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "base/date_time.hpp"

namespace dm {

class CloudValue;
using CloudArray = std::vector<CloudValue>;
/// A document's fields. A name is only data: a "." in it means nothing.
using CloudMap = std::map<std::string, CloudValue>;

/// What a field holds: null, a bool, an int64_t, a double, a text, a UTC `DateTime`, an array or a map.
class CloudValue {
public:
    /// Stands in a write for a value that the database works out.
    struct Transform {
        enum class Kind { Delete, ServerTimestamp, Increment, ArrayUnion };

        Kind kind;
        CloudArray operands;

        bool operator==(const Transform&) const;
    };

    CloudValue() = default;
    CloudValue(std::nullptr_t) {}
    template <std::integral T>
    CloudValue(T number) : held(std::conditional_t<std::same_as<T, bool>, bool, int64_t>(number)) {}
    CloudValue(double number) : held(number) {}
    CloudValue(const char* text) : held(std::string(text)) {}
    CloudValue(std::string text) : held(std::move(text)) {}
    CloudValue(DateTime utc) : held(utc) {}
    CloudValue(CloudArray items) : held(std::move(items)) {}
    CloudValue(const std::vector<std::string>& texts) : held(CloudArray(texts.begin(), texts.end())) {}
    CloudValue(CloudMap fields) : held(std::move(fields)) {}

    static CloudValue Delete();
    static CloudValue ServerTimestamp();
    /// A field that holds no number counts as 0.
    static CloudValue Increment(int64_t amount);
    /// Appends those of the items that the array lacks.
    static CloudValue ArrayUnion(CloudArray items);

    /// Null unless it holds a `T`.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&held);
    }
    bool IsNull() const { return As<std::monostate>(); }

    // Lenient readings for documents that anybody may have written: a value of another kind gives the fallback.

    /// Also of a double, or of a text that is a whole number.
    int64_t ToLong(int64_t fallback = 0) const;
    /// Clamped to the range of an int.
    int ToInt(int fallback = 0) const;
    double ToDouble(double fallback = 0) const;
    bool ToBool(bool fallback = false) const;
    /// Also of a number or a bool.
    std::string ToString(std::string fallback = {}) const;
    const CloudArray& Items() const;
    const CloudMap& Fields() const;

    bool operator==(const CloudValue&) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, DateTime, CloudArray, CloudMap, Transform> held;

private:
    explicit CloudValue(Transform transform) : held(std::move(transform)) {}
};

/// Null for an absent field.
const CloudValue& FieldOf(const CloudMap& fields, const std::string& name);

}  // namespace dm
