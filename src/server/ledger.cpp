#include "server/ledger.hpp"

#include <algorithm>
#include <iterator>

#include "base/parse.hpp"
#include "base/strings.hpp"
#include "server/refusal.hpp"
#include "services/cloud/cloud_wire.hpp"

namespace dm::server {
namespace {

using Code = cloud::wire::Failure::Code;

constexpr auto Identities = "UniqueIDPlatformRoot";

/// A text as a document's stored text holds it, between its quotes.
std::string StoredText(const std::string& text) {
    const std::string field = cloud::wire::EncodeFields({{"", text}});
    return field.substr(4, field.size() - 5);
}

/// Of `numbers`, those that `who` holds, in at most three statements: the numbers that her user or her device took,
/// and the identity records that hold her user's, her device's or her Google account's text. Only the rules tell
/// whether a record that holds such a text names her.
rules::Holdings HoldingsAmong(Postgres& db, const Identity& who, const std::vector<std::string>& numbers) {
    rules::Holdings holdings;
    // A text that the database cannot hold is no number that anybody took, and would fail the statement for all.
    std::vector<std::string> storable;
    std::ranges::copy_if(numbers, std::back_inserter(storable), [](const std::string& number) {
        return !Contains(number, std::string_view("\0", 1)) && EncodeUtf8(DecodeUtf8(number)) == number;
    });
    if (storable.empty() || !who.IsSignedIn()) return holdings;
    const std::string wanted = ArrayLiteral(storable);
    std::vector<std::string> takers = {who.user};
    if (!who.device.empty() && who.device != who.user) takers.push_back(who.device);
    for (const auto& row :
        db.Run("SELECT number FROM account_numbers WHERE number = ANY($1::TEXT[]) AND taker = ANY($2::TEXT[])",
            {wanted, ArrayLiteral(takers)}))
        holdings.taken.insert(row[0].value_or(""));
    // A record names a Google account by its address, of which the user is a hash; none of a guest's.
    Postgres::Cell address;
    if (!who.user.starts_with("guest-")) {
        const auto rows =
            db.Run("SELECT account FROM accounts WHERE md5(provider || ':' || account) = $1 AND provider = 'Google'",
                {who.user});
        if (!rows.empty() && rows[0][0]) address = StoredText(*rows[0][0]);
    }
    const Postgres::Cell device = who.device.empty() ? Postgres::Cell() : who.device;
    const CloudCollection records({Identities});
    for (const auto& row :
        db.Run("SELECT id, body, version FROM documents WHERE collection = $1 AND id = ANY($2::TEXT[]) "
               "AND body IS NOT NULL AND (strpos(body, $3) > 0 OR strpos(body, $4) > 0 OR "
               "strpos(lower(body), lower($5)) > 0)",
            {Identities, wanted, who.user, device, address}))
        holdings.records.push_back({records.Document(row[0].value_or("")), true,
            cloud::wire::DecodeFields(row[1].value_or("{}")), ParseLong(row[2].value_or("0")).value_or(0)});
    return holdings;
}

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
        [&db](const Identity& who, const std::vector<std::string>& numbers) { return HoldingsAmong(db, who, numbers); },
        now,
    };
}

}  // namespace dm::server
