/*
 * Declares the call through which RegisterMinigames registers the prototypes.
 */
#pragma once

void RegisterPrototypes();
