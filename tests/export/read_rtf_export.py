"""Reads an RTF export back with unrtf and prints what a word processor shows, as JSON.

unrtf turns the document into HTML, which html5lib reads. Prints one object: "text", the
document's text with its line and paragraph breaks as line feeds, and "bold", the texts set in
bold, in order. Usage: read_rtf_export.py UNRTF FILE
"""
import json
import subprocess
import sys

import html5lib


def walk(element, out, bold, in_bold):
    if element.tag == "br":
        out.append("\n")
    is_bold = in_bold or element.tag == "b"
    if element.text:
        # Line ends in unrtf's HTML are only layout; breaks are <br>.
        text = element.text.replace("\n", "")
        out.append(text)
        if is_bold and text:
            bold.append(text)
    for child in element:
        walk(child, out, bold, is_bold)
        if child.tail:
            text = child.tail.replace("\n", "")
            out.append(text)
            if is_bold and text:
                bold.append(text)


def main():
    converted = subprocess.run([sys.argv[1], "--html", sys.argv[2]], check=True,
                               capture_output=True).stdout
    document = html5lib.parse(converted, namespaceHTMLElements=False)
    out, bold = [], []
    walk(document.find("body"), out, bold, False)
    print(json.dumps({"text": "".join(out), "bold": bold}, ensure_ascii=True))
    return 0


if __name__ == "__main__":
    sys.exit(main())
