/*
 * Runs a verification problem inside this process: the input text is parsed, solved and written
 * back as report text, with memory streams standing in for files. The stages share one problem,
 * and a refused input or a nonzero solve status ends the run before any report is written. The
 * studies meant for this engine are catalogue entries given their own list of levels.
 */
#include "verification/solve_run.hpp"

#include <cstdio>
#include <cstdlib>

#include "bem_solve/read_input.hpp"
#include "bem_solve/solve_problem.hpp"
#include "bem_solve/write_report.hpp"
#include "verification/catalogue.hpp"

namespace bem_verify {

RunOutcome run_bem_solve(Program program, const std::string&, const std::string& input_text) {
    RunOutcome o;
    // The cast is needed because fmemopen takes a non-const pointer; mode "r" only reads, so the
    // caller's string stays unchanged.
    std::FILE* in = fmemopen(const_cast<char*>(input_text.data()), input_text.size(), "r");
    if (in == nullptr) return o;
    bem_solve::Problem problem;
    const cli::Refusal r = bem_solve::read_input(program, in, problem);
    std::fclose(in);
    if (r.refused) {
        o.status = 1;
        return o;
    }
    bem_solve::Elements elements;
    bem_solve::Solution solution;
    const bem_solve::SolveOutcome solved = bem_solve::solve_problem(problem, {}, elements, solution);
    o.status = solved.status;
    if (o.status != 0) return o;
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    if (out == nullptr) return o;
    bem_solve::write_report(out, problem, elements, solution);
    // Closing comes first because text and size are only up to date after a flush or close. The
    // buffer outlives the stream and must be freed here.
    std::fclose(out);
    o.report.assign(text, size);
    std::free(text);
    return o;
}

std::vector<Study> solve_studies() {
    struct Levels {
        const char* id;
        std::vector<int> levels;
    };
    // Side divisions m (4 m elements), chords k, or plate levels s.
    const Levels chosen[] = {
        {"const/square/saddle/Dirichlet", {4, 16, 64, 250, 1000, 2500}},
        {"const/square/expcos/Neumann-mixed", {4, 16, 64, 250, 1000, 2500}},
        {"multi/annulus/log/mixed", {8, 32, 128, 512, 2048, 6666}},
        {"linear/square/saddle/Dirichlet", {4, 16, 64, 250, 1000, 2500}},
        {"linear/square/expcos/fully mixed", {4, 16, 64, 250, 1000, 2500}},
        {"linear/exterior/dipole/fully mixed", {4, 16, 64, 250, 1000, 2500}},
        {"elastic/cylinder/lame", {8, 32, 128, 512, 2048}},
    };
    std::vector<Study> out;
    for (const Levels& c : chosen) {
        // A copy is changed, so the id, program and problem function stay those of the catalogue.
        // On the square, level 2500 gives 4 * 2500 = 10000 elements.
        Study s = find_study(c.id);
        s.levels = c.levels;
        s.description = "bem_solve, " + s.description;
        out.push_back(s);
    }
    return out;
}

}  // namespace bem_verify
