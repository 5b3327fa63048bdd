#pragma once

#include <map>
#include <string>
#include <string_view>

#include "baker/baking.hpp"

namespace dm::baking {

/// The Noto pictures, each drawn on a square of 128.
class NotoSet {
public:
    explicit NotoSet(const Path& packages);

    /// Throws for an unknown name, suggesting some that exist.
    const std::string& Body(const std::string& name) const;
    /// `svg` with every `<use href="noto:NAME" x y width height/>` made to draw that picture.
    std::string Expand(std::string svg) const;

private:
    std::map<std::string, std::string> bodies_;
};

/// The value of an attribute of the root element, or `fallback`.
std::string RootAttribute(std::string_view svg, std::string_view name, std::string_view fallback = {});

/// A PNG file of `svg`, fitted to that many pixels.
std::string RenderPng(std::string_view svg, int width, int height);

}  // namespace dm::baking
