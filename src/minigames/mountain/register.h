/*
 * Declares the one call that registers the mountain game's components.
 */
#pragma once

void RegisterMountainRunner();
