/*
 * Declares the call that registers creatures, care items and toys.
 */
#pragma once

void RegisterCreatures();
