/*
 * Finds a clip's length by searching the animator's list from its end, which is what makes the
 * last namesake win.
 */
#include "game/core/clip_time.hpp"

#include <algorithm>
#include <ranges>

#include "engine/animation/animator.hpp"

namespace dm {

float Qor_GameUtilities::GetClipTime(const Animator& animator, std::string_view name) {
    const auto clips = std::views::reverse(animator.clips);
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? 0 : found->Length();
}

}  // namespace dm
