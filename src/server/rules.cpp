#include "server/rules.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "base/format.hpp"
#include "base/json.hpp"
#include "base/log.hpp"
#include "base/parse.hpp"
#include "base/strings.hpp"
#include "server/refusal.hpp"
#include "services/cloud/cloud_wire.hpp"
#include "services/cloud/document_rules.hpp"

namespace dm::server::rules {
namespace {

using Code = cloud::wire::Failure::Code;
using Kind = CloudWrite::Kind;

constexpr auto Identities = "UniqueIDPlatformRoot", Counter = "UniqueIDRoot", CounterDocument = "UniqueIDDoc",
               CounterField = "UniqueIDDocName", Saves = "SaveUserDataRoot/SaveData/AllUsers",
               Players = "FBLeaderBoard/LeaderBoard/LBData", Teams = "FBLeaderBoard/LeaderBoard/LBTeam",
               TeamChats = "FBLeaderBoard/LeaderBoard/LBChat", TrustedTime = "TestTime",
               GlobalChat = "GlobalChatDataBase/GlobalChatDocumentData/GlobalChatMessagesData",
               Friendships = "UserGameFriendshipDataBase", FriendshipField = "UserGameFriendShipData",
               FriendsRecords = "UserGameFriendDataBase", FriendsField = "UserGameFriendsData",
               Inbox = "FBLeaderBoard/LeaderBoard/Inbox", LivesMails = "FBLeaderBoard/LeaderBoard/LBLivesData";
/// How a team's chat stores a request for lives and a help that answers one, a request to join and a leave.
constexpr std::string_view RequestLine = "RequestingHeartType:", HelpLine = "HelpType:",
                           JoinLine = "RequestToJoinTeamType:", LeaveLine = "LeaveType:";

/// Of a friendship's record, what tells who may read its chat.
struct Friendship {
    std::vector<std::string> friendIds;
    DM_RECORD(friendIds);
};
/// Of a player's friends record, the entries that name other players.
struct FriendsRecord {
    struct Request {
        std::string sentFromUser, sentToUser;
        int64_t requestDateTime = 0;
        DM_RECORD(sentFromUser, sentToUser, requestDateTime);
        auto operator<=>(const Request&) const = default;
    };
    struct Friend {
        std::string userID, friendshipUniqueID;
        DM_RECORD(userID, friendshipUniqueID);
        auto operator<=>(const Friend&) const = default;
    };
    std::vector<Request> gameFriendRequests;
    std::vector<Friend> gameFriends;
    DM_RECORD(gameFriendRequests, gameFriends);
};
/// What only the operator writes.
const std::set<std::string, std::less<>> OperatorsOnly = {
    "RemoteConfig", "FBLeaderBoard/LeaderBoard/Inbox", "AssetBundle"};
/// The fields of a player record that other players write: team moves (as `CheckTeamMove` allows), the counts of helps
/// and requests and the visitors (as `CheckOthersFields` does), and the time of activity, which only moves on.
const std::set<std::string, std::less<>> OthersMayChange = {
    "TeamID", "Help", "Request", "ViewedUsers", "LastUpdateTime"};
/// Texts that other players' screens show, in code points: longer ones are cut.
const std::map<std::string, size_t, std::less<>> PlayerTexts = {{"DisplayName", 24}, {"UserBio", 160}},
                                                 TeamTexts = {{"TeamName", 24}, {"TeamDESC", 160}};

[[noreturn]] void Deny(const std::string& why) {
    throw Refusal(Code::Denied, why);
}

std::string CollectionOf(const CloudDocument& document) {
    return cloud::JoinPath(document.Parent().collection);
}

/// Whether `collection` holds the senders' messages of one team's chat.
bool IsTeamChatMessages(std::string_view collection) {
    const std::vector<std::string> path = Split(collection, "/");
    return path.size() == 5 && collection.starts_with("FBLeaderBoard/LeaderBoard/LBChat/") && path[4] == "Messages";
}

bool IsChatCollection(std::string_view collection) {
    return collection == GlobalChat ||
           (collection.starts_with("FBLeaderBoard/LeaderBoard/LBChat/") && collection.ends_with("/Messages"));
}

/// The game names a Google account by its address, from which the account's user is made.
bool Names(const Identity& who, const std::string& platform, const std::string& id) {
    return who.Is(id) || (platform == "GOOGLE" && who.Is(Md5("Google:" + ToLower(id))));
}

/// Whether an account number's identity record names `who`.
bool NamesHolder(const Identity& who, const CloudSnapshot& record) {
    for (const auto& [platform, value] : record.fields) {
        if (Names(who, platform, value.ToString())) return true;
        for (const CloudValue& item : value.Items()) {
            if (Names(who, platform, item.ToString())) return true;
        }
    }
    return false;
}

/// Whether `who` holds the account number `number`.
bool Owns(const Identity& who, const std::string& number, const Ledger& ledger) {
    if (who.isOperator) return true;
    if (who.Is(ledger.takerOf(number))) return true;
    return NamesHolder(who, ledger.read(CloudCollection({Identities}).Document(number)));
}

/// Of `numbers`, those that `who` holds, as `Owns` tells of each, from one look-up of the ledger's.
std::set<std::string> HeldAmong(const Identity& who, const std::set<std::string>& numbers, const Ledger& ledger) {
    if (numbers.empty()) return {};
    const Holdings holdings = ledger.holdingsAmong(who, {numbers.begin(), numbers.end()});
    std::set<std::string> held;
    std::ranges::copy_if(
        holdings.taken, std::inserter(held, held.end()), [&](const std::string& id) { return numbers.contains(id); });
    for (const CloudSnapshot& record : holdings.records) {
        if (numbers.contains(record.Id()) && NamesHolder(who, record)) held.insert(record.Id());
    }
    return held;
}

bool IsOwnersOnly(std::string_view collection) {
    return collection == Saves || collection == Identities || collection == Friendships;
}

/// Whether `who` is one of the two friends of a friendship, whose record holds its private chat.
bool IsFriend(const Identity& who, const CloudSnapshot& friendship, const Ledger& ledger) {
    const std::string* text = friendship[FriendshipField].As<std::string>();
    const std::optional<Friendship> record = text ? FromJson<Friendship>(*text) : std::nullopt;
    return record && std::ranges::any_of(record->friendIds,
                         [&](const std::string& number) { return !number.empty() && Owns(who, number, ledger); });
}

/// The addressee that a query of the inbox names, as the game's read of a player's own messages does, or empty.
std::string InboxAddresseeNamedBy(const CloudQuery& query) {
    for (const CloudQuery::Filter& filter : query.filters) {
        const std::string* text = filter.value.As<std::string>();
        if (filter.test == CloudQuery::Filter::Test::ArrayContains && filter.field == "sendTo" && text) return *text;
    }
    return {};
}

bool IsPlatformOfInbox(std::string_view addressee) {
    return addressee == "Android" || addressee == "IOS";
}

/// The addressees of an inbox message that a game reads: its first texts, as many as the operator's tool names at most.
std::vector<std::string> AddresseesRead(const CloudSnapshot& message) {
    constexpr size_t MostAddresseesRead = 10'000;
    std::vector<std::string> addressees;
    for (const CloudValue& item : message["sendTo"].Items()) {
        if (addressees.size() == MostAddresseesRead) break;
        if (const std::string* text = item.As<std::string>(); text && !text->empty()) addressees.push_back(*text);
    }
    return addressees;
}

/// Whether an inbox message is the note of a version, whose first addressee is a platform, which every device reads.
bool IsVersionNote(const CloudSnapshot& message) {
    const CloudArray& to = message["sendTo"].Items();
    return !to.empty() && to.front().As<std::string>() && IsPlatformOfInbox(to.front().ToString());
}

/// An inbox message as a player may read it, or none, where `held` holds her numbers among its addressees and
/// claimants. Every device reads a note of a version; a player reads a message only where it names her among the
/// addressees that a game reads, and of its claimants' tokens, which tell the devices of one claimant apart, her own
/// alone: those of each of her numbers.
std::optional<CloudSnapshot> InboxMessageAsSeenBy(CloudSnapshot message, const std::set<std::string>& held) {
    if (!message.exists) return message;
    const std::vector<std::string> addressees = AddresseesRead(message);
    const bool named = std::ranges::any_of(addressees,
        [&](const std::string& addressee) { return !IsPlatformOfInbox(addressee) && held.contains(addressee); });
    if (!named && !IsVersionNote(message)) return std::nullopt;
    if (message.Has("claimTokens")) {
        CloudMap own;
        for (const auto& [claimant, token] : message["claimTokens"].Fields()) {
            if (held.contains(claimant)) own.emplace(claimant, token);
        }
        message.fields["claimTokens"] = std::move(own);
    }
    return message;
}

/// The inbox's messages of a query's answer as `who` may read them, all of them for the operator. A player's numbers
/// are looked up once among those that tell: the number that the query names, the claimants of the tokens, and the
/// addressees of the messages that she reads only as one of them.
std::vector<CloudSnapshot> InboxAsSeenBy(
    const Identity& who, const CloudQuery& query, std::vector<CloudSnapshot> found, const Ledger& ledger) {
    if (who.isOperator) return found;
    const std::string named = InboxAddresseeNamedBy(query);
    const bool namesNumber = !named.empty() && !IsPlatformOfInbox(named);
    std::set<std::string> asked;
    if (namesNumber) asked.insert(named);
    for (const CloudSnapshot& message : found) {
        if (!message.exists) continue;
        for (const auto& [claimant, token] : message["claimTokens"].Fields()) asked.insert(claimant);
        if (IsVersionNote(message)) continue;
        const std::vector<std::string> addressees = AddresseesRead(message);
        if (namesNumber && std::ranges::find(addressees, named) != addressees.end()) continue;
        for (const std::string& addressee : addressees) {
            if (!IsPlatformOfInbox(addressee)) asked.insert(addressee);
        }
    }
    const std::set<std::string> held = HeldAmong(who, asked, ledger);
    if (namesNumber && !held.contains(named))
        Deny("A player finds in the inbox the messages of her own number, not of " + named);
    std::vector<CloudSnapshot> seen;
    for (CloudSnapshot& snapshot : found) {
        if (std::optional<CloudSnapshot> shown = InboxMessageAsSeenBy(std::move(snapshot), held))
            seen.push_back(std::move(*shown));
    }
    return seen;
}

/// Whether `who` may read an existing document.
bool MayRead(const Identity& who, const CloudSnapshot& snapshot, const Ledger& ledger) {
    const std::string collection = CollectionOf(snapshot.document);
    if (collection == Friendships) return who.isOperator || IsFriend(who, snapshot, ledger);
    return !IsOwnersOnly(collection) || Owns(who, snapshot.Id(), ledger);
}

/// The identities that a record names, as platform and id.
std::set<std::pair<std::string, std::string>> NamedIn(const CloudMap& fields) {
    std::set<std::pair<std::string, std::string>> named;
    for (const auto& [platform, value] : fields) {
        if (value.As<std::string>()) named.insert({platform, *value.As<std::string>()});
        for (const CloudValue& item : value.Items()) named.insert({platform, item.ToString()});
    }
    return named;
}

void CheckCounter(const Identity& who, const CloudWrite& write, const CloudSnapshot& before, const CloudSnapshot& after,
    const Ledger& ledger) {
    const int64_t handed = before.exists ? before[CounterField].ToLong() : 1;
    const CloudValue& next = after[CounterField];
    if (write.kind == Kind::Delete || after.fields.size() != 1 || !next.As<int64_t>() ||
        *next.As<int64_t>() != handed + 1)
        Deny("The account-number counter only ever moves on by one");
    const std::string number = std::to_string(handed);
    if (!ledger.takerOf(number).empty() || ledger.read(CloudCollection({Identities}).Document(number)).exists ||
        ledger.read(CloudCollection(CloudPath{"SaveUserDataRoot", "SaveData", "AllUsers"}).Document(number)).exists)
        Deny(fmt::format("The account number {} is in use", number));
    ledger.take(number, who.user);
}

void CheckIdentityRecord(
    const Identity& who, const CloudSnapshot& before, const CloudSnapshot& after, const Ledger& ledger) {
    if (!Owns(who, before.Id(), ledger)) Deny("Only its owner writes the identity record " + before.Id());
    const auto had = NamedIn(before.fields);
    for (const auto& identity : NamedIn(after.fields)) {
        if (!had.contains(identity) && !Names(who, identity.first, identity.second))
            Deny(
                fmt::format("An identity record may name only its writer, not {} {}", identity.first, identity.second));
    }
}

std::set<std::string> ChangedFields(const CloudSnapshot& before, const CloudSnapshot& after) {
    std::set<std::string> changed;
    for (const auto& [name, value] : after.fields) {
        if (!before.Has(name) || before[name] != value) changed.insert(name);
    }
    for (const auto& [name, value] : before.fields) {
        if (!after.Has(name)) changed.insert(name);
    }
    return changed;
}

/// A player claims an inbox message that names them by adding their own id to its claimants, once, with the token that
/// their device made for the claim beside the other claimants' or without one, and writes nothing else of it. Games
/// read only so many claimants: one listed again and again would hide the claims that follow.
void CheckInboxClaim(const Identity& who, const CloudWrite& write, const CloudSnapshot& before,
    const CloudSnapshot& after, const Ledger& ledger) {
    constexpr size_t MostTokenLength = 64;
    const std::set<std::string> changed = ChangedFields(before, after);
    if ((write.kind != Kind::Update && write.kind != Kind::Merge) || !before.exists || !changed.contains("claimedBy") ||
        changed.size() != (changed.contains("claimTokens") ? 2 : 1))
        Deny("Only the operator writes an inbox message; a player only claims one");
    const CloudArray &had = before["claimedBy"].Items(), &has = after["claimedBy"].Items();
    if (has.size() != had.size() + 1 || !std::equal(had.begin(), had.end(), has.begin()) ||
        !has.back().As<std::string>() || std::ranges::find(had, has.back()) != had.end())
        Deny("A claim of an inbox message adds one claimant, by a text that it does not list yet");
    const std::string claimant = has.back().ToString();
    const CloudArray& addressees = before["sendTo"].Items();
    const bool named = std::ranges::any_of(addressees, [&](const CloudValue& id) { return id.ToString() == claimant; });
    if (!named || !Owns(who, claimant, ledger))
        Deny("Only a player whom the inbox message " + before.Id() + " names claims it, in their own name");
    if (!changed.contains("claimTokens")) return;
    CloudMap tokens = after["claimTokens"].Fields();
    // Taken out of the map before its entry goes.
    const std::string* stored = tokens.contains(claimant) ? tokens[claimant].As<std::string>() : nullptr;
    const std::optional<std::string> token = stored ? std::optional(*stored) : std::nullopt;
    tokens.erase(claimant);
    CloudMap others = before["claimTokens"].Fields();
    others.erase(claimant);
    if (!after["claimTokens"].As<CloudMap>() || !token || token->empty() || token->size() > MostTokenLength ||
        tokens != others)
        Deny("A claim of an inbox message sets its own claimant's token alone");
}

/// The entries of one list that the other lacks, and of the other that the one lacks.
template <class Entry>
std::vector<Entry> Differences(std::vector<Entry> one, std::vector<Entry> other) {
    std::ranges::sort(one);
    std::ranges::sort(other);
    std::vector<Entry> differ;
    std::ranges::set_symmetric_difference(one, other, std::back_inserter(differ));
    return differ;
}

/// A player's friends record is written by others too: a request is added to it by its sender, and a friend by the
/// player to whom the record's owner sent a request, on its acceptance; each is taken away again by a player whom it
/// names. Anybody's other change would take the player's friends, or make them another's.
void CheckFriendsRecord(const Identity& who, const CloudWrite& write, const CloudSnapshot& before,
    const CloudSnapshot& after, const Ledger& ledger) {
    if (Owns(who, before.Id(), ledger)) return;
    const auto read = [](const CloudSnapshot& snapshot) -> std::optional<FriendsRecord> {
        const CloudValue& field = snapshot[FriendsField];
        if (field.IsNull()) return FriendsRecord();
        const std::string* text = field.As<std::string>();
        return text ? FromJson<FriendsRecord>(*text) : std::nullopt;
    };
    const std::optional<FriendsRecord> had = read(before), has = read(after);
    if ((write.kind == Kind::Delete && before.exists) || !had || !has ||
        !std::ranges::all_of(
            ChangedFields(before, after), [](const std::string& name) { return name == FriendsField; }))
        Deny("Only its owner makes over the friends record " + before.Id());
    // Each player named is asked about once; a change that names many is nobody's own.
    constexpr size_t MostNamed = 4;
    std::map<std::string, bool> owned;
    const auto isWriters = [&](const std::string& id) {
        if (!owned.contains(id)) {
            if (owned.size() == MostNamed) Deny("A change of another's friends record names too many players");
            owned[id] = !id.empty() && Owns(who, id, ledger);
        }
        return owned[id];
    };
    const auto holds = [](const auto& entries, const auto& entry) {
        return std::ranges::find(entries, entry) != entries.end();
    };
    const std::string& owner = before.Id();
    for (const FriendsRecord::Request& request : Differences(had->gameFriendRequests, has->gameFriendRequests)) {
        const bool added = !holds(had->gameFriendRequests, request);
        if (added ? request.sentToUser != owner || !isWriters(request.sentFromUser)
                  : !isWriters(request.sentFromUser) && !isWriters(request.sentToUser))
            Deny(
                "Only its sender adds a friend request to another's friends record, and one whom it names takes it "
                "away");
    }
    for (const FriendsRecord::Friend& entry : Differences(had->gameFriends, has->gameFriends)) {
        if (!isWriters(entry.userID))
            Deny("Only the friend whom an entry names adds it to another's friends record, or takes it away");
        const bool asked = std::ranges::any_of(had->gameFriendRequests, [&](const FriendsRecord::Request& request) {
            return request.sentFromUser == owner && request.sentToUser == entry.userID;
        });
        if (!holds(had->gameFriends, entry) && !asked)
            Deny("A friend is added to another's friends record only as the answer to a request that its owner sent");
    }
}

/// The stored team that a player record names, if any: a name that any peer may write is read as one id alone.
std::optional<CloudSnapshot> StoredTeam(const std::string& teamId, const Ledger& ledger) {
    if (teamId.empty() || teamId.find_first_of(std::string_view("/\0", 2)) != std::string::npos) return std::nullopt;
    CloudSnapshot team = ledger.read(CloudCollection(Split(Teams, "/")).Document(teamId));
    if (!team.exists) return std::nullopt;
    return team;
}

/// Whether `who` leads the stored team `teamId`, or seconds its leader where `seconds` counts.
bool Leads(const Identity& who, const std::string& teamId, bool seconds, const Ledger& ledger) {
    const std::optional<CloudSnapshot> stored = StoredTeam(teamId, ledger);
    if (!stored) return false;
    const CloudSnapshot& team = *stored;
    const std::string leader = team["Leader"].ToString(), coLeader = team["CoLeader"].ToString();
    return (!leader.empty() && Owns(who, leader, ledger)) ||
           (seconds && !coLeader.empty() && Owns(who, coLeader, ledger));
}

/// Another player moves a player between teams only as a team's head does: its leader or co-leader takes a member out
/// of it, though nobody but the leader herself takes the leader out, and its leader takes a player of no team into it;
/// a team that is broken up leaves its members to anyone. A record's team is read with its blanks trimmed.
void CheckTeamMove(const Identity& who, const CloudSnapshot& before, const CloudSnapshot& after, const Ledger& ledger) {
    constexpr auto Team = "TeamID";
    const std::string from(Trim(before[Team].ToString())), to(Trim(after[Team].ToString()));
    if (from == to) return;
    // Of a team that is no longer stored, anyone clears what is left: there is no lead to take.
    const std::optional<CloudSnapshot> left = from.empty() ? std::nullopt : StoredTeam(from, ledger);
    const bool kick = !from.empty() && to.empty() &&
                      (!left || ((*left)["Leader"].ToString() != before.Id() && Leads(who, from, true, ledger)));
    const bool accept = from.empty() && !to.empty() && Leads(who, to, false, ledger);
    if (kick || accept) return;
    LogWarning("Refused {}'s move of the player {} from the team \"{}\" to \"{}\"", who.user, before.Id(), from, to);
    Deny("Only the leader of a team takes the player " + before.Id() + " out of it or into it");
}

/// Whether `player` asked to join the team `teamId`: a request to join of hers waits in its chat.
bool AskedToJoin(const std::string& teamId, const std::string& player, const Ledger& ledger) {
    const auto plain = [](const std::string& name) {
        return !name.empty() && name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
    };
    if (!plain(teamId) || !plain(player)) return false;
    const CloudSnapshot lines = ledger.read(
        CloudCollection(Split(std::string(TeamChats), "/")).Document(teamId).Collection("Messages").Document(player));
    return std::ranges::any_of(lines.fields, [](const auto& line) {
        const std::string* text = line.second.template As<std::string>();
        return text && text->starts_with(JoinLine);
    });
}

/// A leader takes a player of no team into hers only where the player asked to join it: one who never asked would find
/// herself in a team not of her choosing, whose events count her.
void CheckAdmission(
    const Identity& who, const CloudSnapshot& before, const CloudSnapshot& after, const Ledger& ledger) {
    constexpr auto Team = "TeamID";
    const std::string from(Trim(before[Team].ToString())), to(Trim(after[Team].ToString()));
    if (!from.empty() || to.empty() || AskedToJoin(to, before.Id(), ledger)) return;
    LogWarning("Refused {}'s move of the player {} into the team \"{}\", which she did not ask to join", who.user,
        before.Id(), to);
    Deny("A leader takes the player " + before.Id() + " into her team only at her request to join it");
}

/// A record's time of its last change, as another's write leaves it: only ever moved on, and not past a day from now.
/// Their clocks may be wrong, so an earlier time, or none, is left as it was.
void KeepMovingOn(const CloudSnapshot& before, CloudSnapshot& after, DateTime now) {
    constexpr auto Changed = "LastUpdateTime";
    constexpr int64_t DaySeconds = 86'400;
    const int64_t* was = before[Changed].As<int64_t>();
    const int64_t* is = after[Changed].As<int64_t>();
    const bool soon = is && *is <= now.UnixSeconds() + DaySeconds;
    if (after[Changed] == before[Changed] || (soon && (!was || *is >= *was))) return;
    if (before.Has(Changed))
        after.fields[Changed] = before[Changed];
    else
        after.fields.erase(Changed);
}

/// The most bytes of the visitors that a player record lists: a visitor's game keeps the newest within it.
constexpr size_t MostVisitorsBytes = 4096;

/// The ids of a record's visitors, split at "," and " ", each once, in the order of their first listing.
std::vector<std::string_view> Visitors(std::string_view text) {
    std::vector<std::string_view> ids;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(", ", start), text.size());
        const std::string_view id = text.substr(start, end - start);
        if (!id.empty() && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

/// The visitors' text with `visitor` added, as a visitor's game writes it: after the text as stored, or where that
/// would be past the most, after as many of its newest ids as leave room, between single commas.
std::string WithVisitor(const std::string& had, const std::string& visitor) {
    std::vector<std::string_view> listed = Visitors(had);
    if (listed.empty()) return visitor;
    if (had.size() + 1 + visitor.size() <= MostVisitorsBytes) return had + "," + visitor;
    listed.push_back(visitor);
    size_t first = listed.size() - 1, bytes = visitor.size();
    while (first > 0 && bytes + 1 + listed[first - 1].size() <= MostVisitorsBytes) bytes += 1 + listed[--first].size();
    const std::vector<std::string> kept(listed.begin() + static_cast<std::ptrdiff_t>(first), listed.end());
    return Join(kept, ",");
}

/// A visitor lists herself once among a player's visitors, as her game adds her; it clears a text that names nobody but
/// its owner. Anything else would be no visit of hers, and a long text would cost every game that reads the record.
void CheckVisit(const Identity& who, const CloudSnapshot& before, const CloudSnapshot& after, const Ledger& ledger) {
    constexpr auto Field = "ViewedUsers";
    const std::string* text = after[Field].As<std::string>();
    const std::string* stored = before[Field].As<std::string>();
    const std::string had = stored ? *stored : std::string();
    if (!text || text->size() > MostVisitorsBytes)
        Deny(fmt::format(
            "The visitors of the player record {} are a list of at most {} bytes", before.Id(), MostVisitorsBytes));
    const std::vector<std::string_view> listed = Visitors(had), listing = Visitors(*text);
    if (listing.empty()) {
        if (IsBlank(*text) && std::ranges::all_of(listed, [&](std::string_view id) { return id == before.Id(); }))
            return;
        Deny("A visitor clears the visitors of the player record " + before.Id() + " only where none is listed");
    }
    const std::string visitor(listing.back());
    if (std::ranges::find(listed, visitor) != listed.end() || *text != WithVisitor(had, visitor) ||
        !Owns(who, visitor, ledger))
        Deny("A visitor adds herself alone to the visitors of the player record " + before.Id());
}

/// Another player's game moves a player's count of helps or of requests by one, as a help or a request of hers does.
void CheckOthersCount(const CloudSnapshot& before, const CloudSnapshot& after, const std::string& field) {
    const int64_t* was = before[field].As<int64_t>();
    const int64_t* is = after[field].As<int64_t>();
    const int64_t from = was ? *was : 0;
    if (!is || !((from < INT64_MAX && *is == from + 1) || (from > INT64_MIN && *is == from - 1)))
        Deny(fmt::format("Another player moves \"{}\" of the player record {} by one alone", field, before.Id()));
}

/// Of another's player record, a player writes only the fields that her game writes, each as it writes them.
void CheckOthersFields(
    const Identity& who, const CloudSnapshot& before, const CloudSnapshot& after, const Ledger& ledger) {
    for (const std::string& field : ChangedFields(before, after)) {
        if (!OthersMayChange.contains(field))
            Deny(fmt::format("Only its owner writes \"{}\" of the player record {}", field, before.Id()));
        if (field == "Help" || field == "Request") CheckOthersCount(before, after, field);
        if (field == "ViewedUsers") CheckVisit(who, before, after, ledger);
    }
}

/// The most bytes of a field of a player record, and of the whole record: more than the game writes, of its states of
/// the team events (which it reads up to 32 KiB) and its claims, and small enough that the players whom every game
/// loads cost it little.
constexpr size_t MostPlayerFieldBytes = size_t{64} << 10, MostPlayerRecordBytes = size_t{192} << 10;

/// A player's own record holds no field, nor the whole, past its bounds, whatever her game writes into it. A field
/// stored larger before only grows smaller, and a record by little more than a change of her progress adds, so that an
/// old one does not block her writes.
void CheckRecordSize(const Identity& who, const CloudSnapshot& before, const CloudSnapshot& after) {
    if (!after.exists) return;
    const auto bytes = [](const std::string& name, const CloudValue& value) {
        return cloud::wire::EncodeFields({{name, value}}).size();
    };
    for (const std::string& name : ChangedFields(before, after)) {
        if (!after.Has(name)) continue;
        const size_t has = bytes(name, after[name]);
        if (has > MostPlayerFieldBytes && (!before.Has(name) || has > bytes(name, before[name]))) {
            LogWarning(
                "Refused {}'s field \"{}\" of {} bytes in the player record {}", who.user, name, has, after.Id());
            Deny(fmt::format("A field of a player record holds at most {} bytes", MostPlayerFieldBytes));
        }
    }
    constexpr size_t Slack = 1024;
    const size_t whole = cloud::wire::EncodeFields(after.fields).size();
    if (whole > MostPlayerRecordBytes &&
        (!before.exists || whole > cloud::wire::EncodeFields(before.fields).size() + Slack)) {
        LogWarning("Refused {}'s player record {} of {} bytes", who.user, after.Id(), whole);
        Deny(fmt::format("A player record holds at most {} bytes", MostPlayerRecordBytes));
    }
}

/// The levels that the game ships, as many as the level author makes: a player's count of levels won stops at the
/// last.
constexpr int64_t MostLevels = 200;
constexpr auto Level = "ReachLevel";

/// A player's count of levels won, as her own record holds it: a whole number, stored up to the levels that the game
/// has, where a count stored higher before stays readable and only comes down. A higher count, as a tester's shortcut
/// sends, is stored as the most, and the rest of the write with it. Her game lowers it only as a deletion of her data
/// does, with her record in no team: a lower count that it sends while she is in one, as a tester's shortcut does,
/// leaves the stored count, which her team's total of levels holds.
void CheckOwnLevel(const Identity& who, const CloudSnapshot& before, CloudSnapshot& after) {
    if (!after.exists || (before.Has(Level) && after.Has(Level) && before[Level] == after[Level])) return;
    const int64_t* was = before[Level].As<int64_t>();
    const int64_t* is = after[Level].As<int64_t>();
    const int64_t stored = was ? std::max<int64_t>(*was, 0) : 0, most = std::max(MostLevels, stored);
    if ((after.Has(Level) && !is) || (is && *is < 0)) {
        LogWarning(
            "Refused {}'s count of levels {} in the player record {}", who.user, after[Level].ToString(), after.Id());
        Deny("A player record counts her levels by a whole number from 0");
    }
    if (is && *is > most) {
        LogWarning("Kept {}'s count of levels {} in the player record {} at {}", who.user, *is, after.Id(), most);
        after.fields[Level] = most;
        return;
    }
    if ((is ? *is : 0) >= stored || Trim(after["TeamID"].ToString()).empty()) return;
    after.fields[Level] = before[Level];
}

/// How many writes of the batch change `document`, its guards left out.
size_t WritesOf(const std::vector<CloudWrite>& batch, const CloudDocument& document) {
    return std::ranges::count_if(batch, [&](const CloudWrite& write) {
        return write.kind != Kind::Require && write.document.Path() == document.Path();
    });
}

void CheckPlayerRecord(const Identity& who, const CloudWrite& write, const CloudSnapshot& before, CloudSnapshot& after,
    const std::vector<CloudWrite>& batch, const Ledger& ledger) {
    if (Owns(who, before.Id(), ledger)) {
        CheckOwnLevel(who, before, after);
        return CheckRecordSize(who, before, after);
    }
    if (write.kind == Kind::Delete || write.kind == Kind::Set || !before.exists)
        Deny("Only its owner makes, replaces or deletes the player record " + before.Id());
    // Each write is judged on what the one before it left: two in a commit would move a count by two.
    if (WritesOf(batch, write.document) > 1) {
        LogWarning("Refused {}'s commit that writes the player record {} more than once", who.user, before.Id());
        Deny("Another player's record is written once a commit, as a help, a visit, a kick or an accept writes it");
    }
    CheckOthersFields(who, before, after, ledger);
    // Games hear of the players active this week by this time: another's write only ever moves it on, for moved back,
    // or made no time, it would hide the player.
    KeepMovingOn(before, after, ledger.now);
    CheckTeamMove(who, before, after, ledger);
    CheckAdmission(who, before, after, ledger);
}

/// A stored team is replaced whole by its leader alone: another player's founding under the same id would take it from
/// all of its members.
void CheckTeamReplacement(
    const Identity& who, const CloudWrite& write, const CloudSnapshot& before, const Ledger& ledger) {
    if (write.kind != Kind::Set || !before.exists) return;
    const std::string leader = before["Leader"].ToString();
    if (!leader.empty() && Owns(who, leader, ledger)) return;
    LogWarning("Refused {}'s replacement of the team {}", who.user, before.Id());
    Deny("Only the leader of the team " + before.Id() + " replaces it");
}

/// The most members that a team holds.
constexpr size_t MostMembers = 30;

/// The ids that a stored team lists as its members, blanks left out.
std::vector<std::string> ListedMembers(const CloudSnapshot& team) {
    std::vector<std::string> listed = Split(Replace(team["TeamUserIDs"].ToString(), " ", ","), ",");
    std::erase_if(listed, [](const std::string& id) { return id.empty(); });
    return listed;
}

/// Whether `who` may break up the stored team: its leader may, and so may the last member that it lists, as they
/// leave. A list longer than a team holds names somebody else.
bool BreaksUp(const Identity& who, const CloudSnapshot& team, const Ledger& ledger) {
    const std::string leader = team["Leader"].ToString();
    if (!leader.empty() && Owns(who, leader, ledger)) return true;
    const std::vector<std::string> listed = ListedMembers(team);
    return listed.size() <= MostMembers &&
           std::ranges::all_of(listed, [&](const std::string& id) { return Owns(who, id, ledger); });
}

/// A stored team is deleted only by one who breaks it up: anyone else's deletion would leave all of its members
/// without their team.
void CheckTeamDeletion(
    const Identity& who, const CloudWrite& write, const CloudSnapshot& before, const Ledger& ledger) {
    if (write.kind != Kind::Delete || !before.exists || BreaksUp(who, before, ledger)) return;
    LogWarning("Refused {}'s deletion of the team {}", who.user, before.Id());
    Deny("Only the leader of the team " + before.Id() + ", or its last member, deletes it");
}

/// A team's chat goes with the team: while the team is stored, only one who breaks it up deletes its chat.
void CheckTeamChatDeletion(const Identity& who, const CloudWrite& write, const Ledger& ledger) {
    if (write.kind != Kind::Delete) return;
    const std::optional<CloudSnapshot> team = StoredTeam(write.document.Id(), ledger);
    if (!team || BreaksUp(who, *team, ledger)) return;
    LogWarning("Refused {}'s deletion of the chat of the team {}", who.user, team->Id());
    Deny("Only the leader of the team " + team->Id() + ", or its last member, deletes its chat");
}

/// Whether `who` is in the stored team: its leader, its co-leader or one of the members that it lists first, as many
/// as a team holds. `own`, a number known to be theirs, is looked for first, with nothing asked of the ledger.
bool IsInTeam(const Identity& who, const CloudSnapshot& team, const Ledger& ledger, const std::string& own = {}) {
    std::vector<std::string> ids = ListedMembers(team);
    ids.resize(std::min(ids.size(), MostMembers));
    ids.push_back(team["Leader"].ToString());
    ids.push_back(team["CoLeader"].ToString());
    if (!own.empty() && std::ranges::find(ids, own) != ids.end()) return true;
    return std::ranges::any_of(ids, [&](const std::string& id) { return !id.empty() && Owns(who, id, ledger); });
}

/// The team that a player's stored record names.
std::string StoredTeamOf(const std::string& player, const Ledger& ledger) {
    if (player.empty() || player.find_first_of(std::string_view("/\0", 2)) != std::string::npos) return {};
    return std::string(Trim(ledger.read(CloudCollection(Split(Players, "/")).Document(player))["TeamID"].ToString()));
}

/// A request to join is its sender's alone: in another's name, it would let a leader take in one who never asked.
void CheckJoinRequests(const Identity& who, const CloudWrite& write, const CloudSnapshot& before,
    const CloudSnapshot& after, const Ledger& ledger) {
    if (write.kind == Kind::Delete || write.kind == Kind::Require) return;
    const bool adds = std::ranges::any_of(after.fields, [&](const auto& line) {
        const std::string* text = line.second.template As<std::string>();
        return text && text->starts_with(JoinLine) && !(before.Has(line.first) && before[line.first] == line.second);
    });
    if (!adds || Owns(who, write.document.Id(), ledger)) return;
    LogWarning("Refused {}'s request to join in the name of {}", who.user, write.document.Id());
    Deny("Only its sender asks to join a team");
}

/// A player outside a stored team writes in her own name in its chat only what one outside it does, one line a write:
/// a request to join, while none of hers waits there, and the line that tells of her leaving while her record still
/// names the team, as a leave is told before the team lets her go. She takes her own lines away, as ever. Anything else
/// of hers would show in the team's chat as one of its players' lines, and a write of many leaves would fill it.
void CheckOwnLines(const Identity& who, const CloudWrite& write, const CloudSnapshot& before,
    const CloudSnapshot& after, const Ledger& ledger) {
    // A request to join holds the sender's name and a few words, which the game writes afresh from her record.
    constexpr size_t MostLineBytes = 256;
    const std::string teamId = write.document.Path().at(3), sender = write.document.Id();
    const std::optional<CloudSnapshot> team = StoredTeam(teamId, ledger);
    if (!team || IsInTeam(who, *team, ledger, sender)) return;
    const auto isLine = [](const CloudValue& value, std::string_view kind) {
        const std::string* text = value.As<std::string>();
        return text && text->starts_with(kind) && text->size() <= MostLineBytes;
    };
    const size_t requests =
        std::ranges::count_if(after.fields, [&](const auto& field) { return isLine(field.second, JoinLine); });
    size_t added = 0;
    for (const auto& [name, value] : after.fields) {
        if (before.Has(name) && before[name] == value) continue;
        const bool timed = ParseLong(name).has_value() && !before.Has(name) && ++added == 1;
        if (timed && isLine(value, JoinLine) && requests == 1) continue;
        if (timed && isLine(value, LeaveLine) && StoredTeamOf(sender, ledger) == teamId) continue;
        LogWarning("Refused {}'s line in the chat of the team {}, which does not hold them", who.user, teamId);
        Deny("One outside the team " + teamId + " only asks to join it in its chat, once at a time");
    }
}

/// A sender's own messages in a team's chat are added to by the sender, such as a request to join; lines in another's
/// name are added only by a player of the team, as a leader tells of a join, so that nobody outside it speaks there as
/// one of its players. Only the sender, or a player of the team, changes or removes what is there, as a help, an answer
/// to a request, a kick or the leader's clearing does. The player whom a help answers takes it away once paid, from a
/// team that they may have left since. Of a team that is no longer stored, anyone clears what is left.
void CheckTeamChatMessages(const Identity& who, const CloudWrite& write, const CloudSnapshot& before,
    const CloudSnapshot& after, const Ledger& ledger) {
    constexpr std::string_view Help = "HelpType:";
    if (Owns(who, write.document.Id(), ledger)) return CheckOwnLines(who, write, before, after, ledger);
    std::vector<std::pair<std::string, CloudValue>> erased;
    std::ranges::copy_if(before.fields, std::back_inserter(erased), [&](const auto& field) {
        return write.kind == Kind::Delete || !after.Has(field.first) || after[field.first] != field.second;
    });
    const bool adds = std::ranges::any_of(after.fields, [&](const auto& field) { return !before.Has(field.first); });
    const bool answersWho = !adds && std::ranges::all_of(erased, [&](const auto& field) {
        const std::string text = field.second.ToString();
        return text.starts_with(Help) && Owns(who, text.substr(Help.size()), ledger);
    });
    if (answersWho) return;
    const std::string teamId = write.document.Path().at(3);
    const std::optional<CloudSnapshot> team = StoredTeam(teamId, ledger);
    if (!team || IsInTeam(who, *team, ledger)) return;
    LogWarning(
        "Refused {}'s change of {}'s messages in the chat of the team {}", who.user, write.document.Id(), teamId);
    Deny("Only a player of the team " + teamId + " writes another's messages in its chat");
}

/// Of a request for lives in a team's chat, "received/asked/{place_helper:ticks},...": how many lives it asks for, and
/// the ids of its helpers by their entries.
struct LivesRequest {
    int64_t asked = 0;
    std::map<std::string, std::string> helpers;
};

std::optional<LivesRequest> ReadLivesRequest(const CloudValue& value) {
    const std::string* text = value.As<std::string>();
    if (!text || !text->starts_with(RequestLine)) return std::nullopt;
    const std::vector<std::string> parts = Split(std::string_view(*text).substr(RequestLine.size()), "/");
    const std::optional<int64_t> asked = parts.size() >= 2 ? ParseLong(parts[1]) : std::nullopt;
    if (!asked) return std::nullopt;
    LivesRequest request{*asked, {}};
    if (parts.size() < 3) return request;
    for (const std::string& entry : Split(parts[2], ",")) {
        std::vector<std::string> pieces = Split(Replace(Replace(entry, "{", ":"), "}", ":"), ":");
        std::erase_if(pieces, IsBlank);
        const size_t mark = pieces.empty() ? std::string::npos : pieces[0].find('_');
        if (pieces.size() == 2 && ParseLong(pieces[1]) && mark != std::string::npos)
            request.helpers[pieces[0]] = pieces[0].substr(mark + 1);
    }
    return request;
}

/// How many helps the batch makes of requests for lives of `asker` in a team's chat, in `chat` where named: one for
/// each request of theirs that a write changes, as a help does. That write's own check holds the help to its shape.
size_t HelpsInBatch(const std::vector<CloudWrite>& batch, const std::string& asker, std::string_view chat = {}) {
    size_t helps = 0;
    for (const CloudWrite& write : batch) {
        const std::string collection = CollectionOf(write.document);
        if ((write.kind == Kind::Update || write.kind == Kind::Merge) && IsTeamChatMessages(collection) &&
            (chat.empty() || collection == chat) && write.document.Id() == asker)
            helps += std::ranges::count_if(
                write.fields, [](const auto& field) { return ReadLivesRequest(field.second).has_value(); });
    }
    return helps;
}

/// How many answers to `asker` the batch writes into the team's chat `chat`: each is a life in the asker's inbox.
size_t AnswersInBatch(const std::vector<CloudWrite>& batch, const std::string& asker, std::string_view chat) {
    const std::string answer = std::string(HelpLine) + asker;
    size_t answers = 0;
    for (const CloudWrite& write : batch) {
        if (write.kind != Kind::Delete && write.kind != Kind::Require && CollectionOf(write.document) == chat)
            answers += std::ranges::count_if(write.fields, [&](const auto& field) {
                const std::string* text = field.second.template As<std::string>();
                return text && *text == answer;
            });
    }
    return answers;
}

/// How many writes of the batch add to the lives mails of `asker`: each pays them.
size_t MailsInBatch(const std::vector<CloudWrite>& batch, const std::string& asker) {
    return std::ranges::count_if(batch, [&](const CloudWrite& write) {
        return write.kind != Kind::Delete && write.kind != Kind::Require &&
               CollectionOf(write.document) == LivesMails && write.document.Id() == asker;
    });
}

/// A player answers another's request for lives by adding themselves to its helpers, once, and no more than it asks
/// for; the lives mail and the answer that pay for the help go in the same commit. A request is added, and changed by
/// its asker, as any line is; only a player of the team helps.
void CheckHelps(const Identity& who, const CloudWrite& write, const CloudSnapshot& before, const CloudSnapshot& after,
    const std::vector<CloudWrite>& batch, const Ledger& ledger) {
    const std::string collection = CollectionOf(write.document);
    const bool owner = Owns(who, write.document.Id(), ledger);
    for (const auto& [name, value] : after.fields) {
        if (before.Has(name) && before[name] == value) {
            // Written as it stands, a help that counts its helper already would pay again.
            if (!owner && ReadLivesRequest(value) && write.fields.contains(name))
                Deny("A help adds its helper to the request for lives");
            continue;
        }
        const std::string* text = value.As<std::string>();
        if (text && text->starts_with(HelpLine)) {
            const std::string asker = text->substr(HelpLine.size());
            if (!owner || asker.empty() || Owns(who, asker, ledger) ||
                AnswersInBatch(batch, asker, collection) > HelpsInBatch(batch, asker, collection))
                Deny("A help is answered once, in its helper's own name, with the help of another's request for lives");
        }
        if (owner || !ReadLivesRequest(value)) continue;
        const std::optional<LivesRequest> was = ReadLivesRequest(before[name]), is = ReadLivesRequest(value);
        if (!was) Deny("Only its asker adds a request for lives");
        std::map<std::string, std::string> added = is->helpers;
        for (const auto& [entry, helper] : was->helpers) {
            if (!added.contains(entry)) Deny("A help keeps the request's other helpers");
            added.erase(entry);
        }
        const bool helpedBefore =
            std::ranges::any_of(was->helpers, [&](const auto& entry) { return Owns(who, entry.second, ledger); });
        if (is->asked != was->asked || added.size() != 1 || helpedBefore ||
            static_cast<int64_t>(is->helpers.size()) > is->asked || !Owns(who, added.begin()->second, ledger))
            Deny("A help adds its helper to a request for lives once, while it asks for more");
        const std::string teamId = write.document.Path().at(3);
        const std::optional<CloudSnapshot> team = StoredTeam(teamId, ledger);
        if (!team || !IsInTeam(who, *team, ledger)) Deny("Only a player of the team " + teamId + " helps in its chat");
    }
}

/// A player's lives mails are written by those who help them, one mail a help, in the helper's own name and in the
/// commit of the help; the player only takes them away.
void CheckLivesMails(const Identity& who, const CloudWrite& write, const CloudSnapshot& before,
    const CloudSnapshot& after, const std::vector<CloudWrite>& batch, const Ledger& ledger) {
    const std::set<std::string> changed = ChangedFields(before, after);
    const bool onlyTaken = std::ranges::all_of(changed, [&](const std::string& name) { return !after.Has(name); });
    if (Owns(who, before.Id(), ledger)) {
        if (onlyTaken) return;
        Deny("A player's lives mails come from those who help them");
    }
    const std::string mail = changed.size() == 1 ? *changed.begin() : std::string();
    const std::string* text = after.Has(mail) ? after[mail].As<std::string>() : nullptr;
    const size_t colon = text ? text->find(':') : std::string::npos;
    if (write.kind == Kind::Delete || write.kind == Kind::Set || before.Has(mail) || !ParseLong(mail) ||
        colon == std::string::npos || !Owns(who, text->substr(0, colon), ledger) ||
        MailsInBatch(batch, before.Id()) > HelpsInBatch(batch, before.Id()))
        Deny("A lives mail is one help's, sent in the helper's own name with the help");
}

/// Of a message of the world chat, what names it and its kind, by the game's numbers of the kinds.
struct WorldMessage {
    std::string chatUserID;
    int64_t chatTime = 0;
    int64_t chatMessageType = 0;
    DM_RECORD(chatUserID, chatTime, chatMessageType);
    static constexpr int64_t RequestForLives = 3;
};

std::optional<WorldMessage> ReadWorldMessage(const CloudValue& value) {
    const std::string* text = value.As<std::string>();
    return text ? FromJson<WorldMessage>(*text) : std::nullopt;
}

/// A player's messages in the world chat are theirs: the game shows whatever the document holds as the player's own.
/// Another only takes old ones away, as every game trims the chat, or changes a request for lives in place, as a help
/// does.
void CheckWorldChat(const Identity& who, const CloudWrite& write, const CloudSnapshot& before,
    const CloudSnapshot& after, const Ledger& ledger) {
    if (Owns(who, write.document.Id(), ledger)) return;
    const bool fair =
        write.kind != Kind::Delete && std::ranges::all_of(ChangedFields(before, after), [&](const auto& name) {
            if (!after.Has(name)) return true;
            const std::optional<WorldMessage> was = ReadWorldMessage(before[name]), is = ReadWorldMessage(after[name]);
            return was && is && was->chatMessageType == WorldMessage::RequestForLives &&
                   is->chatMessageType == WorldMessage::RequestForLives && was->chatUserID == is->chatUserID &&
                   was->chatTime == is->chatTime;
        });
    if (fair) return;
    LogWarning("Refused {}'s message in the world chat in the name of {}", who.user, write.document.Id());
    Deny("Only its sender writes a message in the world chat; others answer a request for lives or take old ones away");
}

/// A team's lead passes on from its leader, or to whoever takes it once the leader has left the team; anyone else's
/// hand-over is the operator's to make.
void CheckTeamLead(const Identity& who, const CloudSnapshot& before, const CloudSnapshot& after, const Ledger& ledger) {
    constexpr auto Leader = "Leader";
    if (!before.exists || !after.exists || after[Leader] == before[Leader]) return;
    const std::string leader = before[Leader].ToString();
    if (leader.empty() || Owns(who, leader, ledger)) return;
    const CloudSnapshot record = ledger.read(CloudCollection(Split(Players, "/")).Document(leader));
    if (!record.exists || Trim(record["TeamID"].ToString()) != before.Id()) return;
    LogWarning("Refused {}'s hand-over of the lead of the team {}", who.user, before.Id());
    Deny("Only the leader of the team " + before.Id() + ", or the operator, hands on its lead");
}

/// The fields of a stored team that a player who does not lead it writes, as joins, leaves, kicks, mends of its count
/// and the team events' totals do; its name, description, badge, type, level gate and country are its leader's.
const std::set<std::string, std::less<>> MembersMayChange = {
    "TeamUserIDs", "Member", "TeamScore", "TeamRequest", "TrmScore", "Help", "Leader", "CoLeader", "LastUpdateTime"};
/// Of those, the counts and totals: whole numbers that are never below nothing.
const std::set<std::string, std::less<>> TeamCounts = {"Member", "TeamScore", "TeamRequest", "TrmScore", "Help"};

/// Whether a members' list holds ids alone, each once, between single commas: a blank, an empty piece or an id listed
/// twice names nobody, and is no write of a join, a leave, a kick or a mend.
bool IsPlainList(std::string_view text) {
    if (text.empty()) return true;
    std::set<std::string_view> seen;
    for (size_t start = 0;;) {
        const size_t cut = std::min(text.find(',', start), text.size());
        const std::string_view id = text.substr(start, cut - start);
        if (id.empty() || std::ranges::any_of(id, [](char at) { return static_cast<unsigned char>(at) <= ' '; }) ||
            !seen.insert(id).second)
            return false;
        if (cut == text.size()) return true;
        start = cut + 1;
    }
}

/// What a player who does not lead a stored team changes of it: the counts in their shape; its members' list, plain,
/// in a public team, as a join (their own) or taken out as a leave, a kick by the co-leader (of anyone but the leader)
/// or a mend (of a player whose record no longer names it) does; the co-leader only cleared, as one leaves or is taken
/// out; and a new leader only from among its members.
void CheckTeamFields(const Identity& who, const CloudWrite& write, const CloudSnapshot& before,
    const CloudSnapshot& after, const Ledger& ledger) {
    if (write.kind == Kind::Delete || write.kind == Kind::Require || !before.exists) return;
    const std::string leader = before["Leader"].ToString();
    if (!leader.empty() && Owns(who, leader, ledger)) return;
    const std::set<std::string> changed = ChangedFields(before, after);
    const auto refuse = [&](const std::string& why) {
        LogWarning("Refused {}'s change of the team {}: {}", who.user, before.Id(), why);
        Deny("Only the leader of the team " + before.Id() + " changes " + why);
    };
    for (const std::string& field : changed) {
        if (!MembersMayChange.contains(field)) refuse(fmt::format("its \"{}\"", field));
        if (!TeamCounts.contains(field)) continue;
        const int64_t* count = after[field].As<int64_t>();
        const int64_t most = field == "Member" ? static_cast<int64_t>(MostMembers) : INT32_MAX;
        if (!count || *count < 0 || *count > most) refuse(fmt::format("its \"{}\" to anything but a count", field));
    }
    const std::vector<std::string> had = ListedMembers(before), has = ListedMembers(after);
    if (changed.contains("TeamUserIDs")) {
        const std::string* list = after["TeamUserIDs"].As<std::string>();
        if (!list) refuse("its members' list to anything but a list");
        if (!IsPlainList(*list)) refuse("its members' list to one with blanks, empty pieces or an id twice");
        if (has.size() > MostMembers && has.size() > had.size()) refuse("its members' list past a full team");
        const bool heads = Leads(who, before.Id(), true, ledger);
        // A private team takes a player only by its leader's accept: a player's own record may name any team.
        const bool privately = before["TeamType"].ToString() == "Private";
        const std::set<std::string> listed(had.begin(), had.end()), listing(has.begin(), has.end());
        for (const std::string& id : listing) {
            if (!listed.contains(id) && (privately || !Owns(who, id, ledger)))
                refuse("its members by listing " + id + ", whom its leader has not taken in");
        }
        for (const std::string& id : listed) {
            if (!listing.contains(id) && (!heads || id == leader) && !Owns(who, id, ledger) &&
                StoredTeamOf(id, ledger) == before.Id())
                refuse("its members by taking out " + id + ", who is in it");
        }
    }
    if (changed.contains("CoLeader")) {
        const std::string coLeader = before["CoLeader"].ToString();
        const bool gone = std::ranges::find(has, coLeader) == has.end() || coLeader == after["Leader"].ToString() ||
                          Owns(who, coLeader, ledger);
        if (!after["CoLeader"].ToString().empty() || (!coLeader.empty() && !gone)) refuse("its co-leader");
    }
    if (changed.contains("Leader") && std::ranges::find(has, after["Leader"].ToString()) == has.end())
        refuse("its lead to one who is not a member");
}

/// Of a stored team's fields, what each holds: a text of at most `most` bytes, or a whole number from `least` to
/// `most`.
struct TeamField {
    bool text = false;
    int64_t least = 0, most = 0;
};
const std::map<std::string, TeamField, std::less<>> TeamSchema = {{"TeamID", {true, 0, 64}}, {"Leader", {true, 0, 64}},
    {"CoLeader", {true, 0, 64}}, {"TeamName", {true, 0, 256}}, {"TeamDESC", {true, 0, 1024}},
    {"Country", {true, 0, 64}}, {"TeamType", {true, 0, 16}}, {"TeamUserIDs", {true, 0, 4096}},
    {"Member", {false, 0, static_cast<int64_t>(MostMembers)}}, {"TeamIcon", {false, 0, INT32_MAX}},
    {"TeamScore", {false, 0, INT32_MAX}}, {"RequiredLevel", {false, 0, INT32_MAX}}, {"Help", {false, 0, INT32_MAX}},
    {"TeamRequest", {false, 0, INT32_MAX}}, {"TrmScore", {false, 0, INT32_MAX}},
    {"LastUpdateTime", {false, 0, INT64_MAX}}};
/// Whatever its writer, a stored team holds what the game writes of it: its known fields, each in its shape, at most as
/// many members as a team holds, each a player who joined or asked to join it. A text or a list stored longer before
/// may only grow shorter.
void CheckTeamDocument(const Identity& who, const CloudWrite& write, const CloudSnapshot& before,
    const CloudSnapshot& after, const Ledger& ledger) {
    if (write.kind == Kind::Delete || write.kind == Kind::Require || !after.exists) return;
    const auto refuse = [&](const std::string& why) {
        LogWarning("Refused {}'s write of the team {}: {}", who.user, after.Id(), why);
        Deny("A team holds " + why);
    };
    const std::set<std::string> changed = ChangedFields(before, after);
    for (const std::string& name : changed) {
        if (!after.Has(name)) continue;
        const auto known = TeamSchema.find(name);
        if (known == TeamSchema.end()) refuse(fmt::format("no field \"{}\"", name));
        const TeamField& field = known->second;
        const CloudValue& value = after[name];
        if (field.text) {
            // The game writes a text that it never had as none.
            if (value.IsNull()) continue;
            const std::string *text = value.As<std::string>(), *had = before[name].As<std::string>();
            if (!text || (text->size() > static_cast<size_t>(field.most) && text->size() > (had ? had->size() : 0)))
                refuse(fmt::format("its \"{}\" as a text of at most {} bytes", name, field.most));
        } else {
            const int64_t* number = value.As<int64_t>();
            if (!number || *number < field.least || *number > field.most)
                refuse(fmt::format("its \"{}\" as a whole number from {} to {}", name, field.least, field.most));
        }
    }
    if (changed.contains("TeamUserIDs")) {
        const std::vector<std::string> had = ListedMembers(before), has = ListedMembers(after);
        if (has.size() > MostMembers && has.size() > had.size()) refuse(fmt::format("at most {} members", MostMembers));
        for (const std::string& id : has) {
            if (std::ranges::find(had, id) != had.end() || Owns(who, id, ledger)) continue;
            const bool player = ledger.read(CloudCollection(Split(Players, "/")).Document(id)).exists;
            if (!player || (StoredTeamOf(id, ledger) != after.Id() && !AskedToJoin(after.Id(), id, ledger)))
                refuse("as members only players who joined it or asked to, not " + id);
        }
    }
}

/// A player's count of levels as a team's total counts it: as her record holds it, or as a write of her record in the
/// same commit carries it, if that is higher, as an upload of her level may have failed before; that write counts no
/// more than the game has, or than her record holds, if that is more. Only she writes her count, so the commit stands
/// only if that write is hers.
int64_t CountedLevel(const std::string& player, const std::vector<CloudWrite>& batch, const Ledger& ledger) {
    if (player.empty() || player.find_first_of(std::string_view("/\0", 2)) != std::string::npos) return 0;
    const CloudDocument document = CloudCollection(Split(Players, "/")).Document(player);
    // A count stored past the game's last level stays hers, and what her write carries stops where her record's does.
    const CloudSnapshot record = ledger.read(document);
    const int64_t* stored = record[Level].As<int64_t>();
    int64_t level = stored ? std::clamp<int64_t>(*stored, 0, INT32_MAX) : 0;
    const int64_t most = std::max(MostLevels, level);
    for (const CloudWrite& own : batch) {
        if (own.kind == Kind::Delete || own.kind == Kind::Require || own.document.Path() != document.Path()) continue;
        if (const auto carried = own.fields.find(Level); carried != own.fields.end())
            if (const int64_t* reach = carried->second.As<int64_t>())
                level = std::max(level, std::clamp<int64_t>(*reach, 0, most));
    }
    return level;
}

/// The highest count of levels that a write of the player's record in the commit carries, as her game sent it.
int64_t CarriedLevel(const std::string& player, const std::vector<CloudWrite>& batch) {
    const CloudDocument document = CloudCollection(Split(Players, "/")).Document(player);
    int64_t level = 0;
    for (const CloudWrite& own : batch) {
        if (own.kind == Kind::Delete || own.kind == Kind::Require || own.document.Path() != document.Path()) continue;
        if (const auto carried = own.fields.find(Level); carried != own.fields.end())
            if (const int64_t* reach = carried->second.As<int64_t>()) level = std::max(level, *reach);
    }
    return level;
}

/// Of a stored team that does not hold her, a player changes the counts of its members' games only as they do: her own
/// join adds her level to its total of levels, and a mend, which takes out those who have left, lowers it. The league's
/// totals and the count of members are anyone's to write; the time of the last change only moves on.
void CheckOutsidersCounts(const Identity& who, const CloudWrite& write, const CloudSnapshot& before,
    CloudSnapshot& after, const std::vector<CloudWrite>& batch, const Ledger& ledger) {
    if (write.kind == Kind::Delete || write.kind == Kind::Require || !before.exists || !after.exists) return;
    const std::string leader = before["Leader"].ToString();
    if (!leader.empty() && Owns(who, leader, ledger)) return;
    KeepMovingOn(before, after, ledger.now);
    const std::set<std::string> changed = ChangedFields(before, after);
    if (!changed.contains("TeamScore") && !changed.contains("TeamRequest") && !changed.contains("Help")) return;
    if (IsInTeam(who, before, ledger)) return;
    const std::vector<std::string> had = ListedMembers(before), has = ListedMembers(after);
    std::vector<std::string> joined;
    std::ranges::copy_if(has, std::back_inserter(joined),
        [&](const std::string& id) { return std::ranges::find(had, id) == had.end(); });
    const bool ownJoin = joined.size() == 1 && Owns(who, joined.front(), ledger);
    const bool mend = joined.empty() && has.size() < had.size();
    const int64_t* was = before["TeamScore"].As<int64_t>();
    const int64_t* is = after["TeamScore"].As<int64_t>();
    // The game counts a total stored below nothing as none.
    const int64_t from = was ? std::max<int64_t>(*was, 0) : 0, to = is ? *is : 0;
    const int64_t level = ownJoin ? CountedLevel(joined.front(), batch, ledger) : 0;
    const bool fair = !changed.contains("TeamRequest") && !changed.contains("Help") &&
                      ((ownJoin && to >= from && to - from <= level) || (mend && to <= from));
    if (fair) return;
    // Her game adds the count that her record's write in the join carries, which a tester's shortcut may have set past
    // what her record keeps: the join goes through, and adds what the record keeps.
    if (ownJoin && !changed.contains("TeamRequest") && !changed.contains("Help") && to >= from &&
        to - from <= CarriedLevel(joined.front(), batch)) {
        LogWarning("Kept {}'s join of the team {} to a total of levels of {}, not {}", who.user, before.Id(),
            from + level, to);
        after.fields["TeamScore"] = from + level;
        return;
    }
    LogWarning("Refused {}'s change of the counts of the team {}, which does not hold them", who.user, before.Id());
    Deny("Only a player of the team " + before.Id() + " changes its counts, but for the total of her own join");
}

/// Whoever does not lead a stored team raises its total of levels no higher than the levels of the members that it
/// lists, each as `CountedLevel` counts her: a total that stands above them already, as a leave that took less than
/// its player's level away leaves it, is raised no further, so that an honest join there still goes through.
void BoundTeamTotal(const Identity& who, const CloudWrite& write, const CloudSnapshot& before, CloudSnapshot& after,
    const std::vector<CloudWrite>& batch, const Ledger& ledger) {
    constexpr auto Total = "TeamScore";
    if (write.kind == Kind::Delete || write.kind == Kind::Require || !before.exists || !after.exists) return;
    const int64_t* was = before[Total].As<int64_t>();
    const int64_t* is = after[Total].As<int64_t>();
    const int64_t from = was ? std::max<int64_t>(*was, 0) : 0;
    if (!is || *is <= from) return;
    const std::string leader = before["Leader"].ToString();
    if (!leader.empty() && Owns(who, leader, ledger)) return;
    std::vector<std::string> listed = ListedMembers(after);
    listed.resize(std::min(listed.size(), MostMembers));
    std::ranges::sort(listed);
    listed.erase(std::ranges::unique(listed).begin(), listed.end());
    int64_t levels = 0;
    for (const std::string& id : listed) levels += CountedLevel(id, batch, ledger);
    if (*is <= levels) return;
    LogWarning("Kept {}'s total of levels of the team {} at most at its members' {}, not {}", who.user, before.Id(),
        std::max(levels, from), *is);
    if (levels > from)
        after.fields[Total] = levels;
    else if (before.Has(Total))
        after.fields[Total] = before[Total];
    else
        after.fields.erase(Total);
}

/// One who does not lead a stored team writes it once a commit, as a join, a leave, a kick, a mend or a push of the
/// league's total does: each write is judged on what the one before it left, so that a join, a write as a member and a
/// leave in one commit would set what only its members' games change.
void CheckTeamWrittenOnce(const Identity& who, const CloudWrite& write, const CloudSnapshot& before,
    const CloudSnapshot& after, const std::vector<CloudWrite>& batch, const Ledger& ledger) {
    if (write.kind == Kind::Require || WritesOf(batch, write.document) < 2) return;
    const std::string leader = (before.exists ? before : after)["Leader"].ToString();
    if (!leader.empty() && Owns(who, leader, ledger)) return;
    LogWarning("Refused {}'s commit that writes the team {} more than once", who.user, write.document.Id());
    Deny("One who does not lead the team " + write.document.Id() + " writes it once a commit");
}

/// A player leads one team at a time: one who founds a team leads no other, as the game founds one only for a player
/// whose team is gone. A team that lists nobody but her and that her record no longer names is one she has left, but
/// whose break-up did not reach the cloud: her lead of it is given up, as the hand-over of a lead counts it.
void CheckOneTeamLed(const Identity& who, const CloudWrite& write, const CloudSnapshot& before,
    const CloudSnapshot& after, const Ledger& ledger) {
    if (before.exists || !after.exists) return;
    const std::string leader = after["Leader"].ToString();
    const std::vector<std::string> led = ledger.teamsLedBy(leader);
    const std::string named = StoredTeamOf(leader, ledger);
    const auto leads = [&](const std::string& id) {
        if (id == write.document.Id()) return false;
        if (id == named) return true;
        const std::vector<std::string> listed =
            ListedMembers(ledger.read(CloudCollection(Split(Teams, "/")).Document(id)));
        return std::ranges::any_of(listed, [&](const std::string& member) { return member != leader; });
    };
    const auto held = std::ranges::find_if(led, leads);
    // What her break-up left behind gives way to a new team of a player in none, once: a player founds no run of them.
    const auto others = std::ranges::count_if(led, [&](const std::string& id) { return id != write.document.Id(); });
    if (held == led.end() && (others == 0 || (named.empty() && others == 1))) return;
    LogWarning("Refused {}'s founding of the team {} while leading {}", who.user, write.document.Id(),
        held == led.end() ? led.front() : *held);
    Deny("A player who leads a team founds no other");
}

/// A new team is led by the player who founds it.
void CheckFounding(const Identity& who, const CloudWrite& write, const CloudSnapshot& before,
    const CloudSnapshot& after, const Ledger& ledger) {
    if (before.exists || !after.exists) return;
    const std::string leader = after["Leader"].ToString();
    if (!leader.empty() && Owns(who, leader, ledger)) return;
    LogWarning("Refused {}'s founding of the team {} in another's name", who.user, write.document.Id());
    Deny("A team is founded by its leader");
}

/// Cuts a text to `most` code points, at a code point.
void Cut(CloudValue& value, size_t most) {
    const std::string* text = value.As<std::string>();
    if (!text) return;
    size_t at = 0;
    for (size_t points = 0; at < text->size() && points < most; ++points) {
        ++at;
        while (at < text->size() && (static_cast<unsigned char>((*text)[at]) & 0xC0) == 0x80) ++at;
    }
    if (at < text->size()) value = text->substr(0, at);
}

void CutTexts(CloudMap& fields, const std::map<std::string, size_t, std::less<>>& texts) {
    for (const auto& [name, most] : texts) {
        if (const auto field = fields.find(name); field != fields.end()) Cut(field->second, most);
    }
}

}  // namespace

void CheckRead(const Identity& who, const CloudQuery& query) {
    if (!who.IsSignedIn()) Deny("Sign in first");
    cloud::RequireValid(query.collection);
    // Read whole, the inbox would cost each of its messages' checks, for messages that she may not read.
    if (!who.isOperator && cloud::JoinPath(query.collection) == Inbox && !query.onlyId &&
        InboxAddresseeNamedBy(query).empty())
        Deny(
            "A player finds in the inbox what names her number or her platform, by \"sendTo\" containing it, and reads "
            "a message by its id; the inbox is not read whole");
}

void CheckListen(const Identity& who, const CloudQuery& query, const Ledger& ledger) {
    const std::string collection = cloud::JoinPath(query.collection);
    if (who.isOperator) return;
    // A player reads of it only what names her, which a listener would not sift.
    if (collection == Inbox) Deny("The inbox is read, not listened to");
    if (!IsOwnersOnly(collection)) return;
    if (!query.onlyId) Deny("Only their owners listen to the documents of " + collection + ", one at a time");
    // A friendship is listened to before the accepting friend makes it.
    const CloudSnapshot document = ledger.read(CloudCollection(query.collection).Document(*query.onlyId));
    if (collection == Friendships ? document.exists && !IsFriend(who, document, ledger)
                                  : !Owns(who, *query.onlyId, ledger))
        Deny("Only their owners listen to the documents of " + collection + ", one at a time");
}

std::vector<CloudSnapshot> Visible(
    const Identity& who, const CloudQuery& query, std::vector<CloudSnapshot> found, const Ledger& ledger) {
    std::erase_if(
        found, [&](const CloudSnapshot& snapshot) { return snapshot.exists && !MayRead(who, snapshot, ledger); });
    if (cloud::JoinPath(query.collection) != Inbox) return found;
    return InboxAsSeenBy(who, query, std::move(found), ledger);
}

void CheckBatch(const Identity& who, const std::vector<CloudWrite>& writes) {
    if (!who.IsSignedIn()) Deny("Sign in first");
    if (writes.size() > cloud::wire::MaxBatchWrites)
        throw Refusal(Code::TooLarge, fmt::format("A batch holds at most {} writes", cloud::wire::MaxBatchWrites));
    for (const CloudWrite& write : writes) {
        cloud::RequireValid(write.document.Path());
        if (who.isOperator || write.kind == Kind::Require) continue;
        const std::string collection = CollectionOf(write.document);
        if (OperatorsOnly.contains(collection) &&
            !(collection == Inbox && (write.kind == Kind::Update || write.kind == Kind::Merge)))
            Deny("Only the operator writes " + collection);
        if (collection == TrustedTime) {
            const bool onlyMarkers = !write.fields.empty() && std::ranges::all_of(write.fields, [](const auto& field) {
                return field.second == CloudValue::ServerTimestamp();
            });
            if (write.kind == Kind::Delete || !onlyMarkers) Deny("The trusted time takes only the server's timestamp");
        }
    }
}

void CheckWrite(const Identity& who, const CloudWrite& write, const CloudSnapshot& before, CloudSnapshot& after,
    const std::vector<CloudWrite>& batch, const Ledger& ledger) {
    const std::string collection = CollectionOf(write.document);
    if (collection == Players) CutTexts(after.fields, PlayerTexts);
    if (collection == Teams) CutTexts(after.fields, TeamTexts);
    if (who.isOperator) return;
    if (collection == Counter && write.document.Id() == CounterDocument)
        return CheckCounter(who, write, before, after, ledger);
    if (collection == Identities) return CheckIdentityRecord(who, before, after, ledger);
    if (collection == Saves && !Owns(who, before.Id(), ledger))
        Deny("Only its owner writes the cloud save " + before.Id());
    if (collection == Players) CheckPlayerRecord(who, write, before, after, batch, ledger);
    if (collection == Teams) {
        CheckTeamWrittenOnce(who, write, before, after, batch, ledger);
        CheckTeamReplacement(who, write, before, ledger);
        CheckTeamDeletion(who, write, before, ledger);
        CheckTeamLead(who, before, after, ledger);
        CheckFounding(who, write, before, after, ledger);
        CheckOneTeamLed(who, write, before, after, ledger);
        CheckTeamFields(who, write, before, after, ledger);
        CheckTeamDocument(who, write, before, after, ledger);
        CheckOutsidersCounts(who, write, before, after, batch, ledger);
        BoundTeamTotal(who, write, before, after, batch, ledger);
    }
    if (collection == TeamChats) CheckTeamChatDeletion(who, write, ledger);
    if (IsTeamChatMessages(collection)) {
        CheckHelps(who, write, before, after, batch, ledger);
        CheckTeamChatMessages(who, write, before, after, ledger);
        CheckJoinRequests(who, write, before, after, ledger);
    }
    if (collection == LivesMails) CheckLivesMails(who, write, before, after, batch, ledger);
    if (collection == GlobalChat) CheckWorldChat(who, write, before, after, ledger);
    if (collection == Inbox) CheckInboxClaim(who, write, before, after, ledger);
    if (collection == FriendsRecords) CheckFriendsRecord(who, write, before, after, ledger);
    if (collection == Friendships &&
        ((before.exists && !IsFriend(who, before, ledger)) || (after.exists && !IsFriend(who, after, ledger))))
        Deny("Only its two friends write the friendship " + before.Id());
}

bool WritesPlayerRecords(const std::vector<CloudWrite>& writes) {
    return std::ranges::any_of(writes,
        [](const CloudWrite& write) { return write.kind != Kind::Require && CollectionOf(write.document) == Players; });
}

bool IsChatLike(const std::vector<CloudWrite>& writes) {
    return std::ranges::any_of(writes, [](const CloudWrite& write) {
        return write.kind != Kind::Require && write.kind != Kind::Delete &&
               IsChatCollection(CollectionOf(write.document));
    });
}

bool AddsChatMessage(const CloudWrite& write, const CloudSnapshot& before, const CloudSnapshot& after) {
    if (write.kind == Kind::Delete || write.kind == Kind::Require || !IsChatCollection(CollectionOf(write.document)))
        return false;
    // A help's answer stands beside the help itself, which `CheckHelps` holds to one of a helper a request.
    const bool teamChat = IsTeamChatMessages(CollectionOf(write.document));
    return std::ranges::any_of(after.fields, [&](const auto& field) {
        if (before.Has(field.first)) return false;
        const std::string* text = field.second.template As<std::string>();
        return !(teamChat && text && text->starts_with(HelpLine));
    });
}

}  // namespace dm::server::rules
