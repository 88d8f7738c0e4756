// bem_verify: runs the verification studies through the programs' own
// stages and prints their error tables (Markdown) on standard output.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "verification/catalogue.hpp"
#ifdef BEM_VERIFY_HAVE_SOLVE
#include "verification/solve_run.hpp"
#endif
#include "verification/tables.hpp"

namespace {

const char* const kHelp =
    "Usage: bem_verify [OPTION]... [ID_PREFIX]\n"
    "Run the verification studies (problems with known exact solutions, each\n"
    "at several element counts) through the solvers' own stages and print the\n"
    "error tables in Markdown on standard output. With ID_PREFIX only the\n"
    "studies whose id begins with it (e.g. \"elastic/\").\n"
    "\n"
    "  --bem-solve    the studies of bem_solve's engine instead, N = 16 to 10^4\n"
    "                 (double precision, accurate integration, LAPACK)\n"
    "  -h, --help     display this help and exit\n"
    "  -V, --version  output version information and exit\n"
    "\n"
    "Exit status:\n"
    "  0   every run ended normally\n"
    "  1   a scratch file could not be used, or the tables could not be written\n"
    "  2   a run did not end with status 0\n"
    "  64  wrong command line\n"
    "\n"
    "Example:\n"
    "  bem_verify > verification/RESULTS.md\n";

const char* const kPreamble =
    "# Verification results\n\n"
    "Written by `bem_verify`; do not edit by hand. Each table is one problem with a known exact solution,\n"
    "solved at several element counts N. The entries are the largest errors, divided by the size of the\n"
    "field (potential problems: the programs solve 1000 u, the errors are those of u; elastic problems: the\n"
    "load is 1000 times the shear modulus, the errors are divided by the load). \"order\" is the observed p in\n"
    "error ~ N^-p between a row and the row above. \"interior\" columns: the interior points; \"nodes\"\n"
    "columns: the boundary quantity that the program computed (not the prescribed one); — where there is\n"
    "none, or no exact value to compare with.\n\n";

// The bem_solve tables follow the programs' in RESULTS.md.
const char* const kSolvePreamble =
    "\n## bem_solve\n\n"
    "Written by `bem_verify --bem-solve` (appended: `bem_verify --bem-solve >> verification/RESULTS.md`).\n"
    "The same problems solved by bem_solve's engine: the same element kinds in double precision, every\n"
    "element integral accurate, LAPACK's LU; from N = 16 to N = 10^4. The orders of the element kinds\n"
    "continue where the programs' tables stop (100 elements, single precision). The input files hold\n"
    "nine significant digits, which sets a floor near 1e-9.\n\n";

}  // namespace

int main(int argc, char** argv) {
    std::string prefix;
    int names = 0;
    bool engine = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (cli::is_help_option(argv[i])) return cli::print_help("bem_verify", kHelp);
        if (cli::is_version_option(argv[i])) {
            cli::print_version("bem_verify");
            return cli::kExitSuccess;
        }
        if (argument == "--bem-solve") {
            engine = true;
            continue;
        }
        if (argument.size() > 1 && argument[0] == '-') {
            return cli::usage_error("bem_verify", "unknown option '%s'", argv[i]);
        }
        prefix = argument;
        ++names;
    }
    if (names > 1) return cli::usage_error("bem_verify", "expected at most one study id prefix");
    std::vector<bem_verify::Study> studies = bem_verify::all_studies();
    bem_verify::Runner runner = bem_verify::run_program;
    if (engine) {
#ifdef BEM_VERIFY_HAVE_SOLVE
        studies = bem_verify::solve_studies();
        runner = bem_verify::run_bem_solve;
#else
        std::cerr << "bem_verify: built without bem_solve (LAPACK was not found)\n";
        return 1;
#endif
    }
    if (std::none_of(studies.begin(), studies.end(),
                     [&](const bem_verify::Study& s) { return s.id.rfind(prefix, 0) == 0; })) {
        // A prefix that matches nothing is a typing error, not an empty result.
        cli::usage_error("bem_verify", "no study id begins with \"%s\"", prefix.c_str());
        std::cerr << "The studies:\n";
        for (const bem_verify::Study& s : studies) std::cerr << "  " << s.id << "\n";
        return cli::kExitUsage;
    }
    // The tables go to standard output; the programs' own diagnoses are not part of them.
    cli::set_quiet(true);
    try {
        std::string scratch_template = (std::filesystem::temp_directory_path() / "bem_verify.XXXXXX").string();
        if (mkdtemp(scratch_template.data()) == nullptr) {
            std::cerr << "bem_verify: cannot create a scratch folder\n";
            return 1;
        }
        const std::string scratch = scratch_template;
        std::cout << (engine ? kSolvePreamble : kPreamble);
        int failures = 0;
        for (const bem_verify::Study& study : studies) {
            if (study.id.rfind(prefix, 0) != 0) continue;
            const bem_verify::StudyResult result = bem_verify::run_study(study, scratch, runner);
            for (const auto& level : result.levels) failures += level.status != 0;
            std::cout << bem_verify::study_table(study, result) << std::flush;
            if (!std::cout) break;  // nothing more can be written; the reason is still in errno
        }
        // The tables are the result: a write that failed is an error.
        const bool written = cli::standard_output_written("bem_verify");
        std::filesystem::remove_all(scratch);
        if (!written) return 1;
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
