/*
 * Declares the single call that registers the title menu's components.
 */
#pragma once

void RegisterWorldTitle();
