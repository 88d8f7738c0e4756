// The command line of the four programs: INPUT OUTPUT gives the run that the
// dialogue gives, --help and --version answer, and a wrong command line is
// refused with its own status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

// Starts the four programs as separate processes and judges them by exit status, both output
// streams and the output file. The table of programs drives the tests. The dialogue's run serves
// as the reference for the run with file names, while help, version and refusals are held against
// fixed texts. Runs that touch files get a work directory of their own, removed afterwards, so no
// output is left over for the next check.
struct Program {
    std::string name;
    std::string path;
    std::string folder;    // of examples
    std::string singular;  // a problem whose every pivot is below the threshold
};

// A square of side 1e-8 with every displacement or potential prescribed:
// every G entry is far below the pivot threshold.
const Program kAll[] = {
    {"pot_const", POT_CONST_PATH, "pot_const", "Tiny\n4 0\n0 0\n1e-08 0\n1e-08 1e-08\n0 1e-08\n0 1\n0 1\n0 1\n0 1\n"},
    {"pot_multi", POT_MULTI_PATH, "pot_multi",
     "Tiny\n4 0 1\n4\n0 0\n1e-08 0\n1e-08 1e-08\n0 1e-08\n0 1\n0 1\n0 1\n0 1\n"},
    {"pot_linear", POT_LINEAR_PATH, "pot_linear",
     "Tiny\n4 0\n0 0\n1e-08 0\n1e-08 1e-08\n0 1e-08\n0 1 0 1\n0 1 0 1\n0 1 0 1\n0 1 0 1\n"},
    {"elastic2d", ELASTIC2D_PATH, "elastic2d",
     "Tiny\n4 0 1\n4 0 0 0 0\n1 0.3\n0 0\n1e-08 0\n1e-08 1e-08\n0 1e-08\n0 1 0 1\n0 1 0 1\n0 1 0 1\n0 1 0 1\n"},
};

// Gathers the program's example files and adds two made-up inputs, one with zero counts and one
// that ends in the singularity message. Together they cover solved, refused and singular runs.
std::vector<std::string> inputs_of(const Program& p) {
    std::vector<std::string> texts;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(BEM_EXAMPLES_DIR) + "/" + p.folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".dat" || ext == ".inp") files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting keeps the sequence of runs the same
    // everywhere.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) texts.push_back(bem_test::read_file(f.string()));
    texts.push_back("Refused: no elements\n0 0 0\n");
    texts.push_back(p.singular);
    return texts;
}

// Holds what is needed after the work directory is gone. An empty output means either no file or
// an empty one, and has_output tells them apart.
struct Outcome {
    bem_test::ProgramRun run;
    bool has_output;
    std::string output;
};

// Both ways of starting a program go through here: the dialogue passes its file names in answers,
// the named run passes them in argv and leaves answers empty.
Outcome run_in_fresh_dir(const std::vector<std::string>& argv, const std::string& input, const std::string& answers) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.dat", input);
    // Braced initialisers are evaluated from left to right, so the program has finished before the
    // check for out.txt is made. With parentheses that order would not be guaranteed.
    Outcome o{bem_test::run_command(argv, dir, answers), bem_test::file_exists(dir + "/out.txt"), ""};
    if (o.has_output) o.output = bem_test::read_file(dir + "/out.txt");
    std::filesystem::remove_all(dir);
    return o;
}

