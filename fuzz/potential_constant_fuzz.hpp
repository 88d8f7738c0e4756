// One fuzz run of pot_const or pot_multi: reading and validation, and for
// an accepted small problem assembly, solution, interior values and report.
#pragma once

#include <cstdint>

#include "potential_constant/assemble_system.hpp"
#include "potential_constant/check_geometry.hpp"
#include "potential_constant/evaluate_interior.hpp"
#include "fuzz/fuzz_files.hpp"
#include "potential_constant/read_problem.hpp"
#include "potential_constant/write_results.hpp"

namespace bem_fuzz {

inline int fuzz_constant(const potential_constant::ProgramVariant& variant, const std::uint8_t* data,
                         std::size_t size) {
    using namespace potential_constant;
    static ProblemCounts counts;
    static PointVector point_x, point_y;
    static NodeVector mid_x, mid_y, bc_value, rhs;
    static CodeArray code;
    static Matrix matrix_g, matrix_h;
    static InteriorVector int_x, int_y, int_u, int_qx, int_qy;
    counts.input_name = "fuzz.dat";
    counts.output_name = scratch_output_name();

    std::FILE* input = open_bytes(data, size);
    std::FILE* output = std::fopen(counts.output_name.c_str(), "w");
    if (input == nullptr || output == nullptr) std::abort();
    const bool read = read_input(variant, counts, input, output, point_x, point_y, int_x, int_y, code, bc_value);
    std::fclose(input);
    std::fclose(output);
    if (!read || !check_geometry(variant, counts, point_x, point_y, mid_x, mid_y, int_x, int_y)) return 0;
    if (counts.num_elements > kMaxSolvedUnknowns) return 0;
    float det = 0.0f;
    assemble_system(variant, counts, point_x, point_y, mid_x, mid_y, matrix_g, matrix_h, bc_value, rhs, code);
    bem::solve_system(matrix_g, rhs, det, counts.num_elements, variant.singular_text);
    evaluate_interior(variant, counts, bc_value, rhs, code, int_x, int_y, point_x, point_y, int_u, int_qx, int_qy);
    write_results(variant, counts, mid_x, mid_y, bc_value, rhs, int_x, int_y, int_u, int_qx, int_qy);
    return 0;
}

}  // namespace bem_fuzz
