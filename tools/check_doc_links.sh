#!/usr/bin/env bash
# tools/check_doc_links.sh DOCDIR: every relative link and picture of the
# Markdown files under DOCDIR must name a file that is there. Prints each
# one that does not and exits 1 if there is any.
set -euo pipefail
docdir=$1
broken=0
while IFS= read -r -d '' page; do
  folder=$(dirname "$page")
  while IFS= read -r target; do
    target=${target%%#*}
    case $target in '' | http://* | https://* | mailto:*) continue ;; esac
    if [ ! -e "$folder/$target" ]; then
      echo "${page#"$docdir"/}: the link to $target names no installed file"
      broken=$((broken + 1))
    fi
  done < <(grep -o '](\([^)]*\))' "$page" | sed 's/^](\(.*\))$/\1/')
done < <(find "$docdir" -name '*.md' -print0)
[ "$broken" -eq 0 ] || { echo "$broken broken links in $docdir"; exit 1; }