TEST(CommandLine, FileNamesGiveTheDialoguesRunWithoutItsPrompts) {
    for (const Program& p : kAll) {
        int singular_runs = 0;
        for (const std::string& input : inputs_of(p)) {
            SCOPED_TRACE(p.name + " on " + input.substr(0, input.find('\n')));
            const Outcome dialogue = run_in_fresh_dir({p.path}, input, "in.dat\nout.txt\n");
            const Outcome named = run_in_fresh_dir({p.path, "in.dat", "out.txt"}, input, "");
            EXPECT_EQ(named.run.exit_status, dialogue.run.exit_status);
            EXPECT_EQ(named.run.err, dialogue.run.err);
            // Stops the test here on a mismatch, since comparing the contents means little when
            // only one run left a file.
            ASSERT_EQ(named.has_output, dialogue.has_output);
            EXPECT_EQ(named.output, dialogue.output);
            // Standard output keeps only the solver's message, ended by a line break.
            const std::size_t message = dialogue.run.out.find("Singularity");
            if (message == std::string::npos) {
                EXPECT_EQ(named.run.out, "");
            } else {
                ++singular_runs;
                EXPECT_EQ(dialogue.run.exit_status, 2);
                // Cuts off the prompts printed before the message. The dialogue's text may lack a
                // final line break, which the named run is expected to add.
                std::string expected = dialogue.run.out.substr(message);
                if (expected.back() != '\n') expected += '\n';
                EXPECT_EQ(named.run.out, expected);
            }
        }
        // Exactly one input per program must reach the singular branch. A count of 0 would mean
        // its checks never ran, and a higher one that an example has turned singular too.
        EXPECT_EQ(singular_runs, 1) << p.name;
    }
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
    for (const Program& p : kAll) {
        for (const std::string option : {"-h", "--help"}) {
            const bem_test::ProgramRun r = bem_test::run_command({p.path, option}, "");
            EXPECT_EQ(r.exit_status, 0) << p.name;
            // Searching backwards from position 0 can match only at the start, so the usage line
            // must come first.
            EXPECT_EQ(r.out.rfind("Usage: " + p.name + " [OPTION]... [INPUT OUTPUT]\n", 0), 0u) << r.out;
            EXPECT_NE(r.out.find("Exit status:"), std::string::npos) << p.name;
            EXPECT_NE(r.out.find("  64  wrong command line"), std::string::npos) << p.name;
            EXPECT_EQ(r.err, "");
        }
        for (const std::string option : {"-V", "--version"}) {
            const bem_test::ProgramRun r = bem_test::run_command({p.path, option}, "");
            EXPECT_EQ(r.exit_status, 0) << p.name;
            EXPECT_EQ(r.out, p.name + " (bem2d) " + BEM_VERSION + "\n");
        }
    }
}

TEST(CommandLine, AWrongCommandLineIsRefusedWithStatus64) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;  // after "prog: "
    };
    const Case cases[] = {
        {{"in.dat"}, "expected an input and an output file name"},
        {{"in.dat", "out.txt", "more.txt"}, "expected an input and an output file name"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x", "in.dat", "out.txt"}, "unknown option '-x'"},
    };
    for (const Program& p : kAll) {
        for (const Case& c : cases) {
            std::vector<std::string> argv{p.path};
            argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
            const std::string dir = bem_test::make_work_dir();
            // The input file exists and can be read, so status 64 has to come from the arguments.
            // Had the program gone on to solve it, the singular problem would have given status 2.
            bem_test::write_file(dir + "/in.dat", p.singular);
            const bem_test::ProgramRun r = bem_test::run_command(argv, dir);
            EXPECT_EQ(r.exit_status, 64) << p.name << " " << c.message;
            EXPECT_EQ(r.err, p.name + ": " + c.message + "; try '" + p.name + " --help'\n");
            EXPECT_EQ(r.out, "");
            EXPECT_FALSE(bem_test::file_exists(dir + "/out.txt"));
            std::filesystem::remove_all(dir);
        }
    }
}

// Ahead of the double dash -q still counts as an option. Behind it both names begin with a dash
// and must be taken as files, where "-in.dat" would otherwise be looked up as an option, like "-x"
// in the refused cases.
TEST(CommandLine, OptionsEndAtADoubleDash) {
    const Program& p = kAll[0];
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/-in.dat", bem_test::read_file(std::string(BEM_EXAMPLES_DIR) + "/pot_const/plate.dat"));
    const bem_test::ProgramRun r = bem_test::run_command({p.path, "-q", "--", "-in.dat", "-out.txt"}, dir);
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_TRUE(bem_test::file_exists(dir + "/-out.txt"));
    std::filesystem::remove_all(dir);
}

}  // namespace
