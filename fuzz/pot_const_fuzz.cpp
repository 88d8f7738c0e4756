/*
 * Runs pot_const on the fuzzer's bytes as its input file.
 */
#include "fuzz/potential_constant_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return bem_fuzz::fuzz_constant(potential_constant::kPotConst, data, size);
}
