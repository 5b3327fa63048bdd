#pragma once

#include <cstdint>
#include <typeinfo>
#include <utility>

/// What the game shows can change only when some code runs that may change it: a setter, a tween, a routine, a
/// callback, an input, a component's step. Each of them notes it here, and a frame in which nothing was noted is not
/// drawn again. Main thread only.
namespace dm::Changes {

namespace detail {
inline uint64_t noted = 0, notedIdly = 0;
inline bool idle = false;
}  // namespace detail

/// Counted apart while an `IdleScope` is open.
inline void Note() {
    ++(detail::idle ? detail::notedIdly : detail::noted);
}
/// Goes up with every `Note` made outside an `IdleScope`.
inline uint64_t Count() {
    return detail::noted;
}
/// Goes up with every `Note` made inside one.
inline uint64_t IdleCount() {
    return detail::notedIdly;
}

/// While one is open, the changes noted are those of idle motion: twinkles, a turning or sweeping light, a figure's
/// idle animation, which change every frame for as long as they are shown and may be shown a frame late. Whatever
/// such motion does meanwhile counts as idle, so that at worst a change it makes elsewhere is drawn a frame late.
class IdleScope {
public:
    explicit IdleScope(bool idle) : was_(std::exchange(detail::idle, detail::idle || idle)) {}
    ~IdleScope() { detail::idle = was_; }
    IdleScope(const IdleScope&) = delete;
    IdleScope& operator=(const IdleScope&) = delete;

private:
    bool was_;
};

/// The per-frame steps of components of type `type` note their own changes, so that running them is not counted as
/// one. Returns true, for use in a static initialiser.
bool NotesItsOwn(const std::type_info& type);
bool IsNotedByItself(const std::type_info& type);

}  // namespace dm::Changes
