/*
 * Declares the single entry point through which the postcard minigame is registered.
 */
#pragma once

void RegisterPostcard();
