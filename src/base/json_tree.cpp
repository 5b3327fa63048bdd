/*
 * Guards against deeply nested text and reads JSON where no record type is at hand, as a whole
 * tree or as one text member. The nesting is counted in a plain pass over the characters, before
 * any tree is built. The search for a member runs the parser with a handler that stops it as soon
 * as the answer is known.
 */
#include "base/json_tree.hpp"

#include <nlohmann/json.hpp>

namespace dm {

int JsonNesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (inString) {
            if (letter == '\\')
                ++at;
            else if (letter == '"')
                inString = false;
        } else if (letter == '"') {
            inString = true;
        } else if (letter == '[' || letter == '{') {
            // For [{},[]] this gives 2: brackets side by side do not add up.
            deepest = std::max(deepest, ++depth);
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return deepest;
}

void RefuseDeepNesting(std::string_view text) {
    if (JsonNesting(text) > MaxJsonDepth)
        throw JsonError(fmt::format("the text is nested deeper than {} levels", MaxJsonDepth));
}

namespace {

/// Stops the reading at the member, or at the end of the outermost object.
class TopLevelMember {
public:
    explicit TopLevelMember(std::string_view name) : name_(name) {}

    bool null() { return Other(); }
    bool boolean(bool) { return Other(); }
    bool number_integer(Json::number_integer_t) { return Other(); }
    bool number_unsigned(Json::number_unsigned_t) { return Other(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Other(); }
    bool binary(Json::binary_t&) { return Other(); }
    // False stops the parser here although the member was found, so success shows in `found` and
    // not in the parser's result.
    bool string(Json::string_t& text) {
        if (!IsTheMember()) return Other();
        found = std::move(text);
        return false;
    }
    bool start_object(size_t) { return Open(); }
    bool start_array(size_t) { return Open(); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& key) {
        // Set anew at each key. The depth keeps a member of the same name in an inner object from
        // matching.
        atMember_ = depth_ == 1 && key == name_;
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    std::optional<std::string> found;

private:
    bool IsTheMember() const { return depth_ == 1 && atMember_; }
    /// A value of another kind where the member was is the end too.
    bool Other() const { return !IsTheMember(); }
    bool Open() {
        if (IsTheMember()) return false;
        ++depth_;
        return true;
    }
    // Closing the outermost container brings the depth to 0 and stops the parser, so nothing after
    // it is read.
    bool Close() { return --depth_ > 0; }

    std::string_view name_;
    int depth_ = 0;
    bool atMember_ = false;
};

}  // namespace

std::optional<std::string> ReadTopLevelText(std::string_view text, std::string_view name) {
    TopLevelMember member(name);
    Json::sax_parse(text, &member);
    return std::move(member.found);
}

Json ParseJsonTree(std::string_view text) {
    return ParseJsonTreeAs<Json>(text);
}

}  // namespace dm
