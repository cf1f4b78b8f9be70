#pragma once

// Counts the C++ heap allocations of a program. Linking the allocation_counter
// library replaces every plain operator new and delete of that program, so
// only programs that measure allocations link it (engine_tests, the benches).

#include <cstdint>

namespace test_support {

// Allocations made through operator new since the program started.
std::int64_t AllocationCount();

}  // namespace test_support
