// The gmsh path: a square with a circular hole drawn in a .geo file gives
// the same elements and conditions as the same shape described in TOML, up
// to the order of the points, and the same solution.
#include <gtest/gtest.h>

#include <string>

#include "tests/bem_prepare/prepared.hpp"
#include "tests/support/program_runner.hpp"

namespace bem_prepare_test {
namespace {

#ifdef BEM_HAVE_GMSH

// The hole as four quarter arcs (gmsh's arcs are under half a turn), listed
// anticlockwise like the square: the tool orders it.
const char* const kGeo = R"geo(Point(1) = {0, 0, 0};
Point(2) = {4, 0, 0};
Point(3) = {4, 4, 0};
Point(4) = {0, 4, 0};
Line(1) = {1, 2};
Line(2) = {2, 3};
Line(3) = {3, 4};
Line(4) = {4, 1};
Point(5) = {2, 2, 0};
Point(6) = {3, 2, 0};
Point(7) = {2, 3, 0};
Point(8) = {1, 2, 0};
Point(9) = {2, 1, 0};
Circle(5) = {6, 5, 7};
Circle(6) = {7, 5, 8};
Circle(7) = {8, 5, 9};
Circle(8) = {9, 5, 6};
Physical Curve("outer") = {1, 2, 3, 4};
Physical Curve("hole") = {5, 6, 7, 8};
)geo";

const char* const kInterior = "[interior]\npoints = [[0.5, 0.5], [3.5, 2], [2, 3.6], [1, 3]]\n";

TEST(Gmsh, SquareWithAHoleAsInToml) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/square_hole.geo", kGeo);
    const Prepared from_gmsh = prepare(std::string("program = \"pot_multi\"\ngeometry = \"square_hole.geo\"\n"
                                                   "[curve.outer]\nelements = 4\nu = \"x\"\n"
                                                   "[curve.hole]\nelements = 3\nq = \"nx\"\n") +
                                           kInterior,
                                       dir);
    ASSERT_FALSE(from_gmsh.refusal.refused) << from_gmsh.refusal.text;
    const Prepared from_toml = prepare(std::string("program = \"pot_multi\"\n"
                                                   "[[boundary]]\n[[boundary.piece]]\ntype = \"polygon\"\n"
                                                   "corners = [[0, 0], [4, 0], [4, 4], [0, 4]]\nelements = 4\n"
                                                   "u = \"x\"\n"
                                                   "[[boundary]]\n[[boundary.piece]]\ntype = \"circle\"\n"
                                                   "centre = [2, 2]\nradius = 1\nelements = 12\nq = \"nx\"\n") +
                                       kInterior);
    ASSERT_FALSE(from_toml.refusal.refused) << from_toml.refusal.text;
    ASSERT_EQ(from_gmsh.problem.boundaries.size(), 2u);
    EXPECT_EQ(from_gmsh.problem.boundaries[0].size(), 16u);  // the outer boundary first
    EXPECT_EQ(element_set(from_gmsh), element_set(from_toml));
    EXPECT_EQ(from_gmsh.problem.interior.size(), 4u);
    const auto a = solve(problem_files::Program::pot_multi, from_gmsh.file);
    const auto b = solve(problem_files::Program::pot_multi, from_toml.file);
    ASSERT_EQ(a.size(), 32u);
    ASSERT_EQ(b.size(), 32u);
    for (std::size_t k = 28; k < 32; ++k) EXPECT_NEAR(a[k][2], b[k][2], 2e-4) << k;
}

