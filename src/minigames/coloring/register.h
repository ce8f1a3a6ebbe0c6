/*
 * Declares the one call that registers the colouring game's components.
 */
#pragma once

void RegisterColoring();
