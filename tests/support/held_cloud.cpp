/*
 * Keeps each picked call as a closure in a queue and gives its caller the task of a separate
 * promise, which stays pending until the closure runs with an `Answer`. Calls that are not picked
 * go straight to the inner cloud. `Next` hands out the closures first in, first out, and the inner
 * task's outcome then reaches the caller through `Forward`.
 */
#include "support/held_cloud.hpp"

#include <stdexcept>

namespace dm {
namespace {

/// Hands on `answer`'s outcome to `promise`, once it has one.
template <class T>
void Forward(const Task<T>& answer, Promise<T> promise) {
    answer.Then(Forever(), [promise](const Task<T>& done) {
        if (done.IsFaulted()) return promise.Fail(done.Error());
        if constexpr (std::is_void_v<T>)
            promise.Resolve();
        else
            promise.Resolve(done.Result());
    });
}

}  // namespace

Task<CloudSnapshot> HeldCloud::Read(CloudDocument document) {
    // Asked before `document` is moved into the inner call.
    const bool keep = reads(document);
    Task<CloudSnapshot> answer = inner_.Read(std::move(document));
    if (!keep) return answer;
    const Promise<CloudSnapshot> promise;
    kept_.push_back({.answer = [answer, promise](Answer how) {
        if (how != Answer::Pass) throw std::logic_error("A read's answer only passes");
        Forward(answer, promise);
    }});
    return promise.GetTask();
}

Task<> HeldCloud::Commit(std::vector<CloudWrite> writes) {
    if (!commits(writes)) return inner_.Commit(std::move(writes));
    const Promise<> promise;
    // The closure owns the writes, because the parameter is gone by the time it runs. A refused
    // commit never reaches the inner cloud.
    kept_.push_back({.commit = true, .answer = [this, writes = std::move(writes), promise](Answer how) {
                         if (how == Answer::Refuse)
                             return promise.Fail(std::make_exception_ptr(CloudRefusal(RefusedText)));
                         const Task<> answer = inner_.Commit(writes);
                         if (how == Answer::Pass) return Forward(answer, promise);
                         // The caller hears of the lost answer only after the inner commit has
                         // succeeded, so a test can rely on the writes being stored by then.
                         answer.Then(Forever(), [promise](const Task<>& done) {
                             if (done.IsFaulted())
                                 throw std::logic_error("The cloud did not store a commit whose answer is lost");
                             promise.Fail("The cloud's answer never came");
                         });
                     }});
    return promise.GetTask();
}

std::function<void(HeldCloud::Answer)> HeldCloud::Next() {
    if (kept_.empty()) throw std::logic_error("No call of the cloud is kept");
    // Taken off the queue before it runs, so whatever its outcome sets off already finds the
    // following call in front.
    std::function<void(Answer)> next = std::move(kept_.front().answer);
    kept_.pop_front();
    return next;
}

}  // namespace dm
