// Counts the calls of the global operator new in a test executable that
// links allocation_counter.cpp, so that a test can show that a stage
// allocates nothing.
#pragma once

namespace bem_test {

long allocation_count();

}  // namespace bem_test