// The file's own sizes when the description gives no count, and the
// refusals that are the gmsh path's own.
TEST(Gmsh, OwnSizesAndRefusals) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/square_hole.geo", std::string("lc = 0.5;\n") + kGeo);
    const std::string head = "program = \"pot_multi\"\ngeometry = \"square_hole.geo\"\n";
    const Prepared own = prepare(head + "[curve.outer]\nu = 0\n[curve.hole]\nq = 0\n", dir);
    ASSERT_FALSE(own.refusal.refused) << own.refusal.text;
    EXPECT_EQ(own.problem.boundaries.size(), 2u);

    const Prepared unnamed = prepare(head + "[curve.outer]\nu = 0\n", dir);
    ASSERT_TRUE(unnamed.refusal.refused);
    EXPECT_EQ(unnamed.refusal.line, 2);
    EXPECT_EQ(std::string(unnamed.refusal.text),
              "the physical curve \"hole\" of square_hole.geo has no [curve.hole] table");

    const Prepared typo = prepare(head + "[curve.outer]\nu = 0\n[curve.hole]\nq = 0\n[curve.hool]\nq = 0\n", dir);
    ASSERT_TRUE(typo.refusal.refused);
    EXPECT_EQ(typo.refusal.line, 7);
    EXPECT_EQ(std::string(typo.refusal.text), "square_hole.geo has no physical curve \"hool\"");

    bem_test::write_file(dir + "/broken.geo", "Point(1) = {0, 0, 0\n");
    const Prepared broken = prepare("program = \"pot_const\"\ngeometry = \"broken.geo\"\n[curve.a]\nu = 0\n", dir);
    ASSERT_TRUE(broken.refusal.refused);
    EXPECT_EQ(broken.refusal.line, 2);
    EXPECT_EQ(std::string(broken.refusal.text).rfind("gmsh could not read broken.geo: ", 0), 0u) << broken.refusal.text;
}

// A mesh file as gmsh writes it (format 2.2): the square [0,2]^2, its
// bottom in two elements named "bottom", the other sides one element each,
// named "rest". The file is taken as it is, anticlockwise from the origin.
TEST(Gmsh, MeshFileAsItIs) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/square.msh",
                         "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n"
                         "$PhysicalNames\n2\n1 1 \"bottom\"\n1 2 \"rest\"\n$EndPhysicalNames\n"
                         "$Nodes\n5\n1 0 0 0\n2 2 0 0\n3 2 2 0\n4 0 2 0\n5 1 0 0\n$EndNodes\n"
                         "$Elements\n5\n1 1 2 1 1 1 5\n2 1 2 1 1 5 2\n3 1 2 2 2 2 3\n4 1 2 2 3 3 4\n"
                         "5 1 2 2 4 4 1\n$EndElements\n");
    const std::string head = "program = \"pot_const\"\ntitle = \"Square mesh\"\ngeometry = \"square.msh\"\n";
    const Prepared p = prepare(head + "[curve.bottom]\nu = 0\n[curve.rest]\nq = \"ny\"\n", dir);
    ASSERT_FALSE(p.refusal.refused) << p.refusal.text;
    // q = ny: 0 on the sides, 1 on the top.
    EXPECT_EQ(p.file, "Square mesh\n5 0\n0 0\n1 0\n2 0\n2 2\n0 2\n0 0\n0 0\n1 0\n1 1\n1 0\n");
    const Prepared counted = prepare(head + "[curve.bottom]\nelements = 3\nu = 0\n[curve.rest]\nq = 0\n", dir);
    ASSERT_TRUE(counted.refusal.refused);
    EXPECT_EQ(counted.refusal.line, 4);  // the curve's table
    EXPECT_EQ(std::string(counted.refusal.text),
              "square.msh is a mesh: its elements are given, curve \"bottom\" takes no element count");
}

#else

TEST(Gmsh, BuiltWithoutGmsh) {
    const Prepared p = prepare("program = \"pot_const\"\ngeometry = \"a.geo\"\n[curve.a]\nu = 0\n");
    ASSERT_TRUE(p.refusal.refused);
    EXPECT_EQ(std::string(p.refusal.text), "this bem_prepare was built without gmsh, so it reads no geometry file");
}

#endif

}  // namespace
}  // namespace bem_prepare_test
