#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/cloud/cloud_references.hpp"

namespace dm {

/// Between games and a cloud server, on loopback: it passes on what each side says, until a game sends a commit that
/// `picks` chooses. From then on the server's messages to that game are kept back, as when a network goes down just
/// after a request got through. Only the first commit picked is held; later connections pass freely.
class AnswerHold {
public:
    using Picks = std::function<bool(const std::vector<CloudWrite>&)>;

    AnswerHold(uint16_t serverPort, Picks picks);
    ~AnswerHold();

    /// `ws://127.0.0.1:PORT`, for a game's `--cloud`.
    std::string Address() const;
    /// Whether the server has answered the held commit, which it has then stored or refused.
    bool HasAnswer() const;
    /// Whether that answer says it was stored.
    bool WasStored() const;
    /// Forgets the commit held, for a game that started again: the next commit picked is held in its turn.
    void Rearm();

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace dm
