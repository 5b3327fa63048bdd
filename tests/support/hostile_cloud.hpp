#pragma once

#include <filesystem>

#include "services/cloud/document_file.hpp"
#include "services/store/sqlite.hpp"

namespace dm {

struct PlantedRow {
    Sqlite::Value id, body;
    /// The next one when null.
    Sqlite::Value version;
    bool bodyAsBytes = false;
};

/// Writes a row into a cloud file as another program could, past every rule of the cloud's own writes.
inline void PlantRow(const std::filesystem::path& cloudFile, const std::string& collection, const PlantedRow& row) {
    Sqlite file(cloudFile);
    cloud::DocumentFile::Define(file);
    file.Transact([&] {
        const auto head = file.Run("SELECT version FROM head");
        const int64_t next = (head.empty() ? 0 : std::get<int64_t>(head[0][0])) + 1;
        file.Run("REPLACE INTO head VALUES(0, ?)", {next});
        file.Run(row.bodyAsBytes ? "REPLACE INTO documents VALUES(?, ?, CAST(? AS BLOB), ?)"
                                 : "REPLACE INTO documents VALUES(?, ?, ?, ?)",
            {collection, row.id, row.body,
                std::holds_alternative<std::monostate>(row.version) ? Sqlite::Value(next) : row.version});
    });
}

/// A map of one field that holds `arrays` one-element arrays within each other.
inline std::string NestedDocument(int arrays) {
    return "\x81\xa1x" + std::string(arrays, '\x91') + '\xc0';
}

}  // namespace dm
