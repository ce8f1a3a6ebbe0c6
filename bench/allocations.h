#pragma once

#include <cstdint>

/// Counts the allocations of `operator new`, each thread its own.
namespace allocations {

uint64_t OnThisThread();

}  // namespace allocations
