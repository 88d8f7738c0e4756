/*
 * Chains bem_prepare's preparation to from_description, passing on the first refusal and the
 * notes.
 */
#include "bem_solve/read_description.hpp"

#include "bem_prepare/prepare_problem.hpp"
#include "bem_solve/from_description.hpp"

namespace bem_solve {

cli::Refusal read_description(const std::string& text, const std::string& name, const std::string& folder, Problem& p,
                              std::vector<DescriptionNote>& notes) {
    problem_files::ProblemDescription d;
    std::vector<bem_prepare::Note> prepare_notes;
    bem_prepare::PrepareOptions options;
    options.program_limits = false;
    const cli::Refusal r = bem_prepare::prepare_problem(text, name, folder, d, prepare_notes, options);
    // Copied before the refusal is looked at, so the caller gets the notes of a refused
    // description too. They are appended to what notes already holds.
    for (const bem_prepare::Note& n : prepare_notes) notes.push_back({n.line, n.text});
    if (r.refused) return r;
    return from_description(d, p);
}

}  // namespace bem_solve
