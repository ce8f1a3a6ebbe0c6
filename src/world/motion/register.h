/*
 * Declares the call that registers the motion components.
 */
#pragma once

void RegisterWorldMotion();
