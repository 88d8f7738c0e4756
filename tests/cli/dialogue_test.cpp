/*
 * Calls the dialogue's helpers directly, without starting a program. Title and rule row tests go
 * through temporary files, because the helpers work on C streams. The test of the run files needs
 * real paths, and so a work directory.
 */
#include "cli/dialogue.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/program_runner.hpp"

namespace {

// Puts the text through a temporary file and returns the title as a string, which ends at the
// first NUL. The line number from read_title is handed back only if the caller asks for it.
std::string title_of(const std::string& text, int* next_line = nullptr) {
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    // The stream has to be repositioned between writing and reading, and the title starts at its
    // beginning.
    std::rewind(file);
    cli::TitleBuffer title;
    const int line = cli::read_title(file, title);
    if (next_line != nullptr) *next_line = line;
    std::fclose(file);
    return title;
}

TEST(RunDialogue, TitleKeepsItsLineEndWhenItFits) {
    int line = 0;
    EXPECT_EQ(title_of("Square\n4 0\n", &line), "Square\n");
    EXPECT_EQ(line, 2);
    EXPECT_EQ(title_of("\n4 0\n", &line), "\n");
    EXPECT_EQ(line, 2);
    EXPECT_EQ(title_of("", &line), "");
    // No line end was read, so the count stays at 1.
    EXPECT_EQ(line, 1);
}

TEST(RunDialogue, TitleStopsAfter99Characters) {
    const std::string t99(99, 'T');
    int line = 0;
    // 99 characters: the line end stays in the input.
    EXPECT_EQ(title_of(t99 + "\n4 0\n", &line), t99);
    EXPECT_EQ(line, 1);
    // 98 characters and the line end fit.
    EXPECT_EQ(title_of(std::string(98, 'T') + "\n", &line), std::string(98, 'T') + "\n");
    EXPECT_EQ(line, 2);
    // What lies beyond the limit does not show up in the title.
    EXPECT_EQ(title_of(t99 + "XXXX\n", &line), t99);
}

// A NUL byte ends the title as a string, but not the line: the numbers
// after it are still counted from line 2.
TEST(RunDialogue, TitleLineEndIsSeenPastANulByte) {
    using namespace std::string_literals;
    int line = 0;
    // The s suffix keeps the bytes after the NUL; a plain literal would be cut to "Sq" when turned
    // into a string.
    EXPECT_EQ(title_of("Sq\0are\n4 0\n"s, &line), "Sq");
    EXPECT_EQ(line, 2);
    EXPECT_EQ(title_of("\0\n4 0\n"s, &line), "");
    EXPECT_EQ(line, 2);
    // The limit of 99 characters counts the NUL bytes too.
    EXPECT_EQ(title_of("T\0"s + std::string(97, 'T') + "\n"s, &line), "T");
    EXPECT_EQ(line, 1);
}

TEST(RunDialogue, RuleRowIsEightyAsterisks) {
    std::FILE* file = std::tmpfile();
    cli::write_rule_row(file, " \n");
    std::rewind(file);
    char text[100] = {};
    ASSERT_NE(std::fgets(text, sizeof text, file), nullptr);
    std::fclose(file);
    // The second argument closes the row: 80 asterisks, a blank and a line break are 82
    // characters, which fit the buffer of 100.
    EXPECT_EQ(std::string(text), std::string(80, '*') + " \n");
}

TEST(RunDialogue, OutputThatNamesTheInputIsRefusedBeforeItIsEmptied) {
    const std::string dir = bem_test::make_work_dir();
    const std::string input = dir + "/in.dat";
    bem_test::write_file(input, "title\n1 0\n");
    std::filesystem::create_symlink(input, dir + "/link.dat");
    // The same file under three names: the identical path, one with "./" in it and a symbolic
    // link. Comparing the names as text would catch only the first.
    for (const std::string& output : {input, dir + "/./in.dat", dir + "/link.dat"}) {
        std::FILE* in = nullptr;
        std::FILE* out = nullptr;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(cli::open_run_files("prog", input, output, in, out)) << output;
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("is the input file"), std::string::npos) << message;
        // Opening a file for writing empties it, so intact contents show that the refusal came
        // first.
        EXPECT_EQ(bem_test::read_file(input), "title\n1 0\n");
    }
    std::FILE* in = nullptr;
    std::FILE* out = nullptr;
    // A different output name is accepted, and both streams are then open and left to the caller
    // to close.
    ASSERT_TRUE(cli::open_run_files("prog", input, dir + "/out.txt", in, out));
    std::fclose(in);
    std::fclose(out);
    std::filesystem::remove_all(dir);
}

}  // namespace
