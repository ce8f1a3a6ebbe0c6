/*
 * Makes the colouring game's components known to the engine, in one call.
 */
#include "minigames/coloring/register.h"

#include "minigames/coloring/coloring_controller.h"
#include "minigames/coloring/coloring_palette.h"
#include "minigames/coloring/coloring_part.h"
#include "minigames/coloring/coloring_save.h"

void RegisterColoring() {
    RegisterComponents<ColoringController, ColoringPalette, ColoringPart, ColoringSave>();
}
