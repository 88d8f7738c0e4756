// Plane stress through elastic2d's plane-strain equations. A thin plate in
// plane stress with shear modulus G and Poisson's ratio nu has the
// in-plane equations of a plane-strain body with the same G and Poisson's
// ratio nu / (1 + nu): its displacements and in-plane stresses are that
// body's, only sigma_z differs (0 instead of nu (sigma_x + sigma_y)).
// An input file prepared so says it at its title's end, so that the tools
// reading it or its report take sigma_z = 0; a title without the mark
// means plane strain, as every input file written before it did.
#pragma once

#include <string>

namespace problem_files {

inline constexpr const char* kPlaneStressMark = " [plane stress]";

// The Poisson's ratio of the equivalent plane-strain problem.
inline double plane_strain_poisson(double plane_stress_poisson) {
    return plane_stress_poisson / (1.0 + plane_stress_poisson);
}

// Whether a title (trailing blanks and the line end ignored) ends with the mark.
inline bool marks_plane_stress(const std::string& title) {
    std::string t = title;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\n' || t.back() == '\r' || t.back() == '\t')) t.pop_back();
    const std::string mark = std::string(kPlaneStressMark).substr(1);
    return t.size() >= mark.size() && t.compare(t.size() - mark.size(), mark.size(), mark) == 0;
}

}  // namespace problem_files
