/*
 * Draws a line on request and hides it again after `pulseDuration`. `OnFrame` runs that clock and
 * then calls `UpdateCall`, where a derived class decides when to draw.
 */
#include "minigames/prototypes/flying/power_ups/line_renderer_controller.h"

#include "engine/core/frame.h"
#include "engine/render/line_renderer.h"

void LineRendererController::Describe(Type<LineRendererController>& type) {
    type.Field("color", &LineRendererController::color)
        .Field("pulseDuration", &LineRendererController::pulseDuration)
        .Watch("isShowed", &LineRendererController::isShowed);
}

void LineRendererController::OnStart() {
    lineRenderer = Owner().Get<LineRenderer>();
    Init();
}

void LineRendererController::Init() {
    lineRenderer->startColor = lineRenderer->endColor = color;
    ShowLine(false);
    initialized = true;
}

void LineRendererController::DrawLineToPoint(Vec3 point) {
    ShowLine(true);
    // Both ends are fixed at the moment of drawing; the line does not follow the node during the
    // flash.
    lineRenderer->points = {Owner().Position(), point};
    isShowed = true;
}

void LineRendererController::ShowLine(bool show) {
    const Color shown = show ? color : Color{color.r, color.g, color.b, 0};
    lineRenderer->startColor = lineRenderer->endColor = shown;
}

void LineRendererController::OnFrame() {
    if (!initialized) return;
    // The clock advances only while a line is shown.
    if (timer >= pulseDuration) {
        timer = 0;
        isShowed = false;
        lineRenderer->points = {Owner().Position(), Owner().Position()};
        ShowLine(false);
    } else if (isShowed) {
        timer += frame::Delta();
    }
    // Comes after the hiding, so a line drawn here is not wiped in the same frame.
    UpdateCall();
}
