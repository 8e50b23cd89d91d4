#!/usr/bin/env bash
# Brings the translation files up to date with the texts in src/: new texts come in unfinished,
# texts no longer in the code are dropped.  English holds only the counted texts' forms.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
cd "$here"
"$lupdate" -silent -locations none -no-obsolete src -ts translations/dravik_de.ts translations/dravik_fr.ts \
    translations/dravik_es.ts
"$lupdate" -silent -locations none -no-obsolete -pluralonly src -ts translations/dravik_en.ts
