#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "base/log.hpp"
#include "base/parse.hpp"
#include "base/strings.hpp"
#include "engine/scene/component.hpp"
#include "game/core/debug_file.hpp"

/// Turns text exported from a spreadsheet into records (see `DM_RECORD`). A cell that does not fit its field, a
/// repeated column or id, or a text with no rows throws `std::invalid_argument`.
namespace dm::Qor_CSVParser {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;
/// From a name to the index of its column or row.
using Table = std::map<std::string, size_t, std::less<>>;

/// Blank lines give no row, and an empty last cell is dropped.
Rows ParseCSV(std::string_view text, char separator = ',');
/// Each header, and its short name: its letters and digits, in lower case.
Table ColumnsOf(const Rows& rows);
Table IdsOf(const Rows& rows, size_t idColumn);
std::string GetWhiteSpaceRemovalRegex(std::string input);
[[noreturn]] void Refuse(std::string_view cell);

/// An empty cell leaves the field as it is. A list is cut at its commas.
template <class T>
void SetValue(T& field, const std::string& cell) {
    const auto parsed = [&](auto value) { return value ? static_cast<T>(*value) : (Refuse(cell), T{}); };
    if (cell.empty()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        field = cell;
    } else if constexpr (detail::List<T>) {
        field.clear();
        for (const std::string& part : Split(cell, ",")) SetValue(field.emplace_back(), part);
    } else if constexpr (NamedEnum<T>) {
        field = ParseInt(cell) ? parsed(ParseInt(cell)) : parsed(ParseEnum<T>(cell));
    } else if constexpr (std::is_same_v<T, bool>) {
        field = parsed(ParseBool(cell));
    } else if constexpr (std::is_floating_point_v<T>) {
        field = parsed(ParseDouble(cell));
    } else {
        const auto fraction = Contains(cell, ".") ? ParseFloat(cell) : std::nullopt;
        const auto whole = ParseLong(fraction ? fmt::format("{:.0f}", *fraction) : cell);
        field = parsed(whole && std::in_range<T>(*whole) ? whole : std::nullopt);
    }
}

/// A record whose fields get what `cellOf` gives for their names.
template <class T>
T Create(const std::function<std::string(std::string_view name)>& cellOf) {
    T record{};
    const Row names = Split(T::RecordFieldNames, ",");
    std::apply([&, name = names.begin()](auto&... fields) mutable { (SetValue(fields, cellOf(Trim(*name++))), ...); },
        record.RecordFields());
    return record;
}

/// A record for each row below the header.
template <class T>
std::vector<T> Deserialize(const Rows& rows, const Table& columns) {
    std::vector<T> records;
    for (const Row& row : std::span(rows).subspan(1)) {
        records.push_back(Create<T>([&](std::string_view name) {
            const auto column = columns.find(name);
            return column != columns.end() && column->second < row.size() ? row[column->second] : "";
        }));
    }
    return records;
}

template <class T>
std::vector<T> Deserialize(std::string_view text) {
    const Rows rows = ParseCSV(text);
    return Deserialize<T>(rows, ColumnsOf(rows));
}

/// The records of a sheet as JSON texts, one a row, and whether the whole sheet was read.
struct CSVParseData {
    bool isOperationSuccessful = false;
    std::vector<std::string> modelData;

    template <class T>
    std::vector<T> GetModelData() const {
        std::vector<T> models;
        for (const std::string& model : modelData) models.push_back(ParseJson<T>(model));
        return models;
    }
};

/// Fills `data` with a record of `T` for each row below the header, and marks it read. A sheet that throws leaves it
/// unmarked.
template <class T>
void CreateArray(CSVParseData& data, const Rows& rows) {
    const Table columns = ColumnsOf(rows);
    Qor_DebugFile::DebugErrorMsg(fmt::format(" : {}", rows.size() - 1));
    for (const T& record : Deserialize<T>(rows, columns)) {
        data.modelData.push_back(ToJson(record));
        Qor_DebugFile::DebugErrorMsg(data.modelData.back());
    }
    data.isOperationSuccessful = true;
}

template <class T>
void DeserializeModel(CSVParseData& data, std::string_view text) {
    CreateArray<T>(data, ParseCSV(text));
}

/// One record from a sheet that has a row for each field.
template <class T>
T DeserializeIdValue(std::string_view text, size_t id_col = 0, size_t value_col = 1) {
    const Rows rows = ParseCSV(text);
    const Table ids = IdsOf(rows, id_col);
    return Create<T>([&](std::string_view name) {
        const auto id = ids.find(name);
        if (id == ids.end()) LogInfo("Miss {}", name);
        return id != ids.end() && value_col < rows[id->second].size() ? rows[id->second][value_col] : "";
    });
}

}  // namespace dm::Qor_CSVParser

namespace dm {

/// Which rows of a sheet are copied into a data asset, and to where.
struct CsvParserIndexFilter {
    bool _filterIndexFromSheet = false, _fillScriptableFromStart = true;
    int _startIndex = 0, _endIndex = 0;

    /// The first row, and the one after the last.
    std::pair<int, int> SetIndexesForSheet(int maxCount) const {
        return _filterIndexFromSheet ? std::pair(_startIndex, std::min(_endIndex, maxCount)) : std::pair(0, maxCount);
    }
    int SetIndexForScriptable() const { return _fillScriptableFromStart ? 0 : _startIndex; }
    int GetIndexOfScriptableList(int currentIndex) const { return currentIndex + SetIndexForScriptable(); }
};

/// A row of the card sheet.
struct CardCollectionJSONObjectModel {
    std::string CollectionId, CollectionName, CardId, CardName, CollectionUnlockLevel, CardGenerationProbability,
        CardSpriteFolderPath, CollectionRewardType, CollectionRewardAmount;
    DM_RECORD(CollectionId, CollectionName, CardId, CardName, CollectionUnlockLevel, CardGenerationProbability,
        CardSpriteFolderPath, CollectionRewardType, CollectionRewardAmount);
};

struct CardCollectionJSONDataModel {
    std::vector<CardCollectionJSONObjectModel> cardCollectionJSONObjectModels;
    DM_RECORD(cardCollectionJSONObjectModels);
};

/// Reads a sheet into records of the type that a subclass names, and calls back once the whole sheet has been read.
/// A sheet that cannot be read throws, and calls nothing.
class Qor_BaseCSVParser : public Component {
public:
    Qor_CSVParser::CSVParseData csvParseData;

    void OnParseCSVData(std::string_view text, Action csvParseAction = {}) {
        this->csvParseAction = std::move(csvParseAction);
        csvParseData = {};
        CreateArray(Qor_CSVParser::ParseCSV(text));
        OnDataParseSuccessfull();
    }

protected:
    /// Fills `csvParseData` with the records of the subclass's type.
    virtual void CreateArray(const Qor_CSVParser::Rows& rows) = 0;
    virtual void OnDataParseSuccessfull() { CallIfSet(csvParseAction); }

    Action csvParseAction;
};

/// The card sheet of the collection event.
class Qor_CardCollectionDataCSVParser : public Qor_BaseCSVParser {
public:
    CardCollectionJSONDataModel collectionDataJSONObjectModel;

protected:
    void CreateArray(const Qor_CSVParser::Rows& rows) override {
        Qor_CSVParser::CreateArray<CardCollectionJSONObjectModel>(csvParseData, rows);
    }
    void OnDataParseSuccessfull() override {
        collectionDataJSONObjectModel = {csvParseData.GetModelData<CardCollectionJSONObjectModel>()};
        CallIfSet(csvParseAction);
    }
};

}  // namespace dm
