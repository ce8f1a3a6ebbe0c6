/*
 * Starts a wing animation alongside each requested one and returns the entry of the request, not
 * that of the wings.
 */
#include "creatures/adult/kinds/pegasi_behaviour.h"

#include "creatures/adult/kinds/pegasi_anim_list.h"

std::shared_ptr<RigEntry> PegasiBehaviour::PlayAnimation(Animations anim, bool loop, Direction dir, bool sequence,
                                                         bool isInToy) {
    // The list must be a PegasiAnimList; with any other kind this cast throws.
    const auto& pegasiAnimList = dynamic_cast<const PegasiAnimList&>(*baseAnimList);
    // The wings loop whatever `loop` says, and change at once even when the request itself is
    // queued by `sequence`.
    animController->PlayAnimation(pegasiAnimList.WingsFor(anim).RandomAnim(), true);
    return Start(Pick(anim, loop, isInToy), loop, dir, sequence);
}
