#pragma once

#include <map>
#include <string>

#include "base/ambient.hpp"
#include "base/date_time.hpp"
#include "base/task.hpp"

namespace dm {

struct ConfigValue {
    /// `Static` is a key that neither the server nor the defaults have.
    enum class Source { Static, Remote, Default };

    std::string text;
    Source source = Source::Static;

    /// True for 1, true, t, yes, y and on; false for 0, false, f, no, n, off and the empty text. Else it throws.
    bool Boolean() const;
    /// Throws unless the text is a number.
    double Number() const;
};

/// Tuning values from a server. What is fetched takes effect when it is activated, and holds across runs.
class RemoteConfig : public Ambient<RemoteConfig> {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(Values defaults) = 0;
    /// Always asks the server. The result is the time of the fetch.
    virtual Task<DateTime> Fetch() = 0;
    virtual Task<> Activate() = 0;
    virtual ConfigValue Value(const std::string& key) const = 0;
};

}  // namespace dm
