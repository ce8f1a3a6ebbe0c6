/*
 * Ends a creature's ride when it touches this ground. The toy's `beginPos` is set first, 0.25
 * further along x at the height for its depth: x = 3 gives 3.25.
 */
#include "creatures/toys/ground_2d.h"

#include "creatures/adult/base_animal_behaviour.h"
#include "creatures/toys/toy_base.h"
#include "world/world.h"

void Ground2D::OnContactBegin2D(const Contact2D& contact) {
    constexpr float LAST_HOP = 0.25f;
    auto* animal = contact.other.Owner().Get<BaseAnimalBehaviour>();
    // A creature remembers its last toy after it has left.
    if (!animal || !animal->activeToy || animal->activeToy->animal != animal) return;

    const Vec3 at = animal->Owner().Position();
    animal->activeToy->beginPos = {at.x + LAST_HOP, World::GetYFromZ(at.z), at.z};
    animal->activeToy->BeginRemove();
}
