"""Reads an HTML export back with html5lib and prints what a reader sees, as JSON.

Fails (exit 1) on any parse error: the file must be well-formed HTML5. The encoding is taken
from the document itself. Prints one object: title, summary, and the messages in order, each
with its class, direction words, caption, date, time, datetime attribute and text.
"""
import json
import sys

import html5lib


def text_of(element):
    return "".join(element.itertext()) if element is not None else None


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
    try:
        document = parser.parse(data)
    except html5lib.html5parser.ParseError as error:
        print("parse error: %s" % error, file=sys.stderr)
        return 1
    if parser.documentEncoding != "utf-8":
        print("encoding: %s" % parser.documentEncoding, file=sys.stderr)
        return 1
    messages = []
    for item in document.iter("li"):
        time = item.find(".//time")
        messages.append({
            "class": item.get("class"),
            "direction": text_of(item.find(".//span[@class='direction']")),
            "caption": text_of(item.find(".//span[@class='caption']")),
            "date": text_of(item.find(".//span[@class='date']")),
            "time": text_of(item.find(".//span[@class='time']")),
            "datetime": time.get("datetime") if time is not None else None,
            "text": text_of(item.find(".//p[@class='text']")),
        })
    result = {
        "title": text_of(document.find(".//title")),
        "summary": text_of(document.find(".//p[@class='summary']")),
        "scripts": len(list(document.iter("script"))),
        "links": len(list(document.iter("link"))) + len(list(document.iter("img"))),
        "messages": messages,
    }
    print(json.dumps(result, ensure_ascii=True))
    return 0


if __name__ == "__main__":
    sys.exit(main())
