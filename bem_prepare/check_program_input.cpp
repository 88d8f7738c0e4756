// The programs' own reader and checks, run on the prepared file in memory.
#include "bem_prepare/check_program_input.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bem_prepare/piece_name.hpp"
#include "elastostatics/assemble_system.hpp"
#include "elastostatics/check_geometry.hpp"
#include "elastostatics/check_system.hpp"
#include "elastostatics/read_problem.hpp"
#include "elastostatics/workspace.hpp"
#include "potential_constant/assemble_system.hpp"
#include "potential_constant/check_geometry.hpp"
#include "potential_constant/check_system.hpp"
#include "potential_constant/read_problem.hpp"
#include "potential_constant/workspace.hpp"
#include "potential_linear/assemble_system.hpp"
#include "potential_linear/check_geometry.hpp"
#include "potential_linear/check_system.hpp"
#include "potential_linear/read_problem.hpp"
#include "potential_linear/workspace.hpp"
#include "problem_files/point_count.hpp"

namespace bem_prepare {
namespace {

using cli::Refusal;

// Runs the chosen program's reading, geometry check, assembly and system check on the prepared
// text, and turns a refusal into one that points at the description. check_program_input opens the
// text and an echo stream in memory, calls one of three run functions (pot_const and pot_multi
// share one), then traces the refused line or element back to its piece. The steps of a run
// function must keep their order, since they pass data on through one workspace, and the first
// refusal ends the run.
Refusal run_pot_const(bool multi, std::FILE* in, std::FILE* sink) {
    using namespace potential_constant;
    const ProgramVariant& variant = multi ? kPotMulti : kPotConst;
    const auto ws = std::make_unique<Workspace>();
    if (Refusal r = read_input(variant, ws->counts, in, sink, ws->point_x, ws->point_y, ws->int_x, ws->int_y, ws->code,
                               ws->bc_value);
        r.refused)
        return r;
    if (Refusal r = check_geometry(ws->counts, ws->point_x, ws->point_y, ws->mid_x, ws->mid_y, ws->int_x, ws->int_y);
        r.refused)
        return r;
    assemble_system(variant, ws->counts, ws->point_x, ws->point_y, ws->mid_x, ws->mid_y, ws->matrix_g, ws->matrix_h,
                    ws->bc_value, ws->rhs, ws->code);
    return check_system(ws->counts, ws->matrix_g, ws->rhs);
}

Refusal run_pot_linear(std::FILE* in, std::FILE* sink) {
    using namespace potential_linear;
    // The workspace holds both matrices, so it lives on the heap instead of the stack and is
    // released on every way out.
    const auto ws = std::make_unique<Workspace>();
    if (Refusal r =
            read_input(ws->state, in, sink, ws->int_x, ws->int_y, ws->point_x, ws->point_y, ws->code, ws->bc_value);
        r.refused)
        return r;
    if (Refusal r = check_geometry(ws->state, ws->point_x, ws->point_y, ws->int_x, ws->int_y); r.refused) return r;
    assemble_system(ws->state, ws->point_x, ws->point_y, ws->matrix_g, ws->matrix_h, ws->rhs, ws->bc_value, ws->code);
    // The matrix to check is matrix_h here, where the other two run functions pass matrix_g.
    return check_system(ws->state, ws->matrix_h, ws->rhs);
}

Refusal run_elastic(std::FILE* in, std::FILE* sink) {
    using namespace elastostatics;
    const auto ws = std::make_unique<Workspace>();
    if (Refusal r =
            read_input(ws->model, in, sink, ws->int_x, ws->int_y, ws->point_x, ws->point_y, ws->code, ws->bc_value);
        r.refused)
        return r;
    if (Refusal r = check_geometry(ws->model, ws->point_x, ws->point_y, ws->int_x, ws->int_y); r.refused) return r;
    assemble_system(ws->model, ws->point_x, ws->point_y, ws->mid_x, ws->mid_y, ws->matrix_g, ws->matrix_h, ws->bc_value,
                    ws->rhs, ws->code);
    return check_system(ws->model, ws->matrix_g, ws->rhs);
}

// The piece of element k (1-based, in the file's order).
const Piece* piece_of_element(const Layout& layout, std::size_t k) {
    // With chains of 4 and 3 elements, k = 6 passes the first chain, becomes 2 and finds the
    // second element of the second chain. k must be at least 1, since k - 1 would wrap round at 0;
    // a number past the last element gives null.
    for (const Chain& c : layout.chains) {
        if (k <= c.elements.size()) return &layout.pieces[static_cast<std::size_t>(c.elements[k - 1].piece)];
        k -= c.elements.size();
    }
    return nullptr;
}

// The number after the last "element " of a program's message (its wording
// for a node on a Gauss point and for an element of zero length), or 0.
std::size_t element_named(const char* text) {
    const char* at = nullptr;
    for (const char* p = std::strstr(text, "element "); p != nullptr; p = std::strstr(p + 1, "element ")) at = p;
    // The 8 skips "element " itself. "element 7 and element 12" gives 12, and text without digits
    // there gives 0, the same as no match.
    return at == nullptr ? 0 : std::strtoul(at + 8, nullptr, 10);
}

}  // namespace

// The layout's chains and the problem's boundaries must hold the same elements in the same order,
// because element numbers worked out from the file are looked up in the layout.
cli::Refusal check_program_input(const Description& d, const Layout& layout,
                                 const problem_files::ProblemDescription& problem, const std::string& file) {
    // The echo the reader writes is kept in memory and thrown away: no
    // file, so that the check runs wherever the stages do.
    std::FILE* in = fmemopen(const_cast<char*>(file.data()), file.size(), "r");
    char* echo = nullptr;
    std::size_t echo_size = 0;
    std::FILE* sink = open_memstream(&echo, &echo_size);
    // One stream may be open although the other failed, so each is closed on its own; free accepts
    // a null echo.
    if (in == nullptr || sink == nullptr) {
        if (in != nullptr) std::fclose(in);
        if (sink != nullptr) std::fclose(sink);
        std::free(echo);
        return cli::refuse(0, "cannot read the prepared file back to check it: %s", std::strerror(errno));
    }
    Refusal r;
    switch (d.program) {
        case Program::pot_const: r = run_pot_const(false, in, sink); break;
        case Program::pot_multi: r = run_pot_const(true, in, sink); break;
        case Program::pot_linear: r = run_pot_linear(in, sink); break;
        case Program::elastic2d: r = run_elastic(in, sink); break;
    }
    std::fclose(in);
    // The sink must be closed before echo is freed, because closing flushes into that buffer and
    // may move it.
    std::fclose(sink);
    std::free(echo);
    if (!r.refused) return r;

    // Where the refused record came from: the file's lines are the header,
    // a point per element, a condition line per element, then the interior
    // points.
    const std::size_t n = problem_files::point_count(problem.boundaries);
    // pot_multi has one more header line per boundary, so two boundaries make 4 header lines;
    // elastic2d has 4 as well.
    std::size_t header = 2;
    if (d.program == Program::pot_multi) header += problem.boundaries.size();
    if (d.program == Program::elastic2d) header += 2;
    int line = d.program_line;
    std::string what;
    const std::size_t at = r.line > 0 ? static_cast<std::size_t>(r.line) : 0;
    std::size_t element = 0;
    // Without a line number, the message text is the only clue to the element.
    if (at == 0) {
        element = element_named(r.text);
    } else if (at > header + 2 * n) {
        line = d.interior.line;
    } else if (at > header) {
        element = (at - header - 1) % n + 1;
    } else if (d.program == Program::elastic2d && at == header) {
        // The last header line of elastic2d leads to the material; a refusal elsewhere in a header
        // keeps the program's line.
        line = d.material_line;
    }
    // If no element is known or the number is past the last one, the line chosen above stands and
    // no piece is named.
    if (const Piece* p = element > 0 ? piece_of_element(layout, element) : nullptr) {
        line = p->line;
        what = " (" + piece_name(*p) + ")";
    }
    const std::string place = at > 0 ? " at its line " + std::to_string(at) : std::string();
    return cli::refuse(line, "%s would refuse the prepared file%s%s: %s", problem_files::program_name(d.program),
                       place.c_str(), what.c_str(), r.text);
}

}  // namespace bem_prepare
