// bem_field's maps run as a user runs it: every isoline label whole and
// inside the region and the frame (checked in the picture's own pixels
// against the region's clip path), and levels that the spikes at the
// element ends of constant elements do not set (an open top band instead).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

const std::string kTool = BEM_FIELD_PATH;
const std::string kExamples = BEM_EXAMPLES_DIR;

struct Pt {
    double x, y;
};

// The subpaths of an SVG path of M, L, H, V and Z commands.
std::vector<std::vector<Pt>> subpaths(const std::string& d) {
    std::vector<std::vector<Pt>> out;
    Pt at{0, 0};
    const char* p = d.c_str();
    while (*p) {
        const char c = *p++;
        char* end = nullptr;
        if (c == 'M' || c == 'L') {
            at.x = std::strtod(p, &end);
            at.y = std::strtod(end, &end);
            if (c == 'M') out.emplace_back();
            out.back().push_back(at);
            p = end;
        } else if (c == 'H' || c == 'V') {
            (c == 'H' ? at.x : at.y) = std::strtod(p, &end);
            out.back().push_back(at);
            p = end;
        }
    }
    return out;
}

// Even-odd over all subpaths, as the clip path is.
bool inside(const std::vector<std::vector<Pt>>& region, Pt q) {
    bool in = false;
    for (const auto& poly : region) {
        for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
            if ((poly[i].y > q.y) != (poly[j].y > q.y) &&
                q.x < poly[j].x + (q.y - poly[j].y) * (poly[i].x - poly[j].x) / (poly[i].y - poly[j].y))
                in = !in;
        }
    }
    return in;
}

std::string attribute(const std::string& tag, const std::string& name) {
    const size_t a = tag.find(" " + name + "=\"") + name.size() + 3;
    return tag.substr(a, tag.find('"', a) - a);
}

TEST(FieldMap, EveryLabelWholeInsideTheRegionAndSpikesInAnOpenTopBand) {
    struct Case {
        std::string program, file, quantity;
        bool open_top;
    };
    const std::vector<Case> cases = {
        {"elastic2d", "elastic2d/thick_tube.inp", "von_mises", true},
        {"pot_linear", "pot_linear/exterior_dipole.dat", "u", false},
        {"pot_multi", "pot_multi/two_pipes.dat", "u", false},
        {"pot_const", "pot_const/l_bracket.dat", "qx", true},
    };
    for (const Case& c : cases) {
        const std::string dir = bem_test::make_work_dir();
        const bem_test::ProgramRun run =
            bem_test::run_command({kTool, c.program, kExamples + "/" + c.file, "--grid", "100", "100", "--quantity",
                                   c.quantity, "-o", "m.svg", "-q"},
                                  dir);
        ASSERT_EQ(run.exit_status, 0) << run.err;
        const std::string svg = bem_test::read_file(dir + "/m.svg");
        const std::string clip = "<clipPath id=\"region\"><path clip-rule=\"evenodd\" d=\"";
        const size_t r = svg.find(clip) + clip.size();
        const auto region = subpaths(svg.substr(r, svg.find('"', r) - r));
        int labels = 0;
        for (size_t at = svg.find("class=\"isoline-label\""); at != std::string::npos;
             at = svg.find("class=\"isoline-label\"", at + 1)) {
            const size_t open = svg.rfind('<', at), close = svg.find('>', at);
            const std::string tag = svg.substr(open, close - open);
            const std::string text = svg.substr(close + 1, svg.find('<', close) - close - 1);
            const double x = std::stod(attribute(tag, "x")), y = std::stod(attribute(tag, "y"));
            // The glyphs of 10-pixel digits: 5.6 pixels a character, from the
            // baseline y up 7.5.
            const double half = 2.8 * static_cast<double>(text.size());
            for (const Pt q : {Pt{x - half, y - 7.5}, Pt{x + half, y - 7.5}, Pt{x - half, y}, Pt{x + half, y}})
                EXPECT_TRUE(inside(region, q)) << c.file << ": label " << text << " at " << x << " " << y;
            for (const auto& poly : region)
                for (const Pt& v : poly)
                    EXPECT_FALSE(v.x > x - half && v.x < x + half && v.y > y - 7.5 && v.y < y)
                        << c.file << ": a boundary corner in label " << text;
            ++labels;
        }
        EXPECT_GE(labels, 4) << c.file;
        EXPECT_EQ(svg.find("class=\"open-band\"") != std::string::npos && svg.find("\u2265 ") != std::string::npos,
                  c.open_top)
            << c.file;
    }
}

}  // namespace
