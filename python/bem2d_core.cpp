// _bem2d_core: the suite's stages as Python functions, for the bem2d
// package. Nothing here computes: each function hands its arguments to a
// stage of the programs, of bem_prepare or of bem_field and returns what
// the stage gave as Python values and numpy arrays that own their memory.
//
// A run of a program is a run of its own driver's stages on two files in a
// scratch folder, so that the report is the program's to the last byte;
// what the stages would print on standard error is collected through the
// console's message sink instead and returned with the run.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bem_field/evaluate_field.hpp"
#include "bem_field/field_values.hpp"
#include "bem_field/open_input.hpp"
#include "bem_field/read_solution.hpp"
#include "bem_field/solve_boundary.hpp"
#include "bem_field/stress_measures.hpp"
#include "bem_field/totals.hpp"
#include "bem_prepare/prepare_problem.hpp"
#ifdef BEM2D_HAVE_SOLVE
#include "bem_solve/elements.hpp"
#include "bem_solve/read_input.hpp"
#include "bem_solve/solve_problem.hpp"
#include "bem_solve/write_report.hpp"
#include "bem_solve/write_solution.hpp"
#endif
#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "cli/run_files.hpp"
#include "common/next_point.hpp"
#include "elastostatics/place_nodes.hpp"
#include "elastostatics/read_problem.hpp"
#include "elastostatics/run_stages.hpp"
#include "potential_constant/place_nodes.hpp"
#include "potential_constant/read_problem.hpp"
#include "potential_constant/run_stages.hpp"
#include "potential_linear/read_problem.hpp"
#include "potential_linear/run_stages.hpp"
#include "problem_files/input_file.hpp"
#include "problem_files/plane_stress.hpp"

namespace py = pybind11;
using problem_files::Program;

