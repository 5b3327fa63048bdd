/*
 * Reads a configuration text as a boolean or a number, throwing std::invalid_argument with the
 * quoted text when it is neither.
 */
#include "services/config/remote_config.hpp"

#include "base/parse.hpp"
#include "base/strings.hpp"

namespace dm {

bool ConfigValue::Boolean() const {
    static const std::set<std::string> yes = {"1", "true", "t", "yes", "y", "on"},
                                       no = {"0", "false", "f", "no", "n", "off", ""};
    // Compared in lower case and trimmed, so " Yes " counts as "yes"; the error below still quotes
    // the text as it came.
    const std::string word = ToLower(Trim(text));
    if (!yes.contains(word) && !no.contains(word)) throw std::invalid_argument("\"" + text + "\" is not a boolean");
    return yes.contains(word);
}

double ConfigValue::Number() const {
    const std::optional<double> number = ParseDouble(text);
    if (!number) throw std::invalid_argument("\"" + text + "\" is not a number");
    return *number;
}

}  // namespace dm
