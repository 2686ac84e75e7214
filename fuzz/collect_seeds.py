#!/usr/bin/env python3
"""Collects the seed inputs of the fuzz targets from the test fixtures and
the shipped examples and templates into fuzz/corpus/TARGET/seed-*. The
hand-written seeds in fuzz/seeds/TARGET/ are copied too. Run by
scripts/fuzz.sh; running it again refreshes the seeds and keeps what the
fuzzers added.

    python3 fuzz/collect_seeds.py [TARGET...]
"""
import hashlib
import re
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
FIXTURES = ROOT / "tests" / "fixtures"
CHUNK_SIZE = 16384


def pack(plain: bytes) -> bytes:
    """The container: zlib chunks of at most CHUNK_SIZE plain bytes, each
    after its little-endian length, plain (negative length) when the zlib
    stream would not fit, and a zero length at the end."""
    out = bytearray()
    for at in range(0, len(plain), CHUNK_SIZE):
        piece = plain[at:at + CHUNK_SIZE]
        packed = zlib.compress(piece, 6)
        if len(packed) <= CHUNK_SIZE:
            out += struct.pack("<i", len(packed)) + packed
        else:
            out += struct.pack("<i", -len(piece)) + piece
    return bytes(out + struct.pack("<i", 0))


def project_folders():
    """Base folders of the examples and fixtures: they hold AutoRunSrc/."""
    for project in sorted(ASSETS.glob("*/AutoRunSrc/AutoRunSrc.bin")) + sorted(
            FIXTURES.glob("projects/*/AutoRunSrc/AutoRunSrc.bin")) + sorted(
            FIXTURES.glob("damaged/*/AutoRunSrc/AutoRunSrc.bin")):
        yield project.parent


def page_files():
    """The object files of the example and fixture pages."""
    for folder in project_folders():
        for path in sorted(folder.iterdir()):
            if path.is_file() and path.name != "AutoRunSrc.bin":
                yield path


def templates(kind):
    return sorted(p for p in (ASSETS / "Option" / kind).glob("*/*")
                  if p.is_file() and p.parent.name != "ICONS")


def project_layout(folder: Path) -> bytes:
    """The project as one input of the project_file target: the project
    file, then each page file after a line "=== NAME"."""
    out = bytearray((folder / "AutoRunSrc.bin").read_bytes())
    for path in sorted(folder.iterdir()):
        if path.is_file() and path.name != "AutoRunSrc.bin":
            if out and not out.endswith(b"\n"):
                out += b"\r\n"
            out += b"=== " + path.name.encode() + b"\n" + path.read_bytes()
    return bytes(out)


def rich_texts(path: Path):
    """The rich-text streams stored as keyed Lines0, Lines1, ... values."""
    stream = None
    for line in path.read_bytes().split(b"\r\n"):
        match = re.match(rb"\s*Lines(\d+)\s*=(.*)", line)
        if match and match.group(1) == b"0":
            stream = [match.group(2)] if match.group(2).startswith(b"{\\rtf") else None
        elif match and stream is not None:
            stream.append(match.group(2))
        elif stream:
            yield b"\r\n".join(stream)
            stream = None
    if stream:
        yield b"\r\n".join(stream)


def damaged_containers(plain: bytes):
    """The ways a stored file is found damaged: cut short, without its end,
    with an impossible chunk length, a flipped byte, a chunk that inflates
    past the chunk size, and not packed at all."""
    packed = pack(plain)
    yield packed[:len(packed) // 2]
    yield packed[:-4]
    yield struct.pack("<I", 0xFFFFFFFF) + packed[4:]
    yield struct.pack("<i", len(packed) * 2) + packed[4:]
    yield struct.pack("<i", 0) + packed
    middle = len(packed) // 2
    yield packed[:middle] + bytes([packed[middle] ^ 0x5A]) + packed[middle + 1:]
    too_much = zlib.compress(b"A" * (CHUNK_SIZE * 4), 6)
    yield struct.pack("<i", len(too_much)) + too_much + struct.pack("<i", 0)
    yield plain


def nested_objects(depth: int) -> bytes:
    """Component text with objects nested `depth` levels deep."""
    opening = b"".join(b"object Panel%d: TPanel\r\n" % level for level in range(depth))
    return opening + b"end\r\n" * depth


def seeds(target):
    if target == "container":
        for folder in project_folders():
            yield pack((folder / "AutoRunSrc.bin").read_bytes())
        for path in list(page_files()) + templates("Pages"):
            yield pack(path.read_bytes())
        yield pack(b"")
        yield struct.pack("<i", -5) + b"plain" + struct.pack("<i", 0)
        yield from damaged_containers(
            (FIXTURES / "damaged" / "intact" / "AutoRunSrc" / "AutoRunSrc.bin").read_bytes())
    elif target in ("component_text", "dfm_parse"):
        for path in sorted((FIXTURES / "components").glob("*.dfm")) + templates("Objects"):
            yield path.read_bytes()
        if target == "dfm_parse":
            for depth in (31, 32, 33, 2000):
                yield nested_objects(depth)
    elif target == "page_objects":
        for path in list(page_files()) + sorted((FIXTURES / "blocks").glob("*.txt")):
            yield path.read_bytes()
        for path in templates("Objects"):
            yield path.read_bytes()
    elif target in ("project_file", "project_reading", "designer_project"):
        for folder in project_folders():
            yield project_layout(folder)
    elif target == "rtf":
        for path in sorted((FIXTURES / "rtf").glob("*.rtf")):
            yield path.read_bytes()
        for path in list(page_files()) + sorted((FIXTURES / "blocks").glob("*.txt")) + \
                templates("Pages") + templates("Objects"):
            yield from rich_texts(path)
    else:
        raise SystemExit(f"unknown target {target}")
    committed = ROOT / "fuzz" / "seeds" / target
    if committed.is_dir():
        for path in sorted(committed.iterdir()):
            yield path.read_bytes()


TARGETS = ["container", "component_text", "dfm_parse", "page_objects", "project_file",
           "project_reading", "designer_project", "rtf"]


def main():
    for target in sys.argv[1:] or TARGETS:
        corpus = ROOT / "fuzz" / "corpus" / target
        corpus.mkdir(parents=True, exist_ok=True)
        count = 0
        for seed in seeds(target):
            name = "seed-" + hashlib.sha1(seed).hexdigest()[:16]
            (corpus / name).write_bytes(seed)
            count += 1
        print(f"{target}: {count} seeds in {corpus.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
