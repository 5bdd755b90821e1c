"""Reads an XLSX export back with Python's zipfile and XML parser and prints what a spreadsheet
sees, as JSON.

Fails (exit 1) when the file is no ZIP archive or a part is not well-formed XML. Prints one
object: the sheet names, the frozen rows, the autofilter range, the column widths, the number of
formulas, and per row its cells (column letter, kind "text", "number" or "blank", value, number
format, bold, wrapped). Text cells are decoded as spreadsheets decode them (_xHHHH_ codes).
"""
import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
# The number formats every spreadsheet knows without a definition in the file.
BUILT_IN_FORMATS = {0: "General", 14: "mm-dd-yy", 20: "h:mm", 21: "h:mm:ss", 22: "m/d/yy h:mm",
                    49: "@"}


def decode_codes(text):
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), text)


def read_styles(archive):
    styles = ET.fromstring(archive.read("xl/styles.xml"))
    formats = dict(BUILT_IN_FORMATS)
    for fmt in styles.iter(MAIN + "numFmt"):
        formats[int(fmt.get("numFmtId"))] = fmt.get("formatCode")
    fonts = [font.find(MAIN + "b") is not None for font in styles.find(MAIN + "fonts")]
    cells = []
    for xf in styles.find(MAIN + "cellXfs"):
        alignment = xf.find(MAIN + "alignment")
        cells.append({
            "format": formats.get(int(xf.get("numFmtId", "0")), "?"),
            "bold": fonts[int(xf.get("fontId", "0"))],
            "wrap": alignment is not None and alignment.get("wrapText") == "1",
        })
    return cells


def shared_strings(archive):
    if "xl/sharedStrings.xml" not in archive.namelist():
        return []
    root = ET.fromstring(archive.read("xl/sharedStrings.xml"))
    return ["".join(t.text or "" for t in si.iter(MAIN + "t")) for si in root.iter(MAIN + "si")]


def cell_value(cell, strings):
    kind = cell.get("t", "n")
    if kind == "inlineStr":
        return "text", decode_codes("".join(t.text or "" for t in cell.iter(MAIN + "t")))
    if kind == "s":
        return "text", decode_codes(strings[int(cell.find(MAIN + "v").text)])
    value = cell.find(MAIN + "v")
    if value is None:
        return "blank", None
    if kind == "str":
        return "text", value.text
    return "number", float(value.text)


def main():
    try:
        archive = zipfile.ZipFile(sys.argv[1])
        workbook = ET.fromstring(archive.read("xl/workbook.xml"))
        styles = read_styles(archive)
        strings = shared_strings(archive)
        sheet = ET.fromstring(archive.read("xl/worksheets/sheet1.xml"))
    except (zipfile.BadZipFile, KeyError, ET.ParseError) as error:
        print("cannot read: %s" % error, file=sys.stderr)
        return 1
    pane = sheet.find(".//" + MAIN + "pane")
    autofilter = sheet.find(MAIN + "autoFilter")
    rows = []
    for row in sheet.iter(MAIN + "row"):
        cells = []
        for cell in row.iter(MAIN + "c"):
            kind, value = cell_value(cell, strings)
            style = styles[int(cell.get("s", "0"))]
            cells.append({"column": re.sub(r"\d", "", cell.get("r")), "kind": kind, "value": value,
                          "format": style["format"], "bold": style["bold"],
                          "wrap": style["wrap"]})
        rows.append(cells)
    result = {
        "sheets": [s.get("name") for s in workbook.iter(MAIN + "sheet")],
        "frozen_rows": float(pane.get("ySplit", "0")) if pane is not None else 0,
        "frozen_state": pane.get("state") if pane is not None else None,
        "autofilter": autofilter.get("ref") if autofilter is not None else None,
        "columns": [{"min": int(c.get("min")), "max": int(c.get("max")),
                     "width": float(c.get("width"))} for c in sheet.iter(MAIN + "col")],
        "formulas": len(list(sheet.iter(MAIN + "f"))),
        "rows": rows,
    }
    print(json.dumps(result, ensure_ascii=True))
    return 0


if __name__ == "__main__":
    sys.exit(main())
