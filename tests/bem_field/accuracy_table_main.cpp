// Prints the error-against-distance table of bem_field/README.md:
//     bem_field_accuracy SCRATCH_DIR
#include <cstdio>

#include "tests/bem_field/accuracy_study.hpp"

int main(int argc, char** argv) {
    const char* scratch = argc > 1 ? argv[1] : ".";
    std::fputs(bem_field_test::accuracy_table(bem_field_test::accuracy_cases(scratch)).c_str(), stdout);
    return 0;
}
