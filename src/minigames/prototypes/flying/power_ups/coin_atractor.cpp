/*
 * Keeps a list of the coins and power-ups inside the trigger and, each late frame, moves them
 * towards this node.
 */
#include "minigames/prototypes/flying/power_ups/coin_atractor.h"

#include "engine/core/frame.h"

void CoinAtractor::Describe(Type<CoinAtractor>& type) {
    type.Field("force", &CoinAtractor::force)
        .Field("gravityForce", &CoinAtractor::gravityForce)
        .Watch("pulled", [](const CoinAtractor& self) { return static_cast<int>(self.closeObjects.size()); });
}

void CoinAtractor::OnTriggerBegin2D(Collider2D& other) {
    Node& thing = other.Owner();
    if (!thing.HasTag("Coin") && !thing.HasTag("PowerUp")) return;
    // Listed once however often it enters, or it would be pulled several times a frame.
    if (std::ranges::find(closeObjects, Ref<Node>(&thing)) == closeObjects.end()) closeObjects.emplace_back(&thing);
}

void CoinAtractor::OnTriggerEnd2D(Collider2D& other) {
    std::erase(closeObjects, Ref<Node>(&other.Owner()));
}

void CoinAtractor::OnLateFrame() {
    // Collected coins are gone.
    std::erase_if(closeObjects, [](const Ref<Node>& thing) { return !thing; });
    const Vec3 at = Owner().Position();
    for (const Ref<Node>& thing : closeObjects) {
        const Vec3 from = thing->Position();
        const float distance = glm::distance(Vec2(from), Vec2(at));
        // A zero vector cannot be normalized.
        if (distance <= 0) continue;
        const float pull = gravityForce / distance;
        // With both forces at 1, the speed is 0.25 at distance 2 and 4 at distance 0.5; the cap at
        // `distance` stops it overshooting.
        const float step = std::min(distance, force * frame::Delta() * pull * pull);
        thing->SetPosition(from + Vec3(glm::normalize(Vec2(at) - Vec2(from)) * step, 0));
    }
}
