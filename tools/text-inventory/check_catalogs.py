#!/usr/bin/env python3
"""Checks the translation catalogs in resources/Localizations against the text inventory.

    check_catalogs.py [CODE ...]    check these languages (default: every catalog present)
    check_catalogs.py --all         also fail for a language that has no catalog yet

For each catalog: its names as the language table has them; exactly the inventory's strings and
templates, none empty; the same {n} placeholders in a template and the same %n tokens in a string;
the leading and trailing space of a piece joined to a value; the names, key names, options and URLs
that stay as they are; and, wherever an English text holds a glossary term, one of the forms the
language's glossary (glossaries/<code>.json) lists for it. Prints every problem and exits 1 if any.
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CATALOGS = ROOT / "resources" / "Localizations"
INVENTORY = Path(__file__).resolve().parent / "inventory.json"

# Every language but English and Turkish, whose texts are written in the sources.
LANGUAGES = {
    "ar": ("العربية", "Arabic"), "az": ("Azərbaycanca", "Azerbaijani"), "bg": ("Български", "Bulgarian"),
    "ca": ("Català", "Catalan"), "cs": ("Čeština", "Czech"), "da": ("Dansk", "Danish"),
    "de": ("Deutsch", "German"), "el": ("Ελληνικά", "Greek"), "es": ("Español", "Spanish"),
    "fa": ("فارسی", "Persian"), "fi": ("Suomi", "Finnish"), "fr": ("Français", "French"),
    "he": ("עברית", "Hebrew"), "hi": ("हिन्दी", "Hindi"), "hr": ("Hrvatski", "Croatian"),
    "hu": ("Magyar", "Hungarian"), "id": ("Bahasa Indonesia", "Indonesian"), "it": ("Italiano", "Italian"),
    "ja": ("日本語", "Japanese"), "ko": ("한국어", "Korean"), "ms": ("Bahasa Melayu", "Malay"),
    "nb": ("Norsk Bokmål", "Norwegian Bokmål"), "nl": ("Nederlands", "Dutch"), "pl": ("Polski", "Polish"),
    "pt-BR": ("Português (Brasil)", "Portuguese (Brazil)"),
    "pt-PT": ("Português (Portugal)", "Portuguese (Portugal)"), "ro": ("Română", "Romanian"),
    "ru": ("Русский", "Russian"), "sk": ("Slovenčina", "Slovak"), "sv": ("Svenska", "Swedish"),
    "th": ("ไทย", "Thai"), "uk": ("Українська", "Ukrainian"), "vi": ("Tiếng Việt", "Vietnamese"),
    "zh-Hans": ("简体中文", "Chinese (Simplified)"), "zh-Hant": ("繁體中文", "Chinese (Traditional)"),
}
RIGHT_TO_LEFT = {"ar", "fa", "he"}
GLOSSARY_TERMS = ("Closed-Display Mode", "Smart Trigger", "keep awake", "session", "policy", "snooze")

# What a translation carries over unchanged from its English text.
KEPT = re.compile(r"Tavigo|Ctrl\+Alt(?:\+Shift)?\+[A-Z]|tavigo://[^\s“”\"')]+|(?<![\w-])--[a-z][a-z-]*|`[^`]+`")
PLACEHOLDER = re.compile(r"\{\d+\}")
ARG_TOKEN = re.compile(r"%\d")


def load(path):
    return json.loads(path.read_text(encoding="utf-8"))


def term_key(text):
    return text.lower().replace("-", " ")


def key_problems(code, kind, english, translation, glossary):
    problems = []
    where = "%s %s %r" % (code, kind, english)
    if not isinstance(translation, str) or not translation.strip():
        return ["%s: empty translation" % where]
    tokens = PLACEHOLDER if kind == "templates" else ARG_TOKEN
    if sorted(tokens.findall(english)) != sorted(tokens.findall(translation)):
        problems.append("%s: placeholders differ in %r" % (where, translation))
    for side, test in (("leading", str.startswith), ("trailing", str.endswith)):
        if test(english, " ") != test(translation, " "):
            problems.append("%s: %s space differs in %r" % (where, side, translation))
    for token in set(KEPT.findall(english)):
        if token not in translation:
            problems.append("%s: %r is missing from %r" % (where, token, translation))
    for term, forms in glossary.items():
        if term_key(term) in term_key(english) and not any(f.lower() in translation.lower() for f in forms):
            problems.append("%s: none of the glossary's forms of %r in %r" % (where, term, translation))
    return problems


def glossary_of(code):
    path = CATALOGS / "glossaries" / ("%s.json" % code)
    if not path.exists():
        return None, ["%s: no glossary %s" % (code, path.relative_to(ROOT))]
    terms = load(path).get("terms", {})
    problems = ["%s: the glossary has no forms for %r" % (code, term)
                for term in GLOSSARY_TERMS if not terms.get(term)]
    return terms, problems


def catalog_problems(code, inventory):
    path = CATALOGS / ("%s.json" % code)
    pack = load(path)
    native, english_name = LANGUAGES[code]
    expected = {"code": code, "nativeName": native, "englishName": english_name, "isRTL": code in RIGHT_TO_LEFT}
    problems = ["%s: %s is %r, not %r" % (code, key, pack.get(key), value)
                for key, value in expected.items() if pack.get(key) != value]
    glossary, glossary_problems = glossary_of(code)
    problems += glossary_problems
    for kind in ("strings", "templates"):
        entries = pack.get(kind, {})
        problems += ["%s %s: missing %r" % (code, kind, e) for e in inventory[kind] if e not in entries]
        problems += ["%s %s: not in the inventory %r" % (code, kind, e) for e in entries if e not in inventory[kind]]
        for english, translation in entries.items():
            if english in inventory[kind]:
                problems += key_problems(code, kind, english, translation, glossary or {})
    return problems


def main(argv):
    require_all = "--all" in argv
    codes = [a for a in argv if not a.startswith("--")]
    unknown = [c for c in codes if c not in LANGUAGES]
    if unknown:
        print("unknown language codes: %s" % ", ".join(unknown))
        return 2
    inventory = load(INVENTORY)
    present = [c for c in LANGUAGES if (CATALOGS / ("%s.json" % c)).exists()]
    problems = []
    if require_all:
        problems += ["%s: no catalog" % c for c in LANGUAGES if c not in present]
    for code in codes or present:
        if code not in present:
            problems.append("%s: no catalog" % code)
            continue
        problems += catalog_problems(code, inventory)
    for problem in problems:
        print(problem)
    checked = codes or present
    print("%d catalog(s) checked, %d problem(s)" % (len(checked), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
