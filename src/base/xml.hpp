#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

/// An element of an XML document, with everything inside it.
struct XmlElement {
    /// The root element. Throws for a malformed document, saying why.
    static XmlElement Parse(std::string_view document);

    std::string name;
    /// Its own text, without that of its children.
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;
};

}  // namespace dm
