// The one printer of what a program tells its user on standard error:
//     program: file:line: text      a refusal about one line of a file
//     program: file: text           a refusal about a file as a whole
//     program: file: warning: text  a problem that is solved anyway
//     program: file: note: text     something worth knowing, not a fault
//     program: text                 about the command line or the console
// Warnings and notes are not printed once set_quiet(true) was called.
#pragma once

#include "cli/refusal.hpp"

namespace cli {

void print_refusal(const char* program, const char* file_name, const Refusal& refusal);

void print_error(const char* program, const char* format, ...) __attribute__((format(printf, 2, 3)));

void print_warning(const char* program, const char* file_name, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void print_note(const char* program, const char* file_name, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

void set_quiet(bool quiet);

// Where refusals, warnings and notes go instead of standard error when an
// embedding (the Python module) wants them as values: kind, the program,
// the file, the line (0: none) and the text, formatted. Command-line errors
// (print_error) and the quiet switch are unaffected. nullptr restores
// standard error.
enum class MessageKind { refusal, warning, note };
using MessageSink = void (*)(void* context, MessageKind kind, const char* program, const char* file_name, int line,
                             const char* text);
void set_message_sink(MessageSink sink, void* context);

// Whether the console's current line is still open after a prompt; a
// message printed then starts on a new line when the console is a terminal.
void set_console_line_open(bool open);

}  // namespace cli
