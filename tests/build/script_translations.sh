#!/usr/bin/env bash
# The translations are complete and current: lupdate run over src/ into copies of translations/*.ts
# leaves no unfinished, vanished or obsolete entry; every translation keeps its source's
# placeholders and access key; and no text in src/ is left unwrapped.
set -euo pipefail
source_dir=$2
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$source_dir"/translations/dravik_*.ts "$tmp"/
cd "$source_dir"
"$lupdate" -silent -locations none src -ts "$tmp"/dravik_de.ts "$tmp"/dravik_fr.ts "$tmp"/dravik_es.ts
"$lupdate" -silent -locations none -pluralonly src -ts "$tmp"/dravik_en.ts
status=0
python3 "$source_dir/tests/build/check_translations.py" "$tmp"/dravik_*.ts || status=1
python3 "$source_dir/tests/build/untranslated_texts.py" "$source_dir" || status=1
exit $status
