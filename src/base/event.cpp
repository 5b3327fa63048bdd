#include "base/event.hpp"

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "base/changes.hpp"

namespace dm {

struct EventBase::Subscription {
    Subscription(ObjectId owner, Key key, Handler handler) : owner(owner), key(key), handler(std::move(handler)) {
        All().insert(this);
    }
    ~Subscription() { All().erase(this); }

    /// Never destroyed, since static events outlive any other static.
    static std::unordered_set<const Subscription*>& All() {
        static auto& all = *new std::unordered_set<const Subscription*>;
        return all;
    }

    /// Blanked when the subscription is removed.
    ObjectId owner;
    Key key;
    Handler handler;
};

EventBase::~EventBase() = default;

template <class Predicate>
void EventBase::DropIf(Predicate drop) {
    if (!list_) return;
    auto kept = std::make_shared<List>();
    for (const auto& subscription : *list_) {
        if (drop(*subscription)) subscription->owner = {};
        if (subscription->owner.IsAlive()) kept->push_back(subscription);
    }
    list_ = std::move(kept);
}

// A raise in progress shares the list, and keeps the one that it began with; otherwise the list grows in place, as an
// event that every text hears gains thousands of subscribers while a scene is built. The dead are swept out once the
// list has doubled since the last sweep.
void EventBase::Append(ObjectId owner, Key key, Handler handler) {
    if (!list_ || list_.use_count() > 1) list_ = std::make_shared<List>(list_ ? *list_ : List());
    if (list_->size() >= sweepAt_) {
        std::erase_if(*list_, [](const auto& subscription) { return !subscription->owner.IsAlive(); });
        sweepAt_ = std::max<size_t>(SmallestSweep, 2 * list_->size());
    }
    list_->push_back(std::make_shared<Subscription>(owner, key, std::move(handler)));
}

void EventBase::RemoveLast(ObjectId owner, Key key) {
    if (!list_) return;
    const auto last = std::find_if(list_->rbegin(), list_->rend(),
        [&](const auto& subscription) { return subscription->owner == owner && subscription->key == key; });
    // Blanked, it is skipped by a raise in progress too, and swept out with the other dead.
    if (last != list_->rend()) (*last)->owner = {};
}

void EventBase::RemoveAll(const Object& owner) {
    DropIf([id = owner.Id()](const Subscription& each) { return each.owner == id; });
}

void EventBase::Clear() {
    DropIf([](const Subscription&) { return true; });
}

bool EventBase::HasSubscribers() const {
    return list_ && std::ranges::any_of(*list_, [](const auto& each) { return each->owner.IsAlive(); });
}

int EventBase::TotalSubscriptions() {
    return static_cast<int>(
        std::ranges::count_if(Subscription::All(), [](auto* each) { return each->owner.IsAlive(); }));
}

void EventBase::Dispatch(const void* arguments) const {
    const auto list = list_;
    if (!list) return;
    for (const auto& subscription : *list) {
        if (!subscription->owner.IsAlive()) continue;
        Changes::Note();
        subscription->handler(arguments);
    }
}

}  // namespace dm
