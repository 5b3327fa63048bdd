// Feeds arbitrary bytes to everything that reads text or files from outside the program.

#include <string_view>

#include "base/date_time.hpp"
#include "base/format.hpp"
#include "base/log.hpp"
#include "base/xml.hpp"
#include "engine/assets/bundle.hpp"
#include "engine/text/typeset.hpp"
#include "game/core/csv_parser.hpp"
#include "game/core/rewards.hpp"
#include "game/gameplay/level/level_asset.hpp"
#include "game/home/daily_quests/quest_data.hpp"
#include "game/teams/data/records/chat_message.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "services/cloud/document_rules.hpp"

namespace dm {
namespace {

void SetAsText(std::string_view bytes) {
    const Typeset typeset(RichText::Parse(bytes, {}), Font::Body);
    typeset.Place(typeset.Break(300, true), 1, {}, {});
}

void ReadAsSheet(std::string_view bytes) {
    try {
        Qor_CSVParser::Deserialize<RewardDataType>(bytes);
        Qor_CSVParser::DeserializeIdValue<RewardDataType>(bytes);
    } catch (const std::invalid_argument&) {
    }
}

void ReadAsValues(std::string_view bytes) {
    FromJson<Qor_SpotDifferenceLevelAsset>(bytes);
    // A stored record, which may hold fields that it does not know.
    FromJson<DailyQuestData>(bytes);
    Attempt("", [&] { XmlElement::Parse(bytes); });
    Format(bytes, 1, 2.5f, "text");
    if (const auto date = DateTime::Parse(bytes)) date->AddMonths(1).ToString("dddd MMMM yyyy");
}

/// As a cloud document that another player wrote, and through the readers of the records that it may hold.
void ReadAsDocument(std::string_view bytes) {
    CloudMap fields;
    try {
        fields = cloud::Decode(bytes);
    } catch (const std::invalid_argument&) {
        return;
    }
    Qor_LBUserDetail(fields, "1");
    Qor_TeamDetail(fields, "1");
    for (const auto& [name, value] : fields) Qor_MessageTypesClass::Decode("1", "2", "Anna", name, value);
    // Bytes, since a NaN is not equal to itself.
    const std::string bytesAgain = cloud::Encode(fields);
    if (cloud::Encode(cloud::Decode(bytesAgain)) != bytesAgain) std::abort();
}

/// With a true checksum, or the fuzzer would never get past it.
void ReadAsBundle(std::string_view bytes) {
    AssetBundle::FromBytes("DMB1 " + Md5(bytes) + "\n" + std::string(bytes));
}

}  // namespace
}  // namespace dm

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    dm::SetLogSink([](dm::LogLevel, std::string_view) {});
    for (const auto read : {dm::SetAsText, dm::ReadAsSheet, dm::ReadAsValues, dm::ReadAsDocument, dm::ReadAsBundle})
        read({data, size});
    return 0;
}
