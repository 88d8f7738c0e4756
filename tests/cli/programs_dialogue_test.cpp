// The console dialogue as a user meets it: names typed one per line, both
// on one line, with a blank inside, long, or missing because standard
// input ended.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_runner.hpp"

namespace {

struct Program {
    const char* name;
    std::string path;
    std::string input;  // a small problem it solves
};

const Program kAll[] = {
    {"pot_const", POT_CONST_PATH, "Square\n4 0\n0 0\n2 0\n2 2\n0 2\n0 0\n1 0\n0 2\n1 0\n"},
    {"pot_multi", POT_MULTI_PATH, "Square\n4 0 0\n0 0\n2 0\n2 2\n0 2\n0 0\n1 0\n0 2\n1 0\n"},
    {"pot_linear", POT_LINEAR_PATH, "Square\n4 0\n0 0\n2 0\n2 2\n0 2\n1 0 1 0\n0 0 0 0\n1 0 1 0\n0 0 0 0\n"},
    {"elastic2d", ELASTIC2D_PATH,
     "Plate\n4 0 1\n4 0 0 0 0\n1 0.3\n0 0\n2 0\n2 2\n0 2\n0 0 0 0\n1 0 1 0\n1 0 1 0\n0 0 0 0\n"},
};

TEST(Dialogue, EndOfInputBeforeANameStopsWithoutAnOutputFile) {
    for (const Program& p : kAll) {
        for (const std::string answers : {"", "   \n\n", "in.dat\n"}) {
            const std::string dir = bem_test::make_work_dir();
            bem_test::write_file(dir + "/in.dat", p.input);
            const bem_test::ProgramRun r = bem_test::run_program(p.path, dir, answers);
            const std::string which = answers == "in.dat\n" ? "output" : "input";
            EXPECT_EQ(r.exit_status, 1) << p.name << " [" << answers << "]";
            EXPECT_EQ(r.err, std::string(p.name) + ": standard input ended before the name of the " + which +
                                 " file was given\n");
            EXPECT_FALSE(bem_test::file_exists(dir + "/out.txt")) << p.name;
        }
    }
}

TEST(Dialogue, TwoNamesOnOneLineAnswerBothPrompts) {
    for (const Program& p : kAll) {
        const std::string dir = bem_test::make_work_dir();
        bem_test::write_file(dir + "/in.dat", p.input);
        const bem_test::ProgramRun r = bem_test::run_program(p.path, dir, "in.dat out.txt\n");
        EXPECT_EQ(r.exit_status, 0) << p.name << ": " << r.err;
        EXPECT_NE(r.out.find("output file:"), std::string::npos) << p.name;  // the prompt is still written
        EXPECT_TRUE(bem_test::file_exists(dir + "/out.txt")) << p.name;
    }
}

TEST(Dialogue, ANameEndsAtABlankAndTheRestAnswersTheNextPrompt) {
    for (const Program& p : kAll) {
        const std::string dir = bem_test::make_work_dir();
        bem_test::write_file(dir + "/in.dat", p.input);
        // "in.dat" is the input, "result" the output; "out.txt" is never read.
        const bem_test::ProgramRun r = bem_test::run_program(p.path, dir, "in.dat result\nout.txt\n");
        EXPECT_EQ(r.exit_status, 0) << p.name << ": " << r.err;
        EXPECT_TRUE(bem_test::file_exists(dir + "/result")) << p.name;
        EXPECT_FALSE(bem_test::file_exists(dir + "/out.txt")) << p.name;
    }
}

TEST(Dialogue, EveryProgramTakesNamesOfAnyLength) {
    // elastic2d once cut a name after 12 characters and wrote its report to
    // a file the user had not named.
    const std::string input_name = "a_rather_long_input_name.dat";
    const std::string output_name = "tension_run_with_a_forty_char_name_1.out";
    ASSERT_EQ(output_name.size(), 40u);
    for (const Program& p : kAll) {
        const std::string dir = bem_test::make_work_dir();
        bem_test::write_file(dir + "/" + input_name, p.input);
        const bem_test::ProgramRun r = bem_test::run_program(p.path, dir, input_name + "\n" + output_name + "\n");
        EXPECT_EQ(r.exit_status, 0) << p.name << ": " << r.err;
        EXPECT_TRUE(bem_test::file_exists(dir + "/" + output_name)) << p.name;
        EXPECT_FALSE(bem_test::file_exists(dir + "/" + output_name.substr(0, 12))) << p.name;
    }
}

}  // namespace
