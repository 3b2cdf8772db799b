#!/usr/bin/python3
"""Validates content files against the schemas `lastline schema` wrote, with Debian's jsonschema.

validate.py SCHEMA_DIR FILE...  prints "ok FILE" or "refused FILE: reason" for each file and
exits 0 when every file is valid, 1 when any is refused.
"""
import json
import pathlib
import sys

import jsonschema


def validator_for(schema_dir):
    schemas = {p.name: json.loads(p.read_text()) for p in schema_dir.glob("*.schema.json")}
    index = schemas["content.schema.json"]
    try:  # jsonschema 4.18 and later resolve references through a registry
        import referencing
        registry = referencing.Registry().with_resources(
            (name, referencing.Resource.from_contents(s, referencing.jsonschema.DRAFT202012))
            for name, s in schemas.items())
        return jsonschema.Draft202012Validator(index, registry=registry)
    except ImportError:  # Debian 12's 4.10
        resolver = jsonschema.RefResolver("content.schema.json", index, store=schemas)
        return jsonschema.Draft202012Validator(index, resolver=resolver)


def main():
    schema_dir = pathlib.Path(sys.argv[1])
    validator = validator_for(schema_dir)
    refused = 0
    for name in sys.argv[2:]:
        document = json.loads(pathlib.Path(name).read_text())
        # The deepest reason names the field; the top one only says that no kind's schema held.
        errors = sorted(validator.iter_errors(document), key=lambda e: -len(e.absolute_path))
        if errors:
            refused += 1
            worst = jsonschema.exceptions.best_match(errors)
            print(f"refused {name}: /{'/'.join(map(str, worst.absolute_path))}: {worst.message}")
        else:
            print(f"ok {name}")
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main())
