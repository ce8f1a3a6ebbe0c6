/*
 * Registers this folder's component types, the abstract `Renderer` among them, in one call.
 */
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/sprite_renderer.h"

void RegisterRender() {
    RegisterComponents<Camera, Renderer, SortingGroup, SpriteRenderer, MeshRenderer, LineRenderer>();
}
