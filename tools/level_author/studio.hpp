#pragma once

#include <list>
#include <mutex>
#include <optional>

#include "baker/svg.hpp"
#include "level_author/drawing.hpp"
#include "level_author/level.hpp"

namespace dm::authoring {

/// Something that can be put in a picture.
struct Thing {
    std::string name;
    /// None for a picture of the Noto set.
    pugi::xml_node drawing;
    /// The side, on the board, of the square of 128 on which it is drawn.
    float size = 0;
    /// How many versions of its details it has.
    int forms = 1;
    /// Whether it may lie at an angle.
    bool loose = false;
    /// An empty name is the colour that a Noto picture comes in.
    std::vector<std::string> dyes{""};
    std::vector<const Thing*> lookAlikes;
};

struct Look {
    const Thing* thing = nullptr;
    int form = 0;
    std::string dye;
};

/// A setting in one of its layouts and palettes.
struct Stage {
    const Picture* backdrop = nullptr;
    std::vector<Place> places;
};

/// The drawings of a folder, and their pictures, which are rendered when first asked for, on any thread.
class Studio {
public:
    Studio(const baking::Path& folder, const baking::Path& packages);

    int SettingCount() const { return static_cast<int>(settings_.size()); }
    Stage StageOf(int setting, int variant) const;
    /// The things of those names and in the sets of those names.
    std::vector<const Thing*> ThingsOf(const std::vector<std::string>& names) const;
    const Picture& PictureOf(const Look& look) const;
    /// What lies under a thing that stands.
    const Picture& Shadow() const;

private:
    struct Slot {
        std::once_flag rendered;
        std::optional<Picture> picture;
    };

    void Read(pugi::xml_node element);
    void AddThing(const std::string& name, pugi::xml_node family, pugi::xml_node drawing);
    Thing& Named(const std::string& name);
    const Picture& Once(const std::string& name, float scale, const std::function<std::string()>& renderPng) const;
    std::string RenderPng(const std::string& body, const Rect& view, float scale) const;

    baking::NotoSet noto_;
    std::list<pugi::xml_document> documents_;
    Draughtsman draughtsman_;
    std::vector<pugi::xml_node> settings_;
    std::map<std::string, Thing> things_;
    std::map<std::string, std::vector<std::string>> sets_;
    Variables dyes_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, Slot> pictures_;
};

}  // namespace dm::authoring
