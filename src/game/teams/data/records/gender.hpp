#pragma once

#include <string_view>

namespace dm {

/// What a player's record says of its gender, by these names.
enum class Qor_Gender { None = 0, Male = 1, Female = 2 };

constexpr std::string_view MaleGender = "Male", FemaleGender = "Female", NoGender = "None";

}  // namespace dm
