/*
 * Turns SVG text that may refer to icons into PNG bytes. Expansion comes before rendering: it
 * rewrites each icon reference into a local one and adds the icon's body as a symbol, so the
 * renderer needs nothing beyond the text. Attributes of the root are found by plain text search,
 * without an XML parser.
 */
#include "baker/svg.hpp"

#include <memory>
#include <set>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

namespace dm::baking {

NotoSet::NotoSet(const Path& packages) {
    const auto set = nlohmann::json::parse(ReadFile(packages / "@iconify-json/noto/icons.json"));
    for (const auto& [name, icon] : set.at("icons").items()) bodies_[name] = icon.at("body");
}

const std::string& NotoSet::Body(const std::string& name) const {
    if (const auto found = bodies_.find(name); found != bodies_.end()) return found->second;

    // For `red-apple` the names holding `red` or `apple` are suggested. A name without a hyphen
    // gives the same word twice.
    const std::string firstWord = name.substr(0, name.find('-')), lastWord = name.substr(name.rfind('-') + 1);
    std::string alike;
    for (const auto& [other, body] : bodies_) {
        const bool related = other.find(firstWord) != other.npos || other.find(lastWord) != other.npos;
        if (related && !other.ends_with("skin-tone") && alike.size() < 200) alike += " " + other;
    }
    throw std::runtime_error(fmt::format("There is no picture noto/{}. Alike:{}", name, alike));
}

std::string NotoSet::Expand(std::string svg) const {
    constexpr std::string_view Reference = "href=\"noto:", Local = "href=\"#noto-";
    // A set, so an icon used twice still gets one symbol and its id stays unique.
    std::set<std::string> used;
    for (size_t at = 0; (at = svg.find(Reference, at)) != svg.npos;) {
        svg.replace(at, Reference.size(), Local);
        at += Local.size();
        used.insert(svg.substr(at, svg.find('"', at) - at));
    }
    std::string symbols;
    for (const std::string& name : used) {
        symbols += fmt::format(R"(<symbol id="noto-{}" viewBox="0 0 128 128">{}</symbol>)", name, Body(name));
    }
    // The last closing tag is the root's, even when other `svg` elements are nested inside.
    return svg.insert(svg.rfind("</svg>"), symbols);
}

std::string RootAttribute(std::string_view svg, std::string_view name, std::string_view fallback) {
    // Skips whatever stands before the root. Without a root the whole text is removed, and the
    // fallback is returned.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view root = svg.substr(0, svg.find('>'));
    // The leading space keeps `width` from matching inside `stroke-width`. The attribute must
    // follow a space and use double quotes.
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t at = root.find(opening);
    if (at == root.npos) return std::string(fallback);
    const std::string_view rest = root.substr(at + opening.size());
    return std::string(rest.substr(0, rest.find('"')));
}

std::string RenderPng(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    // Declared after the surface, so that it is destroyed before it.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);

    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!document || !rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) {
        throw std::runtime_error(error->message);
    }

    std::string png;
    // Cairo takes a plain function, so the lambda captures nothing and gets the string through the
    // pointer.
    const auto append = [](void* out, const unsigned char* bytes, unsigned length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(bytes), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    return png;
}

}  // namespace dm::baking
