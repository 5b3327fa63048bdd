#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "base/parse.hpp"
#include "game/core/debug_file.hpp"
#include "services/cloud/cloud_value.hpp"

namespace dm {

/// As many characters of a peer's text as the screens show: a name fills a row, and a free text holds what the
/// keyboard lets a player type. Longer ones are cut as they are read, so that none costs a frame.
constexpr size_t ShownNameLength = 30, ShownTextLength = 500;

/// The first `characters` of a UTF-8 text, copied alone.
inline std::string Shown(std::string_view text, size_t characters) {
    for (size_t at = 0; at < text.size(); ++at) {
        const bool starts = (static_cast<unsigned char>(text[at]) & 0xc0) != 0x80;
        if (starts && characters-- == 0) return std::string(text.substr(0, at));
    }
    return std::string(text);
}

/// Ties a key of a document to a field of its record.
template <class Record>
struct DocumentField {
    const char* key;
    std::variant<std::string Record::*, int Record::*, int64_t Record::*, bool Record::*> member;
    /// For a text that the screens show; 0 keeps data whole.
    size_t shown = 0;
    /// A text that the document lacks is written back as an empty one, rather than absent.
    bool emptyWhenAbsent = false;
    /// For data that a peer writes: a text of more bytes is no value of it, and reads as empty; 0 takes any.
    size_t most = 0;
};

/// Of the texts that a document lacked, one bit for each by its place among the fields.
using AbsentTexts = uint64_t;

template <class Record, size_t Count>
AbsentTexts AbsenceOf(const DocumentField<Record> (&fields)[Count], std::string Record::* member) {
    static_assert(Count <= 64);
    for (size_t at = 0; at < Count; ++at) {
        if (fields[at].member == decltype(fields[at].member)(member)) return AbsentTexts{1} << at;
    }
    return 0;
}

/// Whether the text at `at` goes back to the cloud as absent: the document lacked it, and it has been given none.
template <class Record, size_t Count>
bool IsAbsentText(const Record& record, const DocumentField<Record> (&fields)[Count], size_t at) {
    const auto* member = std::get_if<std::string Record::*>(&fields[at].member);
    return member && !fields[at].emptyWhenAbsent && (record.absentTexts >> at & 1) && (record.**member).empty();
}

/// Values go by their text, so "7" is as good as 7.
template <class T>
std::optional<T> ReadValue(const CloudValue& value) {
    if constexpr (std::is_same_v<T, std::string>)
        return value.ToString();
    else if constexpr (std::is_same_v<T, bool>)
        return ParseBool(value.ToString());
    else if constexpr (std::is_same_v<T, int>)
        return ParseInt(value.ToString());
    else
        return ParseLong(value.ToString());
}

/// Anybody may have written the document: a bad entry costs only its own field.
template <class Record, size_t Count>
void ReadFields(Record& record, const DocumentField<Record> (&fields)[Count], const CloudMap& document,
    std::string_view complaint) {
    static_assert(Count <= 64);
    record.absentTexts = 0;
    for (size_t at = 0; at < Count; ++at) {
        const DocumentField<Record>& field = fields[at];
        const CloudValue& value = FieldOf(document, field.key);
        std::visit(
            [&]<class T>(T Record::* member) {
                if constexpr (std::is_same_v<T, std::string>) {
                    if (value.IsNull()) record.absentTexts |= AbsentTexts{1} << at;
                    const auto* text = value.As<std::string>();
                    if (text && field.shown) return void(record.*member = Shown(*text, field.shown));
                    if (field.most && (text ? text->size() : value.IsNull() ? 0 : field.most + 1) > field.most) {
                        Qor_DebugFile::DebugMsgWithColor(Format("{0}{1} cannot be read", complaint, field.key));
                        return void(record.*member = T());
                    }
                }
                const std::optional<T> read = ReadValue<T>(value);
                if (!read && !value.IsNull())
                    Qor_DebugFile::DebugMsgWithColor(Format("{0}{1} cannot be read", complaint, field.key));
                record.*member = read.value_or(T());
            },
            field.member);
    }
}

template <class Record, size_t Count>
CloudMap WriteFields(const Record& record, const DocumentField<Record> (&fields)[Count]) {
    CloudMap document;
    for (size_t at = 0; at < Count; ++at) {
        if (IsAbsentText(record, fields, at))
            document.emplace(fields[at].key, nullptr);
        else
            std::visit([&](auto member) { document.emplace(fields[at].key, record.*member); }, fields[at].member);
    }
    return document;
}

}  // namespace dm
