// After a refused reading, a note that the first line is always the title
// (of which at most 99 characters are taken) when the file suggests that
// this is the cause: the refusal is on line 1 (a longer title ran into the
// data); or line 1 holds nothing but numbers (the title was left out, and
// the counts taken for it shift every later item, so the refusal may come
// on any line); or the first count is a word (the title took two lines).
// The refusal line itself is printed unchanged before it.
#pragma once

#include "cli/refusal.hpp"

namespace diagnosis {

void note_title_refusal(const char* program, const char* file, const cli::Refusal& refusal);

}  // namespace diagnosis
