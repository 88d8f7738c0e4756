// bem_plot on the report of a plate in plane stress (its title marked, or
// --plane-stress): the von Mises stress with sigma_z = 0, said in the legend
// and in the VTK array's name; without either, plane strain as before.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

// The last `count` numbers of the von Mises array of a VTP text.
std::vector<double> last_values(const std::string& vtp, const std::string& name, std::size_t count) {
    const std::size_t at = vtp.find("Name=\"" + name + "\"");
    if (at == std::string::npos) return {};
    std::istringstream in(vtp.substr(vtp.find('>', at) + 1));
    std::vector<double> v;
    double x = 0;
    while (in >> x) v.push_back(x);
    return v.size() < count ? v : std::vector<double>(v.end() - static_cast<long>(count), v.end());
}

TEST(BemPlotPlaneStress, TheMarkOrTheSwitchTakeSigmaZZero) {
    const std::string input = bem_test::read_file(std::string(BEM_EXAMPLES_DIR) + "/elastic2d/plate_tension.inp");
    const std::string marked = input.substr(0, input.find('\n')) + " [plane stress]" + input.substr(input.find('\n'));
    struct Case {
        const char* kind;
        std::string input;
        std::vector<std::string> options;
        bool plane_stress;
    };
    for (const Case& c : {Case{"plane strain", input, {}, false}, Case{"a marked title", marked, {}, true},
                          Case{"the switch", input, {"--plane-stress"}, true}}) {
        SCOPED_TRACE(c.kind);
        const std::string dir = bem_test::make_work_dir();
        bem_test::write_file(dir + "/in.inp", c.input);
        ASSERT_EQ(bem_test::run_command({ELASTIC2D_PATH, "in.inp", "out.txt"}, dir).exit_status, 0);
        std::vector<std::string> args = {BEM_PLOT_PATH, "out.txt", "-o", "out.svg", "--vtk", "out.vtp"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const bem_test::ProgramRun r = bem_test::run_command(args, dir);
        ASSERT_EQ(r.exit_status, 0) << r.err;
        const std::string svg = bem_test::read_file(dir + "/out.svg");
        const std::string vtp = bem_test::read_file(dir + "/out.vtp");
        EXPECT_EQ(svg.find("colour: von Mises stress (plane stress, sigma_z = 0)") != std::string::npos,
                  c.plane_stress);
        EXPECT_EQ(svg.find("colour: von Mises stress (plane strain, nu = 0.3)") != std::string::npos, !c.plane_stress);
        // The report's last interior point: sigma_x 10.0226, tau_xy 0.0063, sigma_y -0.0380.
        const double sx = 10.0226, txy = 0.0063, sy = -0.0380, sz = c.plane_stress ? 0.0 : 0.3 * (sx + sy);
        const double expected =
            std::sqrt(0.5 * ((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx)) + 3 * txy * txy);
        const std::vector<double> v = last_values(vtp, c.plane_stress ? "von_mises_plane_stress" : "von_mises", 1);
        ASSERT_EQ(v.size(), 1u) << vtp.substr(0, 400);
        EXPECT_NEAR(v[0], expected, 1e-7);  // the VTP holds ten digits
    }
}

}  // namespace
