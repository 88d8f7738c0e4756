// bem_solve: the driver. A program's input file (or a bem_prepare
// description) in; the report in the program's layout, and on request the
// boundary solution as CSV and as a solution file for bem_field, out.
// Exit status 0 solved, 1 refused, 2 singular, 64 a wrong command line.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bem_solve/diagnose_problem.hpp"
#include "bem_solve/output_file.hpp"
#include "bem_solve/progress.hpp"
#include "bem_solve/read_input.hpp"
#include "bem_solve/solve_problem.hpp"
#include "bem_solve/write_boundary_csv.hpp"
#include "bem_solve/write_report.hpp"
#include "bem_solve/write_solution.hpp"
#include "cli/command_line.hpp"
#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#ifdef BEM_SOLVE_HAVE_PREPARE
#include "bem_solve/read_description.hpp"
#endif

namespace {

using namespace bem_solve;

constexpr const char* kProgram = "bem_solve";

// The defaults quoted in this text are set elsewhere and do not follow by themselves: the
// tolerance 1e-10 is Options::tolerance, and the program names are those program_named accepts.
constexpr const char* kHelp =
    "Usage: bem_solve PROGRAM INPUT OUTPUT [options]\n"
    "       bem_solve DESCRIPTION OUTPUT [options]\n"
    "\n"
    "Solves the problem of an input file of PROGRAM (pot_const, pot_multi,\n"
    "pot_linear or elastic2d), or of a bem_prepare description, with the same\n"
    "elements as the program but without its capacities: any number of\n"
    "elements, boundaries and interior points, in double precision, every\n"
    "element integral accurate, the system solved by LAPACK on all cores.\n"
    "OUTPUT gets the echo and the results in the program's layout, every\n"
    "number in full double precision (bem_plot reads it).\n"
    "\n"
    "Use it instead of the program when the problem needs more elements,\n"
    "boundaries or interior points than the program takes, when more digits are\n"
    "wanted than the four-point rule and single precision leave, or when the\n"
    "program warns of an ill-conditioned system; use the program when its own\n"
    "report is wanted digit for digit.\n"
    "\n"
    "  --csv FILE       the boundary solution as CSV, one row a node\n"
    "  --solution FILE  the solved boundary for bem_field (bem_field bem_solve FILE ...)\n"
    "  --dense          LU of the dense matrix (LAPACK), the default while it fits\n"
    "                   in memory and N <= 5000\n"
    "  --compressed     hierarchical matrices (ACA, H-LU) for pot_const and pot_multi,\n"
    "                   the default beyond that\n"
    "  --tolerance EPS  relative accuracy of the compressed blocks (default 1e-10)\n"
    "  --plane-stress   elastic2d: a thin plate held as its plane-strain equivalent\n"
    "                   (as bem_prepare's plane = \"stress\" writes it, title marked\n"
    "                   [plane stress], which implies this): the solution file says\n"
    "                   so, and bem_field takes sigma_z = 0 in von_mises\n"
    "  --threads N      worker threads (default: one per hardware thread)\n"
    "  -q, --quiet      no warnings, notes or progress\n"
    "  -h, --help       display this help and exit\n"
    "  -V, --version    output version information and exit\n"
    "\n"
    "Progress (assembly, factorisation, interior points, time left) goes to\n"
    "standard error when it is a terminal. A problem that needs more memory\n"
    "than the machine has is refused before anything is assembled.\n"
    "\n"
    "Exit status:\n"
    "  0   solved, every output written\n"
    "  1   refused: a file, the input or description, or not enough memory\n"
    "  2   the system of equations is singular; nothing written\n"
    "  64  wrong command line\n"
    "\n"
    "Examples:\n"
    "  bem_solve pot_multi plate_holes.dat plate_holes.out --csv boundary.csv\n"
    "  bem_solve plate_hole.toml plate.out --solution plate.sol\n";

// What parse makes of the command line. A non-empty error means the rest is incomplete and must
// not be used. threads 0 leaves the number to the solver; without has_program the input is a
// description, and program keeps a default that read_problem does not look at.
struct Options {
    bool help = false, version = false, quiet = false, plane_stress = false;
    bool has_program = false;
    Program program = Program::pot_const;
    std::string input, output, csv, solution;
    int threads = 0;
    Method method = Method::automatic;
    double tolerance = 1e-10;
    std::string error;
};

// Compares with the names problem_files gives, and p changes only on a match. A program left out
// of this list would be taken for the name of a description.
bool program_named(const std::string& name, Program& p) {
    for (Program q : {Program::pot_const, Program::pot_multi, Program::pot_linear, Program::elastic2d}) {
        if (name == problem_files::program_name(q)) {
            p = q;
            return true;
        }
    }
    return false;
}

// Goes through the arguments once and stops at the first help or version option or the first
// mistake, whichever comes first: "--threads 0 --help" is an error, "--help --threads 0" shows the
// help. File names are gathered on the way and sorted out at the end, when their number is known.
// A repeated option keeps its last value.
Options parse(int argc, char** argv) {
    Options o;
    std::vector<std::string> names;
    bool options_end = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!options_end && cli::is_help_option(argv[i])) {
            o.help = true;
            return o;
        }
        if (!options_end && cli::is_version_option(argv[i])) {
            o.version = true;
            return o;
        }
        // Takes the next argument as the option's value, whatever it looks like, and moves i past
        // it: "--csv -q" names a file "-q". Returns false with error set when the arguments have
        // run out.
        const auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                o.error = a + (a == "--csv" || a == "--solution" ? " needs a file name" : " needs a value");
                return false;
            }
            into = argv[++i];
            return true;
        };
        // A lone "-" counts as a name, and so does everything after "--", which lets a file name
        // begin with a dash. A second "--" is therefore a name too.
        if (options_end || a.empty() || a[0] != '-' || a == "-") {
            names.push_back(a);
        } else if (a == "--") {
            options_end = true;
        } else if (a == "-q" || a == "--quiet") {
            o.quiet = true;
        } else if (a == "--csv") {
            if (!value(o.csv)) return o;
        } else if (a == "--solution") {
            if (!value(o.solution)) return o;
        } else if (a == "--plane-stress") {
            o.plane_stress = true;
        } else if (a == "--dense") {
            o.method = Method::dense;
        } else if (a == "--compressed") {
            o.method = Method::compressed;
        } else if (a == "--tolerance") {
            std::string t;
            if (!value(t)) return o;
            char* end = nullptr;
            const double eps = std::strtod(t.c_str(), &end);
            // Without a number end stays at the start, and trailing text stops it early, so "x"
            // and "1e-8x" are both refused. The range is a negated test so that NaN, which fails
            // both comparisons, is refused as well.
            if (end == t.c_str() || *end != '\0' || !(eps >= 1e-15 && eps < 1.0)) {
                o.error = "--tolerance: expected a number from 1e-15 to below 1, found \"" + t + "\"";
                return o;
            }
            o.tolerance = eps;
        } else if (a == "--threads") {
            std::string t;
            if (!value(t)) return o;
            char* end = nullptr;
            const long n = std::strtol(t.c_str(), &end, 10);
            // strtol answers a number too large for long with the largest long, which the upper
            // limit refuses, so the cast to int below loses nothing. Zero is refused too, so
            // threads is 0 only when the option is absent.
            if (end == t.c_str() || *end != '\0' || n < 1 || n > 4096) {
                o.error = "--threads: expected an integer from 1 to 4096, found \"" + t + "\"";
                return o;
            }
            o.threads = static_cast<int>(n);
        } else {
            o.error = "unknown option \"" + a + "\"";
            return o;
        }
    }
    // The first name decides the form: "pot_multi a.dat a.out" is a program with two files,
    // "a.toml a.out" a description with its output. A description file named exactly like a
    // program has to be given with a path, as in "./pot_const".
    if (!names.empty() && program_named(names[0], o.program)) {
        o.has_program = true;
        names.erase(names.begin());
        if (names.size() != 2) {
            o.error = "expected an input and an output file name after the program";
            return o;
        }
    } else if (names.size() != 2) {
        o.error = "expected a program, an input and an output file name, or a description and an output file name";
        return o;
    }
    o.input = names[0];
    o.output = names[1];
    return o;
}

