#pragma once

#include "journeys/journey.h"
#include "playtest/steps.h"

/// A room with every decoration in it.
class ToyJourney : public Journey {
protected:
    /// Starts the game looking at that x, where the toy is, with some adults of consecutive kinds in front of it.
    void GoTo(const std::string& toy, float x, int adults = 1, UnicornTypes firstKind = UnicornTypes::SmallBlue);
    /// Carries a creature to each seat, and waits until the last one sits.
    void FillSeats();
    double SecondsUntil(const Spot& seat, std::string_view state);

    Ref<Node> toyNode;
    /// The toy's `ToyBase` components, and the creatures, which take them in that order.
    std::vector<Spot> seats;
    std::vector<Spot> riders;
};