namespace {

// Turns each Python call into a run of stages: the program name becomes an enumerator, the input
// text goes into a scratch folder, and the outcome comes back as a dict or tuple. Refusals are
// returned as data, while bad arguments and scratch file failures are thrown. The message sink and
// the quiet flag are shared by all calls, so the functions that set them keep the interpreter's
// lock; it is released only around solve_problem and the field evaluation, where no sink is set.
// Both solvers make a Boundary, which field, boundary_arrays and boundary_totals then read.
Program program_of(const std::string& name) {
    if (name == "pot_const") return Program::pot_const;
    if (name == "pot_multi") return Program::pot_multi;
    if (name == "pot_linear") return Program::pot_linear;
    if (name == "elastic2d") return Program::elastic2d;
    // pybind11 raises this as Python's ValueError. Callers convert the name first, so a wrong one
    // stops the call before a scratch folder is made.
    throw py::value_error("unknown program \"" + name + "\": one of pot_const, pot_multi, pot_linear, elastic2d");
}

// One message the stages gave: (kind, program, file, line, text).
struct Message {
    std::string kind, program, file;
    int line = 0;
    std::string text;
};

// The messages of one call, with the scratch file's name replaced by the
// name the user knows the problem by.
struct Collected {
    std::vector<Message> messages;
    // Both stay empty in prepare, which has no scratch file; collect then leaves file names as
    // they are.
    std::string scratch_name, shown_name;
};

// The sink's callback: context is the Collected that SinkScope registered. The texts are copied
// into strings here, so the stage's buffers need not outlive the call.
void collect(void* context, cli::MessageKind kind, const char* program, const char* file_name, int line,
             const char* text) {
    auto* c = static_cast<Collected*>(context);
    std::string file = file_name;
    // Only the leading part is exchanged and anything after it is kept: with in.dat shown as
    // plate.dat, in.dat.x would become plate.dat.x. The test for an empty name is needed because
    // an empty prefix matches every file name, and shown_name would then be put before all of
    // them.
    if (!c->scratch_name.empty() && file.compare(0, c->scratch_name.size(), c->scratch_name) == 0) {
        file = c->shown_name + file.substr(c->scratch_name.size());
    }
    const char* k = kind == cli::MessageKind::refusal   ? "refusal"
                    : kind == cli::MessageKind::warning ? "warning"
                                                        : "note";
    c->messages.push_back({k, program, file, line, text});
}

// Routes the console's messages into `c` for the lifetime of the object.
struct SinkScope {
    // The sink keeps the address of c, so c must outlive this object. The callers declare c first,
    // which makes it the later one to be destroyed.
    explicit SinkScope(Collected& c) { cli::set_message_sink(collect, &c); }
    // Clears the sink also when a stage throws, so no message can reach a Collected that is gone.
    // It sets null and not the sink there was before, so two scopes must not be nested.
    ~SinkScope() { cli::set_message_sink(nullptr, nullptr); }
    // A copy's destructor would clear the sink while the first object still relies on it.
    SinkScope(const SinkScope&) = delete;
    SinkScope& operator=(const SinkScope&) = delete;
};

// A folder of its own under the system's temporary folder, removed with
// everything in it when the object goes.
struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        // mkdtemp overwrites the six X's in place with characters that make the name unique, so
        // the pattern has to be a modifiable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "bem2d-XXXXXX").string();
        // A throw here leaves the object unconstructed, so the destructor does not run and cannot
        // remove a folder that was never made.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
        path = pattern;
    }
    ~ScratchFolder() {
        // With an error code, remove_all reports a file system error instead of throwing it; an
        // exception leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // Two objects with one path would remove the folder twice, the first time while the other
    // still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

// Binary mode keeps the line ends as the caller gave them, and an existing file is replaced.
void write_text(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test, because buffered text may fail to reach the disk only when it is
    // flushed.
    out.close();
    if (!out) throw std::runtime_error("cannot write the scratch file " + path);
}

// Gives the whole file byte for byte. A file that cannot be opened gives an empty string, like an
// empty file, so run_program tests for existence first.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

py::list message_list(const std::vector<Message>& messages) {
    py::list out;
    for (const Message& m : messages) out.append(py::make_tuple(m.kind, m.program, m.file, m.line, m.text));
    return out;
}

py::array_t<double> array_of(const std::vector<double>& v) {
    py::array_t<double> a(static_cast<py::ssize_t>(v.size()));
    std::copy(v.begin(), v.end(), a.mutable_data());
    return a;
}

// The caller names T and the callable's type is deduced. value_at gets zero-based indices and its
// result is cast to T, so it must fit: field stores its kinds as int8_t this way.
template <typename T>
py::array_t<T> array_from(size_t n, const auto& value_at) {
    py::array_t<T> a(static_cast<py::ssize_t>(n));
    T* d = a.mutable_data();
    for (size_t i = 0; i < n; ++i) d[i] = static_cast<T>(value_at(i));
    return a;
}

// The program's run on the input text: its driver's stages, the report back.
py::dict run_program(const std::string& program_name, const std::string& input_text, const std::string& shown_name,
                     bool quiet) {
    const Program program = program_of(program_name);
    // Declared before everything that uses its path, so the folder is removed last, on a normal
    // return and on an exception alike.
    const ScratchFolder scratch;
    cli::RunFiles files;
    files.input_name = scratch.path + "/in.dat";
    files.output_name = scratch.path + "/out.txt";
    files.from_arguments = true;
    write_text(files.input_name, input_text);
    Collected c{{}, files.input_name, shown_name};
    int status = 0;
    {
        // The inner block ends the collecting before c.messages is turned into Python values.
        const SinkScope sink(c);
        cli::set_quiet(quiet);
        // A fresh workspace a run, as a new process of the program has.
        if (program == Program::pot_linear) {
            const auto ws = std::make_unique<potential_linear::Workspace>();
            status = potential_linear::run_stages(*ws, files);
        } else if (program == Program::elastic2d) {
            const auto ws = std::make_unique<elastostatics::Workspace>();
            status = elastostatics::run_stages(*ws, files);
        } else {
            const auto ws = std::make_unique<potential_constant::Workspace>();
            status = potential_constant::run_stages(
                program == Program::pot_multi ? potential_constant::kPotMulti : potential_constant::kPotConst, *ws,
                files);
        }
        // Empties the C library's buffer, so that text the stages printed comes out now and not
        // after later output from Python.
        std::fflush(stdout);
        cli::set_quiet(false);
    }
    py::dict out;
    out["status"] = status;
    // Tells a run that left no output file, which gives None, from one that wrote an empty report,
    // which gives empty bytes.
    const bool have_report = std::filesystem::exists(files.output_name);
    // Bytes and not str, so the report is neither decoded nor altered on its way to Python.
    out["report"] = have_report ? py::object(py::bytes(read_text(files.output_name))) : py::object(py::none());
    out["messages"] = message_list(c.messages);
    return out;
}

// The problem of an input file as arrays, by the program's own reading.
py::dict read_arrays(const std::string& program_name, const std::string& input_text, const std::string& shown_name) {
    const Program program = program_of(program_name);
    const ScratchFolder scratch;
    const std::string input_name = scratch.path + "/in.dat";
    write_text(input_name, input_text);
    Collected c{{}, input_name, shown_name};
    py::dict out;
    std::FILE* input = nullptr;
    std::FILE* echo = nullptr;
    // Stays in force to the end of the function, so it covers the reading and the placing of
    // nodes. The messages gathered in c are not part of the result; a refusal is reported from
    // read.
    const SinkScope sink(c);
    // Opens both streams the readers below take; they are closed together once the chosen reader
    // is done.
    if (!bem_field::open_input(input_name, input, echo)) throw std::runtime_error("cannot read the scratch input");
    cli::Refusal read;
    int n = 0, num_interior = 0, num_boundaries = 1;
    std::vector<double> px, py_, ix, iy, values, nx, ny;  // nx, ny: the nodes of constant elements
    std::vector<int> codes, boundary, second;
    // Appends, for each element, its boundary and its second end. It counts from 1 like the
    // workspaces but stores indices from 0. The table is used only with more than one boundary,
    // which is why pot_linear may pass null.
    auto element_ends = [&](int count, int boundaries, const bem::LastNodeTable* last) {
        for (int j = 1; j <= count; ++j) {
            int b = 0;
            // On a single closed boundary the last element ends at the first point: with 4
            // elements the stored second ends are 1, 2, 3, 0.
            int next = j == count ? 1 : j + 1;
            // With several boundaries each one closes on itself, so the next point depends on the
            // table. The search for b steps past each boundary whose last node lies before j: with
            // last nodes 4 and 7, element 4 stays in boundary 0 and element 5 moves to boundary 1.
            if (boundaries > 1) {
                next = bem::next_point(j, boundaries, *last);
                while (b + 1 < boundaries && j > (*last)[b + 1]) ++b;
            }
            boundary.push_back(b);
            second.push_back(next - 1);
        }
    };
    if (program == Program::pot_linear) {
        const auto w = std::make_unique<potential_linear::Workspace>();
        w->state.input_name = input_name;
        read = potential_linear::read_input(w->state, input, echo, w->int_x, w->int_y, w->point_x, w->point_y, w->code,
                                            w->bc_value);
        // After a refusal the counts and arrays may be incomplete, so nothing is copied from the
        // workspace.
        if (!read.refused) {
            n = w->state.num_elements;
            num_interior = w->state.num_interior;
            // The workspace arrays are read from entry 1 on, so point j lands at index j - 1 in
            // the vector.
            for (int j = 1; j <= n; ++j) px.push_back(w->point_x[j]), py_.push_back(w->point_y[j]);
            // Two conditions per element, one after the other: element 3 has entries 5 and 6 here,
            // which become indices 4 and 5 in the returned arrays.
            for (int k = 1; k <= 2 * n; ++k) codes.push_back(w->code[k]), values.push_back(w->bc_value[k]);
            for (int p = 1; p <= num_interior; ++p) ix.push_back(w->int_x[p]), iy.push_back(w->int_y[p]);
            element_ends(n, 1, nullptr);
        }
    } else if (program == Program::elastic2d) {
        const auto w = std::make_unique<elastostatics::Workspace>();
        w->model.input_name = input_name;
        read = elastostatics::read_input(w->model, input, echo, w->int_x, w->int_y, w->point_x, w->point_y, w->code,
                                         w->bc_value);
        if (!read.refused) {
            n = w->model.num_elements;
            num_interior = w->model.num_interior;
            // A count below 1 is taken as one boundary, so element_ends then closes the single
            // loop without the table.
            num_boundaries = w->model.num_boundaries > 1 ? w->model.num_boundaries : 1;
            for (int j = 1; j <= n; ++j) px.push_back(w->point_x[j]), py_.push_back(w->point_y[j]);
            for (int k = 1; k <= 2 * n; ++k) codes.push_back(w->code[k]), values.push_back(w->bc_value[k]);
            for (int p = 1; p <= num_interior; ++p) ix.push_back(w->int_x[p]), iy.push_back(w->int_y[p]);
            element_ends(n, num_boundaries, &w->model.last_node);
            // Must come after a successful reading and before the copy below, since it works out
            // mid_x and mid_y from the points just read.
            elastostatics::place_nodes(w->model, w->point_x, w->point_y, w->mid_x, w->mid_y);
            for (int j = 1; j <= n; ++j) nx.push_back(w->mid_x[j]), ny.push_back(w->mid_y[j]);
            out["shear_modulus"] = static_cast<double>(w->model.material.shear_modulus);
            out["poisson_ratio"] = static_cast<double>(w->model.material.poisson_ratio);
        }
    } else {
        const auto w = std::make_unique<potential_constant::Workspace>();
        w->counts.input_name = input_name;
        read = potential_constant::read_input(
            program == Program::pot_multi ? potential_constant::kPotMulti : potential_constant::kPotConst, w->counts,
            input, echo, w->point_x, w->point_y, w->int_x, w->int_y, w->code, w->bc_value);
        if (!read.refused) {
            n = w->counts.num_elements;
            num_interior = w->counts.num_interior;
            num_boundaries = w->counts.num_boundaries > 1 ? w->counts.num_boundaries : 1;
            for (int j = 1; j <= n; ++j) px.push_back(w->point_x[j]), py_.push_back(w->point_y[j]);
            // One condition per element here, so codes and values have n entries and not 2n.
            for (int k = 1; k <= n; ++k) codes.push_back(w->code[k]), values.push_back(w->bc_value[k]);
            for (int p = 1; p <= num_interior; ++p) ix.push_back(w->int_x[p]), iy.push_back(w->int_y[p]);
            element_ends(n, num_boundaries, &w->counts.last_node);
            potential_constant::place_nodes(w->counts, w->point_x, w->point_y, w->mid_x, w->mid_y);
            for (int j = 1; j <= n; ++j) nx.push_back(w->mid_x[j]), ny.push_back(w->mid_y[j]);
        }
    }
    // Closed before the test for a refusal, so that both ways out of the function release the
    // streams.
    std::fclose(input);
    std::fclose(echo);
    out["refused"] = read.refused;
    if (read.refused) {
        // A refused input gives only refused, line and message; callers must look at refused
        // before they ask for an array.
        out["line"] = read.line;
        out["message"] = std::string(read.text);
        return out;
    }
    out["num_boundaries"] = num_boundaries;
    // The nodes of pot_linear are the boundary points themselves, while the other programs have
    // theirs at the mid-points. x and y below are the points in either case.
    out["node_x"] = array_of(program == Program::pot_linear ? px : nx);
    out["node_y"] = array_of(program == Program::pot_linear ? py_ : ny);
    out["x"] = array_of(px);
    out["y"] = array_of(py_);
    out["second"] = array_from<int>(second.size(), [&](size_t i) { return second[i]; });
    out["boundary"] = array_from<int>(boundary.size(), [&](size_t i) { return boundary[i]; });
    out["codes"] = array_from<int>(codes.size(), [&](size_t i) { return codes[i]; });
    out["values"] = array_of(values);
    out["interior_x"] = array_of(ix);
    out["interior_y"] = array_of(iy);
    return out;
}

// A description through bem_prepare's stages: the input file, or the refusal.
// limits false: without the program's capacities, for bem_solve's engine.
py::dict prepare(const std::string& text, const std::string& source_name, const std::string& folder, bool limits) {
    problem_files::ProblemDescription problem;
    std::vector<bem_prepare::Note> notes;
    Collected c;
    cli::Refusal refusal;
    {
        const SinkScope sink(c);
        bem_prepare::PrepareOptions options;
        options.program_limits = limits;
        refusal = bem_prepare::prepare_problem(text, source_name, folder, problem, notes, options);
    }
    py::dict out;
    py::list note_list;
    // Notes and messages are returned with a refusal too, so they are set before the early return.
    for (const bem_prepare::Note& n : notes) note_list.append(py::make_tuple(n.line, n.text));
    out["notes"] = note_list;
    out["messages"] = message_list(c.messages);
    out["refused"] = refusal.refused;
    if (refusal.refused) {
        out["line"] = refusal.line;
        out["message"] = std::string(refusal.text);
        return out;
    }
    // The description itself chooses the program, so the caller learns it from here and passes it
    // on with input_text.
    out["program"] = std::string(problem_files::program_name(problem.program));
    out["input_text"] = py::bytes(problem_files::input_file(problem));
    return out;
}

// The solved boundary that bem_field evaluates, kept by the Python object.
struct Boundary {
    bem_field::SolvedBoundary solved;
};

#ifdef BEM2D_HAVE_SOLVE
// The refusal comes back through the parameter, and the returned problem may be used only when
// refusal.refused is false. The scratch file is gone by then; the problem holds what was read.
bem_solve::Problem read_unlimited(Program program, const std::string& input_text, cli::Refusal& refusal) {
    const ScratchFolder scratch;
    const std::string input_name = scratch.path + "/in.dat";
    write_text(input_name, input_text);
    bem_solve::Problem problem;
    std::FILE* in = std::fopen(input_name.c_str(), "r");
    if (in == nullptr) throw std::runtime_error("cannot read the scratch input");
    refusal = bem_solve::read_input(program, in, problem);
    std::fclose(in);
    return problem;
}

// The problem's arrays as bem_solve reads the file: without the capacities.
py::dict read_arrays_unlimited(const std::string& program_name, const std::string& input_text) {
    cli::Refusal refusal;
    const bem_solve::Problem p = read_unlimited(program_of(program_name), input_text, refusal);
    py::dict out;
    out["refused"] = refusal.refused;
    if (refusal.refused) {
        out["line"] = refusal.line;
        out["message"] = std::string(refusal.text);
        return out;
    }
    const size_t n = p.x.size();
    // Derived only after the refusal test, because it needs a complete problem. It supplies the
    // mid-points that serve as nodes outside pot_linear.
    const bem_solve::Elements e = bem_solve::elements_of(p);
    out["num_boundaries"] = static_cast<int>(p.first.size());
    out["node_x"] = array_of(program_of(program_name) == Program::pot_linear ? p.x : e.mid_x);
    out["node_y"] = array_of(program_of(program_name) == Program::pot_linear ? p.y : e.mid_y);
    out["x"] = array_of(p.x);
    out["y"] = array_of(p.y);
    // This engine counts from 0, so unlike in read_arrays nothing is subtracted from the point
    // index.
    out["second"] = array_from<int>(n, [&](size_t j) { return bem_solve::next_point(p, static_cast<int>(j)); });
    out["boundary"] = array_from<int>(n, [&](size_t j) { return bem_solve::boundary_of(p, static_cast<int>(j)); });
    out["codes"] = array_from<int>(p.code.size(), [&](size_t i) { return p.code[i]; });
    out["values"] = array_of(p.value);
    out["interior_x"] = array_of(p.int_x);
    out["interior_y"] = array_of(p.int_y);
    // Set for every program here, whereas read_arrays gives the material for elastic2d only.
    out["shear_modulus"] = p.shear_modulus;
    out["poisson_ratio"] = p.poisson_ratio;
    return out;
}

// bem_solve's engine: double precision, accurate integrals, LAPACK, no
// capacities. The report in its layout and the solved boundary, read back
// from its solution file as bem_field reads it.
py::dict solve_double(const std::string& program_name, const std::string& input_text, int plane_stress, int threads) {
    const Program program = program_of(program_name);
    cli::Refusal refusal;
    bem_solve::Problem problem = read_unlimited(program, input_text, refusal);
    py::dict out;
    if (refusal.refused) {
        // A refused reading returns before anything is solved, with the same keys as a refusal by
        // the solver further down.
        out["status"] = 1;
        out["line"] = refusal.line;
        out["message"] = std::string(refusal.text);
        return out;
    }
    // The title is the first line. If there is no line end, find gives npos and substr takes the
    // whole text.
    const std::string title = input_text.substr(0, input_text.find('\n'));
    // A negative argument leaves the choice to the title's mark, 0 means plane strain and a
    // positive value plane stress. For the potential programs the flag is false whatever the
    // caller says.
    problem.plane_stress = program == Program::elastic2d &&
                           (plane_stress < 0 ? problem_files::marks_plane_stress(title) : plane_stress > 0);
    bem_solve::SolveOptions options;
    options.threads = threads;
    bem_solve::Elements elements;
    bem_solve::Solution solution;
    bem_solve::SolveOutcome outcome;
    {
        // Other Python threads may run during the solution. Nothing in this block may touch a
        // Python object; the closing brace takes the lock back before out is used again.
        const py::gil_scoped_release unlocked;
        outcome = bem_solve::solve_problem(problem, options, elements, solution);
    }
    out["status"] = outcome.status;
    if (outcome.status != cli::kExitSuccess) {
        out["line"] = outcome.refusal.line;
        out["message"] = std::string(outcome.refusal.text);
        return out;
    }
    const ScratchFolder scratch;
    const std::string report_name = scratch.path + "/report.txt", solution_name = scratch.path + "/solution.txt";
    std::FILE* report = std::fopen(report_name.c_str(), "w");
    std::FILE* solved = std::fopen(solution_name.c_str(), "w");
    if (report == nullptr || solved == nullptr) throw std::runtime_error("cannot write the scratch files");
    bem_solve::write_report(report, problem, elements, solution);
    bem_solve::write_solution(solved, problem, elements, solution);
    // fclose writes what is still buffered, so a full disk can show only here. Both files must be
    // complete before they are read back.
    if (std::fclose(report) != 0 || std::fclose(solved) != 0)
        throw std::runtime_error("cannot write the scratch files");
    auto b = std::make_shared<Boundary>();
    std::FILE* back = std::fopen(solution_name.c_str(), "r");
    if (back == nullptr) throw std::runtime_error("cannot read the scratch solution");
    const cli::Refusal read = bem_field::read_solution(back, b->solved);
    std::fclose(back);
    // Thrown and not returned as a refusal, since the text was written a few lines above and does
    // not come from the user.
    if (read.refused) throw std::runtime_error(std::string("the solution does not read back: ") + read.text);
    out["report"] = py::bytes(read_text(report_name));
    out["boundary"] = py::cast(b);
    out["method"] = outcome.method == bem_solve::Method::compressed ? "compressed" : "dense";
    out["rcond"] = outcome.rcond;
    return out;
}
#endif

// plane_stress: 1 or 0 as the caller says, -1 as the input's title says.
py::tuple solve_boundary(const std::string& program_name, const std::string& input_text, const std::string& shown_name,
                         int plane_stress) {
    const Program program = program_of(program_name);
    const ScratchFolder scratch;
    const std::string input_name = scratch.path + "/in.dat";
    write_text(input_name, input_text);
    Collected c{{}, input_name, shown_name};
    auto b = std::make_shared<Boundary>();
    int status = 0;
    {
        const SinkScope sink(c);
        cli::set_quiet(true);  // the run of the program said them already
        status = bem_field::solve_boundary(program, input_name, b->solved);
        std::fflush(stdout);
        cli::set_quiet(false);
    }
    const std::string title = input_text.substr(0, input_text.find('\n'));
    // Set after the solution, because the family is known only from the solved boundary. The
    // argument is read as in solve_double: negative for the title's mark, otherwise 0 or positive.
    b->solved.plane_stress = b->solved.family == bem_field::Family::elastic &&
                             (plane_stress < 0 ? problem_files::marks_plane_stress(title) : plane_stress > 0);
    // The messages are returned on failure too, where they tell the reason, while the unfinished
    // Boundary is dropped and None stands in its place.
    return py::make_tuple(status, status == 0 ? py::cast(b) : py::object(py::none()), message_list(c.messages));
}

py::dict boundary_arrays(const Boundary& b) {
    const bem_field::SolvedBoundary& s = b.solved;
    py::dict out;
    out["x1"] = array_of(s.x1);
    out["y1"] = array_of(s.y1);
    out["x2"] = array_of(s.x2);
    out["y2"] = array_of(s.y2);
    out["boundary"] = array_from<int>(s.boundary.size(), [&](size_t i) { return s.boundary[i]; });
    // The keys depend on the family: displacements, tractions and material for elastic problems,
    // otherwise potential and flux at both ends of each element.
    if (s.family == bem_field::Family::elastic) {
        out["ux"] = array_of(s.ux);
        out["uy"] = array_of(s.uy);
        out["tx"] = array_of(s.tx);
        out["ty"] = array_of(s.ty);
        out["shear_modulus"] = s.shear_modulus;
        out["poisson_ratio"] = s.poisson_ratio;
    } else {
        out["u_first"] = array_of(s.u_first);
        out["u_second"] = array_of(s.u_second);
        out["q_first"] = array_of(s.q_first);
        out["q_second"] = array_of(s.q_second);
    }
    out["interior_x"] = array_of(s.interior_x);
    out["interior_y"] = array_of(s.interior_y);
    const size_t stride = static_cast<size_t>(s.interior_stride);
    // One row per interior point and stride values in a row, filled from a flat vector. That
    // vector must hold exactly rows times stride values: with 3 points and stride 2 it has 6, and
    // entry [2, 1] is number 5.
    py::array_t<double> v({static_cast<py::ssize_t>(s.interior_x.size()), static_cast<py::ssize_t>(stride)});
    std::copy(s.interior_values.begin(), s.interior_values.end(), v.mutable_data());
    out["interior_values"] = v;
    out["exterior"] = s.exterior;
    out["plane_stress"] = s.plane_stress;
    return out;
}

// The field at the points (flat arrays of equal length), with the
// interpreter's lock released while bem_field's kernels run.
py::tuple field(const Boundary& b, const py::array_t<double, py::array::c_style | py::array::forcecast>& x,
                const py::array_t<double, py::array::c_style | py::array::forcecast>& y, int threads) {
    // Must precede the copies, because both take their length from x; a shorter y would be read
    // past its end.
    if (x.size() != y.size()) throw py::value_error("x and y must have the same number of values");
    const size_t n = static_cast<size_t>(x.size());
    // The argument types already force contiguous doubles, so data() and n cover all values. The
    // copies keep the kernels off numpy's memory while other threads may change it.
    std::vector<double> xs(x.data(), x.data() + n), ys(y.data(), y.data() + n);
    bem_field::FieldValues values;
    {
        const py::gil_scoped_release unlocked;
        values = bem_field::evaluate_field(b.solved, xs, ys, threads);
        // Works on the values just evaluated, so it has to follow evaluate_field. The stride is
        // read only after this step, so the array's width matches the finished values.
        if (b.solved.family == bem_field::Family::elastic) bem_field::add_stress_measures(b.solved, xs, ys, values);
    }
    const size_t stride = static_cast<size_t>(values.stride);
    py::array_t<double> v({static_cast<py::ssize_t>(n), static_cast<py::ssize_t>(stride)});
    std::copy(values.values.begin(), values.values.end(), v.mutable_data());
    auto kind = array_from<int8_t>(n, [&](size_t i) { return static_cast<int>(values.kind[i]); });
    py::list names;
    // One name per column of v, in the same order, so Python can pick a quantity by its position.
    for (size_t i = 0; i < stride; ++i) names.append(bem_field::quantity_name(b.solved.family, static_cast<int>(i)));
    // (the plane-stress names of von_mises and tresca are the CSV's; here
    // the solution says which state it is in)
    return py::make_tuple(names, kind, v);
}

py::list boundary_totals(const Boundary& b) {
    py::list out;
    for (const bem_field::BoundaryTotal& t : bem_field::totals(b.solved)) {
        py::dict row;
        row["elements"] = t.elements;
        // Each row has either a resultant force and moment or a net flux, so the caller must know
        // the family to choose the keys.
        if (b.solved.family == bem_field::Family::elastic) {
            row["force_x"] = t.force_x;
            row["force_y"] = t.force_y;
            row["moment"] = t.moment;
        } else {
            row["flux"] = t.flux;
        }
        out.append(row);
    }
    return out;
}

}  // namespace

