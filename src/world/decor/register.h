/*
 * Declares the single call that registers the world's decor.
 */
#pragma once

void RegisterWorldDecor();
