#!/usr/bin/env python3
"""Lists the string literals in src/ that a user may read but that are not wrapped for translation.

A literal counts as a text when it holds a word and either a blank or a capital letter followed by
a small one ("Cancel", "Unable to Delete File").  It is wrapped when it stands inside tr(),
QCoreApplication::translate(), QT_TRANSLATE_NOOP() or QT_TR_NOOP().  Literals inside the log's
calls (qCDebug, qCInfo, qCWarning, qCCritical) stay English, as do the literals listed in
untranslated.txt beside this script: names read by programs (settings keys, file names, report
fields), each with the reason it stays.
Exit status 1 when such a literal is found, with one line per literal: file:line: "text".
"""
import pathlib
import re
import sys

WRAPPERS = {"tr", "translate", "QT_TRANSLATE_NOOP", "QT_TR_NOOP", "QT_TRANSLATE_N_NOOP", "QT_TRID_NOOP"}
LOG_CALLS = {"qCDebug", "qCInfo", "qCWarning", "qCCritical", "qDebug", "qInfo", "qWarning", "qCritical",
             "Q_LOGGING_CATEGORY", "static_assert", "Q_ASSERT_X", "QFAIL"}
TEXT = re.compile(r"[A-Za-z]{2,}")
LOOKS_LIKE_TEXT = re.compile(r"\s|(^|[^A-Za-z])&?[A-Z][a-z]")


def literals(source):
    """Yields (offset, text) for each string literal, skipping comments, chars and raw-less includes."""
    i, n = 0, len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        elif source.startswith("/*", i):
            i = source.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c == "'":
            j = i + 1
            while j < n and source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            j = i + 1
            while j < n and source[j] != '"':
                j += 2 if source[j] == "\\" else 1
            yield i, source[i + 1:j]
            i = j + 1
        elif c == "#" and (i == 0 or source[i - 1] == "\n") and source.startswith("#include", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        else:
            i += 1


def masked(source):
    """The source with the insides of literals blanked (same length), so that a semicolon or a
    parenthesis inside them is not taken for code."""
    out = list(source)
    for offset, text in literals(source):
        out[offset + 1:offset + 1 + len(text)] = " " * len(text)
    return "".join(out)


def enclosing_calls(code, offset):
    """The names of the calls whose parentheses enclose the offset, innermost first, then those
    called earlier in the same statement (a log line streams its text: qCWarning(lc) << "...")."""
    depth, names, i = 0, [], offset - 1
    while i >= 0:
        c = code[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                m = re.search(r"([A-Za-z_][A-Za-z_0-9]*)\s*$", code[max(0, i - 80):i])
                names.append(m.group(1) if m else "")
            else:
                depth -= 1
        elif c in ";{}" and depth == 0:
            break
        i -= 1
    names += [n for n in re.findall(r"\b([A-Za-z_][A-Za-z_0-9]*)\s*\(", code[i + 1:offset]) if n in LOG_CALLS]
    return names


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    allowed = set()
    allow_file = pathlib.Path(__file__).with_name("untranslated.txt")
    for line in allow_file.read_text(encoding="utf-8").splitlines():
        if line.startswith('"'):
            allowed.add(line[1:line.rindex('"')])
    found = 0
    needed = set()
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        source = path.read_text(encoding="utf-8")
        code = masked(source)
        for offset, text in literals(source):
            if not TEXT.search(text) or not LOOKS_LIKE_TEXT.search(text):
                continue
            calls = set(enclosing_calls(code, offset))
            if calls & WRAPPERS or calls & LOG_CALLS:
                continue
            if text in allowed:
                needed.add(text)
                continue
            line = source.count("\n", 0, offset) + 1
            print(f'{path.relative_to(root)}:{line}: "{text}"')
            found += 1
    if found:
        print(f"{found} texts not wrapped for translation (wrap them, or list them in "
              f"{allow_file.name} with the reason they stay English)")
    stale = sorted(allowed - needed)
    for text in stale:
        print(f'{allow_file.name}: "{text}" is no longer an unwrapped text in src/: remove its line')
    return 1 if found or stale else 0


if __name__ == "__main__":
    sys.exit(main())
