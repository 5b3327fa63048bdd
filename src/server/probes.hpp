#pragma once

#include <optional>
#include <string>

#include "services/cloud/cloud_references.hpp"

/// What lets the database pick out the documents that a find may answer with, before they are read: each stored
/// document's probes, a JSON object of the top-level fields' values in a short form, which a find's equality and
/// array-contains filters look for by containment. Two values that a find takes as equal have the same probe, and two
/// that it does not may share one, so the probes keep every document that the find keeps, and some that it then drops.
namespace dm::server::probes {

/// The probes of a stored document's fields as its body reads back, as JSON text; none for a document with too many to
/// keep, which every find reads.
std::optional<std::string> Of(const CloudMap& fields);
/// What the probes of every document that `query` matches hold, as JSON text; none where no filter of it narrows by
/// probes.
std::optional<std::string> Sought(const CloudQuery& query);

}  // namespace dm::server::probes
