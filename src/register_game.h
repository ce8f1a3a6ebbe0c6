#pragma once

/// Makes every component of the engine and the game known by name. Each program calls it once, first.
void RegisterGame();
