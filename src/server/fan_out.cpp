/*
 * Hands the changes of each collection's log to the listeners on it. `Absorb` moves a collection's
 * position on, keeps its latest changes for `Attach`, and parts the work in two. A listener
 * without a limit belongs to a shard, on whose strand each change is matched with its query; one
 * with a limit has its whole query asked again through `refresh_`, and `Refreshed` sends it the
 * difference. The collections and the asks under way have no lock here, so the calls that use them
 * must not overlap; a shard's mutex guards just what waits for it.
 */
#include "server/fan_out.hpp"

#include <algorithm>

#include <boost/asio/post.hpp>

#include "services/cloud/cloud_wire.hpp"
#include "services/cloud/document_rules.hpp"

namespace dm::server {
namespace {

using Kind = CloudChange::Kind;

/// What a collection keeps of its latest changes, for the listeners that attach late: so many, and no more of their
/// documents' texts than this, as a writer may make each as large as a document may be. A listener that attaches
/// later than what is kept has its query asked again.
constexpr size_t RecentChanges = 2048, RecentBytes = size_t{8} << 20;
/// The listeners that a shard passes changes on to before it lets what else waits on its strand go.
constexpr size_t ListenersATurn = 256;

/// What `change` means to a listener without a limit, which it then knows; none if nothing.
std::optional<Kind> Meaning(FanOut::Listener& listener, const CloudSnapshot& snapshot) {
    // Changes what the listener knows as it answers, so each change must be put to it once and in
    // the log's order. With a document known at version 3, a change 5 that still matches is
    // Modified and leaves 5 known; one that no longer matches is Removed and forgets it.
    const bool matches = cloud::Matches(listener.query, snapshot);
    const auto known = listener.known.find(snapshot.Id());
    const bool wasKnown = known != listener.known.end();
    if (!matches) {
        if (!wasKnown) return std::nullopt;
        listener.known.erase(known);
        return Kind::Removed;
    }
    if (!wasKnown) {
        listener.known.emplace(snapshot.Id(), snapshot.version);
        return Kind::Added;
    }
    known->second = snapshot.version;
    return Kind::Modified;
}

// The listener does not own its hearer: one already destroyed counts the same as one that says it
// is gone.
bool IsHeard(const FanOut::Listener& listener) {
    const auto hearer = listener.hearer.lock();
    return hearer && !hearer->IsGone();
}

}  // namespace

FanOut::FanOut(Refresh refresh, std::vector<boost::asio::any_io_executor> shards) : refresh_(std::move(refresh)) {
    for (boost::asio::any_io_executor& strand : shards) {
        // Each shard has its own allocation, since the calls posted to its strand refer to it by
        // address while this vector grows.
        shards_.push_back(std::make_unique<Shard>());
        shards_.back()->strand = std::move(strand);
    }
    // There is at least one shard, which `Attach` relies on to bound a listener's shard; without a
    // strand, `Hand` works in the caller's thread.
    if (shards_.empty()) shards_.push_back(std::make_unique<Shard>());
}

const std::string& FanOut::Change::Text(CloudChange::Kind kind) const {
    const auto at = static_cast<size_t>(kind);
    // Shards may ask for the same text at once: the first encodes it and the others wait. Each
    // kind keeps one string at one address for the life of the change, which lets `Pass` compare
    // texts by their pointers.
    std::call_once(once_[at], [&] { texts_[at] = cloud::wire::EncodeChange({kind, logged->snapshot}); });
    return texts_[at];
}

void FanOut::OnShard(size_t shard, std::function<void()> work) {
    Hand(*shards_[shard], std::move(work));
}

void FanOut::Hand(Shard& shard, Handed handed) {
    if (!shard.strand) {
        // Without a strand the work is done at once, whole.
        Steps(shard, {std::move(handed)});
        while (!shard.steps.empty()) {
            // Taken off before it runs, as work that hands this shard more comes back into this
            // loop and must not meet the same step again.
            Step step = std::move(shard.steps.front());
            shard.steps.pop_front();
            if (step.work) {
                step.work();
                continue;
            }
            const auto listeners = shard.listeners.find(step.changes.front()->logged->collection);
            if (listeners != shard.listeners.end()) Pass(step.changes, listeners->second);
        }
        return;
    }
    const std::scoped_lock lock(shard.mutex);
    shard.waiting.push_back(std::move(handed));
    // Just one `Take` is posted at a time: whoever finds `taking` unset posts it, and the others
    // leave their part in `waiting` for it.
    if (!std::exchange(shard.taking, true)) boost::asio::post(shard.strand, [&shard] { Take(shard); });
}

void FanOut::Steps(Shard& shard, std::vector<Handed> handed) {
    // The changes of each collection since the last work between them go as one step.
    std::map<std::string_view, size_t> byCollection;
    // Changes 5 of A, 2 of B, 6 of A, then work, then 7 of A become four steps: A with 5 and 6, B
    // with 2, the work, A with 7.
    for (Handed& next : handed) {
        if (auto* work = std::get_if<std::function<void()>>(&next)) {
            shard.steps.push_back({std::move(*work), {}});
            // Work may add or remove a listener. A later change merged into a step before it would
            // pass by a listener that the work is about to add.
            byCollection.clear();
            continue;
        }
        for (const std::shared_ptr<const Changes>& changes : std::get<0>(next)) {
            // The key views a string of the change, which the step keeps alive, and the index
            // stays right because steps are only appended here.
            const auto [at, added] = byCollection.try_emplace(changes->front()->logged->collection, shard.steps.size());
            if (added) shard.steps.push_back({});
            Changes& into = shard.steps[at->second].changes;
            into.insert(into.end(), changes->begin(), changes->end());
        }
    }
}

void FanOut::Take(Shard& shard) {
    // New steps are made only once the old ones are done, which keeps the order of handing. The
    // steps are touched on the strand alone and need no lock; `waiting` does.
    if (shard.steps.empty()) {
        std::vector<Handed> handed;
        {
            const std::scoped_lock lock(shard.mutex);
            handed.swap(shard.waiting);
        }
        Steps(shard, std::move(handed));
    }
    // With 600 listeners on one step, three turns go over 256, 256 and 88 of them, and `next`
    // remembers where to go on.
    size_t budget = ListenersATurn;
    while (!shard.steps.empty() && budget > 0) {
        Step& step = shard.steps.front();
        if (step.work) {
            const std::function<void()> work = std::move(step.work);
            shard.steps.pop_front();
            work();
            --budget;
            continue;
        }
        // The list cannot change halfway through a step, since joining and leaving are work queued
        // behind it; so `next` still points at the right listener in a later turn. A collection
        // without listeners here costs no budget.
        const auto listeners = shard.listeners.find(step.changes.front()->logged->collection);
        if (listeners != shard.listeners.end()) {
            const size_t from = step.next;
            step.next = Pass(step.changes, listeners->second, from, budget);
            budget -= std::min(budget, step.next - from);
            if (step.next < listeners->second.size()) continue;
        }
        shard.steps.pop_front();
    }
    // What else waits on the strand goes before the rest.
    const std::scoped_lock lock(shard.mutex);
    // Decided under the lock that `Hand` adds under: what is handed in before this is seen here,
    // and what comes after finds `taking` unset and posts anew. Otherwise something could wait
    // with nobody to take it.
    if (shard.steps.empty() && shard.waiting.empty())
        shard.taking = false;
    else
        boost::asio::post(shard.strand, [&shard] { Take(shard); });
}

std::vector<CloudChange> FanOut::Diff(Listener& listener, const DocumentStore::Found& found) {
    // With a at 3, b at 4 and c at 5 known, an answer of a at 3, b at 6 and d at 7 gives b
    // Modified, d Added and c Removed.
    std::vector<CloudChange> changes;
    std::unordered_map<std::string, int64_t> now;
    now.reserve(found.snapshots.size());
    for (const CloudSnapshot& snapshot : found.snapshots) {
        if (!snapshot.exists) continue;
        now[snapshot.Id()] = snapshot.version;
        const auto known = listener.known.find(snapshot.Id());
        if (known == listener.known.end())
            changes.push_back({Kind::Added, snapshot});
        else if (known->second < snapshot.version)
            changes.push_back({Kind::Modified, snapshot});
    }
    // The removed in the order of their ids, whatever the order in which they are held.
    std::vector<std::string_view> removed;
    for (const auto& [id, version] : listener.known) {
        if (!now.contains(id)) removed.emplace_back(id);
    }
    std::ranges::sort(removed);
    for (const std::string_view id : removed)
        changes.push_back({Kind::Removed, {CloudCollection(listener.query.collection).Document(std::string(id))}});
    // Replaced only after the loop above, because `removed` views the ids held in the old map.
    listener.known = std::move(now);
    // `seen` never goes back, as a later change may have been noted already, while `answered` is
    // the head of this very answer.
    listener.seen = std::max(listener.seen, found.head);
    listener.answered = found.head;
    return changes;
}

// False means that changes between the answer and the collection's position are no longer kept:
// nothing was attached or sent, `then` was not called, and the query must be asked anew.
bool FanOut::Attach(std::shared_ptr<Listener> listener, DocumentStore::Found found, std::function<void()> then) {
    // The encoded query is the key by which listeners with the same query share one ask.
    if (listener->query.limit && listener->shared.empty())
        listener->shared = cloud::wire::Encode(cloud::wire::Request{0, cloud::wire::Find{listener->query}});
    listener->shard = std::min(listener->shard, shards_.size() - 1);
    Collection& collection = collections_[listener->collection];
    // With nobody listening, the position may jump to the answer's head, and the kept changes go,
    // as they would leave a gap before it. With listeners it must stay, for they have yet to hear
    // what lies between.
    if (collection.listeners.empty() && collection.position < found.head) {
        collection.position = found.head;
        collection.recent.clear();
        collection.recentBytes = 0;
    }
    Changes missed;
    if (collection.position > found.head) {
        // With the position at 12 and an answer from head 9, changes 10 to 12 are missed: kept
        // from 10 on, they can be made up for; kept from 11 on, they cannot.
        if (collection.recent.empty() || collection.recent.front()->change > found.head + 1) {
            if (collection.listeners.empty()) collections_.erase(listener->collection);
            return false;
        }
        for (const auto& change : collection.recent) {
            if (change->change > found.head) missed.push_back(std::make_shared<const Change>(change));
        }
    }
    collection.listeners.push_back(listener);
    // A change alone does not tell what enters or leaves a limited answer, so missed changes lead
    // to a new ask instead of being passed on.
    if (listener->query.limit) {
        Deliver(*listener, found.head, Diff(*listener, found));
        if (!missed.empty()) Pass(collection, missed.back()->logged->change);
        then();
        return true;
    }
    collection.inShard.resize(shards_.size());
    ++collection.inShard[listener->shard];
    const size_t at = listener->shard;
    Shard& shard = *shards_[at];
    // The answer, the joining and the missed changes are one piece of work, so no batch comes
    // between them. Changes absorbed later are handed to the shard behind it, and the listener
    // hears each once, in order.
    OnShard(at, [&shard, listener = std::move(listener), found = std::move(found), missed = std::move(missed),
                    then = std::move(then)] {
        Deliver(*listener, found.head, Diff(*listener, found));
        shard.listeners[listener->collection].push_back(listener);
        if (!missed.empty()) Pass(missed, {listener});
        then();
    });
    return true;
}

void FanOut::Forget(Collection& collection, const std::shared_ptr<Listener>& listener) {
    if (listener->query.limit) return;
    // The count drops at once, so `Absorb` may stop handing to this shard, while the listener
    // leaves the shard's list only after what was handed before.
    --collection.inShard[listener->shard];
    Shard& shard = *shards_[listener->shard];
    OnShard(listener->shard, [&shard, listener] {
        const auto found = shard.listeners.find(listener->collection);
        if (found == shard.listeners.end()) return;
        std::erase(found->second, listener);
        if (found->second.empty()) shard.listeners.erase(found);
    });
}

void FanOut::Detach(const Hearer& hearer, int64_t number, std::function<void()> then) {
    std::optional<size_t> shard;
    for (auto at = collections_.begin(); at != collections_.end();) {
        // The condition also does the forgetting, which works because it is called exactly once
        // for each listener. Both number and hearer must agree, as two hearers may use the same
        // number.
        std::erase_if(at->second.listeners, [&](const std::shared_ptr<Listener>& listener) {
            if (listener->number != number || listener->hearer.lock().get() != &hearer) return false;
            Forget(at->second, listener);
            if (!listener->query.limit) shard = listener->shard;
            return true;
        });
        // A collection that nobody listens to goes with its position and kept changes, and
        // `Positions` names it no more.
        at = at->second.listeners.empty() ? collections_.erase(at) : std::next(at);
    }
    // A connection's listeners share its shard, where what was handed to them before goes out first.
    if (shard)
        OnShard(*shard, std::move(then));
    else
        then();
}

void FanOut::DetachGone() {
    for (auto at = collections_.begin(); at != collections_.end();) {
        std::erase_if(at->second.listeners, [&](const std::shared_ptr<Listener>& listener) {
            if (IsHeard(*listener)) return false;
            Forget(at->second, listener);
            return true;
        });
        at = at->second.listeners.empty() ? collections_.erase(at) : std::next(at);
    }
}

std::vector<LogPosition> FanOut::Positions() const {
    std::vector<LogPosition> positions;
    for (const auto& [name, collection] : collections_) positions.push_back({name, collection.position});
    return positions;
}

// The changes of one collection must stand together, in rising order. With `inTurn` a gap stops
// that collection: at position 7, changes 6, 7, 8 and 10 take in just 8 and return false. The
// position stays at 8, so reading the log from `Positions` finds the rest.
bool FanOut::Absorb(std::vector<LoggedChange> changes, bool inTurn) {
    bool whole = true;
    // What each shard is handed from this batch: the fresh changes of each of its collections.
    std::vector<std::vector<std::shared_ptr<const Changes>>> handed(shards_.size());
    for (auto start = changes.begin(); start != changes.end();) {
        const auto end =
            std::find_if(start, changes.end(), [&](const auto& c) { return c.collection != start->collection; });
        const auto found = collections_.find(start->collection);
        if (found != collections_.end()) {
            Collection& collection = found->second;
            auto fresh = std::make_shared<Changes>();
            for (auto change = start; change != end; ++change) {
                if (change->change <= collection.position) continue;
                if (inTurn && change->change != collection.position + 1) {
                    whole = false;
                    break;
                }
                collection.position = change->change;
                // The number and the size are read before the change is moved from.
                collection.recentBytes += change->bytes;
                collection.recent.push_back(std::make_shared<const LoggedChange>(std::move(*change)));
                fresh->push_back(std::make_shared<const Change>(collection.recent.back()));
            }
            // Dropping a change here takes nothing from `fresh`, which shares its ownership. Even
            // when all are dropped the loop ends, as the bytes are then 0.
            while (collection.recent.size() > RecentChanges || collection.recentBytes > RecentBytes) {
                collection.recentBytes -= collection.recent.front()->bytes;
                collection.recent.pop_front();
            }
            if (!fresh->empty()) {
                Pass(collection, fresh->back()->logged->change);
                for (size_t shard = 0; shard < collection.inShard.size(); ++shard) {
                    if (collection.inShard[shard] > 0) handed[shard].push_back(fresh);
                }
            }
        }
        start = end;
    }
    // Handed over once for all collections, so that each shard is locked and woken at most once a
    // batch.
    for (size_t at = 0; at < shards_.size(); ++at) {
        if (!handed[at].empty()) Hand(*shards_[at], std::move(handed[at]));
    }
    return whole;
}

void FanOut::Pass(Collection& collection, int64_t last) {
    for (const std::shared_ptr<Listener>& listener : collection.listeners) {
        if (!listener->query.limit || listener->seen >= last) continue;
        // Noted before the answer comes, so that the same change does not ask twice.
        listener->seen = last;
        AskAgain(*listener);
    }
}

size_t FanOut::Pass(
    const Changes& changes, const std::vector<std::shared_ptr<Listener>>& listeners, size_t from, size_t most) {
    // Most listeners of a collection hear the same changes: a listener that hears what the one before it heard, under
    // the same number, gets the same push.
    const int64_t last = changes.back()->logged->change;
    std::vector<const std::string*> heard, heardBefore;
    std::shared_ptr<const std::string> push;
    int64_t pushNumber = 0;
    // Never past the end: from 512 of 600, with at most 256 to do, it ends at 600.
    const size_t end = from + std::min(most, listeners.size() - std::min(from, listeners.size()));
    for (size_t at = from; at < end; ++at) {
        Listener* listener = listeners[at].get();
        if (listener->seen >= last) continue;
        heard.clear();
        for (const auto& change : changes) {
            // A listener may have attached with an answer newer than the first of these changes,
            // which its `known` already holds.
            if (change->logged->change <= listener->seen) continue;
            const std::optional<Kind> kind = Meaning(*listener, change->logged->snapshot);
            if (!kind) continue;
            heard.push_back(&change->Text(*kind));
        }
        // Raised even when nothing matched or nobody hears, so that these changes are not judged
        // again.
        listener->seen = last;
        const auto hearer = listener->hearer.lock();
        if (heard.empty() || !hearer || hearer->IsGone()) continue;
        // Equal pointers mean the same changes with the same kinds. Only the push before is
        // compared, so listeners that hear alike share one when they follow each other.
        if (!push || pushNumber != listener->number || heard != heardBefore) {
            std::vector<std::string_view> texts;
            for (const std::string* text : heard) texts.emplace_back(*text);
            push = std::make_shared<const std::string>(cloud::wire::EncodePush(listener->number, last, texts));
            pushNumber = listener->number;
            heardBefore = heard;
        }
        hearer->Hear(push);
    }
    return end;
}

void FanOut::Deliver(Listener& listener, int64_t after, std::vector<CloudChange> changes) {
    const auto hearer = listener.hearer.lock();
    if (hearer && !hearer->IsGone())
        hearer->Hear(std::make_shared<const std::string>(
            cloud::wire::Encode(cloud::wire::Push{listener.number, after, std::move(changes)})));
}

void FanOut::AskAgain(const Listener& listener) {
    const auto [asking, fresh] = refreshing_.try_emplace(listener.shared, false);
    // The answer under way may have been read before the latest change, so it is marked to be
    // asked once more. However many changes come meanwhile, one further ask covers them; the mark
    // stays until `Refreshed` is called with this key.
    if (!fresh) {
        asking->second = true;
        return;
    }
    refresh_(listener.shared, listener.query);
}

void FanOut::Refreshed(const std::string& shared, const DocumentStore::Found& found) {
    const auto asking = refreshing_.find(shared);
    if (asking == refreshing_.end()) return;
    const bool again = asking->second;
    // Erased before the end, where `AskAgain` would otherwise find the old ask and merely mark it.
    refreshing_.erase(asking);
    std::shared_ptr<Listener> any;
    for (auto& [name, collection] : collections_) {
        for (const std::shared_ptr<Listener>& listener : collection.listeners) {
            // One that attached with a later answer has heard more than this one holds.
            if (!listener->query.limit || listener->shared != shared || listener->answered > found.head) continue;
            any = listener;
            if (!IsHeard(*listener)) continue;
            std::vector<CloudChange> changes = Diff(*listener, found);
            // An answer that changes nothing is not sent, though `Diff` has noted its head.
            if (!changes.empty()) Deliver(*listener, listener->seen, std::move(changes));
        }
    }
    // When no listener with this query is left, the repeat is dropped.
    if (again && any) AskAgain(*any);
}

size_t FanOut::ListenerCount() const {
    size_t count = 0;
    // Those whose hearer is gone count too, until `DetachGone` removes them.
    for (const auto& [name, collection] : collections_) count += collection.listeners.size();
    return count;
}

}  // namespace dm::server
