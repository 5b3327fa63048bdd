#include "server/ledger.hpp"

#include "server/refusal.hpp"
#include "services/cloud/cloud_wire.hpp"

namespace dm::server {
namespace {

using Code = cloud::wire::Failure::Code;

}  // namespace

rules::Ledger LedgerOf(Postgres& db, DocumentStore& store, DateTime now) {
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
        [&db](const std::string& player) {
            // The stored text holds the leader as the field's own text does, which narrows the search; the read
            // document tells.
            std::string needle = cloud::wire::EncodeFields({{"Leader", player}});
            needle = needle.substr(1, needle.size() - 2);
            constexpr auto Teams = "FBLeaderBoard/LeaderBoard/LBTeam";
            std::vector<std::string> led;
            for (const auto& row : db.Run("SELECT id, body FROM documents WHERE collection = $1 AND body IS NOT NULL "
                                          "AND strpos(body, $2) > 0",
                     {Teams, needle})) {
                const CloudMap fields = cloud::wire::DecodeFields(row[1].value_or("{}"));
                const auto leader = fields.find("Leader");
                if (leader != fields.end() && leader->second == CloudValue(player)) led.push_back(row[0].value_or(""));
            }
            return led;
        },
        now,
    };
}

}  // namespace dm::server
