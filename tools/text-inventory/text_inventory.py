#!/usr/bin/env python3
"""Lists every user-visible English text of the program, for the translation catalogs.

Texts are written at their points of use as an English/Turkish pair: two neighbouring arguments of
a call (or of a braced list) that are both text expressions. A text expression is made of string
literals joined by `+`, `.arg(...)` calls on them, and run-time values (anything else). An English side
made of literals alone is a plain text; one with run-time values is a composed text, listed as a
template with {0}, {1} ... in the order its values appear (a literal's %1, %2 ... count as values too).

    text_inventory.py            print the inventory (JSON) to standard output
    text_inventory.py --write    rewrite tools/text-inventory/inventory.json
    text_inventory.py --check    exit 1 (saying what differs) when inventory.json is out of date

The inventory holds, per text, its Turkish side and where it is used, which translators need as
context. Pairs that are not texts (D-Bus names, option names, symbol names) are told apart by shape and
by the calls that take them; what that cannot tell is listed in NOT_TEXTS below.
"""
import argparse
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
INVENTORY = Path(__file__).resolve().parent / "inventory.json"
SOURCES = ("src",)

# Calls whose neighbouring string arguments are never a text pair.
NOT_PAIR_CALLS = {
    "Q_CLASSINFO", "QDBusMessage::createMethodCall", "connect", "disconnect", "QSettings", "warn",
    "objectProperty", "addQueryItem", "jsonChildPath", "iconButton", "actionButton",
    "QuorSegmentedControl", "screenSaverAt", "log", "jsonTypeError", "QDBusInterface",
    "asyncCall", "call", "setProperty", "QProcessEnvironment", "insert", "setValue",
    # log lines (message, category) and the tables of stored case names
    "debug", "info", "warning", "error", "critical", "caseNames", "slotNames",
}

# Sources whose strings are commands for other programs, never shown as they are.
NOT_TEXT_FILES = {
    "src/platform/clamshell/ClamshellAuthorizationInstaller.cpp",
    "src/kit/localization/QuorLanguage.cpp",
    # option and command names of the command line
    "src/app/TavigoInvocation.cpp",
}

# Helpers that take a pair and add a run-time value to both sides before resolving it: the English
# text they resolve is this template around the pair's English side.
COMPOSING_CALLS = {
    "secondsText": ("{text}{{0}}s", "{text}{{0}} sn"),
    "hourLabel": ("{text}{{0}}", "{text}{{0}}"),
}

# Neighbouring English-looking strings that the shape test cannot tell from a text pair.
NOT_TEXTS = {
    # the helper that composes "<label><n>s" itself; its callers' labels are listed
    "{0}{1}s",
}

