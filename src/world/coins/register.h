/*
 * Declares the one function that registers the coin components.
 */
#pragma once

void RegisterWorldCoins();
