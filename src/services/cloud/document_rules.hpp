#pragma once

#include <string>
#include <string_view>

#include "services/cloud/cloud_references.hpp"

/// What writes and queries mean, wherever the documents are kept.
namespace dm::cloud {

/// Throws for an id that is empty or holds a "/".
void RequireValid(const CloudPath& path);
/// The ids of a valid path, joined by "/".
std::string JoinPath(const CloudPath& path);

/// The fields after a set, a merge or an update at the time `now`.
CloudMap Apply(const CloudWrite& write, CloudMap before, DateTime now);

/// All of the query but its limit.
bool Matches(const CloudQuery& query, const CloudSnapshot& snapshot);

/// Maps and arrays within each other, the document's own map included.
constexpr int MaxDocumentDepth = 20;

/// Throws a `std::invalid_argument` for a document that `Decode` would refuse.
std::string Encode(const CloudMap& fields);
/// Stored bytes may come from anybody. Throws a `std::invalid_argument` for bytes that are not a map, or that are
/// larger than `CloudDatabase::MaxDocumentBytes` or deeper than `MaxDocumentDepth`.
CloudMap Decode(std::string_view bytes);
/// The field of a document's bytes, null if it has none, read without reading the others. It throws a
/// `std::invalid_argument` only where it cannot find its way; a document that it reads may still be refused by
/// `Decode`.
CloudValue DecodeField(std::string_view bytes, std::string_view name);

}  // namespace dm::cloud
