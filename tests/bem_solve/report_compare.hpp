// Two reports of one problem set side by side: the program's (four
// decimals) and bem_solve's (double precision). Their texts must be the
// same once every number is replaced by "#" and blanks and tabs are left
// out (the wider fields shift them), and
// their numbers pair off one for one.
#pragma once

#include <string>
#include <vector>

namespace bem_solve_test {

// The text with every number replaced by "#", without blanks and tabs.
std::string skeleton(const std::string& report);

// The numbers of the result rows (lines that begin with "(").
std::vector<double> result_numbers(const std::string& report);

// The largest |a - b| over paired numbers, divided by the largest |b| (at
// least 1e-30); -1 when the counts differ.
double largest_difference(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace bem_solve_test
