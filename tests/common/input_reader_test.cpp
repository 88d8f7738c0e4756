#include "common/input_reader.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/messages.hpp"

namespace {

// A reader over the given text, as if the title had taken line 1.
struct TextInput {
    std::FILE* file;
    bem::InputReader reader;
    explicit TextInput(const std::string& text) : file(std::tmpfile()), reader{} {
        std::fputs(text.c_str(), file);
        std::rewind(file);
        reader = bem::start_reading(file, 2);
    }
    ~TextInput() { std::fclose(file); }
};

struct Refusal {
    const char* text;
    bool integer;
    int low, high;
    const char* message;
};

TEST(InputReader, RefusesWhatAFormattedReadWouldMisread) {
    const Refusal cases[] = {
        {"1.2.3", false, 0, 0, "prog: in.dat:2: expected the y coordinate of point 3, found \"1.2.3\"\n"},
        {"1,5", false, 0, 0, "prog: in.dat:2: expected the y coordinate of point 3, found \"1,5\"\n"},
        {"inf", false, 0, 0, "prog: in.dat:2: expected the y coordinate of point 3, a finite number, found \"inf\"\n"},
        {"nan", false, 0, 0, "prog: in.dat:2: expected the y coordinate of point 3, a finite number, found \"nan\"\n"},
        {"1e39", false, 0, 0,
         "prog: in.dat:2: expected the y coordinate of point 3, a finite number, found \"1e39\"\n"},
        {"\n\n", false, 0, 0, "prog: in.dat:2: expected the y coordinate of point 3, found the end of the file\n"},
        {"1.0", true, -32768, 32767, "prog: in.dat:2: expected the code of node 3, an integer, found \"1.0\"\n"},
        {"0x10", true, -32768, 32767, "prog: in.dat:2: expected the code of node 3, an integer, found \"0x10\"\n"},
        {"-", true, -32768, 32767, "prog: in.dat:2: expected the code of node 3, an integer, found \"-\"\n"},
        {"32768", true, -32768, 32767,
         "prog: in.dat:2: expected the code of node 3, an integer from -32768 to 32767, found \"32768\"\n"},
        {"-99999999999999", true, 1, 100,
         "prog: in.dat:2: expected the code of node 3, an integer from -32768 to 32767, found "
         "\"-99999999999999\"\n"},
        {"\n \n101", true, 1, 100,
         "prog: in.dat:4: expected the code of node 3, an integer from 1 to 100, found \"101\"\n"},
        {"0", true, 1, 100, "prog: in.dat:2: expected the code of node 3, an integer from 1 to 100, found \"0\"\n"},
        {"\x01\x02"
         "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghij",
         true, -32768, 32767,
         "prog: in.dat:2: expected the code of node 3, an integer, found "
         "\"??abcdefghijabcdefghijabcdefghijabcdefgh...\"\n"},
    };
    for (const Refusal& c : cases) {
        TextInput input(c.text);
        testing::internal::CaptureStderr();
        bool ok;
        if (c.integer) {
            short value = 7;
            ok = bem::read_integer(input.reader, value, "the code of node", 3, c.low, c.high);
            EXPECT_EQ(value, 7) << c.text;
        } else {
            float value = 7.0f;
            ok = bem::read_real(input.reader, value, "the y coordinate of point", 3);
            EXPECT_EQ(value, 7.0f) << c.text;
        }
        EXPECT_FALSE(ok) << c.text;
        cli::print_refusal("prog", "in.dat", input.reader.refusal);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.text;
    }
}

TEST(InputReader, ReadsNumbersAcrossLinesAndCountsLines) {
    TextInput input(" 12\t-7\n\n+3 2.5e-1\r\n-.5 1e-50 3\n");
    short a = 0, b = 0, c = 0, d = 0;
    float x = 0, y = 1, z = 0;
    EXPECT_TRUE(bem::read_integer(input.reader, a, "a", 0));
    EXPECT_TRUE(bem::read_integer(input.reader, b, "b", 0));
    EXPECT_TRUE(bem::read_integer(input.reader, c, "c", 0, 1, 5));
    EXPECT_TRUE(bem::read_real(input.reader, x, "x", 0));
    EXPECT_TRUE(bem::read_real(input.reader, z, "z", 0));
    EXPECT_TRUE(bem::read_real(input.reader, y, "y", 0));  // underflows to zero, as "%f" reads it
    EXPECT_TRUE(bem::read_integer(input.reader, d, "d", 0));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, -7);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(x, 0.25f);
    EXPECT_EQ(z, -0.5f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(d, 3);
    // The end of the file is reported on the last line that held a number.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(bem::read_real(input.reader, x, "the value of node", 9));
    cli::print_refusal("prog", "in.dat", input.reader.refusal);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "prog: in.dat:5: expected the value of node 9, found the end of the file\n");
}

TEST(InputReader, DecimalConversionIsTheNearestSingle) {
    TextInput input("0.1 3.1415927 16777217");
    float a = 0, b = 0, c = 0;
    ASSERT_TRUE(bem::read_real(input.reader, a, "a", 0));
    ASSERT_TRUE(bem::read_real(input.reader, b, "b", 0));
    ASSERT_TRUE(bem::read_real(input.reader, c, "c", 0));
    EXPECT_EQ(a, 0.1f);
    EXPECT_EQ(b, 3.1415927f);
    EXPECT_EQ(c, 16777216.0f);
}

// A token of 4096 bytes is read to its end (and refused, as any token too
// long to be kept); at the 4097th byte reading stops, so that an endless
// stream without a blank ends in a refusal.
TEST(InputReader, ReadingStopsAtTheTokenLimit) {
    const struct {
        int length;
        const char* message;
    } cases[] = {
        {4096,
         "prog: in.dat:2: expected the y coordinate of point 3, found "
         "\"7777777777777777777777777777777777777777...\"\n"},
        {4097,
         "prog: in.dat:2: expected the y coordinate of point 3, found more than 4096 characters without a "
         "blank\n"},
    };
    for (const auto& c : cases) {
        TextInput input(std::string(static_cast<std::size_t>(c.length), '7') + " " + std::string(100000, '8'));
        float value = 0.0f;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(bem::read_real(input.reader, value, "the y coordinate of point", 3));
        cli::print_refusal("prog", "in.dat", input.reader.refusal);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.length;
        EXPECT_LE(std::ftell(input.file), c.length + 1) << "read past the limit";
    }
}

TEST(InputReader, KeepsTheLastNumberAsWritten) {
    TextInput input("0.5000001 1e-50\n-0 " + std::string(60, '1'));
    float value = 0.0f;
    short code = 0;
    const char* shown[] = {"0.5000001", "1e-50", "-0"};
    for (const char* text : shown) {
        ASSERT_TRUE(bem::read_real(input.reader, value, "v", 0));
        EXPECT_STREQ(input.reader.last_token, text);
    }
    ASSERT_FALSE(bem::read_integer(input.reader, code, "c", 0));  // beyond 16 bits: refused
    EXPECT_STREQ(input.reader.last_token, "-0");
}

TEST(InputReader, GeometryMessagesNameTheFileWithoutALine) {
    testing::internal::CaptureStderr();
    cli::print_refusal("prog", "in.dat", bem::zero_length_refusal(4, 4, 1));
    cli::print_refusal("prog", "in.dat", bem::on_gauss_point_refusal("interior point", 2, 7));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "prog: in.dat: element 4 has zero length: points 4 and 1 coincide\n"
              "prog: in.dat: interior point 2 lies on a Gauss point of element 7\n");
}

}  // namespace
