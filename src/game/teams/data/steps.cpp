/*
 * Joins the reports of steps started together into one callback, and offers a delayed callback and
 * a printout of a document.
 */
#include "game/teams/data/steps.hpp"

#include <algorithm>

#include "base/format.hpp"

namespace dm::Qor_HelperFunctions {

void AppendActions(Report finalCallback, const std::vector<Step>& steps) {
    // Counted before any step starts, so one that reports at once cannot end the count early. A
    // failure leaves its share uncounted, so success is never reported after it.
    const auto running =
        std::make_shared<size_t>(std::ranges::count_if(steps, [](const Step& step) { return bool(step); }));
    for (const Step& step : steps) {
        if (!step) continue;
        step([=](bool succeeded) {
            if (!succeeded || --*running == 0) finalCallback(succeeded);
        });
    }
}

Routine ExecutionWait(Report action, Wait wait) {
    co_await wait;
    action(true);
}

std::string ShowDictionary(const CloudMap& dict) {
    std::string text = "{ ";
    for (const auto& [key, value] : dict)
        text += " { " + Format("<color=yellow>{0} : {1}</color>", key, value.ToString()) + " }, ";
    return text + " }";
}

}  // namespace dm::Qor_HelperFunctions
