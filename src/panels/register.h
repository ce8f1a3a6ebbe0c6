/*
 * Declares the one function that registers the panels' component types.
 */
#pragma once

void RegisterPanels();
