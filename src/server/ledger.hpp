#pragma once

#include "server/document_store.hpp"
#include "server/rules.hpp"

namespace dm::server {

/// What the rules may ask of the database, in the transaction of `db`, at the node's time `now`.
rules::Ledger LedgerOf(Postgres& db, DocumentStore& store, DateTime now = {});

}  // namespace dm::server
