// The computing stages of the four programs at full capacity, on the
// problems of bench/inputs read by each program's own reader: the geometry
// check, the assembly and the interior evaluation (the solve has its own
// benchmark). The evaluation changes its input vectors (it sorts the
// solution into potentials and fluxes), so each iteration starts from a
// copy of the solved state; the copies are a few hundred bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/solve_system.hpp"
#include "elastostatics/assemble_system.hpp"
#include "elastostatics/check_geometry.hpp"
#include "elastostatics/evaluate_interior.hpp"
#include "elastostatics/read_problem.hpp"
#include "potential_constant/assemble_system.hpp"
#include "potential_constant/check_geometry.hpp"
#include "potential_constant/evaluate_interior.hpp"
#include "potential_constant/read_problem.hpp"
#include "potential_linear/assemble_system.hpp"
#include "potential_linear/check_geometry.hpp"
#include "potential_linear/evaluate_interior.hpp"
#include "potential_linear/read_problem.hpp"

namespace {

// Opens an input of bench/inputs and a sink for the echo; exits on failure
// (a benchmark without its problem measures nothing).
void open_problem(const char* name, std::FILE*& input, std::FILE*& echo) {
    // The directory comes from the macro BEM_BENCH_INPUTS; name is a bare file name such as
    // pot_const.dat.
    const std::string path = std::string(BEM_BENCH_INPUTS) + "/" + name;
    input = std::fopen(path.c_str(), "r");
    // The readers need a stream to echo to. /dev/null takes the text and leaves no file behind.
    echo = std::fopen("/dev/null", "w");
    if (input == nullptr || echo == nullptr) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        std::exit(1);
    }
}

// Called once the reader has returned, since the later stages work on the arrays alone and need
// neither stream.
void close_problem(std::FILE* input, std::FILE* echo) {
    std::fclose(input);
    std::fclose(echo);
}

// Ends the process when a reader or a geometry check turns an input down. It does not return, so
// the setup code can go on after it without a failure path; std::exit closes any stream still
// open.
[[noreturn]] void refused(const char* name) {
    std::fprintf(stderr, "%s was refused\n", name);
    std::exit(1);
}

namespace pc = potential_constant;

// All that one potential_constant problem needs from reading to interior values. solved_bc and
// solved_rhs keep bc_value and rhs as they stood right after the solve; the interior stage starts
// from them.
struct ConstantProblem {
    pc::ProblemCounts counts;
    pc::PointVector point_x, point_y;
    pc::NodeVector mid_x, mid_y, bc_value, rhs, solved_bc, solved_rhs;
    pc::CodeArray code;
    pc::Matrix matrix_g, matrix_h;
    pc::InteriorVector int_x, int_y, int_u, int_qx, int_qy;
};

// Takes a problem through the whole chain once: read, check, assemble, solve, then save the solved
// state. The order matters, as each step works on arrays the earlier ones were given. A refused
// input ends the process, so the result is never null.
std::unique_ptr<ConstantProblem> constant_problem(const pc::ProgramVariant& variant, const char* name) {
    auto p = std::make_unique<ConstantProblem>();
    std::FILE* input;
    std::FILE* echo;
    open_problem(name, input, echo);
    // Set before read_input, which is handed counts with the name already in it.
    p->counts.input_name = name;
    if (pc::read_input(variant, p->counts, input, echo, p->point_x, p->point_y, p->int_x, p->int_y, p->code,
                       p->bc_value)
            .refused) {
        refused(name);
    }
    close_problem(input, echo);
    if (pc::check_geometry(p->counts, p->point_x, p->point_y, p->mid_x, p->mid_y, p->int_x, p->int_y).refused) {
        refused(name);
    }
    pc::assemble_system(variant, p->counts, p->point_x, p->point_y, p->mid_x, p->mid_y, p->matrix_g, p->matrix_h,
                        p->bc_value, p->rhs, p->code);
    float det = 0.0f;
    // Run only to give the interior stage its starting vectors. det is an output the call
    // requires; nothing here reads it.
    bem::solve_system(p->matrix_g, p->rhs, det, p->counts.num_elements, variant.singular_text);
    // Copied after the solve and before any evaluation, because evaluate_interior changes both
    // vectors.
    p->solved_bc = p->bc_value;
    p->solved_rhs = p->rhs;
    return p;
}

