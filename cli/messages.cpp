/*
 * Turns printf-style messages into lines on standard error, or passes refusals, warnings and notes
 * to a sink when one is installed. A refusal is first made as a value and printed later by whoever
 * holds it, while warnings and notes are formatted and sent in one call. The quiet switch, the
 * sink and the open-line flag are process-wide state shared by all callers.
 */
#include "cli/messages.hpp"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>

namespace cli {
namespace {

bool g_quiet = false;
bool g_console_line_open = false;
MessageSink g_sink = nullptr;
void* g_sink_context = nullptr;

// A prompt left the terminal's line open and no typed line end closed it
// (standard input is a pipe, or it ended): start the message on a line of
// its own. Output that is not a terminal is left as it is.
void close_console_line() {
    if (!g_console_line_open) return;
    // Cleared before the terminal test, so one prompt leads to at most one extra line end,
    // whichever message comes first.
    g_console_line_open = false;
    if (isatty(STDOUT_FILENO) && (!isatty(STDIN_FILENO) || std::feof(stdin))) {
        std::fputc('\n', stdout);
        // Flushed so that the line end reaches the terminal before the message on standard error.
        std::fflush(stdout);
    }
}

void print_tagged(const char* program, const char* file_name, const char* tag, const char* format, va_list args) {
    if (g_sink != nullptr) {
        // A text longer than 639 characters is cut here. The array lives only for this call, so a
        // sink that keeps the text must copy it.
        char text[2 * kRefusalTextSize];
        std::vsnprintf(text, sizeof text, format, args);
        g_sink(g_sink_context, tag[0] == 'w' ? MessageKind::warning : MessageKind::note, program, file_name, 0, text);
        return;
    }
    close_console_line();
    std::fprintf(stderr, "%s: %s: %s: ", program, file_name, tag);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
}

}  // namespace

Refusal refuse(int line, const char* format, ...) {
    Refusal r;
    r.refused = true;
    r.line = line;
    va_list args;
    va_start(args, format);
    // Cuts the text at 319 characters, leaving room for the terminator.
    std::vsnprintf(r.text, sizeof r.text, format, args);
    va_end(args);
    return r;
}

void print_refusal(const char* program, const char* file_name, const Refusal& refusal) {
    if (g_sink != nullptr) {
        g_sink(g_sink_context, MessageKind::refusal, program, file_name, refusal.line, refusal.text);
        return;
    }
    close_console_line();
    if (refusal.line > 0) {
        std::fprintf(stderr, "%s: %s:%d: %s\n", program, file_name, refusal.line, refusal.text);
    } else {
        std::fprintf(stderr, "%s: %s: %s\n", program, file_name, refusal.text);
    }
}

void print_error(const char* program, const char* format, ...) {
    close_console_line();
    std::fprintf(stderr, "%s: ", program);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

void print_warning(const char* program, const char* file_name, const char* format, ...) {
    // Quiet is tested before the sink, so it silences an embedding too.
    if (g_quiet) return;
    va_list args;
    va_start(args, format);
    print_tagged(program, file_name, "warning", format, args);
    va_end(args);
}

void print_note(const char* program, const char* file_name, const char* format, ...) {
    if (g_quiet) return;
    va_list args;
    va_start(args, format);
    print_tagged(program, file_name, "note", format, args);
    va_end(args);
}

void set_quiet(bool quiet) { g_quiet = quiet; }

void set_message_sink(MessageSink sink, void* context) {
    g_sink = sink;
    g_sink_context = context;
}

void set_console_line_open(bool open) { g_console_line_open = open; }

}  // namespace cli
