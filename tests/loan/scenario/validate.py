#!/usr/bin/env python3
"""Validates scenario files against the shipped JSON Schema.

Usage: validate.py SCHEMA FILE...; exits 0 when every file meets it, 1 with
the first problem of each file that does not."""
import json
import sys

import jsonschema


def main():
    schema = json.load(open(sys.argv[1], encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(
        schema, format_checker=jsonschema.Draft202012Validator.FORMAT_CHECKER)
    failed = False
    for path in sys.argv[2:]:
        errors = list(validator.iter_errors(json.load(open(path, encoding="utf-8"))))
        for error in errors[:1]:
            print(f"{path}: {'/'.join(map(str, error.path))}: {error.message}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
