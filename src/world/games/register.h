/*
 * Declares the single call that registers the games' components.
 */
#pragma once

void RegisterWorldGames();
