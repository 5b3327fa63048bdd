/*
 * Parses a property list into nested dictionaries that keep keys, strings and dictionaries in
 * separate lists, so positions match only where a dictionary's values are of one kind.
 */
#include "game/platform/faq/faq_reader.hpp"

#include "base/log.hpp"
#include "base/xml.hpp"

namespace dm {
namespace {

Qor_FAQReader::Dict ReadDict(const XmlElement& element) {
    Qor_FAQReader::Dict dict;
    for (const XmlElement& child : element.children) {
        if (child.name == "key") dict.Key.push_back(child.text);
        if (child.name == "string") dict.String.push_back(child.text);
        if (child.name == "dict") dict.Dict2.push_back(ReadDict(child));
    }
    // Three keys with two values throw here, which ends the whole import.
    if (dict.String.size() + dict.Dict2.size() < dict.Key.size()) throw std::runtime_error("a key has no value");
    return dict;
}

}  // namespace

Qor_FAQReader::Qor_FAQReader(std::string_view document) {
    Attempt("Exception importing xml file: ", [&] {
        const XmlElement root = XmlElement::Parse(document);
        const auto top = std::ranges::find(root.children, "dict", &XmlElement::name);
        if (root.name != "plist" || top == root.children.end()) throw std::runtime_error("this is no property list");
        // Assigned after the entire tree is read, so a failure leaves plist empty.
        plist = ReadDict(*top);
        Read = true;
    });
}

}  // namespace dm
