"""Writes the source file that adds one module's types to the QML module `Vexlin`.

Qt's own registrar makes one QML module of each library. With this one, every QML file needs a single import, however
many modules its types come from.
"""

import re
import sys
from pathlib import Path

COMMENTS_AND_LITERALS = re.compile(
    r'//[^\n]*|/\*.*?\*/|^\s*#(?:\\\n|[^\n])*|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\'', re.S | re.M
)
TOKENS = re.compile(
    r"\b(?P<kind>namespace|class|struct)\s+(?P<name>[\w:]*\w)\s*(?:final\s*)?(?::[^;{}]*)?\{"
    r"|(?P<open>\{)|(?P<close>\})"
    r"|\bQML_(?:ELEMENT|NAMED_ELEMENT|ANONYMOUS|VALUE_TYPE|INTERFACE)\b"
)


def declared_types(header):
    """Yields the kind and the qualified name of each class or namespace that the header marks for QML."""
    scopes = []
    for token in TOKENS.finditer(COMMENTS_AND_LITERALS.sub(" ", header.read_text())):
        if token["kind"] or token["open"]:
            scopes.append((token["kind"], token["name"]))
        elif token["close"]:
            del scopes[-1:]
        else:
            yield scopes[-1][0], "::".join(name for _, name in scopes if name)


def registration(root, files):
    includes = []
    calls = []
    for file in files:
        path = file.relative_to(root).as_posix()
        short_path = path.removeprefix("src/")
        if file.suffix == ".qml":
            if path.startswith("src/") and file.stem[0].isupper():
                calls.append(f'Vexlin::RegisterQmlFile("qrc:/{short_path}", "{file.stem}");')
            continue
        types = list(declared_types(file))
        if types:
            includes.append(f'#include "{short_path}"')
        for kind, name in types:
            if kind == "namespace":
                calls.append(f"Vexlin::RegisterQmlNamespace({name}::staticMetaObject);")
            else:
                calls.append(f"qmlRegisterTypesAndRevisions<{name}>(Vexlin::QmlModuleName, 1);")
    if not calls:
        return ""
    lines = ['#include "engine/qml/QmlTypes.h"', "#include <QtQml/qqml.h>", *includes]
    lines += ["static const Vexlin::QmlTypeList types([] {", *(f"    {call}" for call in calls), "});", ""]
    return "\n".join(lines)


def main():
    root, file_list, output = map(Path, sys.argv[1:])
    text = registration(root, [Path(name) for name in file_list.read_text().strip().split(";") if name])
    if not output.exists() or output.read_text() != text:
        output.write_text(text)


main()
