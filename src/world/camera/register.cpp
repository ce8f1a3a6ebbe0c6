/*
 * Hands the camera components to the engine in one call. The parallax template is registered
 * through its two concrete classes, one for each axis in use.
 */
#include "world/camera/register.h"

#include "world/camera/background_ui.h"
#include "world/camera/camera_movement.h"
#include "world/camera/canvas_container_resize.h"
#include "world/camera/canvas_helper.h"
#include "world/camera/foreground.h"
#include "world/camera/parallax.h"
#include "world/camera/trigger_camera_movement.h"

void RegisterWorldCamera() {
    RegisterComponents<BackgroundUI, CameraMovement, CanvasContainerResize, CanvasHelper, Foreground,
                       HorizontalParallax, TriggerCameraMovement, VerticalParallax>();
}
