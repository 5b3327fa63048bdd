/*
 * Reads cloud documents and commits changes worked out from what they hold at that moment. The
 * operations that change documents pass them with a `decide` callback to `CommitTogether`, which
 * queues the work behind the device's previous write; `Transact` then reads, decides and commits,
 * starting over when another device got in between. `decide` hands its findings back through state
 * shared with the calling coroutine, and errors return as `Written` or `Answered` values. Reads do
 * not queue.
 */
#include "game/teams/data/cloud_access.hpp"

#include "base/parse.hpp"
#include "base/run_end.hpp"
#include "engine/routine/routine.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "services/cloud/cloud_database.hpp"

namespace dm::online {
namespace {

/// The device's writes go one after another, each from what the one before it left; one that never ends holds up the
/// next no longer than this, as each write holds its own guards.
constexpr float TurnPatience = 20;

/// The last of the device's writes. One that its run left unanswered holds up none of the next run's.
Task<> latest = Task<>::Resolved();
const bool forgets = RunEnd::Forget([] { latest = Task<>::Resolved(); });

/// Done once `earlier` is, or the patience is over.
Task<> Turn(const Task<>& earlier) {
    if (earlier.IsDone()) return Task<>::Resolved();
    const Promise<> turn;
    // Whichever comes first, the end of the earlier write or the timer, lets the next write start.
    // The earlier one is not cancelled by this and may still commit afterwards.
    earlier.Then(Forever(), [turn](const Task<>&) { turn.Resolve(); });
    After(RealSeconds(TurnPatience)).Then(Forever(), [turn](const Task<>&) {
        if (turn.IsDone()) return;
        LogWarning("A write to the cloud goes ahead of one that has not ended in {} s", TurnPatience);
        turn.Resolve();
    });
    return turn.GetTask();
}

// Reads the documents, lets `decide` fill a batch from them, and commits on condition that the
// versions read are still the stored ones. The parameters are taken by value because the coroutine
// goes on using them after `CommitTogether` has returned.
Task<> Transact(Task<> earlier, std::vector<Paths::Document> documents, Decide decide) {
    constexpr int MaxAttempts = 20;
    co_await Turn(earlier);
    for (int attempt = 1;; ++attempt) {
        // Both start empty with each attempt, so nothing decided from an outdated read is kept.
        // The guards stay apart so that `decide` sees and clears its own writes alone, and an
        // empty batch still means nothing to do.
        CloudBatch guards, changes;
        for (size_t i = 0; i < documents.size(); ++i) {
            const CloudSnapshot snapshot = co_await documents[i]->Get();
            guards.writes.push_back(
                {.kind = CloudWrite::Kind::Require, .document = *documents[i], .version = snapshot.version});
            decide(i, snapshot, changes);
        }
        // Nothing to change counts as success: the task ends without a commit, and `WrittenBy`
        // later reports it as `Done`.
        if (changes.writes.empty()) co_return;
        changes.writes.insert(changes.writes.begin(), guards.writes.begin(), guards.writes.end());
        try {
            co_return co_await changes.Commit();
        } catch (const CloudConflict&) {
            // A conflict sends the loop round to read again; the twentieth in a row goes to the
            // caller as an error.
            if (attempt == MaxAttempts) throw;
        }
    }
}

}  // namespace

// Not a coroutine: `latest` is replaced during the call itself, so the next call already queues
// behind this write.
Task<Written> CommitTogether(std::vector<Paths::Document> documents, Decide decide, std::string complaint) {
    // A single missing document stops the whole commit before it joins the queue, and nothing is
    // logged.
    if (!IsAvailable() || !std::ranges::all_of(documents, &Paths::Document::has_value))
        return Task<Written>::Resolved(Written::Unheard);
    latest = Transact(latest, std::move(documents), std::move(decide));
    return Ending(latest, std::move(complaint));
}

namespace {

template <class T>
Task<std::optional<T>> ResultOrNone(Task<T> read, std::string complaint) {
    co_await read.Settled();
    ++Qor_APIHandler::FirebaseReadRequestCount;
    if (read.Succeeded()) co_return read.Result();
    LogError("{}{}", complaint, read.ErrorText());
    co_return std::nullopt;
}

}  // namespace

bool IsAvailable() {
    return !Qor_APIHandler::IsCommingSoon && !Qor_InternetConnection::IsInternetOff();
}

Written Ended(const std::exception_ptr& failure, std::string_view complaint) {
    if (failure) LogError("{}{}", complaint, Describe(failure));
    return WrittenBy(failure);
}

// Rethrows the stored exception because a catch clause is what tells its type. Anything but a
// `CloudRefusal` falls through to `Unheard`, the answer that promises least.
Written WrittenBy(const std::exception_ptr& failure) {
    if (!failure) return Written::Done;
    try {
        std::rethrow_exception(failure);
    } catch (const CloudRefusal&) {
        return Written::Refused;
    } catch (...) {
    }
    return Written::Unheard;
}

// `made` matters just for a write that is `Done`, where false gives `Declined`. After `Refused` or
// `Unheard` it is ignored, since nothing confirms that the attempt which set it took effect.
Answered AnsweredBy(Written written, bool made) {
    switch (written) {
        case Written::Done: return made ? Answered::Stored : Answered::Declined;
        case Written::Refused: return Answered::Refused;
        case Written::Unheard: break;
    }
    return Answered::Unheard;
}

Task<bool> Outcome(Task<> write, std::string complaint) {
    co_return co_await Ending(std::move(write), std::move(complaint)) == Written::Done;
}

Task<Written> Ending(Task<> write, std::string complaint) {
    co_await write.Settled();
    co_return Ended(write.Error(), complaint);
}

Task<bool> IsStored(Task<Answered> answer) {
    co_return co_await answer == Answered::Stored;
}

// Not coroutines themselves, so that a result, which may be large, is copied once.
Task<std::optional<CloudSnapshot>> Read(Paths::Document document, std::string complaint) {
    if (!document || Qor_InternetConnection::IsInternetOff()) return Task<std::optional<CloudSnapshot>>::Resolved();
    return ResultOrNone(document->Get(), std::move(complaint));
}

Task<std::optional<std::vector<CloudSnapshot>>> Find(std::optional<CloudQuery> query, std::string complaint) {
    if (!query || Qor_InternetConnection::IsInternetOff())
        return Task<std::optional<std::vector<CloudSnapshot>>>::Resolved();
    return ResultOrNone(query->Get(), std::move(complaint));
}

// The empty `TimedEntry` has no document, so `AppendAndRevise` sees nothing to rewrite, starts
// with `made` true, and the result rests on the commit alone.
Task<bool> Append(std::vector<TimedEntry> entries, std::string complaint) {
    return AppendAndRewrite(std::move(entries), {}, std::move(complaint));
}

Task<bool> Rewrite(TimedEntry entry, std::string complaint) {
    return AppendAndRewrite({}, std::move(entry), std::move(complaint));
}

Task<bool> AppendAndRewrite(std::vector<TimedEntry> entries, TimedEntry rewritten, std::string complaint) {
    const Answered made = co_await AppendAndRevise(
        std::move(entries), rewritten.document, rewritten.second,
        [value = rewritten.value](const std::string&) { return std::optional(value); }, std::move(complaint));
    co_return made == Answered::Stored;
}

Task<Answered> AppendAndRevise(
    std::vector<TimedEntry> entries, Paths::Document document, int64_t second, Revise revise, std::string complaint) {
    std::vector<Paths::Document> documents;
    for (const TimedEntry& entry : entries) documents.push_back(entry.document);
    const bool rewrites = document.has_value();
    if (rewrites) documents.push_back(document);
    // Shared because the commit works on a copy of `decide`, while this coroutine reads the value
    // after the commit has ended.
    const auto made = std::make_shared<bool>(!rewrites);
    const auto decide = [entries, second, revise, made](
                            size_t index, const CloudSnapshot& snapshot, CloudBatch& batch) {
        if (index == entries.size()) {
            // The rewrite comes last, from the entry as this attempt found it: without it, nothing of the commit is
            // made.
            const std::string name = std::to_string(second);
            const std::optional<std::string> revised =
                snapshot.Has(name) ? revise(snapshot[name].ToString()) : std::nullopt;
            *made = revised.has_value();
            // Clearing also drops the appends already in the batch. `Transact` then finds it empty
            // and ends as done, and `AnsweredBy` turns that into `Declined`.
            if (revised)
                batch.Update(snapshot.document, {{name, *revised}});
            else
                batch.writes.clear();
            return;
        }
        // Looks in the batch as well, since the snapshot lacks what this commit is adding: two
        // entries for second 100 of one document become 100 and 101.
        const auto isTaken = [&](const std::string& name) {
            return snapshot.Has(name) || std::ranges::any_of(batch.writes, [&](const CloudWrite& write) {
                return write.document.Path() == snapshot.document.Path() && write.fields.contains(name);
            });
        };
        int64_t second = entries[index].second;
        if (entries[index].last) {
            // A line stamped further ahead than a day is none that a game's clock wrote: it moves nothing on.
            constexpr int64_t MostAhead = 24 * 60 * 60;
            const int64_t stamped = second;
            for (const auto& [name, value] : snapshot.fields) {
                const std::optional<int64_t> stored = ParseLong(name);
                // For a line stamped 1000 with 990 and 1005 stored, this gives 1006. The allowance
                // of a day is measured from `stamped`, not from the second as already moved, so a
                // run of stored lines cannot stretch it step by step.
                if (stored && *stored >= second && *stored - stamped <= MostAhead) second = *stored + 1;
            }
        }
        while (isTaken(std::to_string(second))) ++second;
        batch.Merge(snapshot.document, {{std::to_string(second), entries[index].value}});
    };
    co_return AnsweredBy(co_await CommitTogether(std::move(documents), decide, std::move(complaint)), *made);
}

Task<bool> UpdateFrom(
    Paths::Document document, std::function<CloudMap(const CloudSnapshot&)> change, std::string complaint) {
    return UpdateFrom(
        {std::move(document)},
        [change = std::move(change)](size_t, const CloudSnapshot& snapshot) { return change(snapshot); },
        std::move(complaint));
}

Task<bool> UpdateFrom(std::vector<Paths::Document> documents,
    std::function<std::optional<CloudMap>(size_t index, const CloudSnapshot&)> change, std::string complaint) {
    // As the last attempt found it: an earlier one may have seen it before somebody deleted it.
    const auto gone = std::make_shared<bool>(false);
    const auto dropped = std::make_shared<bool>(false);
    const auto update = [gone, dropped, change = std::move(change)](
                            size_t index, const CloudSnapshot& snapshot, CloudBatch& batch) {
        if (index == 0) {
            *gone = !snapshot.exists;
            *dropped = false;
        }
        if (*gone || *dropped) return;
        std::optional<CloudMap> fields = change(index, snapshot);
        // Takes back the writes for earlier documents too. The commit then ends as done, so the
        // result is true although nothing was written.
        if (!fields) {
            *dropped = true;
            return batch.writes.clear();
        }
        // A document with no changes gets no write, but its version still guards the commit if
        // another document is written.
        if (!fields->empty()) batch.Update(snapshot.document, std::move(*fields));
    };
    co_return co_await CommitTogether(std::move(documents), update, std::move(complaint)) == Written::Done && !*gone;
}

Task<std::optional<int>> RemoveFields(
    Paths::Document document, FieldTest doomed, WhenEmptied whenEmptied, std::string complaint) {
    CloudMap removals;
    // Capturing by reference works because this coroutine awaits the commit, so its locals outlive
    // the attempts.
    const auto remove = [&](size_t, const CloudSnapshot& snapshot, CloudBatch& batch) {
        // A test that counts starts afresh with each attempt.
        FieldTest test = doomed;
        removals.clear();
        for (const auto& [name, value] : snapshot.fields) {
            if (test(name, value)) removals[name] = CloudValue::Delete();
        }
        // A document without any fields ends here as well, so it is kept even with
        // `WhenEmptied::Delete`.
        if (removals.empty()) return;
        if (whenEmptied == WhenEmptied::Delete && removals.size() == snapshot.fields.size())
            batch.Delete(snapshot.document);
        else
            batch.Update(snapshot.document, removals);
    };
    if (co_await CommitTogether({document}, remove, complaint) != Written::Done) co_return std::nullopt;
    co_return static_cast<int>(removals.size());
}

}  // namespace dm::online
