#include "server/ledger.hpp"

#include "server/refusal.hpp"

namespace dm::server {
namespace {

using Code = cloud::wire::Failure::Code;

}  // namespace

rules::Ledger LedgerOf(Postgres& db, DocumentStore& store) {
    return {
        [&store](const CloudDocument& document) { return store.Read(document); },
        [&db](const std::string& number) {
            const auto rows = db.Run("SELECT taker FROM account_numbers WHERE number = $1", {number});
            return rows.empty() ? std::string() : rows[0][0].value_or("");
        },
        [&db, &store](const std::string& number, const std::string& user) {
            store.BeforeWriting();
            if (db.Run("INSERT INTO account_numbers (number, taker) VALUES ($1, $2) ON CONFLICT DO NOTHING "
                       "RETURNING number",
                      {number, user})
                    .empty())
                throw Refusal(Code::Denied, "The account number " + number + " is in use");
        },
    };
}

}  // namespace dm::server
