/*
 * Prepares a room around one toy and puts creatures on it. GoTo has to run first, since it fills
 * the toyNode, seats and riders that FillSeats pairs up by index.
 */
#include "journeys/toy_journey.h"

#include "creatures/toys/collideable.h"
#include "creatures/toys/toy_base.h"
#include "engine/core/frame.h"
#include "world/world.h"

void ToyJourney::GoTo(const std::string& toy, float x, int adults, UnicornTypes firstKind) {
    constexpr float SPACING = 2.5f;
    SavedGame saved;
    for (int index = 0; index < adults; ++index) {
        const auto kind = static_cast<UnicornTypes>(static_cast<int>(firstKind) + index);
        // The adults are centred on x: two stand at x - 1.25 and x + 1.25, a single one at x
        // itself.
        saved.Adult(kind, x + SPACING * (index - (adults - 1) / 2.0f));
    }
    saved.Decorations(World::toyCount).WriteFor(player);
    EnterRoom(player);
    ScrollTo(player, x);

    toyNode = player.Until("@ItemsDisplay").node->Find(toy);
    // Seats are appended and never cleared, so a test calls GoTo once.
    for (ToyBase* seat : toyNode->GetAllInChildren<ToyBase>()) seats.emplace_back(seat->Owner(), seat);
    riders = player.Find("@BaseAnimalBehaviour");
}

void ToyJourney::FillSeats() {
    const std::vector<Collideable*> dropAreas = toyNode->GetAllInChildren<Collideable>();
    for (size_t index = 0; index < seats.size(); ++index) {
        const ToyBase* seat = seats[index].node->Get<ToyBase>();
        // An area is matched by the toy it points to, so the two lists need not share an order.
        const auto area = std::ranges::find_if(dropAreas, [&](const Collideable* each) { return each->toy == seat; });
        if (area == dropAreas.end()) throw PlayError(seat->Owner().FullPath() + " has no drop area");
        Carry(player, riders.at(index), (*area)->Owner());
    }
    UntilField(player, seats.back(), "state", "Equipped", 3);
}

double ToyJourney::SecondsUntil(const Spot& seat, std::string_view state) {
    const double start = frame::Time();
    UntilField(player, seat, "state", state);
    return frame::Time() - start;
}
