/*
 * Declares the one call that registers the host's screen components.
 */
#pragma once

void RegisterHost();