// Runs one stage for pot_const or pot_multi: 0 is the geometry check, 1 the assembly, any other
// value the interior evaluation. What stands before the loop is not timed.
void constant_stages(benchmark::State& state, const pc::ProgramVariant& variant, const char* name, int stage) {
    static std::unique_ptr<ConstantProblem> problems[2];
    // The variant is told by its address, so callers must pass pc::kPotConst itself, not a copy: a
    // copy would land in slot 1, the place of pot_multi.
    std::unique_ptr<ConstantProblem>& slot = problems[&variant == &pc::kPotConst ? 0 : 1];
    // The library may call a benchmark several times to settle its iteration count, and three
    // benchmarks share each slot. Only the first call for a variant reads its file; later calls
    // reuse the problem and ignore name.
    if (!slot) slot = constant_problem(variant, name);
    ConstantProblem& p = *slot;
    for (auto _ : state) {
        if (stage == 0) {
            // The result is handed to DoNotOptimize so that the compiler cannot drop a check whose
            // answer nobody uses.
            benchmark::DoNotOptimize(
                pc::check_geometry(p.counts, p.point_x, p.point_y, p.mid_x, p.mid_y, p.int_x, p.int_y).refused);
        } else if (stage == 1) {
            // Works on the shared matrices and rhs in place. The interior stage does not depend on
            // what this leaves there: it restores rhs from its copy and takes no matrix.
            pc::assemble_system(variant, p.counts, p.point_x, p.point_y, p.mid_x, p.mid_y, p.matrix_g, p.matrix_h,
                                p.bc_value, p.rhs, p.code);
        } else {
            // Both copies are made inside the timed loop, so their cost counts in the interior
            // time. Without them the second iteration would start from vectors the first had
            // already rearranged.
            p.bc_value = p.solved_bc;
            p.rhs = p.solved_rhs;
            pc::evaluate_interior(variant, p.counts, p.bc_value, p.rhs, p.code, p.int_x, p.int_y, p.point_x, p.point_y,
                                  p.int_u, p.int_qx, p.int_qy);
        }
        // Makes the compiler treat memory as read here, so the results written to the arrays
        // cannot be discarded as unused.
        benchmark::ClobberMemory();
    }
}

// The last argument is the stage. The three benchmarks of one variant must name the same file,
// since whichever runs first loads the problem for all three.
void BM_PotConst_CheckGeometry(benchmark::State& s) { constant_stages(s, pc::kPotConst, "pot_const.dat", 0); }
void BM_PotConst_Assemble(benchmark::State& s) { constant_stages(s, pc::kPotConst, "pot_const.dat", 1); }
void BM_PotConst_Interior(benchmark::State& s) { constant_stages(s, pc::kPotConst, "pot_const.dat", 2); }
void BM_PotMulti_CheckGeometry(benchmark::State& s) { constant_stages(s, pc::kPotMulti, "pot_multi.dat", 0); }
void BM_PotMulti_Assemble(benchmark::State& s) { constant_stages(s, pc::kPotMulti, "pot_multi.dat", 1); }
void BM_PotMulti_Interior(benchmark::State& s) { constant_stages(s, pc::kPotMulti, "pot_multi.dat", 2); }

namespace pl = potential_linear;

// The potential_linear counterpart. bc_value and rhs have different types here, so each saved copy
// has the type of its own vector.
struct LinearProblem {
    pl::RunState state;
    pl::PointVector point_x, point_y;
    pl::EndCodes code;
    pl::EndVector bc_value, solved_bc;
    pl::NodeVector rhs, solved_rhs;
    pl::MatrixH matrix_h;
    pl::MatrixG matrix_g;
    pl::InteriorVector int_x, int_y, int_u, int_qx, int_qy;
};

// Same scheme as constant_stages, with a single slot because only one program uses it; stage again
// means 0 check, 1 assembly, otherwise interior.
void linear_stages(benchmark::State& state, int stage) {
    static std::unique_ptr<LinearProblem> slot;
    const char* name = "pot_linear.dat";
    // First call only: read, check, assemble and solve, in that order and outside the timed loop.
    if (!slot) {
        slot = std::make_unique<LinearProblem>();
        LinearProblem& p = *slot;
        std::FILE* input;
        std::FILE* echo;
        open_problem(name, input, echo);
        p.state.input_name = name;
        if (pl::read_input(p.state, input, echo, p.int_x, p.int_y, p.point_x, p.point_y, p.code, p.bc_value).refused) {
            refused(name);
        }
        close_problem(input, echo);
        if (pl::check_geometry(p.state, p.point_x, p.point_y, p.int_x, p.int_y).refused) refused(name);
        pl::assemble_system(p.state, p.point_x, p.point_y, p.matrix_g, p.matrix_h, p.rhs, p.bc_value, p.code);
        float det = 0.0f;
        // The system solved is in matrix_h here, where the constant programs solve matrix_g. Its
        // order is the number of elements.
        bem::solve_system(p.matrix_h, p.rhs, det, p.state.num_elements, bem::SingularText::numbered);
        // The state every interior iteration returns to; it has to be taken before the first
        // evaluation.
        p.solved_bc = p.bc_value;
        p.solved_rhs = p.rhs;
    }
    LinearProblem& p = *slot;
    for (auto _ : state) {
        if (stage == 0) {
            benchmark::DoNotOptimize(pl::check_geometry(p.state, p.point_x, p.point_y, p.int_x, p.int_y).refused);
        } else if (stage == 1) {
            pl::assemble_system(p.state, p.point_x, p.point_y, p.matrix_g, p.matrix_h, p.rhs, p.bc_value, p.code);
        } else {
            // Undoes the changes of the previous evaluation, so that each iteration does the same
            // work.
            p.bc_value = p.solved_bc;
            p.rhs = p.solved_rhs;
            pl::evaluate_interior(p.state, p.rhs, p.bc_value, p.code, p.int_x, p.int_y, p.point_x, p.point_y, p.int_u,
                                  p.int_qx, p.int_qy);
        }
        benchmark::ClobberMemory();
    }
}

