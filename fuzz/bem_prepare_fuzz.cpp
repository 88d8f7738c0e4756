// bem_prepare's description reader and every stage after it: the fuzzer's
// bytes as a TOML description. A description is refused with a reason, or
// becomes an input file (which the program's own checks accepted) with no
// nan or inf after its title, and a preview that is XML text with safe
// comments and finite coordinates. Descriptions that name a gmsh file are left out:
// this target reads TOML bytes alone and never loads gmsh.
#include <cstdint>
#include <string>
#include <vector>

#include "bem_prepare/draw_preview.hpp"
#include "bem_prepare/prepare_problem.hpp"
#include "fuzz/tool_output_checks.hpp"
#include "problem_files/input_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find(".geo") != std::string::npos || text.find(".msh") != std::string::npos) return 0;
    problem_files::ProblemDescription problem;
    std::vector<bem_prepare::Note> notes;
    bem_prepare::Description description;
    bem_prepare::Layout layout;
    // A folder that holds nothing: no file named in a description is found.
    const cli::Refusal r = bem_prepare::prepare_problem(text, "fuzz.toml", "/nonexistent-bem-fuzz-folder", problem,
                                                        notes, {}, description, layout);
    if (r.refused) {
        bem_fuzz::check(r.text[0] != '\0');
        return 0;
    }
    const std::string input = problem_files::input_file(problem);
    const std::size_t body = input.find('\n');
    bem_fuzz::check(body != std::string::npos);
    bem_fuzz::check(bem_fuzz::non_finite_number(input.substr(body), "") == std::string::npos);
    const std::string preview = bem_prepare::draw_preview(description, layout, problem);
    bem_fuzz::check(bem_fuzz::is_xml_text(preview));
    bem_fuzz::check(bem_fuzz::comments_are_safe(preview));
    // The preview shows the user's words (title, names, formulas): only its
    // geometry is looked at for nan and inf.
    bem_fuzz::check(bem_fuzz::geometry_is_finite(preview));
    return 0;
}
