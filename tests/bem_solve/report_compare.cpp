/*
 * Reduces a report to a text shape and a list of result values, and measures how far two such
 * lists lie apart. The three functions share no state and can be called in any order.
 */
#include "tests/bem_solve/report_compare.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace bem_solve_test {

std::string skeleton(const std::string& report) {
    std::string out;
    size_t i = 0;
    while (i < report.size()) {
        const char c = report[i];
        // A sign or point counts only with a digit right behind it, so "-5" becomes "#" while
        // "-.5" becomes "-#".
        const bool starts_number = std::isdigit(static_cast<unsigned char>(c)) ||
                                   ((c == '-' || c == '+' || c == '.') && i + 1 < report.size() &&
                                    std::isdigit(static_cast<unsigned char>(report[i + 1])));
        const bool inside_word = i > 0 && std::isalpha(static_cast<unsigned char>(report[i - 1]));
        if (starts_number && !inside_word) {
            char* end = nullptr;
            // strtod takes the whole number with its exponent, so 1.5 and 1.50e+00 both shrink to
            // one "#". At least one digit is there, so the scan moves on.
            std::strtod(report.c_str() + i, &end);
            i = static_cast<size_t>(end - report.c_str());
            out += '#';
        } else if (c == ' ' || c == '\t') {
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::vector<double> result_numbers(const std::string& report) {
    std::vector<double> v;
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '(') continue;
        for (char& c : line) {
            // Blanks in place of the punctuation let "(1, 2) 3" be read as 1, 2, 3.
            if (c == '(' || c == ')' || c == ',') c = ' ';
        }
        std::istringstream row(line);
        double x;
        while (row >> x) v.push_back(x);
    }
    return v;
}

double largest_difference(const std::vector<double>& a, const std::vector<double>& b) {
    // An upper bound alone would let -1 pass, so callers have to test for it as well.
    if (a.size() != b.size()) return -1.0;
    // The floor keeps the division defined: two empty or all-zero lists give 0.
    double diff = 0.0, size = 1e-30;
    for (size_t i = 0; i < a.size(); ++i) {
        diff = std::fmax(diff, std::fabs(a[i] - b[i]));
        size = std::fmax(size, std::fabs(b[i]));
    }
    return diff / size;
}

}  // namespace bem_solve_test
