#pragma once

#include "engine/core/math.h"

class Canvas;
class Node;

/// The interface as a whole: see docs/interface.md. Screen points are pixels from the bottom-left.
namespace ui {

/// The node of the topmost graphic that stops a touch at that point, or null.
Node* Raycast(Vec2 screenPoint);
/// The same, for one canvas and those inside it.
Node* Raycast(Vec2 screenPoint, const Canvas& within);
/// False while the node lies under something modal.
bool CanReach(const Node& node);

/// The node that has the keyboard, or null.
Node* Selected();
void Select(Node* node);

/// How many pixels a press must travel to become a drag.
float DragThreshold();
void SetDragThreshold(float pixels);

/// Runs the layouts at and below a node now, for code that needs their sizes before the frame ends.
void LayOut(Node& node);

/// For the game loop: tells the listeners what the fingers did.
void RoutePointers();
/// For the game loop: fits the canvases to the screen and runs their layouts.
void LayOutCanvases();
/// For the game loop's shutdown: no finger in the middle of a gesture, nothing selected, the usual drag threshold.
void ForgetRun();

}  // namespace ui

void RegisterUi();
