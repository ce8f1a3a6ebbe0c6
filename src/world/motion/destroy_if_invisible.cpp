/*
 * Watches a renderer each late frame; losing it after a sighting also destroys the node, while
 * never being seen does not.
 */
#include "world/motion/destroy_if_invisible.h"

#include "engine/render/renderer.h"

void DestroyIfInvisible::OnStart() {
    picture = Owner().GetInChildren<Renderer>();
}

void DestroyIfInvisible::OnLateFrame() {
    if (picture && picture->IsVisible()) {
        wasSeen = true;
    } else if (wasSeen) {
        Owner().Destroy();
    }
}
