#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dm {

/// The help document, a property list. The top dictionary pairs headings with topics, and a topic pairs questions
/// with answers, by position.
struct Qor_FAQReader {
    struct Dict {
        std::vector<std::string> Key, String;
        std::vector<Dict> Dict2;
    };

    /// A document that cannot be read is logged, and has no topics.
    explicit Qor_FAQReader(std::string_view document);

    Dict plist;
    bool Read = false;
};

}  // namespace dm
