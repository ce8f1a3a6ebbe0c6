/*
 * Declares the one call that registers the shell's component types.
 */
#pragma once

void RegisterShell();
