#pragma once

namespace dm {

class Node;

/// `parent` lasts for the whole run, as the quests advance in levels too.
void InstallDailyQuests(Node& parent);
void InstallDailyQuestPanel(Node& scene);

}  // namespace dm
