/*
 * Parses with pugixml and copies the tree, depth first, into plain `XmlElement` values that stay
 * valid once the parser's document is destroyed.
 */
#include "base/xml.hpp"

#include <stdexcept>

#include <pugixml.hpp>

namespace dm {
namespace {

XmlElement Copy(const pugi::xml_node& node) {
    // Takes the first run of text only; what follows a child element is left out.
    XmlElement element{.name = node.name(), .text = node.text().get()};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes[attribute.name()] = attribute.value();
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Copy(child));
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document tree;
    const pugi::xml_parse_result result = tree.load_buffer(document.data(), document.size());
    if (!result) throw std::runtime_error(result.description());
    return Copy(tree.document_element());
}

}  // namespace dm
