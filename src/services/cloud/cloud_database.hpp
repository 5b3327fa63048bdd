#pragma once

#include <chrono>

#include "base/ambient.hpp"
#include "services/cloud/cloud_references.hpp"

namespace dm {

/// Somebody else wrote a document between a transaction's read and its commit.
struct CloudConflict : std::runtime_error {
    CloudConflict() : std::runtime_error("The document was changed by another writer") {}
};

/// The cloud answered that it wrote nothing of a commit: a rule forbade it, a document would grow too large, one to be
/// updated is not there, or the player wrote too often. Unlike a failure that no answer told of, this one is certain.
struct CloudRefusal : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The document database that all players share. Operations take effect, and complete, in the order of their calls.
class CloudDatabase : public Ambient<CloudDatabase> {
public:
    static constexpr size_t MaxDocumentBytes = 1 << 20;
    /// The fault that has the next commits refused, as a server refuses a flood of messages.
    static constexpr auto RefusalFault = "cloud.refusal";
    static constexpr auto RefusedText = "Too many writes; wait a few seconds";

    virtual ~CloudDatabase() = default;

    CloudCollection Collection(std::string id) const { return CloudCollection(CloudPath{std::move(id)}); }

    /// Reads `document`, has `decide` fill a batch, and commits that only if nobody has written the document
    /// meanwhile; if somebody has, it starts over. The result is the snapshot that the committed batch was made from.
    Task<CloudSnapshot> RunTransaction(
        CloudDocument document, std::function<void(const CloudSnapshot&, CloudBatch&)> decide);

    /// Succeeds when the database can be used. The other operations do not need it to have been called.
    virtual Task<> Connect() = 0;
    virtual Task<CloudSnapshot> Read(CloudDocument document) = 0;
    virtual Task<std::vector<CloudSnapshot>> Find(CloudQuery query) = 0;
    virtual Task<> Commit(std::vector<CloudWrite> writes) = 0;
    virtual CloudListener Listen(CloudQuery query, const Object& owner, CloudQuery::Handler handler) = 0;

    /// The real time that frames have spent so far waiting for answers, which only a replayable run does: it is no
    /// work of the game's.
    virtual std::chrono::nanoseconds AnswerWaits() const { return {}; }

    // The operator's right, for the developers' tools: a server runs these under the operator's `token`, never the
    // device's session, and checks it. The file cloud checks no rights.

    virtual Task<CloudSnapshot> ReadAsOperator(CloudDocument document, std::string /*token*/) {
        return Read(std::move(document));
    }
    virtual Task<> CommitAsOperator(std::vector<CloudWrite> writes, std::string /*token*/) {
        return Commit(std::move(writes));
    }
};

}  // namespace dm