TOKEN = re.compile(
    r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")
  | (?P<char>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)+')
  | (?P<ident>[A-Za-z_][A-Za-z0-9_]*(?:::[A-Za-z_~][A-Za-z0-9_]*)*)
  | (?P<number>\d[\w.']*)
  | (?P<space>\s+)
  | (?P<punct>->|::|\+\+|--|&&|\|\||<=|>=|==|!=|[-+*/%<>=!&|^~?:;,.()\[\]{}#\\@$`])
    """,
    re.VERBOSE | re.DOTALL,
)

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "'": "'", "\\": "\\", "0": "\0", "r": "\r"}
LITERAL_WRAPPERS = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QString", "QStringView",
                    "QString::fromUtf8", "QString::fromLatin1", "QLatin1Char", "QChar"}
OPENERS = {"(": ")", "{": "}", "[": "]"}


def tokens(text):
    """(kind, text, line) for every token but comments and white space."""
    line = 1
    for match in TOKEN.finditer(text):
        kind = match.lastgroup
        value = match.group()
        if kind not in ("comment", "space"):
            yield kind, value, line
        line += value.count("\n")


def unquote(token):
    body = token[token.index(token[-1]) + 1:-1]
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), body)


def groups(toks):
    """Every bracketed group: (opening index, closing index)."""
    stack, found = [], []
    for index, (kind, value, _) in enumerate(toks):
        if kind != "punct":
            continue
        if value in OPENERS:
            stack.append((index, OPENERS[value]))
        elif stack and value == stack[-1][1]:
            start, _ = stack.pop()
            found.append((start, index))
    return found


def with_depth(tokens):
    """Each token with whether it stands outside every bracket (a closing bracket counts as outside
    its own)."""
    depth = 0
    for token in tokens:
        kind, value, _ = token
        if kind == "punct" and value in OPENERS:
            depth += 1
        elif kind == "punct" and value in OPENERS.values():
            depth -= 1
        yield token, depth == 0


def split_top_level(tokens, separator):
    """The pieces between the top-level `separator` tokens."""
    piece, pieces = [], []
    for token, outside in with_depth(tokens):
        if outside and token[0] == "punct" and token[1] == separator:
            pieces.append(piece)
            piece = []
        else:
            piece.append(token)
    pieces.append(piece)
    return pieces


def split_arguments(toks, start, end):
    """The top-level comma-separated pieces between toks[start] and toks[end]."""
    return [p for p in split_top_level(toks[start + 1:end], ",") if p]


def operands(expr):
    """The operands of a top-level `+` chain, or None when the expression is not one."""
    if any(outside and token[0] == "punct" and token[1] in ("?", "==", "!=", "&&", "||", "=", "<<")
           for token, outside in with_depth(expr)):
        return None
    found = split_top_level(expr, "+")
    return found if all(found) else None


def literal_of(operand):
    """(text, rest) when the operand starts with a string literal, else None. `rest` is what follows
    the literal (an .arg chain, or nothing)."""
    index = 0
    if operand[0][0] == "ident" and operand[0][1] in LITERAL_WRAPPERS and len(operand) > 1 \
            and operand[1][1] == "(":
        index = 2
    pieces = []
    while index < len(operand) and operand[index][0] in ("string", "char"):
        pieces.append(unquote(operand[index][1]))
        index += 1
    if not pieces:
        return None
    if index > 0 and operand[0][0] == "ident" and operand[0][1] in LITERAL_WRAPPERS:
        if index >= len(operand) or operand[index][1] != ")":
            return None
        index += 1
    return "".join(pieces), operand[index:]


def is_arg_chain(rest):
    """Whether `rest` is `.arg(...)` calls only."""
    depth = 0
    expect_arg = True
    for kind, value, _ in rest:
        if depth == 0 and expect_arg:
            if value != ".":
                return False
            expect_arg = False
            continue
        if depth == 0 and value == "arg":
            continue
        if value in OPENERS:
            depth += 1
        elif value in OPENERS.values():
            depth -= 1
            if depth == 0:
                expect_arg = True
    return depth == 0 and expect_arg


class Composer:
    """Turns an English expression into a text or a template, numbering run-time values in order."""

    def __init__(self):
        self.count = 0
        self.has_values = False

    def value(self):
        self.has_values = True
        self.count += 1
        return "{%d}" % (self.count - 1)

    def literal(self, text, rest):
        if rest and is_arg_chain(rest):
            base = self.count
            numbers = sorted({int(n) for n in re.findall(r"%(\d)", text)})
            for number in numbers:
                text = text.replace("%%%d" % number, "{%d}" % (base + number - 1))
            self.count += len(numbers)
            self.has_values = self.has_values or bool(numbers)
            return text
        if rest:
            return None
        return text.replace("{", "{{").replace("}", "}}") if re.search(r"\{\d+\}", text) else text


def compose(expr):
    """(text, composed) for a text expression, else None."""
    parts = operands(expr)
    if parts is None:
        return None
    composer, out, literals = Composer(), [], 0
    for operand in parts:
        found = literal_of(operand)
        if found is None:
            out.append(composer.value())
            continue
        text = composer.literal(*found)
        if text is None:
            return None
        literals += 1
        out.append(text)
    if literals == 0:
        return None
    return "".join(out), composer.has_values


def call_name(toks, start):
    """The name before an opening bracket, or '' for a braced list."""
    if start > 0 and toks[start - 1][0] == "ident" and toks[start][1] == "(":
        return toks[start - 1][1].split("::")[-1] if "::" not in toks[start - 1][1] or \
            toks[start - 1][1] not in NOT_PAIR_CALLS else toks[start - 1][1]
    return ""


TURKISH_LETTERS = r"[çğıöşüÇĞİÖŞÜ]"


def looks_like_a_name(text):
    """Identifiers, symbol names, paths, options and bus names: no space and not a capitalised word."""
    word = text.rstrip(".:!?…")
    if " " in text or (re.fullmatch(r"[^\W\d_]+(-[^\W\d_]+)*", word) and word[0].isupper()):
        return False
    return bool(re.fullmatch(r"[\w.\-/:()\[\]+%=#@{}|<>$*]*", text))


def is_pair(english, turkish):
    """Whether two neighbouring strings are an English text and its Turkish one. The Turkish side has
    letters and is not shaped like a name; the English side is not Turkish, and is either not shaped
    like a name or a plain lower-case word whose Turkish side is a word too ("none" / "yok")."""
    letter = r"[^\W\d_]"
    if english == turkish or english in NOT_TEXTS or not re.search(letter, turkish):
        return False
    if re.search(TURKISH_LETTERS, english) or (looks_like_a_name(turkish) and not turkish.isalpha()):
        return False
    if not looks_like_a_name(english) and re.search(letter, english):
        return " " not in english or not (turkish.isascii() and turkish.isalpha() and turkish.islower())
    if not re.search(letter, english):
        return " " in turkish.strip() or bool(re.search(r"[^\x00-\x7f]", turkish))
    return english.isalpha() and english.islower() and turkish.islower() and not looks_like_a_name(turkish) \
        or english.isalpha() and english.islower() and turkish.isalpha() and turkish.islower()


def pairs_in(path):
    relative = path.relative_to(ROOT).as_posix()
    if relative in NOT_TEXT_FILES:
        return
    toks = list(tokens(path.read_text(encoding="utf-8")))
    for start, end in groups(toks):
        if toks[start][1] == "[":
            continue
        name = call_name(toks, start)
        if name in NOT_PAIR_CALLS or (start > 0 and toks[start - 1][1] in NOT_PAIR_CALLS):
            continue
        arguments = split_arguments(toks, start, end)
        for first, second in zip(arguments, arguments[1:]):
            english, turkish = compose(first), compose(second)
            if not english or not turkish or english[0] == turkish[0]:
                continue
            if not is_pair(english[0], turkish[0]):
                continue
            text, composed = english
            translation = turkish[0]
            if name in COMPOSING_CALLS:
                english_form, turkish_form = COMPOSING_CALLS[name]
                text, translation, composed = english_form.format(text=text), turkish_form.format(text=translation), True
            yield text, composed, translation, "%s:%d" % (relative, first[0][2])


def inventory():
    found = {"strings": {}, "templates": {}}
    files = sorted(p for folder in SOURCES for p in (ROOT / folder).rglob("*") if p.suffix in (".cpp", ".h"))
    for path in files:
        for english, composed, turkish, where in pairs_in(path):
            entry = found["templates" if composed else "strings"].setdefault(
                english, {"tr": turkish, "where": []})
            entry["where"].append(where)
    return {kind: dict(sorted(entries.items())) for kind, entries in found.items()}


def is_findable(template):
    """Whether a catalog can ever match this template: lookups find templates by the first (or else
    the last) two or three characters of their literal text, so a template needs a literal of at least
    two characters at its start or at its end."""
    literals = re.split(r"\{\d+\}", template)
    return len(literals[0]) >= 2 or len(literals[-1]) >= 2


def unfindable(data):
    return [t for t in data["templates"] if not is_findable(t)]


def render(data):
    return json.dumps(data, ensure_ascii=False, indent=2, sort_keys=False) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    action = parser.add_mutually_exclusive_group()
    action.add_argument("--write", action="store_true")
    action.add_argument("--check", action="store_true")
    args = parser.parse_args()
    data = inventory()
    for template in unfindable(data):
        print("no catalog can translate %r: give it a literal of two or more characters at its start or end"
              % template, file=sys.stderr)
    text = render(data)
    if args.write:
        INVENTORY.write_text(text, encoding="utf-8")
    elif args.check:
        stored = json.loads(INVENTORY.read_text(encoding="utf-8")) if INVENTORY.exists() else {}
        fresh = json.loads(text)
        if stored != fresh:
            for kind in ("strings", "templates"):
                added = sorted(set(fresh.get(kind, {})) - set(stored.get(kind, {})))
                gone = sorted(set(stored.get(kind, {})) - set(fresh.get(kind, {})))
                for english in added:
                    print("missing from inventory.json (%s): %r" % (kind, english))
                for english in gone:
                    print("no longer in the sources (%s): %r" % (kind, english))
            print("inventory.json is out of date: run tools/text-inventory/text_inventory.py --write")
            return 1
    else:
        sys.stdout.write(text)
    return 1 if unfindable(data) else 0


if __name__ == "__main__":
    sys.exit(main())
