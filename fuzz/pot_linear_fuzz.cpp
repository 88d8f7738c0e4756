// pot_linear: the bytes as the input file of a whole run.
#include <cstdint>

#include "fuzz/fuzz_files.hpp"
#include "potential_linear/run_stages.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static potential_linear::Workspace workspace;
    const cli::RunFiles& files = bem_fuzz::files_with(data, size);
    bem_fuzz::check_finite_report(files, potential_linear::run_stages(workspace, files));
    return 0;
}
