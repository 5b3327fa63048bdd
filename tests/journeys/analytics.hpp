#pragma once

#include <fstream>

#include "journeys/player.hpp"

namespace dm {

/// The lines of the player's analytics.jsonl, each as its event and its parameters.
inline std::vector<std::string> Reports(const Player& player) {
    std::vector<std::string> reports;
    std::ifstream file(player.DataDir() / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        const auto report = nlohmann::ordered_json::parse(line);
        reports.push_back(report.at("event").get<std::string>() + report.at("parameters").dump());
    }
    return reports;
}

}  // namespace dm
