/*
 * Declares the one call that registers the game world's components.
 */
#pragma once

void RegisterWorld();
