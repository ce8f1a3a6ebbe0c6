/*
 * Registers the motion components with the engine in a single call. Their headers are included
 * because the template is given the types themselves.
 */
#include "world/motion/register.h"

#include "world/motion/animation_curves_prefab.h"
#include "world/motion/attach_rope.h"
#include "world/motion/collision_base.h"
#include "world/motion/destroy_if_invisible.h"
#include "world/motion/destroy_self.h"
#include "world/motion/destroy_timer.h"
#include "world/motion/drag_threshold.h"
#include "world/motion/dragging.h"
#include "world/motion/go_to_target.h"
#include "world/motion/lerp_color.h"
#include "world/motion/lerp_position.h"
#include "world/motion/lerp_scale.h"
#include "world/motion/lock_euler_angles.h"
#include "world/motion/mirror_target_movement.h"
#include "world/motion/put_object_on_ground.h"
#include "world/motion/random_item_shake.h"
#include "world/motion/scale_by_z.h"
#include "world/motion/ship_mover.h"
#include "world/motion/stay_in_position_on_enable.h"

void RegisterWorldMotion() {
    // A new component needs both its header above and its name in this list. PulseTimer and
    // ScaleOffset are absent because they are plain helpers: the pulsing components inherit the
    // first, and LerpScale holds the second.
    RegisterComponents<AnimationCurvesPrefab, AttachRope, CollisionBase, DestroyIfInvisible, DestroySelf, DestroyTimer,
                       DragThreshold, Dragging, GoToTarget, LerpColor, LerpPosition, LerpScale, LockEulerAngles,
                       MirrorTargetMovement, PutObjectOnGround, RandomItemShake, ScaleByZ, ShipMover,
                       StayInPositionOnEnable>();
}
