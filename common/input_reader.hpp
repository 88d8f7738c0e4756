// Reading the numbers of an input file as formatted reads take them:
// white-space separated tokens, line breaks free. Each token must be one
// number as a whole; a token that is not is refused, never split. A read
// that refuses returns false and leaves in the reader's refusal
//     line, "expected WHAT, found "TOKEN""
// for the caller to return; nothing is printed here.
#pragma once

#include <cstdio>

#include "cli/refusal.hpp"

namespace bem {

// The longest token read: no number the format takes is longer, and an
// endless stream without a blank is refused once this many bytes are read.
inline constexpr int kMaxTokenLength = 4096;

// A token as a message shows it: at most 40 characters, "..." and the end.
inline constexpr int kShownTokenSize = 44;

struct InputReader {
    std::FILE* file;
    int line;                          // line of the next character to be read
    int last_token_line;               // line of the last number read
    char last_token[kShownTokenSize];  // the last number read, as it is written in the file
    cli::Refusal refusal;              // set by the read that returned false
    bool past_last_line;               // a line end after line INT_MAX was read
};

InputReader start_reading(std::FILE* file, int line);

// Reads an integer into value. what names it ("the code of node"); index,
// when not 0, is appended ("the code of node 3"). The value must lie in
// low..high, which never exceed the 16-bit range.
bool read_integer(InputReader& reader, short& value, const char* what, int index, int low = -32768, int high = 32767);

// Reads a finite single-precision real.
bool read_real(InputReader& reader, float& value, const char* what, int index);

// The same for readers without the programs' capacities: an integer of any
// size in low..high (high of kNoCapacity is shown as "at least low", low
// of -kNoCapacity as "at most high"), and a finite double-precision real.
inline constexpr long kNoCapacity = 2147483647;
bool read_count(InputReader& reader, long& value, const char* what, int index, long low, long high);
bool read_double(InputReader& reader, double& value, const char* what, int index);

// The geometry refusals, worded alike in every program: an element whose
// end points coincide, and a point (what: "node", "interior point") on a
// Gauss point of an element, where an integral would divide by r = 0.
cli::Refusal zero_length_refusal(int element, int first_point, int second_point);
cli::Refusal on_gauss_point_refusal(const char* what, int index, int element);

}  // namespace bem
