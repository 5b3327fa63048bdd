// The developers' asset tools: the sprite padder, the text-to-list converters and the configuration sheets.

#include <fstream>
#include <iostream>
#include <iterator>

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "asset_tools/lists.hpp"
#include "asset_tools/padding.hpp"
#include "asset_tools/sheets.hpp"
#include "base/files.hpp"

namespace dm::asset_tools {
namespace {

namespace fs = std::filesystem;

// Standard input is read to its end. A path is checked first, so that a missing file or a folder
// gets a clear message, which Run catches and prints.
std::string ReadInput(const std::string& file) {
    if (file.empty() || file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (!fs::is_regular_file(file)) throw std::invalid_argument("There is no file " + file);
    return ReadFile(file);
}

// Binds each option to a local, lets CLI11 fill them in, then runs the subcommand that was parsed.
// Returns 0 on success, 1 when a tool throws, and CLI11's own code when the command line is wrong
// or asks for help.
int Run(int argc, char** argv) {
    CLI::App app("Tools for the game's assets and configuration sheets");
    app.require_subcommand(1);

    std::vector<std::string> sprites;
    std::string out, input;
    // A compressedSize of 0 means that the option was not given: its check refuses 0 on the
    // command line, so the value alone picks the conversion below.
    int ratio = 4, compressedSize = 0;
    CLI::App* pad = app.add_subcommand("pad", "Pads sprites so that each side is a multiple of a block's size");
    pad->add_option("sprites", sprites, "PNG files")->required()->check(CLI::ExistingFile);
    pad->add_option("--out", out, "The folder for the padded sprites")->required();
    pad->add_option("--ratio", ratio, "The block's size")->capture_default_str()->check(CLI::PositiveNumber);
    pad->add_option("--compressed-size", compressedSize,
           "Pads for the size at which the longer side is this long, rather than for the sprite's own")
        ->check(CLI::PositiveNumber);

    CLI::App* ints = app.add_subcommand("int-list", "Turns pasted lines into whole numbers, keeping only their digits");
    // Both list commands fill the same input, which works because just one subcommand can be
    // given. Left out, it stays empty and ReadInput takes standard input.
    ints->add_option("file", input, "The text, or - (the default) for standard input");
    CLI::App* texts = app.add_subcommand("string-list", "Turns pasted lines into a list, leaving out empty ones");
    texts->add_option("file", input, "The text, or - (the default) for standard input");

    SheetDataSo source;
    std::string folder, at = "A1";
    bool merged = false;
    std::vector<std::string> values;
    CLI::App* sheet = app.add_subcommand("sheet", "Reads and writes the configuration sheets");
    sheet->require_subcommand(1);
    // These belong to sheet itself, so they come before the inner command: sheet --sheets data
    // --sheet events --worksheet Calendar get.
    sheet->add_option("--sheets", folder, "The folder of the spreadsheets")->required();
    sheet->add_option("--sheet", source.associatedSheet, "The spreadsheet's id")->required();
    sheet->add_option("--worksheet", source.associatedWorksheet, "The worksheet's name")->required();
    CLI::App* get = sheet->add_subcommand("get", "Prints the worksheet's cells by name, as JSON");
    // The defaults shown in the help come from SheetDataSo, and UpdateStats counts both ends in.
    get->add_option("--from", source.StartLimit, "The first cell")->capture_default_str();
    get->add_option("--to", source.EndLimit, "The last cell")->capture_default_str();
    get->add_flag("--merged", merged, "Gives a merged cell's value to every cell that it covers");
    CLI::App* write = sheet->add_subcommand("write", "Writes the values as one row from a cell on");
    write->add_option("--at", at, "The first cell")->capture_default_str();
    write->add_option("values", values, "The cells' texts")->required();
    CLI::App* append = sheet->add_subcommand("append", "Adds the values as a new row");
    append->add_option("values", values, "The cells' texts")->required();

    // Returns from Run itself on a parse error or a call for help, so the code below runs only on
    // values that passed their checks.
    CLI11_PARSE(app, argc, argv);
    try {
        if (pad->parsed()) {
            const Qor_SpriteCompressionResolutionConverter converter{
                {sprites.begin(), sprites.end()}, ratio, compressedSize};
            compressedSize > 0 ? converter.ConvertSpritesAccordingToTargetResolution(out) : converter.Convert(out);
        } else if (ints->parsed()) {
            Qor_IntDataList list{ReadInput(input)};
            const std::string error = list.OnParseIntData();
            std::cout << list.PrintData();
            if (!error.empty()) throw std::invalid_argument(error);
        } else if (texts->parsed()) {
            Qor_StringDataList list{ReadInput(input)};
            list.ParseStringData();
            std::cout << list.CopyData();
        } else if (get->parsed()) {
            // The JSON object sorts its keys as text, so A10 comes before A2.
            std::cout << nlohmann::json(Sheets(folder).UpdateStats(source, merged)).dump(2) << "\n";
        } else if (write->parsed()) {
            Sheets(folder).WriteToSheet(source, values, at);
        } else if (append->parsed()) {
            Sheets(folder).AppendToSheet(source, values);
        }
    } catch (const std::exception& failure) {
        // Goes to standard error, so that redirected output holds just the results.
        std::cerr << "dunmarrow-asset-tools: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace dm::asset_tools

int main(int argc, char** argv) {
    return dm::asset_tools::Run(argc, argv);
}
