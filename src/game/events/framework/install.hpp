#pragma once

#include <functional>
#include <string>

#include "base/action.hpp"
#include "engine/render/drawable.hpp"

namespace dm {

class Node;
class Qor_WeekMonthlyEventTimer;
struct EventLook;

/// Before any event that lasts.
void InstallEventFramework(Node& lasting);
/// The canvas of the events' lasting UI. `parent` lasts for the whole run.
void InstallEventCanvas(Node& parent);
/// Says on which layer the events' lasting UI is drawn in `scene`.
void InstallEventLayer(Node& scene, SortingLayer layer = SortingLayer::UI);
/// Before any event of the home scene.
void InstallEventsPage(Node& scene);

struct ScheduleOptions {
    /// Without it the event brings a button of its own.
    bool homeButton = true;
    /// What a tap on the card or the button does, in place of the schedule's `UnlockedBtnClick`.
    Action onTap;
    /// For a home button that does something else again.
    Action onHomeTap;
    /// For a card that holds a component of the event's own: given the card once it is made, it gives that component
    /// and returns what a tap on the card does, in place of `onTap`.
    std::function<Action(Node& card)> cardTap;
};

/// Gives the event of that key in the live calendar its schedule, on a feature node of its own, with a card on the
/// Events page and a place in the calendar panel. Its `UnlockedButton` is the home button.
Qor_WeekMonthlyEventTimer& InstallSchedule(
    Node& scene, const std::string& eventKey, const EventLook& look, const ScheduleOptions& options = {});

}  // namespace dm
