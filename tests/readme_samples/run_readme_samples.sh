#!/usr/bin/env bash
# tests/readme_samples/run_readme_samples.sh SOURCE_DIR BIN_DIR README...
# Runs every sample of the READMEs as written, from the top of a scratch copy
# of the clone's examples/ and docs/ in which build/release/bin is BIN_DIR:
# - a ```sh block that names build/release/bin/ runs whole in bash (-e),
#   but for its set-up and build lines (cmake, tools/, apt): the reports
#   that tools/run_example.sh leaves in build/examples/ are there;
# - a ```python block that imports bem2d runs with this build's module;
# - a ```toml block with a `program =` line is a description: bem_prepare
#   must turn it into an input file (from examples/prepare/, where the
#   description's geometry files are);
# - a block after the line <!-- sample input: PROGRAM --> is an input file:
#   PROGRAM must solve it (status 0); a block after <!-- sample report -->
#   holds lines that the report of the input before it must contain.
# A failing sample prints the README, the line of its block and the reason.
set -uo pipefail
source_dir=$1
bin_dir=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$source_dir/examples" "$source_dir/docs" "$scratch/"
mkdir -p "$scratch/build/release" "$scratch/verification"
ln -s "$bin_dir" "$scratch/build/release/bin"
readmes=("$@")
for program in pot_const pot_multi pot_linear elastic2d; do
  grep -q 'build/examples/' "${readmes[@]/#/$source_dir/}" || break
  mkdir -p "$scratch/build/examples/$program"
  for example in "$scratch"/examples/$program/*.dat "$scratch"/examples/$program/*.inp; do
    [ -e "$example" ] || continue
    name=$(basename "${example%.*}")
    "$bin_dir/$program" -q "$example" "$scratch/build/examples/$program/$name.out" >/dev/null
  done
done

failures=0
samples=0
fail() {  # readme line reason
  echo "$1:$2: $3"
  failures=$((failures + 1))
}

# Splits a README into its fenced blocks: block_N holds the text, and a line
# "N LINE LANGUAGE MARK" of blocks.index says where it starts, its language
# and the sample marker before it.
split_blocks() {  # readme dir
  awk -v dir="$2" '
    /^<!-- sample (input: [a-z_0-9]+|report) -->$/ && !inside {
      mark = $0; sub(/^<!-- sample /, "", mark); sub(/ -->$/, "", mark); sub(/: /, ":", mark); next
    }
    /^```/ {
      if (!inside) {
        inside = 1; n++; language = substr($0, 4); if (language == "") language = "-"
        printf "%d %d %s %s\n", n, FNR, language, (mark == "" ? "-" : mark) > (dir "/blocks.index")
        printf "" > (dir "/block_" n)
        mark = ""
      } else inside = 0
      next
    }
    inside { print > (dir "/block_" n) }
    !/^[ \t]*$/ { if (!inside) mark = "" }
  ' "$1"
}

for readme in "$@"; do
  blocks=$(mktemp -d)
  split_blocks "$source_dir/$readme" "$blocks"
  last_report=""
  [ -f "$blocks/blocks.index" ] || { rm -rf "$blocks"; continue; }
  while read -r n line language mark; do
    block=$blocks/block_$n
    if [[ $language == sh ]] && grep -q 'build/release/bin/' "$block"; then
      samples=$((samples + 1))
      # The set-up and build lines are this build's own.
      grep -vE '^(cmake|tools/|sudo|apt|apt-get) ' "$block" >"$block.run"
      if ! output=$(cd "$scratch" && bash -e "$block.run" 2>&1 >/dev/null); then
        fail "$readme" "$line" "the commands fail: $(printf '%s' "$output" | tail -n 3)"
      fi
    elif [[ $language == python ]] && grep -q '^import bem2d' "$block"; then
      # A Python sample: the module of this build, for Debian's python3.
      samples=$((samples + 1))
      if ! output=$(module="$(cd "$bin_dir/.." && pwd)/python" && cd "$scratch" && MPLBACKEND=Agg PYTHONPATH="$module" /usr/bin/python3 "$block" 2>&1); then
        fail "$readme" "$line" "the Python sample fails: $(printf '%s' "$output" | tail -n 3)"
      fi
    elif [[ $language == toml ]] && grep -q '^program *=' "$block"; then
      samples=$((samples + 1))
      description=$scratch/examples/prepare/readme_sample_$n.toml
      cp "$block" "$description"
      if ! output=$(cd "$scratch/examples/prepare" && "$bin_dir/bem_prepare" "$description" -o "$description.dat" 2>&1); then
        fail "$readme" "$line" "bem_prepare refuses the description: $(printf '%s' "$output" | grep -v ': note: ' | head -n 3)"
      fi
    elif [[ $mark == input:* ]]; then
      samples=$((samples + 1))
      program=${mark#input:}
      cp "$block" "$scratch/readme_sample_$n.dat"
      last_report=$scratch/readme_sample_$n.out
      if ! output=$(cd "$scratch" && "$bin_dir/$program" "readme_sample_$n.dat" "$last_report" 2>&1); then
        fail "$readme" "$line" "$program does not solve the input file: $output"
        last_report=""
      fi
    elif [[ $mark == report ]]; then
      samples=$((samples + 1))
      if [ -z "$last_report" ]; then
        fail "$readme" "$line" "a report sample with no solved input before it"
        continue
      fi
      while IFS= read -r expected; do
        [ -n "${expected//[[:space:]]/}" ] || continue
        grep -qxF -- "$expected" "$last_report" || fail "$readme" "$line" "the report has no line \"$expected\""
      done <"$block"
    fi
  done <"$blocks/blocks.index"
  rm -rf "$blocks"
done
echo "$samples samples of $# READMEs run, $failures failed"
[ "$failures" -eq 0 ]
