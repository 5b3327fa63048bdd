#include "server/settings.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "server/secrets.hpp"

namespace dm::server {
namespace {

constexpr size_t LeastSecretBytes = 16;

void Write(const std::filesystem::path& file, const Settings& settings) {
    const std::filesystem::path draft = file.string() + ".new";
    {
        std::ofstream out(draft);
        std::filesystem::permissions(draft, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        out << nlohmann::json{{"sessionSecret", settings.sessionSecret}, {"operatorToken", settings.operatorToken}}
                   .dump(2);
        if (!out.flush()) throw std::runtime_error("Cannot write " + draft.string());
    }
    std::filesystem::rename(draft, file);
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "settings.json";
    Settings settings;
    if (!std::filesystem::exists(file)) {
        std::filesystem::create_directories(folder);
        settings = {secrets::RandomHex(32), secrets::RandomHex(32)};
        Write(file, settings);
    } else {
        std::ifstream in(file);
        const nlohmann::json read = nlohmann::json::parse(in, nullptr, false);
        const auto text = [&](const char* name) {
            return read.is_object() && read.contains(name) && read[name].is_string() ? read[name].get<std::string>()
                                                                                     : "";
        };
        settings = {text("sessionSecret"), text("operatorToken")};
    }
    // The environment overrides the file, for nodes whose secrets come from elsewhere.
    for (const auto& [variable, value] : {std::pair{"DUNMARROW_SESSION_SECRET", &settings.sessionSecret},
             std::pair{"DUNMARROW_OPERATOR_TOKEN", &settings.operatorToken}}) {
        if (const char* given = std::getenv(variable)) *value = given;
    }
    for (const auto& [name, value] :
        {std::pair{"sessionSecret", settings.sessionSecret}, std::pair{"operatorToken", settings.operatorToken}}) {
        if (value.size() < LeastSecretBytes)
            throw std::runtime_error(file.string() + ": \"" + name + "\" must be a text of 16 characters or more");
    }
    return settings;
}

}  // namespace dm::server
