#!/usr/bin/env python3
"""Builds the user guide: each Markdown page of SOURCE into an HTML page of
OUT, with the guide's style and a line of links to every page, and copies
into OUT/pictures/ the pictures the pages show, looked up in the PICTURES
folders in order (the screenshots the gallery programs made, the icons).

    build_guide.py SOURCE OUT PICTURES...
"""
import html
import re
import shutil
import sys
from pathlib import Path

import markdown

PAGES = [
    ("index", "Start"), ("pages", "Pages"), ("objects", "Objects"), ("actions", "Actions"),
    ("effects", "Effects"), ("templates", "Templates"), ("disc", "The disc"),
    ("cli", "Command line"),
]

TEMPLATE = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>{title} - Quillmere user guide</title>
<link rel="stylesheet" href="guide.css">
</head>
<body>
<nav>{nav}</nav>
<main>
{body}
</main>
</body>
</html>
"""


def navigation(current):
    links = []
    for name, label in PAGES:
        if name == current:
            links.append(f'<strong>{html.escape(label)}</strong>')
        else:
            links.append(f'<a href="{name}.html">{html.escape(label)}</a>')
    return " | ".join(links)


def find_picture(relative, folders):
    for folder in folders:
        candidate = folder / relative
        if candidate.is_file():
            return candidate
    return None


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    source, out = Path(sys.argv[1]), Path(sys.argv[2])
    picture_folders = [Path(p) for p in sys.argv[3:]]
    out.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source / "guide.css", out / "guide.css")
    missing = []
    for name, label in PAGES:
        text = (source / f"{name}.md").read_text(encoding="utf-8")
        body = markdown.markdown(text, extensions=["tables", "toc"], output_format="html")
        title = re.search(r"^# (.+)$", text, re.MULTILINE).group(1)
        (out / f"{name}.html").write_text(
            TEMPLATE.format(title=html.escape(title), nav=navigation(name), body=body),
            encoding="utf-8")
        for picture in re.findall(r'src="pictures/([^"]+)"', body):
            found = find_picture(Path(picture), picture_folders)
            if found is None:
                missing.append(f"{name}.md: pictures/{picture}")
                continue
            target = out / "pictures" / picture
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(found, target)
    if missing:
        sys.exit("pictures not found:\n  " + "\n  ".join(missing))


if __name__ == "__main__":
    main()
