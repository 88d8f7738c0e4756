// The VTK XML writers: a small PolyData written out in full by hand, and an
// ImageData grid that an XML parser accepts and reads back.
#include <gtest/gtest.h>

#include <string>

#include "pictures/vtk_image_data.hpp"
#include "pictures/vtk_poly_data.hpp"
#include "tests/support/program_runner.hpp"

namespace pictures {
namespace {

TEST(VtkPolyData, OneVertexAndTwoLines) {
    PolyData d;
    d.comment = "a & b";
    d.points = {{0, 0}, {1, 0}, {0.5, 0.25}};
    // Vertices and lines hold indices into points, so this vertex is the point (0.5, 0.25).
    d.vertices = {2};
    // The second line runs backwards to show that the order of its ends is kept: connectivity 0 1
    // 1 0. The offsets are running end positions, hence 2 and 4.
    d.lines = {{{0, 1}}, {{1, 0}}};
    d.point_data = {{"u", 1, {1, 2, 3}}};
    // One value per cell, vertices before lines: 0 belongs to the vertex, -1 and 1.5 to the two
    // lines.
    d.cell_data = {{"q", 1, {0, -1, 1.5}}};
    d.point_scalars = "u";
    d.cell_vectors = "q";
    // The whole text is compared, so even a changed space or line break fails. The points have two
    // coordinates and are written with a third of 0.
    EXPECT_EQ(vtk_poly_data(d),
              "<?xml version=\"1.0\"?>\n<!-- a &amp; b -->\n"
              "<VTKFile type=\"PolyData\" version=\"1.0\" byte_order=\"LittleEndian\" header_type=\"UInt64\">\n"
              "<PolyData>\n"
              "<Piece NumberOfPoints=\"3\" NumberOfVerts=\"1\" NumberOfLines=\"2\" NumberOfStrips=\"0\" "
              "NumberOfPolys=\"0\">\n"
              "<Points>\n<DataArray type=\"Float64\" Name=\"Points\" NumberOfComponents=\"3\" format=\"ascii\">\n"
              "0 0 0\n1 0 0\n0.5 0.25 0\n</DataArray>\n</Points>\n"
              "<Verts>\n<DataArray type=\"Int64\" Name=\"connectivity\" format=\"ascii\">\n2 \n</DataArray>\n"
              "<DataArray type=\"Int64\" Name=\"offsets\" format=\"ascii\">\n1 \n</DataArray>\n</Verts>\n"
              "<Lines>\n<DataArray type=\"Int64\" Name=\"connectivity\" format=\"ascii\">\n0 1 1 0 \n</DataArray>\n"
              "<DataArray type=\"Int64\" Name=\"offsets\" format=\"ascii\">\n2 4 \n</DataArray>\n</Lines>\n"
              "<PointData Scalars=\"u\">\n"
              "<DataArray type=\"Float64\" Name=\"u\" NumberOfComponents=\"1\" format=\"ascii\">\n1\n2\n3\n"
              "</DataArray>\n</PointData>\n"
              "<CellData Vectors=\"q\">\n"
              "<DataArray type=\"Float64\" Name=\"q\" NumberOfComponents=\"1\" format=\"ascii\">\n0\n-1\n1.5\n"
              "</DataArray>\n</CellData>\n"
              "</Piece>\n</PolyData>\n</VTKFile>\n");
}

// A 3 x 2 grid of u = x + 10 y with a vector array; xmllint checks that the
// file is well formed and reads the extent, spacing and values back.
TEST(VtkImageData, GridThatAnXmlParserReads) {
    ImageData d;
    d.comment = "grid";
    d.origin = {1.0, -0.5};
    d.dx = 0.5;
    d.dy = 2.0;
    d.nx = 3;
    d.ny = 2;
    VtkArray u{"u", 1, {}}, g{"grad", 3, {}};
    // x must run fastest, as VTK orders image points. With the loops exchanged the values would
    // start -4, 16 instead of -4, -3.5.
    for (int j = 0; j < d.ny; ++j)
        for (int i = 0; i < d.nx; ++i) {
            // The first value is 1 + 10 * (-0.5) = -4; a step in x adds 0.5 and a step in y adds
            // 20.
            push_tuple(u, {d.origin.x + i * d.dx + 10.0 * (d.origin.y + j * d.dy)});
            push_tuple(g, {1.0, 10.0, 0.0});
        }
    d.point_data = {u, g};
    d.scalars = "u";
    d.vectors = "grad";
    const std::string text = vtk_image_data(d);
    // Extents are inclusive point indices, so 3 by 2 points give 0 2 0 1, and the flat third
    // direction gives 0 0.
    EXPECT_NE(text.find("<ImageData WholeExtent=\"0 2 0 1 0 0\" Origin=\"1 -0.5 0\" Spacing=\"0.5 2 1\">\n"
                        "<Piece Extent=\"0 2 0 1 0 0\">\n<PointData Scalars=\"u\" Vectors=\"grad\">\n"),
              std::string::npos);
    // Last point: x = 2, y = 1.5, u = 17.
    EXPECT_NE(text.find("Name=\"u\" NumberOfComponents=\"1\" format=\"ascii\">\n-4\n-3.5\n-3\n16\n16.5\n17\n"),
              std::string::npos);

    // The skip comes after the text checks, so those still count on a machine without xmllint;
    // only the parser's reading is left out.
    if (bem_test::run_command({"xmllint", "--version"}, "").exit_status != 0)
        GTEST_SKIP() << "xmllint is not installed (tools/setup.sh installs it)";
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/grid.vti", text);
    // The query joins the file type, the number of arrays and the components of grad into one
    // line. It names the file without a path because the command is run in dir.
    const bem_test::ProgramRun answer = bem_test::run_command(
        {"xmllint", "--xpath",
         "concat(/VTKFile/@type, ' ', count(//DataArray), ' ', //DataArray[@Name='grad']/@NumberOfComponents)",
         "grid.vti"},
        dir);
    ASSERT_EQ(answer.exit_status, 0) << answer.err;
    // Only the 13 characters of the expected answer are compared, which leaves out the line end
    // xmllint may print after it.
    EXPECT_EQ(answer.out.substr(0, 13), "ImageData 2 3");
}

}  // namespace
}  // namespace pictures
