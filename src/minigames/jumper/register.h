/*
 * Declares the one call that registers the jumper's components, sparing callers their headers.
 */
#pragma once

void RegisterJumper();
