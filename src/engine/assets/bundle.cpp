#include "engine/assets/bundle.hpp"

#include <fmt/core.h>

#include "base/parse.hpp"
#include "base/strings.hpp"
#include "engine/assets/assets.hpp"

// A bundle is the line "DMB1 <MD5 of the rest>", then for each asset its name on a line, its length on a line, and
// its bytes.
namespace dm {
namespace {

std::string Header(std::string_view body) {
    return "DMB1 " + Md5(body);
}

std::string_view TakeLine(std::string_view& bytes) {
    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    bytes.remove_prefix(std::min(line.size() + 1, bytes.size()));
    return line;
}

}  // namespace

std::optional<AssetBundle> AssetBundle::FromBytes(std::string_view bytes) {
    if (const std::string_view header = TakeLine(bytes); header != Header(bytes)) return std::nullopt;
    AssetBundle bundle;
    while (!bytes.empty()) {
        const std::string name(TakeLine(bytes));
        const int64_t length = ParseLong(TakeLine(bytes)).value_or(-1);
        if (length < 0 || length > std::ssize(bytes)) return std::nullopt;
        bundle.assets[name] = bytes.substr(0, length);
        bytes.remove_prefix(length);
    }
    return bundle;
}

std::optional<AssetBundle> AssetBundle::FromFile(const std::filesystem::path& file) {
    return FromBytes(Assets::Read(std::filesystem::absolute(file).native()).value_or(""));
}

std::string AssetBundle::ToBytes() const {
    std::string body;
    for (const auto& [name, bytes] : assets) body += fmt::format("{}\n{}\n{}", name, bytes.size(), bytes);
    return Header(body) + "\n" + body;
}

}  // namespace dm
