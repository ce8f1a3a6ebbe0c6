/*
 * Declares the one call that registers the basketball game's components.
 */
#pragma once

void RegisterBasketball();
