#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_MainMessage;

/// A row of the team chat, with every block.
View ChatRow();
/// Every block of a chat row, on `view`, which holds `row`.
View ChatRowBlocks(View view, Qor_MainMessage& row);
/// The hidden label and the table of sizes, for the row of `ChatRow`.
View ChatMessageContent();

}  // namespace dm
