#pragma once

#include <string>
#include <string_view>

#include "base/event.hpp"
#include "game/core/online_texts.hpp"

namespace dm {

/// What a screen of cloud records can show: a reason that it has none, or its rows.
enum class LiveState { Offline, SignedOut, Loading, Empty, Ready };

/// Offline before signed out; `Ready` when neither stands in the way. The sign-in counts only if `needsSignIn`.
LiveState OnlineState(bool needsSignIn = true);
/// The text for `Offline` or `SignedOut`; empty for the others.
std::string_view OnlineText(LiveState state);

/// Rows of cloud records that change by themselves: the one shape of every online list. A source is brought up to
/// date when it is read after `changed`, so a burst of changes costs one pass, made by whoever reads first.
class LiveRows : public Object {
public:
    /// The state, the count or any row may have changed. Raised once until the rows are read again.
    Event<> changed;

    virtual LiveState State() = 0;
    /// Rows exist only while `Ready`.
    virtual int Count() = 0;
    /// Rows of one key have one height: a list measures a row once for each key that it has not seen.
    virtual std::string Key(int index) = 0;
    /// The same row through changes of what it shows, such as a message whose text changed: a list keeps the row
    /// in its cell, and a finger's press on it. Its key, where a row is known by that alone.
    virtual std::string Identity(int index) { return Key(index); }
    /// A screen that shows the rows has come up: a source that waits for data asks for it. May be called often.
    virtual void Wake() {}
};

}  // namespace dm
