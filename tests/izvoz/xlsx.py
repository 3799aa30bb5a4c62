#!/usr/bin/env python3
"""The program's xlsx workbook read back: every cell against the TSV of the
same run (the row number a number, every other cell a string, registers in
a fixed-width font), the panel lines above the table, the frozen rows, the
column widths in characters, the bits in bold exactly where the HTML table
has <b>, and the printed page (one page wide, the header on every page, the
print area). The blank worksheet of the same run: every empty cell of the
table text ("@"), every table cell framed, the rows 20 points high.

Arguments: the program, then its options and operands."""

import html
import re
import subprocess
import sys
import tempfile
import zipfile
import xml.etree.ElementTree as ET
from pathlib import Path

import openpyxl

NS = {"x": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
program, arguments = sys.argv[1], sys.argv[2:]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(*options):
    return subprocess.run([program, *options, *arguments], check=True,
                          capture_output=True, text=True).stdout


def bold_marks(cell):
    """The HTML cell's text with a mask: "1" where a character is in <b>."""
    marks = ""
    for part in re.split(r"(<b>.*?</b>)", cell):
        text = html.unescape(re.sub(r"</?b>", "", part))
        marks += ("1" if part.startswith("<b>") else "0") * len(text)
    return marks


def workbook_bold_marks(path):
    """Each cell's mask of bold characters, read from the file's XML."""
    with zipfile.ZipFile(path) as archive:
        strings = ET.fromstring(archive.read("xl/sharedStrings.xml"))
        styles = ET.fromstring(archive.read("xl/styles.xml"))
        sheet = ET.fromstring(archive.read("xl/worksheets/sheet1.xml"))
    fonts = [font.find("x:b", NS) is not None
             for font in styles.find("x:fonts", NS)]
    cell_bold = [fonts[int(xf.get("fontId"))]
                 for xf in styles.find("x:cellXfs", NS)]
    masks = {}
    for c in sheet.iter(f"{{{NS['x']}}}c"):
        if c.get("t") != "s":
            continue
        si = strings[int(c.find("x:v", NS).text)]
        runs = si.findall("x:r", NS)
        if runs:
            mask = "".join(
                ("1" if r.find("x:rPr/x:b", NS) is not None else "0")
                * len(r.find("x:t", NS).text) for r in runs)
        else:
            mask = ("1" if cell_bold[int(c.get("s", "0"))] else "0") \
                * len(si.find("x:t", NS).text)
        masks[c.get("r")] = mask
    return masks


tsv = [line.split("\t") for line in run("-f", "tsv").splitlines()]
panel = run("-f", "tekst").splitlines()[:3]
html_rows = re.findall(r"<tr>(.*?)</tr>", run("-f", "html"))[1:]
html_cells = [re.findall(r"<td[^>]*>(.*?)</td>", row) for row in html_rows]
registers = range(1, len(tsv[0]) - 1)

with tempfile.TemporaryDirectory() as folder:
    path = Path(folder) / "postupak.xlsx"
    subprocess.run([program, "-f", "xlsx", "-o", str(path), *arguments],
                   check=True)
    book = openpyxl.load_workbook(path)
    masks = workbook_bold_marks(path)

# A translation names the sheet in its language.
name = "Postupak" if "-j" not in arguments else book.sheetnames[0]
check(book.sheetnames == [name], f"sheets {book.sheetnames}")
sheet = book[name]
for row in range(1, 4):
    check(sheet.cell(row, 1).value == panel[row - 1], f"panel line {row}")
check(all(cell.value is None for cell in sheet[4]), "row 4 is not empty")
check(sheet.freeze_panes == "A6", f"frozen at {sheet.freeze_panes}")
check(sheet.max_row == 4 + len(tsv), f"{sheet.max_row} rows")
check(sheet.max_column == len(tsv[0]), f"{sheet.max_column} columns")

for i, expected in enumerate(tsv):
    row = 5 + i
    for k, text in enumerate(expected):
        cell = sheet.cell(row, k + 1)
        where = f"{cell.coordinate}"
        if i == 0:
            check(cell.value == text and cell.font.b, f"{where} header")
        elif k == 0:
            check(cell.data_type == "n" and cell.value == int(text),
                  f"{where} {cell.value!r} is not the number {text}")
        else:
            check(cell.data_type == "s" and cell.value == text,
                  f"{where} {cell.value!r} is not the text {text!r}")
        if i > 0 and k in registers:
            check(cell.font.name == "Courier New", f"{where} font")
            check(masks[cell.coordinate] == bold_marks(html_cells[i - 1][k]),
                  f"{where} bold {masks[cell.coordinate]}, "
                  f"HTML {bold_marks(html_cells[i - 1][k])}")

for k in range(len(tsv[0])):
    letter = openpyxl.utils.get_column_letter(k + 1)
    longest = max(len(row[k]) for row in tsv)
    width = sheet.column_dimensions[letter].width
    check(longest <= width <= 1.5 * longest + 2,
          f"column {letter} {width} wide for {longest} characters")

setup = sheet.page_setup
check(sheet.sheet_properties.pageSetUpPr.fitToPage, "not fitted to the page")
# A missing fitToWidth is the default, 1.
check(int(1 if setup.fitToWidth is None else setup.fitToWidth) == 1
      and setup.fitToHeight is not None and int(setup.fitToHeight) == 0,
      f"fitted to {setup.fitToWidth} x {setup.fitToHeight} pages")
check(setup.orientation in ("portrait", "landscape"), f"orientation {setup.orientation}")
check(str(setup.paperSize) == "9", f"paper {setup.paperSize}")
check(str(sheet.print_title_rows).replace("$", "") == "5:5",
      f"repeated rows {sheet.print_title_rows}")
last = openpyxl.utils.get_column_letter(len(tsv[0]))
area = sheet.print_area
area = area[0] if isinstance(area, list) else area.split("!")[-1]
check(area == f"$A$1:${last}${4 + len(tsv)}", f"print area {sheet.print_area}")

with tempfile.TemporaryDirectory() as folder:
    path = Path(folder) / "listic.xlsx"
    subprocess.run([program, "--prazan", "-f", "xlsx", "-o", str(path), *arguments], check=True)
    blank = openpyxl.load_workbook(path)[name]
for row in range(5, 5 + len(tsv)):
    if row > 5:
        height = blank.row_dimensions[row].height
        check(height is not None and height >= 20, f"blank row {row} {height} high")
    for k in range(1, len(tsv[0]) + 1):
        cell = blank.cell(row, k)
        check(cell.border.left.style == "thin" and cell.border.bottom.style == "thin",
              f"blank {cell.coordinate} without its frame")
        if row > 6 and k > 1:
            check(cell.value is None and cell.number_format == "@",
                  f"blank {cell.coordinate} {cell.value!r} in the format {cell.number_format}")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
