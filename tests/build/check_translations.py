#!/usr/bin/env python3
"""Checks Qt Linguist files: every entry finished and current, and every translation keeping the
placeholders (%1..%99, %n) and the access key ("&") of its source.  One line per fault."""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:\d+|n|L\d+)")
ACCESS_KEY = re.compile(r"&(?!&)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def has_access_key(text):
    return bool(ACCESS_KEY.search((text or "").replace("&&", "")))


def check(path):
    faults = []
    language = ET.parse(path).getroot().get("language", "")
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path.rsplit('/', 1)[-1]}: {name}: \"{source}\""
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                faults.append(f"{where}: {kind}")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text or ""]
            if not forms or any(not f.strip() for f in forms):
                faults.append(f"{where}: empty translation")
                continue
            for form in forms:
                wanted = placeholders(source)
                if message.get("numerus") == "yes" and language != "en":
                    # A language's singular may write the number out ("ein" for %n).
                    wanted = [p for p in wanted if p != "%n"]
                missing = [p for p in wanted if p not in form]
                extra = [p for p in placeholders(form) if p not in placeholders(source)]
                if missing or extra:
                    faults.append(f"{where}: \"{form}\" lacks {missing} or adds {extra}")
                if has_access_key(source) != has_access_key(form):
                    faults.append(f"{where}: \"{form}\" access key differs from the source's")
    return faults


def main():
    faults = [f for path in sys.argv[1:] for f in check(path)]
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults in the translations (scripts/update-translations.sh, then translate)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
