// Stored documents may come from anybody: decoding one costs no more than its limits allow.

#include <gmock/gmock.h>

#include "services/cloud/cloud_database.hpp"
#include "services/cloud/document_rules.hpp"
#include "support/hostile_cloud.hpp"

namespace dm::cloud {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;

// Wraps the value of the last pass in a new array each time: NestedValue(2) is an array in an
// array around a default value, and NestedValue(0) is that value itself.
CloudValue NestedValue(int arrays) {
    CloudValue value;
    for (int i = 0; i < arrays; ++i) value = CloudArray{value};
    return value;
}

// An empty string stands for success, so one helper serves both outcomes. Exceptions of other
// types pass through and fail the test.
std::string ErrorOfDecoding(std::string_view bytes) {
    try {
        Decode(bytes);
        return "";
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
}

// With the map of fields as the first level, 19 arrays reach the limit of 20 exactly.
TEST(DocumentRules, DecodesWhatItEncodes) {
    const CloudMap fields = {{"n", INT64_MIN}, {"at", DateTime::From(2026, 3, 2)}, {"deep", NestedValue(19)},
        {"map", CloudMap{{"a", CloudArray{1.5, "x", nullptr, true}}}}};
    EXPECT_EQ(Decode(Encode(fields)), fields);
}

TEST(DocumentRules, RefusesDocumentsThatAreTooDeepTooLargeOrNoMap) {
    EXPECT_EQ(ErrorOfDecoding(NestedDocument(19)), "");
    EXPECT_THAT(ErrorOfDecoding(NestedDocument(20)), HasSubstr("deeper than 20 levels"));
    EXPECT_THAT(ErrorOfDecoding(NestedDocument(50'000)), HasSubstr("deeper than 20 levels"));

    // The head of the last row has the s suffix because it holds a zero byte, at which a plain
    // literal would end.
    const std::pair<std::string, const char*> bad[] = {
        {"\x91\x01", "not a map"},
        {"\x01", "not a map"},
        {"", "cannot be read"},
        {"\x81\xa1x", "cannot be read"},
        {"\x80\x80", "cannot be read"},
        {"\xdd\xff\xff\xff\xff", "cannot be read"},
        {"\x81\xa1x\xdb\x7f\xff\xff\xff", "cannot be read"},
        {"\x81\xa1x\xda\x00\x05"s + std::string(CloudDatabase::MaxDocumentBytes, 'x'), "larger than 1 MiB"},
    };
    for (const auto& [bytes, error] : bad) EXPECT_THAT(ErrorOfDecoding(bytes), HasSubstr(error)) << bytes.size();

    // Encoding keeps the same bound as decoding, so what one side writes is never too deep for the
    // other to read: 19 arrays pass and 20 do not.
    EXPECT_NO_THROW(Encode({{"x", NestedValue(19)}}));
    EXPECT_THROW(Encode({{"x", NestedValue(20)}}), std::invalid_argument);
}

TEST(DocumentRules, AFieldIsReadPastOthersOfAnySizeAndTheLastOfANameHolds) {
    const CloudMap fields = {{"a", std::string(100'000, 'a')}, {"b", CloudMap{{"c", CloudArray{1, "2", 3.5}}}},
        {"d", NestedValue(19)}, {"e", DateTime::From(2026, 3, 2)}, {"f", INT64_MIN}};
    const std::string bytes = Encode(fields);
    // Each field is looked up by itself in the same bytes, so the later ones are found only if the
    // large string and the nested values before them are skipped correctly.
    for (const auto& [name, value] : fields) EXPECT_EQ(DecodeField(bytes, name), value) << name;
    // A missing name is no error but gives null, unlike the unreadable bytes below, which throw.
    EXPECT_TRUE(DecodeField(bytes, "z").IsNull());
    EXPECT_EQ(DecodeField("\x82\xa1x\x01\xa1x\x02", "x"), 2);

    for (const std::string bad : {"", "\x91\x01", "\x82\xa1x\x01", "\x81\xa1x\xdb\x7f\xff\xff\xff", "\x81\xa1x\xc1"})
        EXPECT_THROW(DecodeField(bad, "x"), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace dm::cloud
