#!/usr/bin/env python3
"""Bytes, requests and modelled times of the cold starts that
bench/cold_start_trace.sh traced.

    cold_start_model.py ISO_LAYOUT TRACE_DIR PROGRAM...

TRACE_DIR holds, per run, PROGRAM-N.trace (the kernel's block_rq_issue and
mm_filemap_add_to_page_cache events) and PROGRAM-N.inodes (inode and path of
every file of the medium). ISO_LAYOUT lists each file of the ISO image as
"first-block size path" (2048-byte blocks).

Two layouts per run:
  ext4  the read requests the loop device got, as measured;
  iso   the same pages read where the ISO image holds them: consecutive
        pages that continue each other form one request of at most the
        read-ahead (128 KB), as the kernel's read-ahead sends them. Before
        the first file the directory records at the image's start are read
        (one read-ahead; they are a few KB and stay cached).
A medium costs bytes / rate plus one seek for every request that does not
start where the one before ended or a little after it (less than the
read-ahead: the drive reads on to it, and those bytes count); "sequential"
is the same bytes in one pass.
"""
import re
import statistics
import sys
from collections import defaultdict

MEDIA = [("CD 48x", 7e6, 0.100), ("DVD 16x", 21e6, 0.080), ("USB 2", 30e6, 0.001)]
READ_AHEAD = 128 * 1024
ISO_BLOCK = 2048
PAGE = 4096

REQUEST = re.compile(r"block_rq_issue: \d+,\d+ (\S+) (\d+) \(\S*\) (\d+) \+ (\d+)")
PAGE_ADDED = re.compile(r"mm_filemap_add_to_page_cache: dev \d+:\d+ ino ([0-9a-f]+) "
                        r"pfn=\S+ ofs=(\d+) order=(\d+)")


def read_iso_layout(path):
    layout = {}
    with open(path) as lines:
        for line in lines:
            block, size, name = line.rstrip("\n").split(" ", 2)
            layout[name] = (int(block) * ISO_BLOCK, int(size))
    return layout


def read_inodes(path):
    inodes = {}
    with open(path) as lines:
        for line in lines:
            inode, name = line.rstrip("\n").split(" ", 1)
            inodes[int(inode)] = name
    return inodes


def measured_requests(trace):
    """(start byte, length) of each read request, in the order issued."""
    requests = []
    for match in REQUEST.finditer(trace):
        kind, _, sector, sectors = match.groups()
        if "R" in kind and int(sectors) > 0:
            requests.append((int(sector) * 512, int(sectors) * 512))
    return requests


def pages_read(trace, inodes):
    """(path, offset, length) of each piece of a file read, in order."""
    pieces = []
    for match in PAGE_ADDED.finditer(trace):
        inode, offset, order = match.groups()
        name = inodes.get(int(inode, 16))
        if name is not None:
            pieces.append((name, int(offset), PAGE << int(order)))
    return pieces


def iso_requests(pieces, layout):
    requests = [(0, READ_AHEAD)]  # the volume descriptors and directory records
    for name, offset, length in pieces:
        if name not in layout:
            continue
        first, size = layout[name]
        length = min(length, max(0, size - offset))
        if length == 0:
            continue
        start = first + offset
        if requests:
            last_start, last_length = requests[-1]
            if last_start + last_length == start and last_length + length <= READ_AHEAD:
                requests[-1] = (last_start, last_length + length)
                continue
        requests.append((start, length))
    return requests


def figures(requests):
    """Bytes requested, requests, seeks, and the bytes a drive passes over
    without seeking: a request that begins a little (less than the
    read-ahead) after the last one ended is read through to."""
    total = sum(length for _, length in requests)
    seeks = 0
    passed = 0
    end = None
    for start, length in requests:
        if end is not None and 0 <= start - end < READ_AHEAD:
            passed += start - end
        else:
            seeks += 1
        end = start + length
    return total, len(requests), seeks, passed


def modelled(read, seeks):
    return [read / rate + seeks * seek for _, rate, seek in MEDIA]


def median_of(rows):
    return [statistics.median(column) for column in zip(*rows)]


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    layout = read_iso_layout(sys.argv[1])
    trace_dir = sys.argv[2]
    names = ", ".join(f"{name} (MB/s {rate / 1e6:g}, seek {seek * 1e3:g} ms)"
                      for name, rate, seek in MEDIA)
    print(f"model: {names}; times in s, medians over the runs")
    header = ("program", "layout", "MB", "requests", "seeks") + tuple(n for n, _, _ in MEDIA)
    print("%-8s %-10s %7s %8s %6s" % header[:5] + "".join("%9s" % n for n in header[5:]))
    for program in sys.argv[3:]:
        rows = defaultdict(list)
        run = 1
        while True:
            base = f"{trace_dir}/{program}-{run}"
            try:
                trace = open(base + ".trace").read()
            except FileNotFoundError:
                break
            inodes = read_inodes(base + ".inodes")
            for layout_name, requests in (
                    ("ext4", measured_requests(trace)),
                    ("iso", iso_requests(pages_read(trace, inodes), layout))):
                total, count, seeks, passed = figures(requests)
                rows[layout_name].append([total, count, seeks] + modelled(total + passed, seeks))
                if layout_name == "iso":
                    rows["sequential"].append([total, 1, 1] + modelled(total, 1))
            run += 1
        for layout_name in ("ext4", "iso", "sequential"):
            if not rows[layout_name]:
                continue
            total, count, seeks, *times = median_of(rows[layout_name])
            print("%-8s %-10s %7.1f %8d %6d" % (program, layout_name, total / 1e6, count, seeks)
                  + "".join("%9.1f" % t for t in times))


if __name__ == "__main__":
    main()
