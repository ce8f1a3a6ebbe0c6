/*
 * Declares the call that registers the dance prototype's components.
 */
#pragma once

void RegisterDancePrototype();
