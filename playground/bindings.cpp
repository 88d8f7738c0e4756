// The page's entry points into the suite, compiled to WebAssembly: the
// description prepared by bem_prepare's stages, the input file run by its
// program's own driver stages, and the field evaluated by bem_field's. The
// files live in the module's memory file system under the names the page
// gives them; what the programs print on their consoles is caught in two
// scratch files and handed back as text. Nothing here computes: each call is
// the sequence of stage calls of the corresponding command line.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bem_field/evaluate_field.hpp"
#include "bem_field/field_values.hpp"
#include "bem_field/grid_spec.hpp"
#include "bem_field/point_set.hpp"
#include "bem_field/solve_boundary.hpp"
#include "bem_field/totals.hpp"
#include "bem_field/write_csv.hpp"
#include "bem_field/write_field_svg.hpp"
#include "bem_prepare/draw_preview.hpp"
#include "bem_prepare/prepare_problem.hpp"
#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "cli/run_files.hpp"
#include "elastostatics/run_stages.hpp"
#include "geometry/elements_of.hpp"
#include "potential_constant/run_stages.hpp"
#include "potential_linear/run_stages.hpp"
#include "problem_files/input_file.hpp"

namespace {

using emscripten::val;

// The programs' workspaces, static as in their drivers.
potential_constant::Workspace constant_workspace;
potential_linear::Workspace linear_workspace;
elastostatics::Workspace elastic_workspace;

constexpr const char* kStdout = "/tmp/console.out";
constexpr const char* kStderr = "/tmp/console.err";
constexpr const char* kCsv = "/tmp/field.csv";
constexpr const char* kTotals = "/tmp/totals.txt";

std::string read_text(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool write_text(const std::string& name, const std::string& text) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// The consoles of one call: both streams go to scratch files from here
// until `taken`, which returns what was printed.
void catch_consoles() {
    std::fflush(stdout);
    std::fflush(stderr);
    std::freopen(kStdout, "w", stdout);
    std::freopen(kStderr, "w", stderr);
}

void take_consoles(val& result) {
    std::fflush(stdout);
    std::fflush(stderr);
    result.set("stdout", read_text(kStdout));
    result.set("stderr", read_text(kStderr));
}

bool program_of(const std::string& name, problem_files::Program& program) {
    for (problem_files::Program p : {problem_files::Program::pot_const, problem_files::Program::pot_multi,
                                     problem_files::Program::pot_linear, problem_files::Program::elastic2d}) {
        if (name == problem_files::program_name(p)) {
            program = p;
            return true;
        }
    }
    return false;
}

// bem_prepare DESCRIPTION -o INPUT --svg PREVIEW, the description given as
// text and named `name` in the messages.
void prepare_described(const std::string& text, const std::string& name, val& result) {
    problem_files::ProblemDescription problem;
    std::vector<bem_prepare::Note> notes;
    bem_prepare::Description description;
    bem_prepare::Layout layout;
    const cli::Refusal refusal = bem_prepare::prepare_problem(text, name, "", problem, notes, {}, description, layout);
    val note_lines = val::array();
    for (const bem_prepare::Note& n : notes) {
        const std::string at = name + ":" + std::to_string(n.line);
        cli::print_note("bem_prepare", at.c_str(), "%s", n.text.c_str());
        note_lines.call<void>("push", n.line);
    }
    result.set("noteLines", note_lines);
    if (refusal.refused) {
        cli::print_refusal("bem_prepare", name.c_str(), refusal);
        result.set("status", cli::kExitRefused);
        result.set("refusedLine", refusal.line);
    } else {
        result.set("status", cli::kExitSuccess);
        result.set("program", std::string(problem_files::program_name(problem.program)));
        result.set("title", problem.title);
        result.set("input", problem_files::input_file(problem));
        result.set("elements", static_cast<int>(geometry::elements_of(problem.boundaries).size()));
        result.set("preview", bem_prepare::draw_preview(description, layout, problem));
    }
}

val prepare(const std::string& text, const std::string& name) {
    val result = val::object();
    catch_consoles();
    // Memory exhaustion is a refusal, in bem_prepare's words.
    try {
        prepare_described(text, name, result);
    } catch (const std::bad_alloc&) {
        cli::print_error("bem_prepare", "not enough memory to prepare the problem");
        result.set("status", cli::kExitRefused);
    } catch (const std::length_error&) {
        cli::print_error("bem_prepare", "not enough memory to prepare the problem");
        result.set("status", cli::kExitRefused);
    }
    take_consoles(result);
    return result;
}

// PROGRAM INPUT OUTPUT: the input file's text is written under `input_name`
// and the program's report read back from `output_name`.
val solve(const std::string& program_name, const std::string& input_name, const std::string& input_text,
          const std::string& output_name) {
    val result = val::object();
    problem_files::Program program;
    if (!program_of(program_name, program) || !write_text(input_name, input_text)) {
        result.set("status", cli::kExitUsage);
        return result;
    }
    std::remove(output_name.c_str());
    catch_consoles();
    cli::set_quiet(false);
    const cli::RunFiles files{input_name, output_name, true};
    int status = cli::kExitUsage;
    switch (program) {
        case problem_files::Program::pot_const:
            status = potential_constant::run_stages(potential_constant::kPotConst, constant_workspace, files);
            break;
        case problem_files::Program::pot_multi:
            status = potential_constant::run_stages(potential_constant::kPotMulti, constant_workspace, files);
            break;
        case problem_files::Program::pot_linear: status = potential_linear::run_stages(linear_workspace, files); break;
        case problem_files::Program::elastic2d: status = elastostatics::run_stages(elastic_workspace, files); break;
    }
    result.set("status", status);
    result.set("report", read_text(output_name));
    take_consoles(result);
    return result;
}

// bem_field PROGRAM INPUT --grid NX NY --csv FILE -o MAP.svg --quantity Q
// --totals -q, on the input file a solve call wrote; the map's title is the
// input's title line, as bem_field takes it.
val field(const std::string& program_name, const std::string& input_name, int nx, int ny, const std::string& quantity) {
    using namespace bem_field;
    val result = val::object();
    problem_files::Program program;
    if (!program_of(program_name, program) || nx < 2 || ny < 2) {
        result.set("status", cli::kExitUsage);
        return result;
    }
    catch_consoles();
    cli::set_quiet(true);
    SolvedBoundary boundary;
    const int status = solve_boundary(program, input_name, boundary);
    result.set("status", status);
    if (status == cli::kExitSuccess) {
        const GridSpec grid = region_box(boundary, nx, ny);
        PointSet points;
        grid_points(grid.xmin, grid.ymin, grid.xmax, grid.ymax, grid.nx, grid.ny, points);
        const FieldValues values = evaluate_field(boundary, points.x, points.y, 1);

        val names = val::array();
        for (int i = 0; i < quantity_count(boundary.family); ++i) {
            names.call<void>("push", std::string(quantity_name(boundary.family, i)));
        }
        result.set("quantities", names);
        // bem_field's default: u, or von_mises for elastic2d.
        const int fallback = boundary.family == Family::elastic ? 5 : 0;
        const int asked = quantity.empty() ? -1 : quantity_index(boundary.family, quantity);
        const int q = asked < 0 ? fallback : asked;
        const std::string input = read_text(input_name);
        std::string title = input.substr(0, input.find('\n'));
        if (!title.empty() && title.back() == '\r') title.pop_back();
        result.set("svg", write_field_svg(boundary, grid, values, q, title.empty() ? input_name : title));

        std::FILE* csv = std::fopen(kCsv, "w");
        if (csv != nullptr) {
            write_csv(csv, boundary.family, points, values, 1);
            std::fclose(csv);
        }
        result.set("csv", read_text(kCsv));
        std::FILE* t = std::fopen(kTotals, "w");
        if (t != nullptr) {
            write_totals(t, boundary, totals(boundary));
            std::fclose(t);
        }
        result.set("totals", read_text(kTotals));
    }
    cli::set_quiet(false);
    take_consoles(result);
    return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(playground) {
    emscripten::function("prepare", &prepare);
    emscripten::function("solve", &solve);
    emscripten::function("field", &field);
}
