/*
 * Checks the padding arithmetic, the pasted-text lists and the CSV sheets against worked values.
 * The padding and list tests run in memory; the sheet tests share a fixture whose folder is on
 * disk and is removed after each test. Within a sheet test the order of calls matters, since an
 * append lands after the rows that earlier writes left.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <unistd.h>

#include "asset_tools/lists.hpp"
#include "asset_tools/padding.hpp"
#include "asset_tools/sheets.hpp"

namespace dm::asset_tools {
namespace {

using authoring::Raster;
using testing::ElementsAre;

TEST(SpritePadding, RoundsEachSideUpToTheBlockOrForTheCompressedSize) {
    const struct {
        glm::ivec2 size;
        // 0 picks ForBlocks, another value ForCompressedSize. With 512, 1000x600 scales to
        // 512x307; 307 rounds up to 308, and 1000 * 308 / 512 gives a height of 601.
        int target;
        glm::ivec2 padded;
    } cases[] = {
        {{130, 64}, 0, {132, 64}},
        {{128, 64}, 0, {128, 64}},
        {{1000, 600}, 512, {1000, 601}},
        {{600, 1000}, 512, {601, 1000}},
        {{1024, 512}, 512, {1024, 512}},
    };
    for (const auto& each : cases) {
        const Padding padding = each.target ? ForCompressedSize(each.size, each.target, 4) : ForBlocks(each.size, 4);
        EXPECT_EQ(padding.size, each.padded) << each.size.x << "x" << each.size.y;
        EXPECT_EQ(padding.needed, each.padded != each.size);
    }
    // 64 is a multiple of 4 already, so only the width leaves notes.
    EXPECT_THAT(ForBlocks({130, 64}, 4).notes, ElementsAre("Width : 130", "Target Width : 132"));
    EXPECT_THROW(ForBlocks({130, 64}, 0), std::invalid_argument);
    EXPECT_THROW(ForCompressedSize({130, 64}, -1, 4), std::invalid_argument);
    // 66 * 1 / 4000 is 0 in whole numbers. 66 is not a multiple of 4, so the size is not returned
    // early as one that fits.
    EXPECT_THROW(ForCompressedSize({4000, 1}, 66, 4), std::invalid_argument) << "a side scaled to nothing";
}

TEST(SpritePadding, KeepsThePictureAtTheBottomLeftAndClearsTheRest) {
    Raster picture({2, 2}, {10, 20, 30, 255});
    picture.At(0, 0) = {1, 2, 3, 255};
    const Raster padded = Pad(picture, {4, 3});
    // The one new row goes on top, so the picture's y of 0 becomes 1 while x stays.
    EXPECT_EQ(padded.At(0, 1), picture.At(0, 0));
    EXPECT_EQ(padded.At(1, 2), picture.At(1, 1));
    for (const glm::ivec2& clear : {glm::ivec2(0, 0), {3, 0}, {2, 2}, {3, 1}})
        EXPECT_EQ(padded.At(clear.x, clear.y), Raster::Pixel{}) << clear.x << "," << clear.y;
}

TEST(PastedLists, KeepDigitsAndNonEmptyLines) {
    Qor_IntDataList numbers{"0012\n\n-5\nx7y\n"};
    EXPECT_EQ(numbers.OnParseIntData(), "");
    EXPECT_THAT(numbers.dataList, ElementsAre(12, 5, 7));
    EXPECT_EQ(numbers.PrintData(), "12\n5\n7\n");
    // The parse ends at "none", so the 4 after it never reaches the list.
    Qor_IntDataList stopped{"3\nnone\n4"};
    EXPECT_THAT(stopped.OnParseIntData(), testing::HasSubstr("Line 2"));
    EXPECT_THAT(stopped.dataList, ElementsAre(3));
    EXPECT_NE(Qor_IntDataList{"99999999999"}.OnParseIntData(), "") << "too large for a whole number";

    Qor_StringDataList texts{"pie\n\ntart\n"};
    texts.ParseStringData();
    EXPECT_THAT(texts.stringData, ElementsAre("pie", "tart"));
    EXPECT_EQ(texts.CopyData(), "pie\ntart\n");
}

class SheetsTest : public testing::Test {
protected:
    // Runs after a failed test too; remove_all takes a folder that was never made as no error.
    ~SheetsTest() override { std::filesystem::remove_all(folder); }

    // A folder of this process, as the tests run beside one another.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dunmarrow-sheets-test-" + std::to_string(getpid()));
    // Built from the folder, so it must stay declared after it.
    Sheets sheets{folder};
    SheetDataSo calendar{"events", "Calendar"};
};

TEST_F(SheetsTest, RowsAreWrittenFromACellAppendedAndReadByNameWithinTheLimits) {
    sheets.WriteToSheet(calendar, {"name", "10", "10.5", "12121"}, "A1");
    sheets.AppendToSheet(calendar, {"Star Rush", "Monday, Friday"});
    // Row 3 does not exist yet: A3 and B3 come into being empty, and the reads below leave them
    // out.
    sheets.WriteToSheet(calendar, {"\"quoted\""}, "C3");
    EXPECT_EQ(sheets.UpdateStats(calendar), (Cells{{"A1", "name"}, {"B1", "10"}, {"C1", "10.5"}, {"D1", "12121"},
                                                {"A2", "Star Rush"}, {"B2", "Monday, Friday"}, {"C3", "\"quoted\""}}));
    EXPECT_EQ(sheets.UpdateStats({"events", "Calendar", "B2", "C3"}),
        (Cells{{"B2", "Monday, Friday"}, {"C3", "\"quoted\""}}));
    EXPECT_EQ(CellName::Parse("AA10").ToString(), "AA10");
    // The first A gives 0, and the second (0 + 1) * 26 + 0 = 26.
    EXPECT_EQ(CellName::Parse("AA10").column, 26);
}

TEST_F(SheetsTest, NamesThatReachOutOfTheFolderAndBadCellsAreRefused) {
    for (const SheetDataSo& source :
        {SheetDataSo{"..", "x"}, SheetDataSo{"events", "../../passwd"}, SheetDataSo{"a/b", "c"}, SheetDataSo{"", "c"}})
        EXPECT_THROW(sheets.AppendToSheet(source, {"x"}), std::invalid_argument) << source.associatedSheet;
    for (const char* cell : {"", "A", "7", "A0", "a1", "A1B", "A-1"})
        EXPECT_THROW(CellName::Parse(cell), std::invalid_argument) << cell;
    EXPECT_THROW(sheets.UpdateStats({"events", "Missing"}), std::invalid_argument);
    // This is where events/../../passwd.csv inside the folder would have led.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "passwd.csv"));
}

}  // namespace
}  // namespace dm::asset_tools
