/*
 * Passes an input text through a scratch folder to the stages of the chosen program and returns
 * their status with the report text. The workspaces live as long as the process and are reused
 * from run to run, and the file names in a folder are fixed, so runs must follow one another and
 * not overlap. Failing to write the input throws, whereas a report that cannot be opened comes
 * back as an empty text.
 */
#include "verification/program_run.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "elastostatics/run_stages.hpp"
#include "potential_constant/run_stages.hpp"
#include "potential_linear/run_stages.hpp"

namespace bem_verify {
namespace {

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_all(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// The programs' arrays, as their drivers own them.
potential_constant::Workspace constant_workspace;
potential_linear::Workspace linear_workspace;
elastostatics::Workspace elastic_workspace;

}  // namespace

RunOutcome run_program(problem_files::Program program, const std::string& dir, const std::string& input_text) {
    using problem_files::Program;
    const cli::RunFiles files{dir + "/in.dat", dir + "/out.txt", true};
    write_all(files.input_name, input_text);
    // Removes the previous run's report; otherwise a run that stops before writing its own would
    // return the old one as its result.
    std::remove(files.output_name.c_str());
    RunOutcome r;
    switch (program) {
        case Program::pot_const:
            // Both constant-element programs work in the same workspace and differ in the first
            // argument.
            r.status = potential_constant::run_stages(potential_constant::kPotConst, constant_workspace, files);
            break;
        case Program::pot_multi:
            r.status = potential_constant::run_stages(potential_constant::kPotMulti, constant_workspace, files);
            break;
        case Program::pot_linear: r.status = potential_linear::run_stages(linear_workspace, files); break;
        case Program::elastic2d: r.status = elastostatics::run_stages(elastic_workspace, files); break;
    }
    r.report = read_all(files.output_name);
    return r;
}

}  // namespace bem_verify
