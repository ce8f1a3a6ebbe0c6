/*
 * Declares the one call that registers the mini-games' shared components.
 */
#pragma once

void RegisterMinigameFrame();
