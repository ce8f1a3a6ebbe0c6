/*
 * Declares the single call that registers the timer components.
 */
#pragma once

void RegisterWorldTimers();
