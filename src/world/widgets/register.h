/*
 * Declares the one call that registers the widgets, so that its caller needs none of their
 * headers.
 */
#pragma once

void RegisterWorldWidgets();
