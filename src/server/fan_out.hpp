#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
/// share the query, as the players of a ranking do. One thread only.
class FanOut {
public:
    struct Listener {
        std::weak_ptr<Hearer> hearer;
        int64_t number = 0;
        std::string collection;
        CloudQuery query = CloudQuery({});
        /// The ids that it has heard as present, with their versions.
        std::map<std::string, int64_t> known;
        /// The last change id that it has had.
        int64_t seen = 0;
        /// The head of the last answer to its query that it heard.
        int64_t answered = 0;
        /// For a limited query, the query as text: listeners of the same text share its answers.
        std::string shared;
    };
    using Refresh = std::function<void(const std::string& shared, const CloudQuery& query)>;

    /// `refresh` runs a limited query again, and hands the answer to `Refreshed`.
    explicit FanOut(Refresh refresh) : refresh_(std::move(refresh)) {}

    /// A listener whose query was answered at `found.head`. It hears the answer as it differs from what it `known`
    /// (all added, for a fresh listener), and then each later change. False if this node has forgotten changes
    /// that the listener must have: its query is to be asked again.
    bool Attach(std::shared_ptr<Listener> listener, const DocumentStore::Found& found);
    void Detach(const Hearer& hearer, int64_t number);
    /// Forgets the listeners of hearers that are gone. Not while changes are passed on: a hearer that is dropped
    /// meanwhile is forgotten later.
    void DetachGone();

    /// Where to read each listened collection's log from.
    std::vector<LogPosition> Positions() const;
    /// New changes from the log, in its order. With `inTurn`, as for this node's own commits, between which others'
    /// may come, it takes only those that follow on from what their collection has had: false if it left any, for
    /// the log's reading.
    bool Absorb(const std::vector<LoggedChange>& changes, bool inTurn = false);
    void Refreshed(const std::string& shared, const DocumentStore::Found& found);

    size_t ListenerCount() const;

private:
    struct Collection {
        /// None until a listener has attached with the head of its answer.
        int64_t position = 0;
        /// The latest changes, so that a listener that attaches late catches up from memory.
        std::deque<LoggedChange> recent;
        std::vector<std::shared_ptr<Listener>> listeners;
    };

    void Deliver(Listener& listener, int64_t after, std::vector<CloudChange> changes);
    void AskAgain(const Listener& listener);
    static std::vector<CloudChange> Diff(Listener& listener, const DocumentStore::Found& found);
    void Pass(Collection& collection, const std::vector<const LoggedChange*>& changes,
        const std::vector<std::shared_ptr<Listener>>& listeners);

    Refresh refresh_;
    std::map<std::string, Collection> collections_;
    /// The limited queries being asked again, and whether a change has come since they were asked.
    std::map<std::string, bool> refreshing_;
};

}  // namespace dm::server
