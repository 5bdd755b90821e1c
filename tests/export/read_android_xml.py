"""Reads an Android SMS backup (the XML export) back with Python's XML parser and prints it as
JSON: the root's name and count, and every <sms> element's attributes in their order.

Fails (exit 1) when the file is not well-formed XML 1.0 in UTF-8.
"""
import json
import sys
import xml.etree.ElementTree as ET


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    if not data.startswith(b"<?xml version='1.0' encoding='UTF-8'"):
        print("no XML declaration for UTF-8", file=sys.stderr)
        return 1
    try:
        root = ET.fromstring(data)
    except ET.ParseError as error:
        print("parse error: %s" % error, file=sys.stderr)
        return 1
    result = {
        "root": root.tag,
        "count": root.get("count"),
        "messages": [[[name, value] for name, value in sms.attrib.items()]
                     for sms in root],
        "tags": sorted({child.tag for child in root}),
    }
    print(json.dumps(result, ensure_ascii=True))
    return 0


if __name__ == "__main__":
    sys.exit(main())
