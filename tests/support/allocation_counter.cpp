/*
 * Replaces the global operator new and delete with malloc and free, counting requests in an atomic
 * that allocation_count() reads; frees never lower it.
 */
#include "tests/support/allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

namespace bem_test {
long allocation_count() { return g_allocations.load(); }
}  // namespace bem_test

void* operator new(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which would be mistaken here for exhausted memory.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
