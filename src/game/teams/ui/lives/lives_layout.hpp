#pragma once

#include "engine/view.hpp"
#include "game/ui/kit/basics.hpp"

namespace dm {

class LivesMailRow;
class Qor_FreeLivesPanelController;
class Qor_FreeLivesPanelUI;
class Qor_LifeSendGetManager;

/// Wires `row`, a `LivesMailRow` on `card`, into a row of a lives inbox: `picture`, the sender and the day, and the
/// accept button.
View LivesMailRowView(View&& card, LivesMailRow& row, Sprite picture);
/// A row of a lives inbox that holds a `Row`.
template <class Row>
View LivesMailRowView(Sprite picture) {
    View card = kit::Card().Size(860, 170);
    auto& row = card.Add<Row>();
    return LivesMailRowView(std::move(card), row, std::move(picture));
}

/// The lives inbox popup: the count of mails, and a row for each with its accept button.
View LivesInboxLayout(Qor_LifeSendGetManager& inbox);
/// The free-lives inbox popup: the answers to the player's requests for lives, and the lives to collect.
View FreeLivesLayout(Qor_FreeLivesPanelUI& inbox, Qor_FreeLivesPanelController& panel);

}  // namespace dm
