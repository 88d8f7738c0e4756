// Condition records, one or two to a line.
#include "problem_files/condition_lines.hpp"

#include "problem_files/number_text.hpp"

namespace problem_files {

std::string condition_lines(const std::vector<Condition>& conditions, std::size_t per_line) {
    std::string out;
    for (std::size_t k = 0; k < conditions.size(); ++k) {
        out += std::to_string(conditions[k].code) + " " + number_text(conditions[k].value);
        out += (k + 1) % per_line == 0 ? "\n" : "  ";
    }
    return out;
}

}  // namespace problem_files
