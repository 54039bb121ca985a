#!/usr/bin/env python3
"""Doxygen input filter: the public headers' own comments as documentation.

The headers document each declaration with the `//` comment block right above it, and a
member with a `//` comment at the end of its line. Doxygen reads only `///`, so this turns a
block of whole-line `//` comments into `///` (its first sentence is the brief, as with
JAVADOC_AUTOBRIEF) and a trailing `//` comment into `///<`. A block separated from the next
line by an empty line (a file's or a section's introduction) is left as a plain comment, so
it documents nothing by accident. A comment over several declarations in a row (the getters of
the overloads of one call) documents each of them: they become a member group
(DISTRIBUTE_GROUP_DOC). Other declarations in a row take no comment from their neighbour. A header's opening comment
describes the class the header is named after: that class takes it when it has no comment of
its own. Line numbers are kept."""

import re
import sys

WHOLE = re.compile(r"^(\s*)//(?!/)\s?(.*)$")
# A trailing comment after code; the code must not end inside a string literal.
TRAILING = re.compile(r'^(.*?\S)\s+//(?!/)\s?(.*)$')


def doc(text):
    """Comment text as Doxygen reads it literally: its command and markup characters escaped."""
    for c in "\\@<>&":
        text = text.replace(c, "\\" + c)
    return text


def in_string(code):
    quotes = 0
    i = 0
    while i < len(code):
        if code[i] == "\\":
            i += 2
            continue
        if code[i] == '"':
            quotes += 1
        i += 1
    return quotes % 2 == 1


def GroupEnd(lines, start):
    """The end of the run of declarations at lines[start] when it holds more than one (the
    run ends at an empty line, a comment or a closing brace); None otherwise."""
    first = lines[start]
    indent = len(first) - len(first.lstrip())
    if re.match(r"\s*(class|struct|union|enum|namespace|template|public:|private:|protected:)\b", first):
        return None
    end = start
    declarations = 0
    names = set()
    statement = ""
    while end < len(lines):
        line = lines[end]
        stripped = line.strip()
        if not stripped or stripped.startswith("//") or stripped.startswith("}") or stripped.startswith("#"):
            break
        if len(line) - len(line.lstrip()) < indent or stripped.endswith("{") or stripped.endswith(":"):
            return None
        statement += " " + stripped
        if stripped.endswith(";") or (stripped.endswith("}") and "{" in stripped):
            declarations += 1
            name = re.search(r"([~\w]+|operator\S+)\s*\(", statement)
            names.add(name.group(1) if name else statement)
            statement = ""
        end += 1
    # Only the overloads of one name share a comment.
    if declarations < 2 or len(names) != 1 or not (lines[end - 1].strip().endswith(";") or lines[end - 1].strip().endswith("}")):
        return None
    return end


def convert_plain(lines):
    """Declaration lines inside a group: only their trailing comments change."""
    out = []
    for line in lines:
        match = TRAILING.match(line.rstrip("\n"))
        if match and not in_string(match.group(1)):
            out.append("%s  ///< %s\n" % (match.group(1), doc(match.group(2))))
        else:
            out.append(line)
    return out


def opening_comment(lines):
    """The text of the header's first comment block (after #pragma once), or None."""
    i = 0
    while i < len(lines) and (not lines[i].strip() or lines[i].startswith("#pragma")):
        i += 1
    text = []
    while i < len(lines) and WHOLE.match(lines[i]):
        text.append(WHOLE.match(lines[i]).group(2))
        i += 1
    return " ".join(t.strip() for t in text if t.strip()) or None


def convert(lines, stem=None):
    out = []
    opening = opening_comment(lines)
    i = 0
    while i < len(lines):
        if WHOLE.match(lines[i]):
            j = i
            while j < len(lines) and WHOLE.match(lines[j]):
                j += 1
            documents = j < len(lines) and lines[j].strip() != "" and not lines[j].lstrip().startswith("#")
            end = GroupEnd(lines, j) if documents else None
            for k, line in enumerate(lines[i:j]):
                indent, text = WHOLE.match(line).groups()
                group = "/*@{*/ " if end is not None and k == 0 else ""
                out.append("%s%s/// %s\n" % (indent, group, doc(text)) if documents else line)
            if end is not None:
                out.extend(convert_plain(lines[j:end - 1]))
                out.append(lines[end - 1].rstrip("\n") + " /*@}*/\n")
                i = end
            else:
                i = j
            continue
        line = lines[i]
        named = re.match(r"(class|struct) (\w+)\b(?!;)", line)
        if named and named.group(2) == stem and opening and not line.rstrip().endswith(";") and \
                not (out and out[-1].lstrip().startswith("///")):
            out.append("/** %s */ %s" % (doc(opening).replace("*/", "* /"), line))
            i += 1
            continue
        match = TRAILING.match(line.rstrip("\n"))
        if match and not in_string(match.group(1)) and not match.group(1).lstrip().startswith("#"):
            out.append("%s  ///< %s\n" % (match.group(1), doc(match.group(2))))
        else:
            out.append(line)
        i += 1
    return out


if __name__ == "__main__":
    import os
    with open(sys.argv[1], encoding="utf-8") as f:
        sys.stdout.write("".join(convert(f.readlines(), os.path.splitext(os.path.basename(sys.argv[1]))[0])))
