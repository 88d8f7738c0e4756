# Writes a man page from sections of the READMEs, so that the page says what
# the README says and cannot drift from it:
#   awk -f markdown_to_man.awk -v page=NAME -v section=5 -v summary="..." \
#       [see_also="a(1), b(5)"] as="TITLE" take="## Heading" FILE ...
# Each take= names a heading (with its #s) of the FILE after it; that heading's
# section, with its subsections, becomes a section of the page titled as=
# (default: the heading). The Markdown of the READMEs: headings, paragraphs,
# fenced code, tables, lists, `code`, **bold**, links (their text kept) and
# pictures (left out).
BEGIN {
  printf ".TH %s %s \"\" \"bem2d\" \"bem2d\"\n", toupper(page), section
  print ".SH NAME"
  printf "%s \\- %s\n", page, summary
  inside = 0; fence = 0; level = 0; table = 0; header_count = 0
}

FNR == 1 { inside = 0; fence = 0; end_table() }

function escape(text) {
  gsub(/\\/, "\\e", text)
  return text
}

# Inline Markdown: `code` in bold with minus signs kept, **bold**, links.
function inline(text,    out, start, code) {
  text = escape(text)
  out = ""
  while (match(text, /`[^`]*`/)) {
    code = substr(text, RSTART + 1, RLENGTH - 2)
    gsub(/-/, "\\-", code)
    out = out substr(text, 1, RSTART - 1) "\\fB" code "\\fR"
    text = substr(text, RSTART + RLENGTH)
  }
  text = out text
  while (match(text, /\*\*[^*]+\*\*/)) {
    text = substr(text, 1, RSTART - 1) "\\fB" substr(text, RSTART + 2, RLENGTH - 4) "\\fR" substr(text, RSTART + RLENGTH)
  }
  while (match(text, /\[[^]]*\]\([^)]*\)/)) {
    start = substr(text, RSTART, RLENGTH)
    sub(/\]\(.*/, "", start)
    text = substr(text, 1, RSTART - 1) substr(start, 2) substr(text, RSTART + RLENGTH)
  }
  if (text ~ /^[.']/) text = "\\&" text
  return text
}

function cells(line, parts,    n, i) {
  sub(/^ *\| */, "", line)
  sub(/ *\| *$/, "", line)
  n = split(line, parts, / *\| */)
  for (i = 1; i <= n; i++) parts[i] = inline(parts[i])
  return n
}

# A table becomes tagged paragraphs: the first cell as the tag, the others
# with their column's header.
function end_table() { table = 0; header_count = 0 }

{
  line = $0
}


!fence && /^#+ / {
  match(line, /^#+/)
  heading_level = RLENGTH
  if (inside && heading_level <= level) inside = 0
  if (!inside && line == take) {
    inside = 1
    level = heading_level
    title = as != "" ? as : substr(line, level + 2)
    gsub(/`/, "", title)
    printf ".SH %s\n", toupper(title)
    as = ""; take = ""
    next
  }
  if (inside) {
    end_table()
    title = substr(line, heading_level + 2)
    gsub(/`/, "", title)
    printf ".SS %s\n", title
    next
  }
}

!inside { next }

/^```/ {
  if (!fence) { print ".PP\n.RS 4\n.nf"; fence = 1 }
  else { print ".fi\n.RE"; fence = 0 }
  next
}
fence {
  line = escape(line)
  gsub(/-/, "\\-", line)
  if (line ~ /^[.']/) line = "\\&" line
  print line
  next
}

/^ *\|/ {
  if (!table) {
    header_count = cells(line, header)
    table = 1
    next
  }
  if (line ~ /^ *\|[-: |]+\| *$/) next
  n = cells(line, row)
  printf ".TP\n%s\n", row[1]
  for (i = 2; i <= n; i++) printf "%s%s: %s\n", (i > 2 ? "; " : ""), header[i], row[i]
  next
}
{ if (table) end_table() }

/^!\[/ { next }
/^[ \t]*$/ { print ".PP"; next }
/^- / { sub(/^- /, "", line); print ".IP \\(bu 2"; print inline(line); next }
/^[0-9]+\. / {
  match(line, /^[0-9]+\./)
  printf ".IP %s 4\n", substr(line, 1, RLENGTH)
  print inline(substr(line, RLENGTH + 2))
  next
}
{ sub(/^ +/, "", line); print inline(line) }

END {
  if (see_also != "") {
    print ".SH SEE ALSO"
    print see_also
  }
}
