// Reading the numbers of an input file as formatted reads take them:
// white-space separated tokens, line breaks free. Each token must be one
// number as a whole; a token that is not is refused, never split. Every
// refusal is one line on standard error,
//     program: file:line: expected WHAT, found "TOKEN"
// and the caller stops the run.
#pragma once

#include <cstdio>

namespace bem {

struct InputReader {
    std::FILE* file;
    const char* program;
    const char* file_name;
    int line;             // line of the next character to be read
    int last_token_line;  // line of the last number read
};

InputReader start_reading(std::FILE* file, const char* program, const char* file_name, int line);

// Reads an integer into value. what names it ("the code of node"); index,
// when not 0, is appended ("the code of node 3"). The value must lie in
// low..high, which never exceed the 16-bit range.
bool read_integer(InputReader& reader, short& value, const char* what, int index,
                  int low = -32768, int high = 32767);

// Reads a finite single-precision real.
bool read_real(InputReader& reader, float& value, const char* what, int index);

// A refusal that is not about one token (the geometry, say): one line on
// standard error, "program: file:line: text", or without the line when
// line is 0.
void report_input_error(const char* program, const char* file_name, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// The geometry refusals, worded alike in every program: an element whose
// end points coincide, and a point (what: "node", "interior point") on a
// Gauss point of an element, where an integral would divide by r = 0.
void report_zero_length(const char* program, const char* file_name, int element, int first_point,
                        int second_point);
void report_on_gauss_point(const char* program, const char* file_name, const char* what, int index,
                           int element);

}  // namespace bem
