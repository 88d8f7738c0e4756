// bem_verify: runs the verification studies through the real programs and
// prints their error tables (Markdown) on standard output.
// Usage: bem_verify BUILD_DIR [ID_PREFIX]
//   BUILD_DIR  a build directory of this project (the programs are found in it)
//   ID_PREFIX  only the studies whose id begins with it (e.g. "elastic/")
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "verification/catalogue.hpp"
#include "verification/tables.hpp"

namespace {

const char* const kPreamble =
    "# Verification results\n\n"
    "Written by `bem_verify`; do not edit by hand. Each table is one problem with a known exact solution,\n"
    "solved at several element counts N. The entries are the largest errors, divided by the size of the\n"
    "field (potential problems: the programs solve 1000 u, the errors are those of u; elastic problems: the\n"
    "load is 1000 times the shear modulus, the errors are divided by the load). \"order\" is the observed p in\n"
    "error ~ N^-p between a row and the row above. \"interior\" columns: the interior points; \"nodes\"\n"
    "columns: the boundary quantity that the program computed (not the prescribed one); — where there is\n"
    "none, or no exact value to compare with.\n\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: bem_verify BUILD_DIR [ID_PREFIX]\n";
        return 1;
    }
    const std::string prefix = argc == 3 ? argv[2] : "";
    try {
        const bem_verify::ProgramPaths paths = bem_verify::paths_in_build(argv[1]);
        std::string scratch_template = (std::filesystem::temp_directory_path() / "bem_verify.XXXXXX").string();
        if (mkdtemp(scratch_template.data()) == nullptr) {
            std::cerr << "bem_verify: cannot create a scratch folder\n";
            return 1;
        }
        const std::string scratch = scratch_template;
        std::cout << kPreamble;
        int failures = 0;
        for (const bem_verify::Study& study : bem_verify::all_studies()) {
            if (study.id.rfind(prefix, 0) != 0) continue;
            const bem_verify::StudyResult result = bem_verify::run_study(study, paths, scratch);
            for (const auto& level : result.levels) failures += level.status != 0;
            std::cout << bem_verify::study_table(study, result) << std::flush;
        }
        std::filesystem::remove_all(scratch);
        if (failures > 0) {
            std::cerr << "bem_verify: " << failures << " run(s) did not end with status 0\n";
            return 2;
        }
    } catch (const std::exception& e) {
        std::cerr << "bem_verify: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
