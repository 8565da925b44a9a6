#!/usr/bin/env python3
"""Compresses the map sources of this folder into resources/maps/<name>.z (zlib format)."""
import pathlib
import zlib

here = pathlib.Path(__file__).resolve().parent
target = here.parent.parent / "resources" / "maps"
target.mkdir(parents=True, exist_ok=True)
for source in sorted(here.glob("*.json")):
    data = source.read_bytes()
    (target / (source.stem + ".z")).write_bytes(zlib.compress(data, 9))
    print(f"{source.name} -> resources/maps/{source.stem}.z")
