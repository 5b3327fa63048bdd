#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.hpp"

/// The key-value store, by type. A value of another type reads as absent. There is no call to save: all that a frame
/// writes is saved together at its end.
namespace dm::SPrefs {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
/// Stored as "True" or "False"; any other text reads as absent.
bool GetBool(std::string_view key, bool defaultValue = false);
/// Stored as "MM/dd/yyyy HH:mm:ss"; none when absent or unreadable.
std::optional<DateTime> GetDate(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);
void SetDate(std::string_view key, DateTime value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace dm::SPrefs
