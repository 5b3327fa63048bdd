#pragma once

#include <string_view>

namespace dm {

class Animator;

namespace Qor_GameUtilities {
/// In seconds; of the last clip of that name when several have it, and 0 when none has.
float GetClipTime(const Animator& animator, std::string_view name);
}  // namespace Qor_GameUtilities

}  // namespace dm