// Fills problem from either kind of input and prints its own message on failure, so the caller
// only passes the status on. has_program alone chooses the reader, not the file's name or
// contents.
int read_problem(const Options& o, Problem& problem) {
    if (o.has_program) {
        std::FILE* in = std::fopen(o.input.c_str(), "r");
        if (in == nullptr) {
            cli::print_error(kProgram, "cannot open the input file \"%s\": %s", o.input.c_str(), std::strerror(errno));
            return cli::kExitRefused;
        }
        const cli::Refusal r = read_input(o.program, in, problem);
        std::fclose(in);
        if (r.refused) {
            cli::print_refusal(kProgram, o.input.c_str(), r);
            return cli::kExitRefused;
        }
        return cli::kExitSuccess;
    }
#ifdef BEM_SOLVE_HAVE_PREPARE
    std::ifstream in(o.input, std::ios::binary);
    if (!in) {
        cli::print_error(kProgram, "cannot open the description \"%s\": %s", o.input.c_str(), std::strerror(errno));
        return cli::kExitRefused;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<DescriptionNote> notes;
    // Only the directory part: "cases/plate.toml" gives "cases", a bare "plate.toml" an empty
    // string.
    const std::string folder = std::filesystem::path(o.input).parent_path().string();
    const cli::Refusal r = read_description(text.str(), o.input, folder, problem, notes);
    // The notes are printed before the refusal is tested, so a refused description still shows
    // those it gathered. Each is placed as file and line, such as "plate.toml:12".
    for (const DescriptionNote& n : notes) {
        const std::string at = o.input + ":" + std::to_string(n.line);
        cli::print_note(kProgram, at.c_str(), "%s", n.text.c_str());
    }
    if (r.refused) {
        cli::print_refusal(kProgram, o.input.c_str(), r);
        return cli::kExitRefused;
    }
    return cli::kExitSuccess;
#else
    cli::print_error(kProgram,
                     "this bem_solve was built without bem_prepare, so it reads no description; name "
                     "the program and give its input file");
    return cli::kExitRefused;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    if (o.help) return cli::print_help(kProgram, kHelp);
    if (o.version) {
        cli::print_version(kProgram);
        return cli::kExitSuccess;
    }
    if (!o.error.empty()) return cli::usage_error(kProgram, "%s", o.error.c_str());
    cli::set_quiet(o.quiet);
    enable_progress(!o.quiet);

    // Every output is checked before anything is read or computed.
    std::vector<OutputFile> outputs(3);
    // The slot numbers matter again at the writing: 0 is the report, 1 the CSV, 2 the solution
    // file. An option not given leaves its name empty and its slot unopened.
    const std::string names[3] = {o.output, o.csv, o.solution};
    for (int k = 0; k < 3; ++k) {
        if (names[k].empty()) continue;
        for (int m = 0; m < k; ++m) {
            if (names[m] == names[k])
                return cli::usage_error(kProgram, "\"%s\" is named for two outputs", names[k].c_str());
        }
        if (!open_output(kProgram, names[k], {o.input}, outputs[static_cast<size_t>(k)])) {
            for (OutputFile& f : outputs) discard_output(f);
            return cli::kExitRefused;
        }
    }
    // The way out for failures from here on: drops all three outputs and hands the status back for
    // main to return. Slots never opened are passed as well, so discard_output has to accept them.
    const auto give_up = [&](int status) {
        for (OutputFile& f : outputs) discard_output(f);
        return status;
    };

    Problem problem;
    if (int status = read_problem(o, problem); status != cli::kExitSuccess) return give_up(status);
    problem.plane_stress = o.plane_stress && problem.program == Program::elastic2d;

    SolveOptions options;
    options.threads = o.threads;
    options.method = o.method;
    options.tolerance = o.tolerance;
    // Warns at most and does not stop the run. The elements are built for this call alone and
    // their lengths are not checked yet; one of zero length adds nothing to the flux sums.
    diagnose_problem(kProgram, o.input.c_str(), problem, elements_of(problem));
    Elements elements;
    Solution solution;
    const SolveOutcome outcome = solve_problem(problem, options, elements, solution);
    // The solver's own status is passed on, which keeps a singular system (2) apart from a refusal
    // (1).
    if (outcome.status != cli::kExitSuccess) {
        cli::print_refusal(kProgram, o.input.c_str(), outcome.refusal);
        return give_up(outcome.status);
    }

    // No result is written until the solve has succeeded, and no output is committed until all of
    // them are written.
    write_report(outputs[0].file, problem, elements, solution);
    if (outputs[1].file != nullptr) write_boundary_csv(outputs[1].file, problem, elements, solution);
    if (outputs[2].file != nullptr) write_solution(outputs[2].file, problem, elements, solution);
    bool ok = true;
    for (OutputFile& f : outputs) {
        // After the first failed commit the remaining outputs are skipped, and give_up discards
        // them.
        if (f.file != nullptr && ok) ok = commit_output(kProgram, f);
    }
    return ok ? cli::kExitSuccess : give_up(cli::kExitRefused);
}
