#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include <boost/asio/any_io_executor.hpp>

#include "server/document_store.hpp"

namespace dm::server {

/// Somebody that hears pushes: a game's connection. Both are safe on any thread.
class Hearer {
public:
    virtual ~Hearer() = default;
    /// One that cannot take any more is dropped, and comes back to resume. Many may hear the same text.
    virtual void Hear(std::shared_ptr<const std::string> push) = 0;
    virtual bool IsGone() const = 0;
};

/// The live queries of one node. The node reads the change log of every collection that is listened to with one
/// query, and this hands each change to the listeners of its collection from memory: their rights were checked
/// when they subscribed. A listener with a limit has its query asked again instead, once for all the listeners that
/// share the query, as the players of a ranking do.
///
/// The calls are made on one thread, which reads the log and keeps its order. The listeners without a limit are
/// shared out among shards, each a strand of its own: a connection's listeners all belong to one shard, which alone
/// touches them. The thread hands each shard the changes of its collections once a batch, in the log's order, and
/// the shards weigh them against each listener's query at the same time as each other. A shard that is behind takes
/// all the batches handed to it meanwhile at once, so that each of its listeners hears them in one push; each change
/// is encoded once for all the shards that hear it.
class FanOut {
public:
    struct Listener {
        std::weak_ptr<Hearer> hearer;
        int64_t number = 0;
        std::string collection;
        CloudQuery query = CloudQuery({});
        /// The ids that it has heard as present, with their versions: looked up for each change that it weighs.
        std::unordered_map<std::string, int64_t> known;
        /// The last change id that it has had.
        int64_t seen = 0;
        /// The head of the last answer to its query that it heard.
        int64_t answered = 0;
        /// For a limited query, the query as text: listeners of the same text share its answers.
        std::string shared;
        /// The shard of its connection, below the number of shards.
        size_t shard = 0;
    };
    using Refresh = std::function<void(const std::string& shared, const CloudQuery& query)>;

    /// `refresh` runs a limited query again, and hands the answer to `Refreshed`. Without `shards` the listeners'
    /// work is done at once, on the calling thread.
    explicit FanOut(Refresh refresh, std::vector<boost::asio::any_io_executor> shards = {});

    /// A listener whose query was answered at `found.head`. It hears the answer as it differs from what it `known`
    /// (all added, for a fresh listener), and then each later change; `then` runs once the answer is on its way,
    /// before any later change. False if this node has forgotten changes that the listener must have: its query is
    /// to be asked again, and `then` does not run.
    bool Attach(std::shared_ptr<Listener> listener, DocumentStore::Found found, std::function<void()> then);
    /// `then` runs once the listener will hear nothing more.
    void Detach(const Hearer& hearer, int64_t number, std::function<void()> then);
    /// Forgets the listeners of hearers that are gone. Not while changes are passed on: a hearer that is dropped
    /// meanwhile is forgotten later.
    void DetachGone();

    /// Where to read each listened collection's log from.
    std::vector<LogPosition> Positions() const;
    /// New changes from the log, in its order. With `inTurn`, as for this node's own commits, between which others'
    /// may come, it takes only those that follow on from what their collection has had: false if it left any, for
    /// the log's reading.
    bool Absorb(std::vector<LoggedChange> changes, bool inTurn = false);
    void Refreshed(const std::string& shared, const DocumentStore::Found& found);

    size_t ListenerCount() const;

private:
    /// A change as the listeners of one batch hear it: its text for each way it is heard is made once, by the first
    /// shard that needs it, and goes with the batch once the shards have passed it on, so that the recent changes that
    /// a collection keeps hold no texts.
    struct Change {
        explicit Change(std::shared_ptr<const LoggedChange> change) : logged(std::move(change)) {}
        const std::string& Text(CloudChange::Kind kind) const;

        const std::shared_ptr<const LoggedChange> logged;

    private:
        mutable std::once_flag once_[3];
        mutable std::string texts_[3];
    };
    using Changes = std::vector<std::shared_ptr<const Change>>;
    struct Collection {
        /// None until a listener has attached with the head of its answer.
        int64_t position = 0;
        /// The latest changes, so that a listener that attaches late catches up from memory.
        std::deque<std::shared_ptr<const LoggedChange>> recent;
        /// Their documents' texts' length.
        size_t recentBytes = 0;
        std::vector<std::shared_ptr<Listener>> listeners;
        /// How many of them each shard holds.
        std::vector<size_t> inShard;
    };
    /// What a shard is handed, in its order: the fresh changes of some of its collections, or work to do between them.
    using Handed = std::variant<std::vector<std::shared_ptr<const Changes>>, std::function<void()>>;
    /// What a shard does next: work, or a collection's changes to pass on to its listeners from the `next`.
    struct Step {
        std::function<void()> work;
        Changes changes;
        size_t next = 0;
    };
    /// What one shard's strand alone touches: its listeners without a limit, by collection.
    struct Shard {
        boost::asio::any_io_executor strand;
        std::map<std::string, std::vector<std::shared_ptr<Listener>>> listeners;
        /// What it took and has not yet done, in its order.
        std::deque<Step> steps;
        /// What was handed to it and not yet taken, and whether its strand is to take it.
        std::mutex mutex;
        std::vector<Handed> waiting;
        bool taking = false;
    };

    /// Runs `work` on the shard's strand, after what was handed to it before.
    void OnShard(size_t shard, std::function<void()> work);
    void Hand(Shard& shard, Handed handed);
    /// On the shard's strand: what was handed to it since it last took, in its order, the changes of one collection
    /// that come together passed on at once. A shard with many listeners does a share of it and lets what else waits
    /// on its strand, such as the answers to its connections' writes, go first before it goes on.
    static void Take(Shard& shard);
    static void Steps(Shard& shard, std::vector<Handed> handed);
    void Forget(Collection& collection, const std::shared_ptr<Listener>& listener);
    static void Deliver(Listener& listener, int64_t after, std::vector<CloudChange> changes);
    void AskAgain(const Listener& listener);
    static std::vector<CloudChange> Diff(Listener& listener, const DocumentStore::Found& found);
    /// On the node's thread, for the limited listeners: each has its query asked again.
    void Pass(Collection& collection, int64_t last);
    /// On a shard, for listeners without a limit, from the one at `from` and at most `most` of them: the index of the
    /// one after the last.
    static size_t Pass(const Changes& changes, const std::vector<std::shared_ptr<Listener>>& listeners, size_t from = 0,
        size_t most = SIZE_MAX);

    Refresh refresh_;
    std::vector<std::unique_ptr<Shard>> shards_;
    std::map<std::string, Collection> collections_;
    /// The limited queries being asked again, and whether a change has come since they were asked.
    std::map<std::string, bool> refreshing_;
};

}  // namespace dm::server
