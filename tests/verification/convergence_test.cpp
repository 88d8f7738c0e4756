// The programs' accuracy on problems with exact solutions: errors below
// bounds set from the measured figures with a margin of about two, and the
// order at which they fall when the element count doubles.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "verification/catalogue.hpp"

namespace bem_verify {
namespace {

std::string scratch_dir() {
    static int count = 0;
    const std::filesystem::path d = std::filesystem::temp_directory_path() /
                                    ("bem_verify_test_" + std::to_string(::getpid()) + "_" + std::to_string(count++));
    std::filesystem::create_directories(d);
    return d.string();
}

StudyResult run(const std::string& id, std::vector<int> levels) {
    Study s = find_study(id);
    s.levels = std::move(levels);
    const std::string dir = scratch_dir();
    StudyResult r = run_study(s, dir);
    std::filesystem::remove_all(dir);
    for (const LevelResult& l : r.levels) EXPECT_EQ(l.status, 0) << id << " N = " << l.elements;
    return r;
}

enum Measure { kInteriorValue, kInteriorDerivative, kNodeValue, kNodeFlux };

double pick(const Errors& e, Measure m) {
    switch (m) {
        case kInteriorValue: return e.interior_value;
        case kInteriorDerivative: return e.interior_derivative;
        case kNodeValue: return e.node_value;
        case kNodeFlux: return e.node_flux;
    }
    return kNotMeasured;
}

// One measure of one study, run at a coarse level and at twice its element count.
struct RateCase {
    const char* id;
    int coarse, fine;  // levels
    Measure measure;
    double bound;  // on the finer error
    double min_order, max_order;
};

// Constant elements: interior values O(N^-2) with potentials on the boundary,
// boundary unknowns O(N^-1). Linear elements: interior O(N^-2), computed node
// potentials O(N^-2), fluxes O(N^-1).
const RateCase kRateCases[] = {
    {"const/square/saddle/Dirichlet", 8, 16, kInteriorValue, 1e-4, 1.8, 2.3},
    {"const/square/saddle/Dirichlet", 8, 16, kInteriorDerivative, 8e-4, 1.8, 2.3},
    {"const/square/expcos/fully mixed", 8, 16, kInteriorValue, 3e-4, 1.8, 3.0},
    {"const/square/expcos/fully mixed", 8, 16, kNodeValue, 1.5e-2, 0.7, 1.3},
    {"const/square/expcos/Neumann-mixed", 8, 16, kInteriorValue, 3.5e-3, 1.4, 2.1},
    {"multi/annulus/log/mixed", 16, 32, kInteriorValue, 1.4e-2, 1.8, 2.4},
    {"multi/annulus/log/mixed", 16, 32, kNodeFlux, 9e-3, 1.8, 2.4},
    {"multi/twoholes/sourcesink/mixed", 3, 6, kInteriorValue, 2e-2, 1.8, 2.6},
    {"linear/square/expcos/fully mixed", 4, 8, kInteriorValue, 1.2e-3, 1.8, 2.3},
    {"linear/square/expcos/fully mixed", 8, 16, kNodeFlux, 1.4e-2, 0.7, 1.3},
    {"linear/square/saddle/Neumann-mixed", 8, 16, kNodeValue, 9e-4, 1.7, 2.3},
    {"linear/exterior/dipole/fully mixed", 8, 16, kInteriorValue, 7e-4, 1.8, 2.3},
    {"elastic/square/tension", 6, 12, kInteriorValue, 3.5e-3, 0.8, 1.3},
    {"elastic/square/tension", 6, 12, kNodeValue, 6e-3, 0.8, 1.3},
    {"elastic/cylinder/lame", 8, 16, kNodeFlux, 6e-2, 1.4, 2.4},
};

TEST(Convergence, ErrorsFallAtTheRateOfTheElementType) {
    for (const RateCase& c : kRateCases) {
        SCOPED_TRACE(std::string(c.id) + " measure " + std::to_string(c.measure));
        const StudyResult r = run(c.id, {c.coarse, c.fine});
        ASSERT_EQ(r.levels.size(), 2u);
        const LevelResult& a = r.levels[0];
        const LevelResult& b = r.levels[1];
        EXPECT_EQ(b.elements, 2 * a.elements);
        const double fine = pick(b.errors, c.measure);
        EXPECT_LT(fine, c.bound);
        const double p = observed_order(pick(a.errors, c.measure), a.elements, fine, b.elements);
        EXPECT_GE(p, c.min_order);
        EXPECT_LE(p, c.max_order);
    }
}

// The re-entrant corner's r^(2/3) singularity lowers the interior rate from
// 2 to about 4/3, whatever the element type.
TEST(Convergence, ReentrantCornerLowersTheRate) {
    for (const char* id : {"const/lshape/corner/Dirichlet", "linear/lshape/corner/Dirichlet"}) {
        SCOPED_TRACE(id);
        const StudyResult r = run(id, {4, 8});
        const double p = observed_order(r.levels[0].errors.interior_value, r.levels[0].elements,
                                        r.levels[1].errors.interior_value, r.levels[1].elements);
        EXPECT_GE(p, 1.0);
        EXPECT_LE(p, 1.6);
    }
}

// Constant elements cannot carry a flux near a corner: the error of the
// corner elements' flux stays at about a tenth of the field's gradient.
TEST(Convergence, ConstantElementCornerFluxDoesNotConverge) {
    const StudyResult r = run("const/square/saddle/Dirichlet", {8, 16});
    EXPECT_GT(r.levels[1].errors.corner_flux, 0.15);
    EXPECT_GT(r.levels[1].errors.corner_flux, 0.8 * r.levels[0].errors.corner_flux);
}

// A field that linear elements represent exactly leaves only rounding in
// single precision: about 1e-6 at the interior points, a few 1e-5 in the
// fluxes at 64 elements.
TEST(Convergence, LinearFieldShowsTheSinglePrecisionFloor) {
    const StudyResult r = run("linear/square/linear/fully mixed", {16});
    EXPECT_LT(r.levels[0].errors.interior_value, 5e-6);
    EXPECT_LT(r.levels[0].errors.interior_derivative, 5e-6);
    EXPECT_LT(r.levels[0].errors.node_flux, 2e-4);
}

// Plate with a hole, 50 elements: with the infinite-plate tractions the
// stress near the hole is within about 1 %; pulled by a uniform traction,
// a plate of half-width 10 radii differs from the infinite plate by a few
// per cent, and a wider plate comes closer.
TEST(Convergence, PlateWithAHoleAgainstTheInfinitePlate) {
    const StudyResult exact_data = run("elastic/hole-width/kirsch-data", {10});
    const StudyResult remote = run("elastic/hole-width/remote-tension", {10, 20});
    const double discretisation = exact_data.levels[0].errors.interior_derivative;
    EXPECT_LT(discretisation, 1.5e-2);
    EXPECT_LT(remote.levels[0].errors.interior_derivative, 6e-2);
    EXPECT_GT(remote.levels[0].errors.interior_derivative, 2.0 * discretisation);
    EXPECT_LT(remote.levels[1].errors.interior_derivative, remote.levels[0].errors.interior_derivative);
}

}  // namespace
}  // namespace bem_verify
