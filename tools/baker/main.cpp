// Bakes the pictures, and gathers the fonts, data and languages, into the folder that the game reads.

#include <array>
#include <cmath>
#include <mutex>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "baker/svg.hpp"

namespace dm::baking {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Source {
    std::string name;
    std::string svg;
    /// Where to look when it fails.
    Path origin;
};

/// A picture of the Noto set is baked because some source file names it.
void FindNotoNames(const Path& folder, std::map<std::string, Source>& sources) {
    constexpr std::string_view Opening = "\"noto/";
    for (const Path& file : FilesBelow(folder)) {
        const std::string text = ReadFile(file);
        // `at` moves past each match, so the search ends when no opening is left.
        for (size_t at = 0; (at = text.find(Opening, at)) != text.npos;) {
            const size_t start = at + Opening.size();
            // The name ends at the first character that no icon name has. It counts only when it
            // is not empty and a quote closes it, so code that joins `"noto/"` with a variable is
            // passed over.
            at = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-", start);
            if (at == start || at == text.npos || text[at] != '"') continue;
            const std::string icon = text.substr(start, at - start);
            // The wrapper refers to the icon by name only; `NotoSet::Expand` fills it in later.
            // With a scale of 2, its 128 units become 256 pixels.
            const std::string svg = fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128" data-scale="2">)"
                R"(<use href="noto:{}" width="128" height="128"/></svg>)",
                icon);
            // The first file that names an icon stays its origin; later mentions change nothing.
            sources.try_emplace("noto/" + icon, Source{"noto/" + icon, svg, file});
        }
    }
}

std::vector<Source> FindSources(const Path& project) {
    std::map<std::string, Source> byName;
    for (const char* folder : {"src", "tests", "bench", "assets/data"}) FindNotoNames(project / folder, byName);
    for (const Path& file : FilesBelow(project / "assets/art")) {
        const std::string name = file.lexically_relative(project / "assets/art").replace_extension();
        // The name is the path below the art folder without its extension, so `ui/coin.svg`
        // becomes `ui/coin`. Assignment lets a drawn file replace a Noto picture of the same name.
        if (file.extension() == ".svg") byName[name] = {name, ReadFile(file), file};
    }
    std::vector<Source> sources;
    for (auto& [name, source] : byName) sources.push_back(std::move(source));
    return sources;
}

// The entry serves as the manifest's record, as the test for whether a picture is up to date and
// as the cache's recipe. Anything that changes the pixels must therefore show in it. A drawing 24
// wide with a scale of 2 gets a size of 24 and 48 pixels.
json Describe(const Source& source, const std::string& packageVersions) {
    const float width = std::stof(RootAttribute(source.svg, "width")),
                height = std::stof(RootAttribute(source.svg, "height"));
    const float scale = std::stof(RootAttribute(source.svg, "data-scale", "1"));
    std::array<float, 4> border{};
    std::istringstream borders(RootAttribute(source.svg, "data-border"));
    // Sides that the attribute leaves out stay 0, as do all four when it is absent.
    for (float& side : border) borders >> side;
    return {{"size", {width, height}}, {"pixels", {std::lround(width * scale), std::lround(height * scale)}},
        {"border", border}, {"source", Fingerprint(source.svg + packageVersions)}};
}

void BakePictures(const Path& project, const Path& packages, const Path& out) {
    const Path manifestFile = out / "pictures.json";
    const json before = fs::exists(manifestFile) ? json::parse(ReadFile(manifestFile)) : json::object();
    const std::string packageVersions = ReadFile(project / "package.json");
    const std::vector<Source> sources = FindSources(project);

    std::optional<NotoSet> noto;
    // The icon set is read when the first picture really has to be drawn, and once for all
    // threads. A run in which nothing changed never parses it.
    std::once_flag notoRead;
    std::vector<json> entries(sources.size());
    InParallel(sources.size(), [&](size_t i) {
        const Source& source = sources[i];
        try {
            // Each job writes only its own slot of a vector that is already full size, so no lock
            // is needed and the reference stays valid.
            const json& entry = entries[i] = Describe(source, packageVersions);
            const Path file = out / "pictures" / (source.name + ".png");
            // An unchanged entry is not enough: the PNG must still be there too.
            if (before.value(source.name, json()) == entry && fs::exists(file)) return;
            WriteFile(file, Cached(entry.dump(), [&] {
                std::call_once(notoRead, [&] { noto.emplace(packages); });
                return RenderPng(noto->Expand(source.svg), entry.at("pixels").at(0), entry.at("pixels").at(1));
            }));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", source.origin.string(), error.what()));
        }
    });

    // This is reached only when every picture succeeded. After a failure the old manifest stays,
    // so entries that changed are still seen as changed in the next run.
    json manifest = json::object();
    for (size_t i = 0; i < sources.size(); ++i) manifest[sources[i].name] = entries[i];
    WriteFile(manifestFile, manifest.dump());
}

void GatherFonts(const Path& packages, const Path& out) {
    const Path system = "/usr/share/fonts/truetype/noto";
    const std::pair<Path, const char*> fonts[] = {
        {packages / "@fontsource/lilita-one/files/lilita-one-latin-400-normal.woff", "display.woff"},
        {packages / "@fontsource/nunito/files/nunito-latin-800-normal.woff", "body.woff"},
        {system / "NotoSans-Bold.ttf", "sans.ttf"},
        {system / "NotoSansArabic-Bold.ttf", "arabic.ttf"},
        {system / "NotoSansSymbols2-Regular.ttf", "symbols.ttf"},
    };
    for (const auto& [from, name] : fonts) WriteFile(out / "fonts" / name, ReadFile(from));
}

void Mirror(const Path& from, const Path& to) {
    // The list is complete before the first removal, so removing files does not disturb the walk.
    // If `from` does not exist, every file below `to` goes.
    for (const Path& file : FilesBelow(to)) {
        if (!fs::exists(from / file.lexically_relative(to))) fs::remove(file);
    }
    for (const Path& file : FilesBelow(from)) WriteFile(to / file.lexically_relative(from), ReadFile(file));
}

}  // namespace
}  // namespace dm::baking

// Pictures, fonts and folders are handled in turn, and the first failure ends the run with exit
// code 1.
int main(int argc, char** argv) try {
    using namespace dm::baking;
    if (argc != 4) throw std::runtime_error("usage: dunmarrow-baker PROJECT PACKAGES OUT");
    const Path project = argv[1], packages = argv[2], out = argv[3];
    BakePictures(project, packages, out);
    GatherFonts(packages, out);
    for (const char* folder : {"data", "lang"}) Mirror(project / "assets" / folder, out / folder);
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
