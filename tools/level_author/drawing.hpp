#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "base/math.hpp"

namespace dm::authoring {

using Variables = std::map<std::string, std::string, std::less<>>;

std::vector<std::string> Words(std::string_view text);
Variables AttributesOf(pugi::xml_node element);
/// `text` with every {formula} worked out, from left to right. Adding to a colour lightens it by that many percent.
std::string Evaluate(std::string_view text, const Variables& variables);

enum class Support { Stand, Hang, Float };

/// A stretch of shelf, rail, wall or sky on which things are put.
struct Place {
    Support support = Support::Stand;
    /// Its left end, at the things' feet, hooks or middles.
    Vec2 start;
    /// 0 holds one thing, centred on `start`.
    float width = 0;
    float headroom = 0, scale = 1, gap = 0;
    /// How far a thing may lie above or below the line.
    float scatter = 0;
    /// Names of things and of sets.
    std::vector<std::string> holds;
};

struct Drawing {
    /// Without a root element.
    std::string svg;
    std::vector<Place> places;
};

/// Turns the drawings of assets/levels, which docs/levels.md describes, into plain SVG.
class Draughtsman {
public:
    /// Which of that many children of an `<either>` to draw.
    using Chooser = std::function<int(int)>;

    /// The element's document must outlive this.
    void AddPart(pugi::xml_node part);
    Drawing Draw(pugi::xml_node parent, const Variables& variables, const Chooser& choose) const;

private:
    std::map<std::string, pugi::xml_node, std::less<>> parts_;
};

}  // namespace dm::authoring
