#!/usr/bin/env python3
"""Every export of the example profile read back with Python's csv and json:
the same records with the same fields in TSV, CSV, JSON Lines and JSON."""
import csv
import io
import json
import subprocess
import sys

dump, profile = sys.argv[1], sys.argv[2]
files = ["GLOBAL.DAT", "VLINK4.DAT", "COOKIES4.DAT", "cache/DCACHE4.URL"]


def export(name, form):
    return subprocess.run([dump, "--format", form, f"{profile}/{name}"], check=True, capture_output=True).stdout


def cell(value):
    """A JSON value as the delimited exports write it."""
    if value is None:
        return ""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, list):
        return json.dumps(value, ensure_ascii=False, separators=(",", ":"))
    return str(value)


for name in files:
    records = json.loads(export(name, "json"))
    lines = [json.loads(line) for line in export(name, "jsonl").decode("utf-8").splitlines()]
    assert records and lines == records, name
    rows = list(csv.DictReader(io.StringIO(export(name, "csv").decode("utf-8"), newline="")))
    tsv = [line.split("\t") for line in export(name, "tsv").decode("utf-8").split("\n")[:-1]]
    assert list(rows[0].keys()) == list(records[0].keys()) == tsv[0], name
    for record, row, tsv_row in zip(records, rows, tsv[1:], strict=True):
        expected = {key: cell(value) for key, value in record.items()}
        assert row == expected, (name, row, expected)
        assert tsv_row == [value.replace("\t", " ").replace("\n", " ").replace("\r", " ")
                           for value in expected.values()], (name, tsv_row)
print(f"{len(files)} files: every export parses and agrees")
