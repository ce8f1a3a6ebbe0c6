/*
 * Declares the one call that registers the resource code's components.
 */
#pragma once

void RegisterResources();
