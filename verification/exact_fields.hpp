// Closed-form solutions that the verification problems are built from.
// In: a point of the plane. Out: the exact potential and its gradient, or
// the exact displacement and in-plane stress of a plane-strain field.
#pragma once

#include <functional>
#include <string>

#include "geometry/point.hpp"

namespace bem_verify {

using geometry::Point;

// A harmonic function u and its gradient.
struct PotentialField {
    std::string formula;
    std::function<double(Point)> u;
    std::function<Point(Point)> grad;
};

PotentialField saddle();                       // x^2 - y^2
PotentialField exp_cos();                      // e^x cos y
PotentialField log_radius(Point c);            // ln |p - c|
PotentialField source_sink(Point a, Point b);  // ln |p - a| - ln |p - b| + x / 4
PotentialField dipole();                       // x / (x^2 + y^2)
// r^(2/3) sin(2 phi / 3) about the re-entrant corner c of a region that
// fills the angles phi in [0, 3 pi / 2], phi measured clockwise from the
// direction (0, 1); it vanishes on both sides of the corner.
PotentialField reentrant_corner(Point c);

struct Stress {
    double xx = 0.0;
    double xy = 0.0;
    double yy = 0.0;
};

// A plane-strain field; displacement is empty where only the stresses are known.
struct ElasticField {
    std::string formula;
    std::function<Point(Point)> displacement;
    std::function<Stress(Point)> stress;
};

// The traction sigma . n on a surface of outward normal n.
Point traction(const Stress& s, Point n);

// A uniform stress, with the displacement that has no rigid rotation or
// translation about the origin.
ElasticField uniform_stress(Stress s, double shear_modulus, double poisson);
// Thick cylinder a < r < b about the origin, internal pressure p, outer
// surface free.
ElasticField lame_cylinder(double a, double b, double p, double shear_modulus, double poisson);
// Infinite plate with a circular hole of radius a about the origin, remote
// tension s along x (stresses only).
ElasticField kirsch_hole(double a, double s);

}  // namespace bem_verify
