/*
 * Turns an XML description into SVG text and a list of places for things, working out the formulas
 * in braces on the way. Drawing walks the tree recursively: SVG elements are written out, named
 * parts are replaced by their children, and supports become places instead of SVG. Variables pass
 * downwards only, so what an element defines never reaches its siblings. Parts must be added
 * before a drawing that uses them.
 */
#include "level_author/drawing.hpp"

#include <iterator>
#include <set>
#include <sstream>
#include <utility>

#include <fmt/core.h>

#include "level_author/raster.hpp"

namespace dm::authoring {
namespace {

const std::map<std::string_view, Support> Supports{
    {"stand", Support::Stand}, {"hang", Support::Hang}, {"float", Support::Float}};
// Only these are written out as they stand. Another name must be a part or one of the drawing's
// own elements, so a misspelt one throws instead of vanishing from the picture.
const std::set<std::string_view> SvgElements{"circle", "clipPath", "ellipse", "g", "linearGradient", "path", "pattern",
    "radialGradient", "rect", "stop", "svg", "use"};

// Above 0 the colour is mixed with white, otherwise with the dark tone: 20 percent on `#000000`
// gives 0.2 * 255 = 51, so `#333333`.
std::string Shade(std::string_view colour, float percent) {
    // Shadows lean to plum and not to black, which keeps the rooms warm.
    const Rgb towards = percent > 0 ? Rgb(1) : Rgb(0.2f, 0.07f, 0.1f);
    const glm::ivec3 shade(glm::round(glm::mix(ParseRgb(colour), towards, std::abs(percent) / 100) * 255.f));
    return fmt::format("#{:02x}{:02x}{:02x}", shade.r, shade.g, shade.b);
}

std::string Apply(const std::string& value, char sign, float operand) {
    // Subtracting becomes adding a negative, which for a colour means darkening it.
    if (sign == '-') return Apply(value, '+', -operand);
    if (value.starts_with('#')) return Shade(value, operand);
    const float number = std::stof(value);
    return fmt::format("{:g}", sign == '+' ? number + operand : sign == '*' ? number * operand : number / operand);
}

std::string WorkOut(std::string_view formula, const Variables& variables) {
    // Splitting at the last sign works from left to right without precedence: `2+3*4` is 20. The
    // signs are split before names are looked up, so a variable with a hyphen in its name cannot
    // be reached. A leading minus has nothing on its left and throws.
    if (const size_t sign = formula.find_last_of("+-*/"); sign != formula.npos) {
        const float operand = std::stof(WorkOut(formula.substr(sign + 1), variables));
        return Apply(WorkOut(formula.substr(0, sign), variables), formula[sign], operand);
    }
    if (const auto found = variables.find(formula); found != variables.end()) return found->second;
    if (formula.empty() || !std::isdigit(formula[0]))
        throw std::runtime_error(fmt::format("{{{}}} is unknown", formula));
    return std::string(formula);
}

Variables Evaluated(pugi::xml_node element, const Variables& variables) {
    Variables attributes = AttributesOf(element);
    // Values see the surrounding variables and not each other, so the order of attributes does not
    // matter.
    for (auto& [name, value] : attributes) value = Evaluate(value, variables);
    return attributes;
}

float Number(const Variables& attributes, std::string_view name, float fallback = 0) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : std::stof(found->second);
}

// Lives for one drawing, and borrows the parts and the chooser from its caller.
struct Pen {
    const std::map<std::string, pugi::xml_node, std::less<>>& parts;
    const Draughtsman::Chooser& choose;
    Drawing drawing;
    Vec2 origin;

    void DrawChildren(pugi::xml_node parent, const Variables& variables, Vec2 offset) {
        // The group moves the SVG, but places lie outside it and need the summed offset. An offset
        // of 10 within 100 makes the origin 110, and a place at 5 lands on 115. The old origin is
        // put back for the siblings.
        const Vec2 outer = std::exchange(origin, origin + offset);
        drawing.svg += fmt::format(R"svg(<g transform="translate({} {})">)svg", offset.x, offset.y);
        for (const pugi::xml_node child : parent) Draw(child, variables);
        drawing.svg += "</g>";
        origin = outer;
    }

