/*
 * Declares the call that registers the care items' components.
 */
#pragma once

void RegisterCare();
