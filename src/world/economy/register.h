/*
 * Declares the single call that registers the economy's components.
 */
#pragma once

void RegisterWorldEconomy();
