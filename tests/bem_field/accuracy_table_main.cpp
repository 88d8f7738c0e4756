// Prints the error-against-distance table of bem_field/README.md and, when
// a second argument names a file, writes the plot there:
//     bem_field_accuracy SCRATCH_DIR [PLOT.svg]
#include <cstdio>

#include "tests/bem_field/accuracy_study.hpp"

int main(int argc, char** argv) {
    const char* scratch = argc > 1 ? argv[1] : ".";
    const std::vector<bem_field_test::AccuracyCase> cases = bem_field_test::accuracy_cases(scratch);
    std::fputs(bem_field_test::accuracy_table(cases).c_str(), stdout);
    if (argc > 2) {
        std::FILE* plot = std::fopen(argv[2], "w");
        if (plot == nullptr) return 1;
        // One case of each kind, so that the lines can be told apart.
        std::vector<bem_field_test::AccuracyCase> shown;
        for (const char* name : {"annulus ln r, outer circle, mid-point", "square x^2-y^2, element end",
                                 "square x^2-y^2, linear elements, mid-point", "Lame cylinder, outer circle, mid-point",
                                 "uniform tension, square, quarter"}) {
            for (const auto& c : cases)
                if (c.name == name) shown.push_back(c);
        }
        std::fputs(bem_field_test::accuracy_plot(shown).c_str(), plot);
        return std::fclose(plot) == 0 ? 0 : 1;
    }
    return 0;
}
