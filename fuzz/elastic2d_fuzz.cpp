// elastic2d: the bytes as the input file of a whole run.
#include <cstdint>

#include "elastostatics/run_stages.hpp"
#include "fuzz/fuzz_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static elastostatics::Workspace workspace;
    const cli::RunFiles& files = bem_fuzz::files_with(data, size);
    bem_fuzz::check_finite_report(files, elastostatics::run_stages(workspace, files));
    return 0;
}
