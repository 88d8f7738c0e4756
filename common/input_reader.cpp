#include "common/input_reader.hpp"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace bem {
namespace {

constexpr int kTokenCapacity = 512;
constexpr int kShownCharacters = kShownTokenSize - 4;

struct Token {
    char text[kTokenCapacity];
    int length;           // characters kept in text
    bool too_long;        // the token had more characters than text holds
    bool endless;         // reading stopped after kMaxTokenLength characters without a blank
    bool at_end;          // no token: the file ended
    bool too_many_lines;  // no token: more lines than a line number can count
    int line;
};

bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The last line a message can name. A stream of line ends (a file of
// nothing else, or a pipe) is refused when it reaches it, so the counter
// never overflows.
constexpr int kLastLine = INT_MAX;

int next_char(InputReader& reader) {
    const int c = std::getc(reader.file);
    if (c == '\n') {
        if (reader.line < kLastLine) {
            ++reader.line;
        } else {
            reader.past_last_line = true;
        }
    }
    return c;
}

void next_token(InputReader& reader, Token& token) {
    token.length = 0;
    token.too_long = false;
    token.endless = false;
    int c = next_char(reader);
    while (c != EOF && is_blank(c) && !reader.past_last_line) c = next_char(reader);
    token.too_many_lines = reader.past_last_line;
    token.at_end = (c == EOF) || token.too_many_lines;
    // At the end of the file, point at the last line that held anything.
    token.line = token.at_end ? reader.last_token_line : reader.line;
    if (!token.at_end) reader.last_token_line = reader.line;
    int count = 0;  // characters of the token, kept or not
    while (c != EOF && !is_blank(c)) {
        if (token.length < kTokenCapacity - 1) {
            token.text[token.length++] = static_cast<char>(c);
        } else {
            token.too_long = true;
        }
        if (++count == kMaxTokenLength) {
            // No number is this long: stop, so that an endless stream
            // (/dev/zero as the input) is refused instead of read forever.
            c = next_char(reader);
            token.endless = c != EOF && !is_blank(c);
            break;
        }
        c = next_char(reader);
    }
    token.text[token.length] = '\0';
}

// "the code of node" + 3 -> "the code of node 3"
void describe(char (&out)[160], const char* what, int index) {
    if (index != 0) {
        std::snprintf(out, sizeof out, "%s %d", what, index);
    } else {
        std::snprintf(out, sizeof out, "%s", what);
    }
}

// The token as shown in a message: printable characters only, and not
// more than a few dozen of them.
void shown_token(const Token& token, char (&out)[kShownTokenSize]) {
    int n = 0;
    for (int i = 0; i < token.length && n < kShownCharacters; ++i) {
        const unsigned char c = static_cast<unsigned char>(token.text[i]);
        out[n++] = (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    if (token.length > kShownCharacters || token.too_long) {
        out[n++] = '.';
        out[n++] = '.';
        out[n++] = '.';
    }
    out[n] = '\0';
}

bool refuse(InputReader& reader, const Token& token, const char* what, int index, const char* requirement) {
    char description[160];
    describe(description, what, index);
    if (std::ferror(reader.file)) {
        reader.refusal = cli::refuse(token.line, "cannot read the file: %s", std::strerror(errno));
    } else if (token.too_many_lines) {
        reader.refusal = cli::refuse(0, "expected %s%s, found more than %d lines", description, requirement, kLastLine);
    } else if (token.at_end) {
        reader.refusal = cli::refuse(token.line, "expected %s%s, found the end of the file", description, requirement);
    } else if (token.endless) {
        reader.refusal = cli::refuse(token.line, "expected %s%s, found more than %d characters without a blank",
                                     description, requirement, kMaxTokenLength);
    } else {
        char shown[kShownTokenSize];
        shown_token(token, shown);
        reader.refusal = cli::refuse(token.line, "expected %s%s, found \"%s\"", description, requirement, shown);
    }
    return false;
}

// The range an integer must lie in, as the message states it; formatted
// only when a token is refused.
bool refuse_integer(InputReader& reader, const Token& token, const char* what, int index, int low, int high) {
    char requirement[64];
    if (low == -32768 && high == 32767) {
        std::snprintf(requirement, sizeof requirement, ", an integer");
    } else if (low == -32768) {
        std::snprintf(requirement, sizeof requirement, ", an integer of at most %d", high);
    } else if (low == high) {
        std::snprintf(requirement, sizeof requirement, ", which must be %d", low);
    } else {
        std::snprintf(requirement, sizeof requirement, ", an integer from %d to %d", low, high);
    }
    return refuse(reader, token, what, index, requirement);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A token that was read as a number, kept as a message would show it.
bool accept(InputReader& reader, const Token& token) {
    shown_token(token, reader.last_token);
    return true;
}

}  // namespace

InputReader start_reading(std::FILE* file, int line) {
    InputReader reader{file, line, line, {}, cli::accepted(), false};
    return reader;
}

bool read_integer(InputReader& reader, short& value, const char* what, int index, int low, int high) {
    Token token;
    next_token(reader, token);
    if (token.at_end || token.too_long) return refuse_integer(reader, token, what, index, low, high);
    int i = 0;
    bool negative = false;
    if (token.text[0] == '+' || token.text[0] == '-') {
        negative = token.text[0] == '-';
        i = 1;
    }
    if (i == token.length) return refuse_integer(reader, token, what, index, low, high);
    long magnitude = 0;
    for (; i < token.length; ++i) {
        if (!is_digit(token.text[i])) return refuse_integer(reader, token, what, index, low, high);
        if (magnitude < 1000000) magnitude = magnitude * 10 + (token.text[i] - '0');
    }
    const long number = negative ? -magnitude : magnitude;
    if (number < -32768 || number > 32767) {
        return refuse(reader, token, what, index, ", an integer from -32768 to 32767");
    }
    if (number < low || number > high) return refuse_integer(reader, token, what, index, low, high);
    value = static_cast<short>(number);
    return accept(reader, token);
}

bool read_real(InputReader& reader, float& value, const char* what, int index) {
    Token token;
    next_token(reader, token);
    if (token.at_end || token.too_long) return refuse(reader, token, what, index, "");
    char* end = nullptr;
    errno = 0;
    const float number = std::strtof(token.text, &end);
    if (end != token.text + token.length || token.length == 0) {
        return refuse(reader, token, what, index, "");
    }
    if (!std::isfinite(number)) return refuse(reader, token, what, index, ", a finite number");
    value = number;
    return accept(reader, token);
}

bool read_count(InputReader& reader, long& value, const char* what, int index, long low, long high) {
    Token token;
    next_token(reader, token);
    char requirement[96];
    if (high == kNoCapacity) {
        std::snprintf(requirement, sizeof requirement, ", an integer of at least %ld", low);
    } else if (low == -kNoCapacity) {
        std::snprintf(requirement, sizeof requirement, ", an integer of at most %ld", high);
    } else if (low == high) {
        std::snprintf(requirement, sizeof requirement, ", which must be %ld", low);
    } else {
        std::snprintf(requirement, sizeof requirement, ", an integer from %ld to %ld", low, high);
    }
    if (token.at_end || token.too_long) return refuse(reader, token, what, index, requirement);
    int i = (token.text[0] == '+' || token.text[0] == '-') ? 1 : 0;
    if (i == token.length) return refuse(reader, token, what, index, requirement);
    long magnitude = 0;
    for (; i < token.length; ++i) {
        if (!is_digit(token.text[i])) return refuse(reader, token, what, index, requirement);
        if (magnitude <= kNoCapacity / 10) magnitude = magnitude * 10 + (token.text[i] - '0');
    }
    const long number = token.text[0] == '-' ? -magnitude : magnitude;
    if (number < low || number > high) return refuse(reader, token, what, index, requirement);
    value = number;
    return accept(reader, token);
}

bool read_double(InputReader& reader, double& value, const char* what, int index) {
    Token token;
    next_token(reader, token);
    if (token.at_end || token.too_long) return refuse(reader, token, what, index, "");
    char* end = nullptr;
    errno = 0;
    const double number = std::strtod(token.text, &end);
    if (end != token.text + token.length || token.length == 0) {
        return refuse(reader, token, what, index, "");
    }
    if (!std::isfinite(number)) return refuse(reader, token, what, index, ", a finite number");
    value = number;
    return accept(reader, token);
}

cli::Refusal zero_length_refusal(int element, int first_point, int second_point) {
    return cli::refuse(0, "element %d has zero length: points %d and %d coincide", element, first_point, second_point);
}

cli::Refusal on_gauss_point_refusal(const char* what, int index, int element) {
    return cli::refuse(0, "%s %d lies on a Gauss point of element %d", what, index, element);
}

}  // namespace bem
