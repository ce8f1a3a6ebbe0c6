/*
 * Declares the call that registers the world's machines.
 */
#pragma once

void RegisterWorldMachines();
