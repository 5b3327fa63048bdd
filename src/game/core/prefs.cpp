/*
 * Gives typed access to the one KeyValueStore: ints, floats and strings are stored as they are,
 * while bools and dates are turned into text and parsed again on reading.
 */
#include "game/core/prefs.hpp"

#include "base/format.hpp"
#include "base/parse.hpp"
#include "services/store/key_value_store.hpp"

namespace dm::SPrefs {

int GetInt(std::string_view key, int defaultValue) {
    return KeyValueStore::Get().ValueOr(key, defaultValue);
}
float GetFloat(std::string_view key, float defaultValue) {
    return KeyValueStore::Get().ValueOr(key, defaultValue);
}
std::string GetString(std::string_view key, std::string_view defaultValue) {
    return KeyValueStore::Get().ValueOr(key, std::string(defaultValue));
}
bool GetBool(std::string_view key, bool defaultValue) {
    // Reads through GetString, so a flag saved with SetInt is not seen as a bool and the default
    // is returned.
    return ParseBool(GetString(key)).value_or(defaultValue);
}
std::optional<DateTime> GetDate(std::string_view key) {
    return DateTime::Parse(GetString(key));
}

void SetInt(std::string_view key, int value) {
    KeyValueStore::Get().Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    KeyValueStore::Get().Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    KeyValueStore::Get().Set(key, std::string(value));
}
void SetBool(std::string_view key, bool value) {
    SetString(key, ToText(value));
}
void SetDate(std::string_view key, DateTime value) {
    SetString(key, value.ToString());
}

bool HasKey(std::string_view key) {
    // Finds a value of any type: a key written by SetFloat exists here, although GetInt would
    // still return its default for it.
    return KeyValueStore::Get().Find(key) != nullptr;
}
void DeleteKey(std::string_view key) {
    KeyValueStore::Get().Delete(key);
}
void DeleteAll() {
    KeyValueStore::Get().DeleteAll();
}

}  // namespace dm::SPrefs
