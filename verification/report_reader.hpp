// Reads the result rows of a report and compares them with the exact
// solution. In: the report text and the problem it came from. Out: the
// largest errors at the interior points and at the boundary nodes.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "verification/problems.hpp"

namespace bem_verify {

// Every line of the report that begins with "(": its numbers, in order,
// the coordinates first. The echo has no such line, so these are the rows
// of the result tables.
std::vector<std::vector<double>> result_rows(const std::string& report);

constexpr double kNotMeasured = std::numeric_limits<double>::quiet_NaN();

// Largest errors, divided by the problem's amplitude (potential) or scale
// (elastic); kNotMeasured where a quantity is not computed or not known.
struct Errors {
    double interior_value = kNotMeasured;       // u, or both displacements
    double interior_derivative = kNotMeasured;  // q_x and q_y, or the three stresses
    double node_value = kNotMeasured;           // computed u (displacements) at the nodes
    double node_flux = kNotMeasured;            // computed q (tractions) at nodes away from corners
    // The same within one element of a corner: at the node of an element
    // that ends at a corner (constant elements), at a corner node or its
    // neighbours (linear elements).
    double corner_flux = kNotMeasured;
};

// Each throws std::runtime_error when the report does not have the rows
// that the problem implies.
Errors constant_element_errors(const PotentialProblem& problem, const std::string& report);
Errors linear_element_errors(const PotentialProblem& problem, const std::string& report);
Errors elastic_errors(const ElasticProblem& problem, const std::string& report);

}  // namespace bem_verify
