#!/usr/bin/env bash
# The help in each language is the whole of DRAVIK.HTML: the same sections, paragraphs, lists and
# tables in the same order, the same anchors and links, every link leading to an anchor of the
# page, the language and UTF-8 declared, no paragraph left in English, and the window texts it
# quotes written as the program's translation shows them.  The build puts each page beside the
# program, where the help window looks for it.
# Usage: bash script_help_pages.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
src=$2
build=$3
command -v python3 >/dev/null || { echo "FAIL: python3 is not installed"; exit 1; }

status=0
# language | page
while read -r lang page; do
    [ -f "$src/assets/$page" ] || { echo "FAIL: no help page assets/$page for $lang"; status=1; continue; }
    cmp -s "$src/assets/$page" "$build/$page" ||
        { echo "FAIL: the build did not put assets/$page beside the program ($build/$page)"; status=1; }
    python3 - "$src" "$lang" "$page" <<'PY' || status=1
import html
import html.parser
import re
import sys
import xml.etree.ElementTree as ET

src, lang, page = sys.argv[1:4]
failures = []

BLOCKS = {"h1", "h2", "h3", "p", "ul", "ol", "li", "table", "tr", "th", "td", "pre"}


class Page(html.parser.HTMLParser):
    """The page as a list of blocks: (tag path, links and anchors inside, text), plus its
    <html lang> and <meta charset>."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.lang = None
        self.charset = None
        self.blocks = []
        self.open = []  # indexes into blocks of the blocks being read
        self.path = []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "html":
            self.lang = a.get("lang")
        elif tag == "meta" and "charset" in a:
            self.charset = a["charset"].lower()
        elif tag in BLOCKS:
            self.path.append(tag)
            self.blocks.append(["/".join(self.path), [], ""])
            self.open.append(len(self.blocks) - 1)
        elif tag == "a" and self.open:
            link = ("href", a["href"]) if "href" in a else ("name", a.get("name"))
            self.blocks[self.open[-1]][1].append(link)

    def handle_endtag(self, tag):
        if tag in BLOCKS and self.path and self.path[-1] == tag:
            self.path.pop()
            self.open.pop()

    def handle_data(self, data):
        for i in self.open:
            self.blocks[i][2] += data


def read(name):
    with open(f"{src}/assets/{name}", "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        failures.append(f"{name} is not UTF-8: {e}")
        text = raw.decode("utf-8", "replace")
    p = Page()
    p.feed(text)
    return p, text


def words(text):
    return " ".join(text.replace("\u00a0", " ").replace("\u202f", " ").split())


english, _ = read("DRAVIK.HTML")
translated, source = read(page)

if translated.lang != lang:
    failures.append(f'<html lang="{translated.lang}">, not "{lang}"')
if translated.charset != "utf-8":
    failures.append(f"the page declares charset {translated.charset}, not utf-8")

# Block for block, the same structure and the same links; a block of more than four words
# (commands and file names aside) that reads as the English one was not translated.
shape = lambda p: [b[0] for b in p.blocks]
if shape(english) != shape(translated):
    for i, (e, t) in enumerate(zip(shape(english) + ["(end)"], shape(translated) + ["(end)"])):
        if e != t:
            failures.append(f"block {i + 1} is <{t}> where DRAVIK.HTML has <{e}>: "
                            f"\"{words(translated.blocks[i][2] if i < len(translated.blocks) else '')[:60]}\"")
            break
else:
    for (path, elinks, etext), (_, tlinks, ttext) in zip(english.blocks, translated.blocks):
        # A link to the English help leads to this language's.
        expected = [(kind, re.sub(r"^DRAVIK\.HTML", f"DRAVIK_{lang}.HTML", target) if kind == "href" else target)
                    for kind, target in elinks]
        if sorted(tlinks) != sorted(expected):
            failures.append(f"<{path}> \"{words(ttext)[:50]}\" has the links {tlinks}, DRAVIK.HTML's has {expected}")
        plain = re.sub(r"[^\w\s]", " ", etext)
        if len(plain.split()) > 4 and words(etext) == words(ttext) and not path.endswith("pre"):
            failures.append(f"<{path}> is still English: \"{words(ttext)[:70]}\"")

anchors = {target for b in translated.blocks for kind, target in b[1] if kind == "name"}
for b in translated.blocks:
    for kind, target in b[1]:
        if kind == "href" and target.startswith("#") and target[1:] not in anchors:
            failures.append(f"the link {target} leads to no anchor of the page")

# The window texts the help quotes, as the program's translation has them (an entry not yet
# translated is noted and passed over).  A row: the context (None: any), the English source or
# "~" and a part of it, and what of the translation the page must hold (a pattern; the whole
# text without its access-key "&" and its closing dots or colon when empty).
QUOTED = [
    (None, "&Delete Selected Items", ""),
    (None, "Delete &All Files Shown", ""),
    (None, "&Refresh", ""),
    (None, "&Sort by Date", ""),
    (None, "&Sort by File Name", ""),
    (None, "Wipe &Free Space...", ""),
    (None, "Erase the &Trash...", ""),
    (None, "&Contents", ""),
    (None, "Show &Quick Start Information", ""),
    (None, "&About", ""),
    (None, "Check for &Updates Online ...", ""),
    ("FileList", "ReadOnly", ""),
    ("FileList", "Hidden", ""),
    ("FileList", "System", ""),
    (None, "H = Hidden  |   R = Readonly   |   S = System", ""),
    (None, "Sorted By: File Name", ""),
    (None, "Sorted By: Date", ""),
    (None, "Drives:", ""),
    (None, "Folders:", ""),
    (None, "Delete?", ""),
    (None, "&Yes", ""),
    (None, "&No", ""),
    (None, "&Cancel", ""),
    (None, "&Close", ""),
    (None, "&Ok", ""),
    (None, "Quick Start", ""),
    (None, "Drive not ready", ""),
    (None, "SPECIAL FILES HAVE BEEN MARKED", ""),
    (None, 'Do not &show this "Quick Start" information automatically at startup..', ""),
    (None, "~Erase them? [y/N]", r"\[[^\]\s]+/[^\]\s]+\]"),
    (None, "~Wipe it? [y/N]", r"\[[^\]\s]+/[^\]\s]+\]"),
]
try:
    ts = ET.parse(f"{src}/translations/dravik_{lang}.ts").getroot()
except (OSError, ET.ParseError) as e:
    failures.append(f"translations/dravik_{lang}.ts cannot be read: {e}")
    ts = ET.Element("TS")
messages = [(c.findtext("name"), m.findtext("source") or "", m.find("translation"))
            for c in ts.iter("context") for m in c.iter("message")]
text = words(html.unescape(re.sub(r"<[^>]+>", " ", source))).casefold()
untranslated = []
for context, wanted, pattern in QUOTED:
    found = [t for c, s, t in messages
             if (context is None or c == context or c.endswith("::" + context))
             and (s == wanted or (wanted.startswith("~") and wanted[1:] in s)) and t is not None]
    done = [t.text for t in found if t.get("type") not in ("unfinished", "vanished", "obsolete") and t.text]
    if not done:
        untranslated.append(wanted.lstrip("~"))
        continue
    for t in done:
        if pattern:
            m = re.search(pattern, t)
            shown = m.group(0) if m else t
        else:
            shown = re.sub(r"[\s.:…]+$", "", t.replace("&", "").replace("\u00a0", " "))
        if words(shown).casefold() not in text:
            failures.append(f"the window shows \"{shown}\" for \"{wanted.lstrip('~')}\"; the page does not say so")
if untranslated:
    print(f"note: {lang}: {len(untranslated)} of the {len(QUOTED)} quoted window texts are not yet translated "
          f"in the program, so not compared")

for f in failures:
    print(f"FAIL: {page}: {f}")
sys.exit(1 if failures else 0)
PY
done <<'ROWS'
de DRAVIK_de.HTML
fr DRAVIK_fr.HTML
es DRAVIK_es.HTML
ROWS

[ $status -eq 0 ] && echo PASS
exit $status
