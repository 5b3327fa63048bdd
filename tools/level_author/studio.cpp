/*
 * Reads the XML drawings into settings, parts, sets and things, and renders backdrops and things
 * when they are asked for. The constructor does all the reading, and order counts: colours must
 * come before things dyed in any of them, and things before the alike element that names them.
 * Afterwards the const methods compose SVG, render it with RenderPng and keep it through Once, so
 * threads share the pictures. A picture lives as long as the studio.
 */
#include "level_author/studio.hpp"

#include <fmt/core.h>

#include "level_author/dye.hpp"

namespace dm::authoring {
namespace {

/// Pixels to a unit. Things are what a player zooms in on.
constexpr float BackdropScale = 1.75f, ThingScale = 2.4f;
// The margin leaves room for the soft edge and must match the filter's region below: it starts at
// -10 and measures 128 + 2 * 10 = 148.
constexpr float ThingSquare = 128, ThingMargin = 10;

/// A soft dark edge sets a thing off from a wall of its own colour. It is even, so the thing can be mirrored.
constexpr std::string_view EdgedThing =
    R"svg(<filter id="edge" filterUnits="userSpaceOnUse" x="-10" y="-10" width="148" height="148" )svg"
    R"svg(color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{0}"/><feOffset dy="{0}"/>)svg"
    R"svg(<feColorMatrix values="0 0 0 0 .16  0 0 0 0 .08  0 0 0 0 .06  0 0 0 .5 0"/>)svg"
    R"svg(<feBlend in="SourceGraphic"/></filter><g filter="url(#edge)">{1}</g>)svg";
// In units of the board, not of the drawing; PictureOf converts it.
constexpr float EdgeWidth = 1.1f;

constexpr std::string_view ShadowSvg =
    R"svg(<radialGradient id="s"><stop offset=".45" stop-color="#321410" stop-opacity=".3"/>)svg"
    R"svg(<stop offset="1" stop-color="#321410" stop-opacity="0"/></radialGradient>)svg"
    R"svg(<ellipse cx="40" cy="10" rx="40" ry="10" fill="url(#s)"/>)svg";

}  // namespace

Studio::Studio(const baking::Path& folder, const baking::Path& packages) : noto_(packages) {
    for (const baking::Path& file : baking::FilesBelow(folder)) {
        try {
            // Kept for the studio's lifetime, because settings, parts and things hold nodes that
            // point into the document.
            pugi::xml_document& document = documents_.emplace_back();
            if (const auto result = document.load_file(file.c_str()); !result)
                throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
            Read(document.document_element());
        } catch (const std::exception& error) {
            // Puts the file's path in front of whatever went wrong while parsing or reading it.
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
}

void Studio::Read(pugi::xml_node element) {
    const std::string_view kind = element.name();
    const std::vector<std::string> words = Words(element.child_value());
    if (kind == "library") {
        for (const pugi::xml_node child : element) Read(child);
    } else if (kind == "setting") {
        settings_.push_back(element);
    } else if (kind == "part") {
        draughtsman_.AddPart(element);
    } else if (kind == "colours") {
        // Replaces the colours read before instead of adding to them.
        dyes_ = AttributesOf(element);
    } else if (kind == "thing") {
        AddThing(element.attribute("name").value(), element, element);
    } else if (kind == "noto") {
        // The empty node marks a thing that has no drawing of its own and is taken from Noto by
        // its name.
        for (const std::string& name : words) AddThing(name, element, {});
    } else if (kind == "set") {
        // A set may be filled from several elements, and also by the `in` attribute of things.
        auto& members = sets_[element.attribute("name").value()];
        members.insert(members.end(), words.begin(), words.end());
    } else if (kind == "alike") {
        for (const std::string& name : words) {
            for (const std::string& other : words) {
                // Links every ordered pair, so likeness runs both ways and three names give each
                // thing two look-alikes. The links are addresses, so things must not move once
                // they are stored.
                if (other != name) Named(name).lookAlikes.push_back(&Named(other));
            }
        }
    } else {
        throw std::runtime_error(fmt::format("<{}> does not belong here", kind));
    }
}

void Studio::AddThing(const std::string& name, pugi::xml_node family, pugi::xml_node drawing) {
    Thing thing{name, drawing, family.attribute("size").as_float(80), 1, family.attribute("loose").as_bool()};
    std::vector<std::string> dyes = Words(family.attribute("dyes").value());
    // Becomes all the colours read so far, which is why they have to come first.
    if (dyes == std::vector<std::string>{"any"}) {
        dyes.clear();
        for (const auto& [dye, colour] : dyes_) dyes.push_back(dye);
    }
    // A drawn thing with dyes of its own drops those a new Thing starts with; one from Noto keeps
    // them and gets its dyes added behind.
    if (drawing && !dyes.empty()) thing.dyes.clear();
    thing.dyes.insert(thing.dyes.end(), dyes.begin(), dyes.end());

    // Draws once only to learn the number of forms, which is the largest choice met while taking
    // the first child each time. The result is thrown away, so any colour will do as paint.
    draughtsman_.Draw(drawing, {{"paint", "#000000"}}, [&](int count) {
        thing.forms = std::max(thing.forms, count);
        return 0;
    });
    if (!things_.emplace(name, std::move(thing)).second) throw std::runtime_error("There are two things named " + name);
    for (const std::string& set : Words(family.attribute("in").value())) sets_[set].push_back(name);
}

Thing& Studio::Named(const std::string& name) {
    // Checked first, so that the error names the thing, which at() would not.
    if (!things_.contains(name)) throw std::runtime_error("There is no thing named " + name);
    return things_.at(name);
}

std::vector<const Thing*> Studio::ThingsOf(const std::vector<std::string>& names) const {
    std::vector<const Thing*> things;
    for (const std::string& name : names) {
        // A name that is both a set and a thing means the set. Sets may name other sets but must
        // not lead back to themselves, or this never ends. A thing reached twice is listed twice.
        if (sets_.contains(name))
            std::ranges::copy(ThingsOf(sets_.at(name)), std::back_inserter(things));
        else if (things_.contains(name))
            things.push_back(&things_.at(name));
        else
            throw std::runtime_error("There is no thing or set named " + name);
    }
    return things;
}

Stage Studio::StageOf(int setting, int variant) const {
    const pugi::xml_node root = settings_.at(setting);
    const std::string name = root.attribute("name").value();
    const auto listed = root.children("palette");
    const std::vector<pugi::xml_node> palettes(listed.begin(), listed.end());

    // Choices change every other variant and the mirror with each, so three palettes give twelve unlike backdrops.
    int choices = 0;
    // With two children each, variants 0 to 3 pick 0, 0, 1, 1 at the first choice and 0, 1, 1, 0
    // at the second.
    const auto choose = [&](int count) { return (variant + choices++) / 2 % count; };
    Drawing drawing = draughtsman_.Draw(root, AttributesOf(palettes.at(variant % palettes.size())), choose);
    if (variant % 2) {
        // The matrix sends x to the board's width minus x.
        drawing.svg = fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", BoardSize.x, drawing.svg);
        // `start` is the left end, so the width comes off too: a place from 100 to 300 becomes one
        // from 724 to 924.
        for (Place& place : drawing.places) place.start.x = BoardSize.x - place.start.x - place.width;
    }
    // The drawing is made on every call because its places are needed, but it is rendered only the
    // first time.
    const Picture& backdrop = Once(fmt::format("level/settings/{}-{}", name, variant), BackdropScale,
        [&] { return RenderPng(drawing.svg, {{0, 0}, BoardSize}, BackdropScale); });
    return {&backdrop, std::move(drawing.places)};
}

const Picture& Studio::PictureOf(const Look& look) const {
    const Thing& thing = *look.thing;
    const std::string dye = look.dye.empty() ? "" : "-" + look.dye;
    // The name holds all that sets one look apart, as Once returns the stored picture for a name
    // it knows.
    return Once(fmt::format("level/things/{}-{}{}", thing.name, look.form, dye), ThingScale, [&] {
        const std::string paint = look.dye.empty() ? "" : Evaluate("{" + look.dye + "}", dyes_);
        // A drawing takes the paint while it is drawn. A Noto picture has its own colours, so its
        // pixels are dyed after rendering.
        const std::string body =
            thing.drawing
                ? draughtsman_.Draw(thing.drawing, {{"paint", paint}}, [&](int count) { return look.form % count; }).svg
                : fmt::format(R"(<use href="noto:{}" width="128" height="128"/>)", thing.name);
        // Drawings fill a square of 128 whatever the thing's size. A size of 80 gives 0.625, so
        // 1.5 pixels to a drawing unit, and an edge of 1.1 / 0.625 = 1.76 that measures 1.1 again
        // on the board.
        const float shrink = thing.size / ThingSquare;
        const Rect view{Vec2(-ThingMargin), Vec2(ThingSquare + ThingMargin)};
        Raster picture =
            Raster::FromPng(RenderPng(fmt::format(EdgedThing, EdgeWidth / shrink, body), view, ThingScale * shrink));
        if (!thing.drawing && !paint.empty()) Dye(picture, ParseRgb(paint));
        // Without its margins the picture's size is that of what can be seen, edge included.
        return picture.Trimmed().Png();
    });
}

const Picture& Studio::Shadow() const {
    // The view is the box of the ellipse in ShadowSvg; pieces stretch the picture to the width
    // they need.
    return Once("level/shadow", 1, [&] { return RenderPng(std::string(ShadowSvg), {{0, 0}, {80, 20}}, 1); });
}

const Picture& Studio::Once(const std::string& name, float scale, const std::function<std::string()>& renderPng) const {
    // The lock covers only the lookup, so different pictures render at the same time. The slot
    // must keep its address while other threads add theirs.
    std::unique_lock lock(mutex_);
    Slot& slot = pictures_[name];
    lock.unlock();
    try {
        // Threads that want the same picture wait here for the first one. If rendering throws, the
        // flag stays unset and the next caller tries again.
        std::call_once(slot.rendered, [&] { slot.picture.emplace(name, renderPng(), scale); });
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
    return *slot.picture;
}

std::string Studio::RenderPng(const std::string& body, const Rect& view, float scale) const {
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" )"
                                        R"(stroke-linecap="round" stroke-linejoin="round">{}</svg>)",
        view.min.x, view.min.y, view.Width(), view.Height(), body);
    // A backdrop of 1024 by 768 units at 1.75 becomes 1792 by 1344 pixels.
    const glm::ivec2 pixels(glm::round(view.Size() * scale));
    // The text passes through noto_ before it is rendered, because PictureOf refers to Noto
    // pictures as noto: and a name.
    return baking::RenderPng(noto_.Expand(svg), pixels.x, pixels.y);
}

}  // namespace dm::authoring
