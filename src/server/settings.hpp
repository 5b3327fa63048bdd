#pragma once

#include <filesystem>
#include <string>

namespace dm::server {

/// What the operator sets: `settings.json` in the data folder, or DUNMARROW_SESSION_SECRET and
/// DUNMARROW_OPERATOR_TOKEN, which override it. A folder without one gets fresh random secrets at the first start.
/// Nodes that serve one world need the same secrets.
struct Settings {
    /// Signs sessions.
    std::string sessionSecret;
    /// A session of the operator, who alone writes the remote configuration and the inbox.
    std::string operatorToken;

    static Settings Load(const std::filesystem::path& folder);
};

}  // namespace dm::server
