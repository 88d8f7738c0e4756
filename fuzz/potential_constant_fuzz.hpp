// One fuzz run of pot_const or pot_multi: the bytes as the input file of a
// whole run, through reading, checks, solution and report.
#pragma once

#include <cstdint>

#include "fuzz/fuzz_files.hpp"
#include "potential_constant/run_stages.hpp"

namespace bem_fuzz {

inline int fuzz_constant(const potential_constant::ProgramVariant& variant, const std::uint8_t* data,
                         std::size_t size) {
    static potential_constant::Workspace workspace;
    const cli::RunFiles& files = files_with(data, size);
    check_finite_report(files, potential_constant::run_stages(variant, workspace, files));
    return 0;
}

}  // namespace bem_fuzz