void BM_PotLinear_CheckGeometry(benchmark::State& s) { linear_stages(s, 0); }
void BM_PotLinear_Assemble(benchmark::State& s) { linear_stages(s, 1); }
void BM_PotLinear_Interior(benchmark::State& s) { linear_stages(s, 2); }

namespace es = elastostatics;

// The elastostatics counterpart. The boundary values, the right-hand side and their saved copies
// share one type, and the system has two equations per element.
struct ElasticProblem {
    es::ProblemModel model;
    es::PointVector point_x, point_y;
    es::NodeVector mid_x, mid_y;
    es::UnknownCodes code;
    es::UnknownVector bc_value, rhs, solved_bc, solved_rhs;
    es::SystemMatrix matrix_g, matrix_h;
    es::InteriorVector int_x, int_y;
    es::InteriorDisplacements int_disp;
    es::InteriorStresses int_stress;
};

// Same scheme as linear_stages, on the elastic problem.
void elastic_stages(benchmark::State& state, int stage) {
    static std::unique_ptr<ElasticProblem> slot;
    const char* name = "elastic.dat";
    if (!slot) {
        slot = std::make_unique<ElasticProblem>();
        ElasticProblem& p = *slot;
        std::FILE* input;
        std::FILE* echo;
        open_problem(name, input, echo);
        p.model.input_name = name;
        if (es::read_input(p.model, input, echo, p.int_x, p.int_y, p.point_x, p.point_y, p.code, p.bc_value).refused) {
            refused(name);
        }
        close_problem(input, echo);
        // Unlike the constant programs' check, this one takes no mid_x and mid_y; assemble_system
        // is the first to receive them.
        if (es::check_geometry(p.model, p.point_x, p.point_y, p.int_x, p.int_y).refused) refused(name);
        es::assemble_system(p.model, p.point_x, p.point_y, p.mid_x, p.mid_y, p.matrix_g, p.matrix_h, p.bc_value, p.rhs,
                            p.code);
        float det = 0.0f;
        // Two equations per element: 50 elements would give a system of order 100. The product is
        // an int, hence the cast back to the short that solve_system takes.
        bem::solve_system(p.matrix_g, p.rhs, det, static_cast<short>(2 * p.model.num_elements),
                          bem::SingularText::numbered);
        // Saved between the solve and the first evaluation, as for the other programs.
        p.solved_bc = p.bc_value;
        p.solved_rhs = p.rhs;
    }
    ElasticProblem& p = *slot;
    for (auto _ : state) {
        if (stage == 0) {
            benchmark::DoNotOptimize(es::check_geometry(p.model, p.point_x, p.point_y, p.int_x, p.int_y).refused);
        } else if (stage == 1) {
            es::assemble_system(p.model, p.point_x, p.point_y, p.mid_x, p.mid_y, p.matrix_g, p.matrix_h, p.bc_value,
                                p.rhs, p.code);
        } else {
            // Restores the solved state, again within the timed part.
            p.bc_value = p.solved_bc;
            p.rhs = p.solved_rhs;
            es::evaluate_interior(p.model, p.bc_value, p.rhs, p.code, p.int_x, p.int_y, p.point_x, p.point_y,
                                  p.int_stress, p.int_disp);
        }
        benchmark::ClobberMemory();
    }
}

void BM_Elastic2d_CheckGeometry(benchmark::State& s) { elastic_stages(s, 0); }
void BM_Elastic2d_Assemble(benchmark::State& s) { elastic_stages(s, 1); }
void BM_Elastic2d_Interior(benchmark::State& s) { elastic_stages(s, 2); }

}  // namespace

// Each benchmark can also run alone under a filter: whichever comes first for a problem does the
// setup itself, before its timing starts.
BENCHMARK(BM_PotConst_CheckGeometry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PotConst_Assemble)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PotConst_Interior)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PotMulti_CheckGeometry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PotMulti_Assemble)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PotMulti_Interior)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PotLinear_CheckGeometry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PotLinear_Assemble)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PotLinear_Interior)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Elastic2d_CheckGeometry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Elastic2d_Assemble)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Elastic2d_Interior)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