    void Draw(pugi::xml_node element, const Variables& variables) {
        const std::string_view name = element.name();
        Variables given = Evaluated(element, variables);
        const Vec2 at(Number(given, "x"), Number(given, "y"));
        if (name == "either") {
            const int count = static_cast<int>(std::distance(element.begin(), element.end()));
            Draw(*std::next(element.begin(), choose(count)), variables);
        } else if (name == "at") {
            // `insert` keeps keys that exist, so the element's own attributes win over the
            // surrounding variables.
            given.insert(variables.begin(), variables.end());
            DrawChildren(element, given, at);
        } else if (name == "repeat") {
            Variables counted = variables;
            for (int i = 0; i < static_cast<int>(Number(given, "n")); ++i) {
                counted["i"] = std::to_string(i);
                // With `n` 3 and `dx` 40 the copies stand at 0, 40 and 80. The children see `i`,
                // but not the attributes of the repeat itself.
                DrawChildren(element, counted, at + Vec2(Number(given, "dx"), Number(given, "dy")) * Vec2(i));
            }
        } else if (const auto part = parts.find(name); part != parts.end()) {
            // The text has grown by the time another part begins, so its length makes an id that
            // no other part in this drawing has. A part can use it to name its gradients.
            given["id"] = fmt::format("part-{}", drawing.svg.size());
            for (const auto& [key, fallback] : AttributesOf(part->second)) {
                // A default is worked out with the caller's variables, so it cannot build on the
                // part's other attributes.
                if (!given.contains(key)) given[key] = Evaluate(fallback, variables);
            }
            // Comes last, so the order of preference is given value, default, surrounding
            // variable.
            given.insert(variables.begin(), variables.end());
            DrawChildren(part->second, given, at);
        } else if (Supports.contains(name)) {
            drawing.places.push_back({Supports.at(name), origin + at, Number(given, "w"), Number(given, "h", 170),
                Number(given, "scale", 1), Number(given, "gap", 6), Number(given, "scatter"), Words(given["of"])});
        } else if (SvgElements.contains(name)) {
            drawing.svg += fmt::format("<{}", name);
            for (const auto& [key, value] : given) drawing.svg += fmt::format(R"( {}="{}")", key, value);
            drawing.svg += ">";
            for (const pugi::xml_node child : element) Draw(child, variables);
            drawing.svg += fmt::format("</{}>", name);
        } else if (name != "palette") {
            throw std::runtime_error(fmt::format("There is no part <{}>", name));
        }
    }
};

}  // namespace

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

Variables AttributesOf(pugi::xml_node element) {
    Variables attributes;
    for (const pugi::xml_attribute attribute : element.attributes()) attributes[attribute.name()] = attribute.value();
    return attributes;
}

// Handles the first pair of braces and leaves the rest to itself. With `x` as 5, `M{x} {x+10}`
// becomes `M5 15`. Inserted values are not evaluated again.
std::string Evaluate(std::string_view text, const Variables& variables) {
    const size_t open = text.find('{'), close = text.find('}');
    if (open == text.npos) return std::string(text);
    if (close == text.npos || close < open) throw std::runtime_error(fmt::format("Unpaired brace in '{}'", text));
    return std::string(text.substr(0, open)) + WorkOut(text.substr(open + 1, close - open - 1), variables) +
           Evaluate(text.substr(close + 1), variables);
}

// A node is only a handle into its document, which must outlive this object.
void Draughtsman::AddPart(pugi::xml_node part) {
    const std::string name = part.attribute("name").value();
    if (!parts_.emplace(name, part).second) throw std::runtime_error("There are two parts named " + name);
}

Drawing Draughtsman::Draw(pugi::xml_node parent, const Variables& variables, const Chooser& choose) const {
    Pen pen{parts_, choose};
    try {
        pen.DrawChildren(parent, variables, {});
    } catch (const std::exception& error) {
        // Puts the name of the outermost element before the reason, to show which drawing failed.
        throw std::runtime_error(fmt::format("{}: {}", parent.attribute("name").value(), error.what()));
    }
    return std::move(pen.drawing);
}

}  // namespace dm::authoring
