#pragma once

#include <vector>

#include "services/cloud/cloud_references.hpp"

namespace dm::server {

/// What `query` finds among `documents`: its matches, in its order and then by id, up to its limit.
std::vector<CloudSnapshot> Answer(const CloudQuery& query, std::vector<CloudSnapshot> documents);

}  // namespace dm::server
