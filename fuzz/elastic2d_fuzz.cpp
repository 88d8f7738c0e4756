// One fuzz run of elastic2d: reading and validation, and for an accepted
// small problem assembly, solution, interior values and report.
#include <cstdint>

#include "elastostatics/assemble_system.hpp"
#include "elastostatics/check_geometry.hpp"
#include "elastostatics/evaluate_interior.hpp"
#include "fuzz/fuzz_files.hpp"
#include "elastostatics/read_problem.hpp"
#include "common/solve_system.hpp"
#include "elastostatics/write_results.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace elastostatics;
    static ProblemModel model;
    static PointVector point_x, point_y;
    static NodeVector mid_x, mid_y;
    static UnknownCodes code;
    static UnknownVector bc_value, rhs;
    static SystemMatrix matrix_g, matrix_h;
    static InteriorVector int_x, int_y;
    static InteriorDisplacements int_disp;
    static InteriorStresses int_stress;
    model.input_name = "fuzz.dat";
    model.output_name = bem_fuzz::scratch_output_name();

    std::FILE* input = bem_fuzz::open_bytes(data, size);
    std::FILE* output = std::fopen(model.output_name.c_str(), "w");
    if (input == nullptr || output == nullptr) std::abort();
    const bool read = read_input(model, input, output, int_x, int_y, point_x, point_y, code, bc_value);
    std::fclose(input);
    std::fclose(output);
    if (!read || !check_geometry(model, point_x, point_y, int_x, int_y)) return 0;
    const short unknowns = static_cast<short>(2 * model.num_elements);
    if (unknowns > bem_fuzz::kMaxSolvedUnknowns) return 0;
    float det = 0.0f;
    assemble_system(model, point_x, point_y, mid_x, mid_y, matrix_g, matrix_h, bc_value, rhs, code);
    bem::solve_system(matrix_g, rhs, det, unknowns, bem::SingularText::numbered);
    evaluate_interior(model, bc_value, rhs, code, int_x, int_y, point_x, point_y, int_stress, int_disp);
    write_results(model, mid_x, mid_y, bc_value, rhs, int_x, int_y, int_stress, int_disp);
    return 0;
}
