#pragma once

// Counts the C++ heap allocations of a program. Linking the allocation_counter
// library replaces every plain operator new and delete of that program, so
// only programs that measure allocations link it (engine_tests, the benches).

#include <cstdint>

namespace test_support {

// Allocations made through operator new since the program started.
std::int64_t AllocationCount();

// Heap blocks asked of malloc, calloc, realloc and the aligned forms since the program started,
// by any library (SDL's too; operator new counts here as well). Always 0 under the address
// sanitizer, which owns malloc itself.
std::int64_t HeapBlockCount();

}  // namespace test_support
