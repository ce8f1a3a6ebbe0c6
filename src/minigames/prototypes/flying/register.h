/*
 * Declares the one call that registers the flying prototype's components.
 */
#pragma once

void RegisterFlyingPrototype();
