// The writer of the description's program.
#include "problem_files/input_file.hpp"

#include "problem_files/constant_element_file.hpp"
#include "problem_files/elastic_file.hpp"
#include "problem_files/linear_element_file.hpp"

namespace problem_files {

// Hands the description to the writer for its program; pot_const and pot_multi share one.
std::string input_file(const ProblemDescription& problem) {
    switch (problem.program) {
        case Program::pot_const:
        case Program::pot_multi: return constant_element_file(problem);
        case Program::pot_linear: return linear_element_file(problem);
        case Program::elastic2d: return elastic_file(problem);
    }
    // Reached only by a value outside the four enumerators, since each case above returns.
    return "";
}

}  // namespace problem_files
