/*
 * Declares the one call that registers the toys' component types.
 */
#pragma once

void RegisterToys();
