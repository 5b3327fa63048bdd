#pragma once

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/random.hpp"
#include "journeys/player.hpp"

namespace dm {

/// A whole number from the environment, for a test that can run at length.
inline int Option(const char* name, int usual) {
    return std::getenv(name) ? std::atoi(std::getenv(name)) : usual;
}

/// Taps, drags and presses back at random. In a storm, the network and the services fail too. After every action it
/// checks that the game has logged no error of its own, that no input stayed blocked and that no balance went below
/// nothing; a failure ends `Play`, which the caller sees in `testing::Test::HasFatalFailure`.
class RandomPlayer {
public:
    /// The stored counts that must never go below nothing.
    static constexpr std::array Balances = {"CoinsStorage", "HintBoosterStorage", "TimeFreezeBoosterStorage",
        "MagicWandStorage", "PiggyBankStorage", "LifeStorage"};

    /// Alone on a device and the file cloud, at a level that the seed picks; every odd seed storms.
    explicit RandomPlayer(int seed);
    /// On the device that `options` describe, left where it is for the caller to set up. `social` sends a share of
    /// the taps to the buttons that lead to the other players.
    RandomPlayer(int seed, std::vector<std::string> options, bool storm, bool social);

    /// After each action, hands `seen` the stored values of `keys`, read with the balances.
    void Watch(std::vector<std::string> keys, std::function<void(const Player::Json&)> seen) {
        watched_ = std::move(keys);
        seen_ = std::move(seen);
    }
    /// Plays until `actions` have been played in all.
    void Play(int actions);
    /// The actions done before any failure.
    int Played() const { return played_; }
    Player& Game() { return player_; }

private:
    Player::Json Anywhere();
    Player::Json AwaitInput();
    bool TapADifference();
    bool TapASocialButton(const Player::Json& buttons);
    void Act(const Player::Json& buttons);
    void Interrupt(int roll);

    Generator random_;
    int played_ = 0;
    bool storm_, social_ = false;
    Player player_;
    bool inLevel_ = false;
    std::vector<std::string> watched_;
    std::function<void(const Player::Json&)> seen_;
};

}  // namespace dm
