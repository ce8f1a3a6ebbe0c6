/*
 * Declares the entry point that registers the mountain prototype's components.
 */
#pragma once

void RegisterMountainPrototype();
