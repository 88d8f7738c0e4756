// check_memory: whether the solve fits in the memory this run may use,
// decided before anything is assembled. Available: the kernel's estimate of
// the memory it can give without swapping (MemAvailable), or the address
// space limit of the process when that is lower.
#pragma once

#include <cstddef>
#include <string>

namespace bem_solve {

double available_memory();

// The bytes of a dense system of n unknowns: the matrix, the right-hand
// side and the pivots, and the assembly's rows of one a thread.
double dense_memory(int n, int threads);

// "298.0 GiB"
std::string memory_text(double bytes);

}  // namespace bem_solve
