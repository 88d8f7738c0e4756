// Every kind of refused input, one row each, through the real programs. The
// README's table of refused inputs lists the same rows with the same
// messages; the last test holds the two together.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"
#include "tests/support/readme_table.hpp"

namespace {

const std::map<std::string, std::string> kPrograms = {
    {"pot_const", POT_CONST_PATH},
    {"pot_multi", POT_MULTI_PATH},
    {"pot_linear", POT_LINEAR_PATH},
    {"elastic2d", ELASTIC2D_PATH},
};

const std::string kAnswers = "in.dat\nout.txt\n";

// Valid beginnings to build the faulty files on.
const std::string kSquare = "Square\n4 0\n0 0\n2 0\n2 2\n0 2\n";            // points of pot_const
const std::string kSquareMulti = "Square\n4 0 1\n4\n0 0\n2 0\n2 2\n0 2\n";  // the same for pot_multi
const std::string kElasticHead = "Plate\n4 1 1\n4 0 0 0 0\n";               // counts and last nodes
const std::string kElasticSquare = kElasticHead +
                                   "1 0.3\n0 0\n2 0\n2 2\n0 2\n"            // material, points
                                   "0 0 0 0\n1 0 1 0\n1 0 1 0\n0 0 0 0\n";  // conditions

struct Refusal {
    const char* program;
    std::string input;
    std::string answers;
    std::string message;
};

const std::vector<Refusal> kRefusals = {
    {"pot_const", kSquare, "none.dat\nout.txt\n",
     "pot_const: cannot open the input file \"none.dat\": No such file or directory"},
    {"pot_multi", kSquareMulti, "in.dat\nno/out.txt\n",
     "pot_multi: cannot create the output file \"no/out.txt\": No such file or directory"},
    {"pot_linear", kSquare, "in.dat\n./in.dat\n",
     "pot_linear: the output file \"./in.dat\" is the input file \"in.dat\"; give another name for the output"},
    {"elastic2d", kElasticSquare, "", "elastic2d: standard input ended before the name of the input file was given"},
    {"pot_const", kSquare, "in.dat\n", "pot_const: standard input ended before the name of the output file was given"},
    {"pot_const", kSquare, std::string(4096, 'n') + "\nout.txt\n",
     "pot_const: the name of the input file is longer than 4095 characters"},
    {"pot_const", "Square\n4 0\n0 0\n2 0\n2 1.2.3\n", kAnswers,
     "pot_const: in.dat:5: expected the y coordinate of point 3, found \"1.2.3\""},
    {"pot_multi", kSquareMulti + "1.0 0\n", kAnswers,
     "pot_multi: in.dat:8: expected the code of node 1, an integer, found \"1.0\""},
    {"pot_linear", "Square\n4 0\n0 0\n2 0\n2 2\n", kAnswers,
     "pot_linear: in.dat:5: expected the x coordinate of point 4, found the end of the file"},
    {"elastic2d", kElasticHead + "1 0.3\n0 0\n2 0\n2 2\n0 2\n0 0 70000 0\n", kAnswers,
     "elastic2d: in.dat:9: expected the y code of node 1, an integer from -32768 to 32767, found \"70000\""},
    {"pot_const", kSquare + "0 nan\n", kAnswers,
     "pot_const: in.dat:7: expected the prescribed value of node 1, a finite number, found \"nan\""},
    {"pot_linear", "Square\n4 0\n" + std::string(5000, '0') + "\n", kAnswers,
     "pot_linear: in.dat:3: expected the x coordinate of point 1, found more than 4096 characters without a blank"},
    {"pot_const", "Square\n0 0\n", kAnswers,
     "pot_const: in.dat:2: expected the number of boundary elements, an integer from 1 to 100, found \"0\""},
    {"pot_multi", "Square\n101 0 1\n", kAnswers,
     "pot_multi: in.dat:2: expected the number of boundary elements, an integer from 1 to 100, found \"101\""},
    {"pot_linear", "Square\n2 0\n", kAnswers,
     "pot_linear: in.dat:2: expected the number of boundary elements, an integer from 3 to 80, found \"2\""},
    {"elastic2d", "Plate\n51 0 1\n", kAnswers,
     "elastic2d: in.dat:2: expected the number of boundary elements, an integer from 1 to 50, found \"51\""},
    {"elastic2d", "Plate\n4 21 1\n", kAnswers,
     "elastic2d: in.dat:2: expected the number of interior points, an integer from 0 to 20, found \"21\""},
    {"pot_linear", "Square\n4 -1\n", kAnswers,
     "pot_linear: in.dat:2: expected the number of interior points, an integer from 0 to 20, found \"-1\""},
    {"pot_multi", "Holes\n40 0 6\n", kAnswers,
     "pot_multi: in.dat:2: expected the number of boundaries, an integer of at most 5, found \"6\""},
    {"pot_multi", "Holes\n12 0 3\n4\n4\n12\n", kAnswers,
     "pot_multi: in.dat:4: expected the last node of boundary 2, an integer from 5 to 11, found \"4\""},
    {"pot_multi", "Holes\n8 0 2\n4\n7\n", kAnswers,
     "pot_multi: in.dat:4: expected the last node of boundary 2, which must be 8, found \"7\""},
    {"elastic2d", "Plate\n8 0 2\n4 7 0 0 0\n", kAnswers,
     "elastic2d: in.dat:3: expected the last nodes of the 2 boundaries to increase and end at node 8, found 4 7"},
    {"pot_linear", "Square\n4 0\n0 0\n2 0\n2 2\n0 2\n0 0 2 0\n", kAnswers,
     "pot_linear: in.dat:7: expected the second-end code of element 1, an integer from 0 to 1, found \"2\""},
    {"elastic2d", kElasticHead + "0 0.3\n", kAnswers,
     "elastic2d: in.dat:4: expected the shear modulus, a positive number, found 0"},
    {"elastic2d", kElasticHead + "1 0.6\n", kAnswers,
     "elastic2d: in.dat:4: expected Poisson's ratio, a number above -1 and at most 0.5, found 0.6"},
    {"elastic2d", kElasticHead + "3e38 0.3\n", kAnswers,
     "elastic2d: in.dat:4: the shear modulus 3e38 is too large: 4 pi (1 - nu) times it is not finite in single "
     "precision"},
    {"pot_const", "Square\n4 0\n0 0\n2 0\n2 0\n0 2\n0 0\n0 0\n0 0\n0 0\n", kAnswers,
     "pot_const: in.dat: element 2 has zero length: points 2 and 3 coincide"},
    {"elastic2d", kElasticHead + "1 0.3\n0 0\n2 0\n2 2\n0 0\n0 0 0 0\n1 0 1 0\n1 0 1 0\n0 0 0 0\n1 1\n", kAnswers,
     "elastic2d: in.dat: element 4 has zero length: points 4 and 1 coincide"},
    // Element 1 runs from (-1, 0) to (1, 0): its Gauss points are the abscissae of the rule.
    {"pot_linear", "Folded\n4 0\n-1 0\n1 0\n1 1\n0.33998105 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n", kAnswers,
     "pot_linear: in.dat: node 4 lies on a Gauss point of element 1"},
    {"pot_multi", "Square\n4 1 0\n-1 0\n1 0\n1 2\n-1 2\n0 0\n0 0\n0 0\n0 0\n-0.8611363 0\n", kAnswers,
     "pot_multi: in.dat: interior point 1 lies on a Gauss point of element 1"},
    // Finite numbers whose products are not: refused before the solve.
    {"pot_const", "Square\n4 0\n0 0\n3.4028235e38 0\n2 2\n0 2\n0 0\n1 0\n0 1\n1 0\n", kAnswers,
     "pot_const: in.dat: the equations leave single precision: the coefficient of node 1 in the equation of node 1 "
     "is not finite"},
    {"pot_multi", kSquareMulti + "0 3e38\n1 0\n0 3e38\n1 0\n", kAnswers,
     "pot_multi: in.dat: the equations leave single precision: the right-hand side of the equation of node 1 is "
     "not finite"},
    // A valid problem whose results are not finite: an interior point 1e-30 from a Gauss point of element 1.
    {"elastic2d", kElasticSquare + "1.8611363 1e-30\n", kAnswers,
     "elastic2d: in.dat: the results leave single precision: sigma x at interior point 1 is not finite"},
};

// Standard error without the warnings and notes that a refused problem may
// also get: the refusal is the subject here.
std::string without_diagnosis(const std::string& err) {
    std::string kept;
    std::size_t start = 0;
    while (start < err.size()) {
        const std::size_t end = err.find('\n', start);
        const std::string line = err.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
        if (line.find(": warning: ") == std::string::npos && line.find(": note: ") == std::string::npos) kept += line;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return kept;
}

std::string run_refusal(const Refusal& r, int& status, bool& output_left) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.dat", r.input);
    const bem_test::ProgramRun run = bem_test::run_program(kPrograms.at(r.program), dir, r.answers);
    status = run.exit_status;
    output_left = bem_test::file_exists(dir + "/out.txt") || bem_test::file_exists(dir + "/no/out.txt");
    return without_diagnosis(run.err);
}

TEST(RefusedInput, EachKindIsOneLineOnStandardErrorAndStatusOne) {
    for (const Refusal& r : kRefusals) {
        int status = 0;
        bool output_left = false;
        const std::string err = run_refusal(r, status, output_left);
        EXPECT_EQ(status, 1) << r.message;
        EXPECT_EQ(err, r.message + "\n");
        // A refusal of the files or the names comes before any output file exists.
        if (r.answers != kAnswers) {
            EXPECT_FALSE(output_left) << r.message;
        }
    }
}

// The rows of the README table under "Refused input".
std::vector<std::string> readme_messages() { return bem_test::readme_table_messages(README_PATH, "Refused input"); }

TEST(RefusedInput, ReadmeTableListsTheseRowsAndNoOthers) {
    std::vector<std::string> tested;
    for (const Refusal& r : kRefusals) tested.push_back(r.message);
    EXPECT_EQ(readme_messages(), tested);
}

}  // namespace
