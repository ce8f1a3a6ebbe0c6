/*
 * Declares the one call that registers the minigames and their prototypes.
 */
#pragma once

void RegisterMinigames();
