// One fuzz run of pot_linear: reading and validation, and for an accepted
// small problem assembly, solution, interior values and report.
#include <cstdint>

#include "potential_linear/assemble_system.hpp"
#include "potential_linear/check_geometry.hpp"
#include "potential_linear/evaluate_interior.hpp"
#include "fuzz/fuzz_files.hpp"
#include "potential_linear/read_problem.hpp"
#include "common/solve_system.hpp"
#include "potential_linear/write_results.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace potential_linear;
    static RunState state;
    static PointVector point_x, point_y;
    static EndCodes code;
    static EndVector bc_value;
    static NodeVector rhs;
    static MatrixH matrix_h;
    static MatrixG matrix_g;
    static InteriorVector int_x, int_y, int_u, int_qx, int_qy;
    state.input_name = "fuzz.dat";
    state.output_name = bem_fuzz::scratch_output_name();

    std::FILE* input = bem_fuzz::open_bytes(data, size);
    std::FILE* output = std::fopen(state.output_name.c_str(), "w");
    if (input == nullptr || output == nullptr) std::abort();
    const bool read = read_input(state, input, output, int_x, int_y, point_x, point_y, code, bc_value);
    std::fclose(input);
    std::fclose(output);
    if (!read || !check_geometry(state, point_x, point_y, int_x, int_y)) return 0;
    if (state.num_elements > bem_fuzz::kMaxSolvedUnknowns) return 0;
    float det = 0.0f;
    assemble_system(state, point_x, point_y, matrix_g, matrix_h, rhs, bc_value, code);
    bem::solve_system(matrix_h, rhs, det, state.num_elements, bem::SingularText::numbered);
    evaluate_interior(state, rhs, bc_value, code, int_x, int_y, point_x, point_y, int_u, int_qx, int_qy);
    write_results(state, point_x, point_y, rhs, bc_value, int_x, int_y, int_u, int_qx, int_qy);
    return 0;
}
