// The console dialogue as a user meets it: names typed one per line, both
// on one line, with a blank inside, long, or missing because standard
// input ended.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(Dialogue, ANameWithANulByteIsRefused) {
    // "out\0.txt" would open "out": the name cannot mean what it says.
    for (const Program& p : kAll) {
        for (const bool in_output : {true, false}) {
            const std::string dir = bem_test::make_work_dir();
            bem_test::write_file(dir + "/in.dat", p.input);
            const std::string answers =
                in_output ? std::string("in.dat\nout\0.txt\n", 16) : std::string("in\0.dat\nout.txt\n", 16);
            const bem_test::ProgramRun r = bem_test::run_program(p.path, dir, answers);
            EXPECT_EQ(r.exit_status, 1) << p.name;
            EXPECT_EQ(r.err, std::string(p.name) + ": the name of the " + (in_output ? "output" : "input") +
                                 " file holds a NUL byte, which no file name can hold\n");
            EXPECT_FALSE(bem_test::file_exists(dir + "/out")) << p.name;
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

// The console as a terminal shows it, with standard input from a file (no
// typed line end): what the program wrote to standard output and error, in
// the order it wrote them.
std::string terminal_console(const std::string& program, const std::string& dir, const std::string& answers) {
    bem_test::write_file(dir + "/answers", answers);
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
        const int in = open((dir + "/answers").c_str(), O_RDONLY);
        if (in < 0 || chdir(dir.c_str()) != 0) _exit(127);
        dup2(in, 0);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string screen;
    char buffer[256];
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) screen.append(buffer, static_cast<std::size_t>(n));
    waitpid(pid, nullptr, 0);
    close(master);
    return screen;
}

TEST(Dialogue, OnATerminalARefusalStartsOnALineOfItsOwn) {
    for (const Program& p : kAll) {
        const std::string dir = bem_test::make_work_dir();
        // The terminal turns each line end into "\r\n".
        std::string screen = terminal_console(p.path, dir, "");
        EXPECT_NE(screen.find("input file:\r\n" + std::string(p.name) + ": standard input ended"), std::string::npos)
            << p.name << ": " << screen;
        screen = terminal_console(p.path, dir, "none.dat\nout.txt\n");
        EXPECT_EQ(screen.find("output file:" + std::string(p.name)), std::string::npos) << p.name << ": " << screen;
        EXPECT_NE(screen.find("\n" + std::string(p.name) + ": cannot open the input file"), std::string::npos)
            << p.name << ": " << screen;
    }
}

}  // namespace
