// Whether the points asked for fit in the memory this run may use, checked
// before anything is computed: a grid of 10000 by 10000 points holds more
// than many machines (or a ulimit) give, and would otherwise end in an
// allocation failure half way.
//
// In:  the number of points, the family (values per point), which of the
//      grid's outputs are written, the worker threads, the bytes the run
//      may still use.
// Out: a refusal naming the memory needed and the memory there is, or none.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bem_field/solved_boundary.hpp"
#include "cli/refusal.hpp"

namespace bem_field {

struct OutputsAsked {
    bool map = false;              // -o: the SVG text
    bool vtk = false;              // --vtk: the ImageData text
    bool stress_measures = false;  // elastic2d: kStressMeasures more values a point
};

// Bytes the points and their values take, with the text of the outputs
// that are formed whole before they are written.
std::uint64_t memory_needed(std::size_t points, Family family, OutputsAsked outputs, int threads);

// What the run may still allocate: the smallest of the address-space and
// data limits (ulimit -v, -d) less what is already mapped, and the
// machine's memory.
std::uint64_t memory_available();

cli::Refusal check_memory(std::size_t points, Family family, OutputsAsked outputs, int threads,
                          std::uint64_t available);

}  // namespace bem_field
