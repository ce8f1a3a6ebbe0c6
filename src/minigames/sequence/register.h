/*
 * Declares the call through which RegisterMinigames adds the sequence game.
 */
#pragma once

void RegisterSequenceGame();
