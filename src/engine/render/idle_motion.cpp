#include "engine/render/idle_motion.hpp"

#include <unordered_map>

#include "engine/render/drawable.hpp"

namespace dm::IdleMotion {
namespace {

/// Each by its address, with the id of the object that it then held.
struct Marked {
    std::unordered_map<const Drawable*, ObjectId> ids;
    /// Past this many, those that are no longer are let go.
    size_t pruneAt = 64;
};

Marked& GetMarked() {
    static Marked marked;
    return marked;
}

}  // namespace

void Mark(Drawable& drawable) {
    Marked& marked = GetMarked();
    marked.ids[&drawable] = drawable.Id();
    if (marked.ids.size() <= marked.pruneAt) return;
    std::erase_if(marked.ids, [](const auto& each) { return !each.second.IsAlive(); });
    marked.pruneAt = std::max<size_t>(64, marked.ids.size() * 2);
}

bool Holds(const Drawable* drawable) {
    Marked& marked = GetMarked();
    const auto found = marked.ids.find(drawable);
    if (found == marked.ids.end()) return false;
    if (found->second.IsAlive()) return true;
    marked.ids.erase(found);
    return false;
}

}  // namespace dm::IdleMotion