// The name must equal that of the built extension module, or Python's import does not find its
// entry point.
PYBIND11_MODULE(_bem2d_core, m) {
    m.doc() = "The stages of the bem2d suite; use the bem2d package, which wraps them.";
    // The shared_ptr holder matches the make_shared calls in the solvers, so py::cast shares the
    // object instead of copying the solution. The class is registered before the functions, so
    // that their signatures show its Python name.
    const py::class_<Boundary, std::shared_ptr<Boundary>> boundary_type(
        m, "Boundary", "A solved boundary, as bem_field evaluates it.");
    m.def("run_program", &run_program, py::arg("program"), py::arg("input_text"), py::arg("shown_name"),
          py::arg("quiet") = false, "Runs a program's stages on the input text; returns status, report, messages.");
    m.def("read_arrays", &read_arrays, py::arg("program"), py::arg("input_text"), py::arg("shown_name"),
          "Reads an input file by the program's own reading; returns its arrays, or the refusal.");
    m.def("prepare", &prepare, py::arg("text"), py::arg("source_name"), py::arg("folder"), py::arg("limits") = true,
          "Runs bem_prepare's stages on a description; returns the input file, or the refusal.");
    m.def("solve_boundary", &solve_boundary, py::arg("program"), py::arg("input_text"), py::arg("shown_name"),
          py::arg("plane_stress") = -1,
          "Solves the boundary by the program's stages; returns status, Boundary (or None), messages.");
    m.def("boundary_arrays", &boundary_arrays, py::arg("boundary"), "The solved boundary's arrays (copies).");
    m.def("field", &field, py::arg("boundary"), py::arg("x"), py::arg("y"), py::arg("threads") = 0,
          "The field at the points: quantity names, point kinds (0 outside, 1 inside, 2 on the boundary), values.");
    m.def("totals", &boundary_totals, py::arg("boundary"), "Net flux or resultant force of each boundary, then all.");
#ifdef BEM2D_HAVE_SOLVE
    m.def("read_arrays_unlimited", &read_arrays_unlimited, py::arg("program"), py::arg("input_text"),
          "Reads an input file as bem_solve does, without the capacities; returns its arrays, or the refusal.");
    m.def("solve_double", &solve_double, py::arg("program"), py::arg("input_text"), py::arg("plane_stress") = -1,
          py::arg("threads") = 0, "Solves by bem_solve's engine; returns status, report, Boundary, or the refusal.");
    // Lets Python code ask whether the two functions above exist, since a build without the engine
    // does not define them.
    m.attr("have_double_engine") = true;
#else
    m.attr("have_double_engine") = false;
#endif
    m.attr("version") = BEM_VERSION;
}
