#!/usr/bin/env bash
# The developer documents (docs/) and the comments of the code name only what the code has:
# every name in code style in a document (`...` and the indented examples), and every word of
# a comment, that looks like an identifier, camelCase or PascalCase with an inner capital,
# occurs in the code of the sources, tests, benchmarks, scripts or build files. The guide's
# placeholders, which stand for what a new window or test would call its own, and a few words
# of other trades (and Qt's names) are the exceptions.
set -euo pipefail
root=$1
source "$(dirname "$0")/expect.sh"
cd "$root"

missing=$(python3 - <<'PY'
import pathlib
import re

placeholders = {"MyWindow", "OtherWindow", "optionalRefusal", "FigureWindowTest", "okShowsTheArea"}
words = {"libFuzzer", "sRGB", "dE"}
documents = sorted(pathlib.Path("docs").glob("*.md"))
sources = [p for folder in ("src", "tests", "bench", "scripts", "cmake")
           for p in pathlib.Path(folder).rglob("*") if p.is_file()]
sources += [pathlib.Path("CMakeLists.txt")]
texts = {p: p.read_text(errors="replace") for p in sources}
code = "\n".join(line.split("//")[0] for text in texts.values() for line in text.splitlines())
known = set(re.findall(r"\b[A-Za-z_]\w*\b", code))

# Qt's own names (QStyleFactory) are not ours to check.
def identifiers(text):
    return {word for word in re.findall(r"\b[A-Za-z_]\w*\b", text)
            if re.search(r"[a-z][A-Z]", word) and not re.match(r"Q[A-Z]", word)}

for document in documents:
    text = document.read_text()
    spans = re.findall(r"`([^`\n]+)`", text)
    spans += [line for line in text.splitlines() if line.startswith("    ")]
    names = set().union(*map(identifiers, spans))
    for name in sorted(names - known - placeholders):
        print(f"{document}: {name}")

for path, text in sorted(texts.items()):
    if path.suffix not in (".cpp", ".hpp", ".in"):
        continue
    for number, line in enumerate(text.splitlines(), 1):
        if "//" in line:
            for name in sorted(identifiers(line.split("//", 1)[1]) - known - words):
                print(f"{path}:{number}: {name}")
PY
)
expect "names in documents and comments that the code does not have" "" "$missing"
exit "$failures"
