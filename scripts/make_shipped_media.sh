#!/usr/bin/env bash
# Makes the pictures, sounds and clips of the shipped examples and templates
# (assets/). Everything is drawn or synthesised here; nothing is taken from
# elsewhere. Needs ImageMagick, sox, ffmpeg and python3 (scripts/setup.sh).
#
#   bash scripts/make_shipped_media.sh [EMBED_DIR]
#
# Writes the media files under assets/, and into EMBED_DIR (default
# /tmp/quillmere-embedded) the small pictures that the example and template
# texts carry inside their component text as picture data.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
assets=$root/assets
embed=${1:-/tmp/quillmere-embedded}
mkdir -p "$embed"
font=DejaVu-Sans
bold=DejaVu-Sans-Bold

# ---- sounds -------------------------------------------------------------
mkdir -p "$assets/Example1/Media" "$assets/Example2/Media"
sox -n -r 22050 -c 1 -b 16 "$assets/Example1/Media/click.wav" \
  synth 0.08 sine 1200 fade 0 0.08 0.06 vol 0.6
# Four plucked notes one after the other.
notes=()
for f in 262 330 392 523; do
  sox -n -r 22050 -c 1 -b 16 "$embed/note$f.wav" synth 0.3 pluck "$f" fade 0 0.3 0.1
  notes+=("$embed/note$f.wav")
done
sox "${notes[@]}" "$assets/Example2/Media/intro.wav" vol 0.8

# ---- a short clip: a ball crossing a dusk sky --------------------------
ffmpeg -loglevel error -y -f lavfi \
  -i "color=c=0x203060:s=96x72:r=10:d=2,geq=r='32+X/3':g='48+Y/2':b='96+Y',format=rgb24[sky];color=c=0xFFD040:s=14x14:r=10:d=2[ball];[sky][ball]overlay=x='t*40':y=28" \
  -c:v msvideo1 -pix_fmt rgb555le "$assets/Example2/Media/clip.avi"

# ---- a tiny Flash movie: a single frame with a background colour --------
python3 - "$assets/Example2/Media/banner.swf" <<'PY'
import struct, sys
def rect(xmin, xmax, ymin, ymax):
    bits = 15
    values = [xmin, xmax, ymin, ymax]
    stream = format(bits, "05b") + "".join(format(v & (2**bits - 1), f"0{bits}b") for v in values)
    stream += "0" * (-len(stream) % 8)
    return bytes(int(stream[i:i + 8], 2) for i in range(0, len(stream), 8))
def tag(code, body=b""):
    return struct.pack("<H", (code << 6) | len(body)) + body
body = rect(0, 468 * 20, 0, 60 * 20) + struct.pack("<HH", 12 << 8, 1)
body += tag(9, bytes([0x30, 0x60, 0xC0]))  # SetBackgroundColor
body += tag(1) + tag(0)                    # ShowFrame, End
movie = b"FWS" + bytes([6]) + struct.pack("<I", 8 + len(body)) + body
open(sys.argv[1], "wb").write(movie)
PY

# ---- slides: four landscapes made of gradients and shapes ---------------
mkdir -p "$assets/Example2/Slides"
convert -size 160x120 gradient:'#87CEEB-#FFFFFF' \
  -fill '#2E8B57' -draw 'polygon 0,90 50,60 100,85 160,55 160,120 0,120' \
  -fill '#FFD700' -draw 'circle 125,30 125,42' "$assets/Example2/Slides/01-hills.png"
convert -size 160x120 gradient:'#FF7F50-#4B0082' \
  -fill '#1A1A40' -draw 'rectangle 0,95 160,120' \
  -fill '#FFE4B5' -draw 'circle 80,95 80,75' "$assets/Example2/Slides/02-sunset.png"
convert -size 160x120 gradient:'#001030-#003070' \
  -fill white -draw 'point 20,20 point 60,35 point 100,15 point 140,40 point 30,70 point 120,80' \
  -fill '#F0F0C0' -draw 'circle 50,50 50,62' "$assets/Example2/Slides/03-night.jpg"
convert -size 160x120 xc:'#E0F0FF' \
  -fill '#4060A0' -draw 'polygon 20,110 80,20 140,110' \
  -fill white -draw 'polygon 62,47 80,20 98,47 88,42 80,50 72,42' "$assets/Example2/Slides/04-mountain.png"

# ---- icons ---------------------------------------------------------------
mkdir -p "$assets/Example3"
convert -size 32x32 xc:none -fill '#2050A0' -draw 'roundrectangle 2,2 29,29 6,6' \
  -fill white -draw 'circle 16,16 16,8' -fill '#2050A0' -draw 'circle 16,16 16,12' \
  "$embed/disc32.png"
convert "$embed/disc32.png" \( "$embed/disc32.png" -resize 16x16 \) "$assets/Example3/autorun.ico"
convert "$embed/disc32.png" "$embed/disc.ico"

# ---- pictures carried inside the texts -----------------------------------
# A round logo, a background tile, the three faces of an image button and a
# small picture for comments.
convert -size 64x64 xc:none -fill '#1E5AA8' -draw 'circle 32,32 32,2' \
  -fill '#FFFFFF' -draw 'ellipse 32,32 18,26 0,360' \
  -fill '#1E5AA8' -draw 'polygon 26,50 40,14 44,16 32,50' "$embed/logo.png"
convert -size 32x32 xc:'#F4F7FB' -fill '#E3EAF4' -draw 'rectangle 0,0 15,15 rectangle 16,16 31,31' \
  "$embed/tile.png"
convert -size 32x32 xc:'#0A1A3A' -fill '#12264F' -draw 'line 0,31 31,0' "$embed/dark-tile.png"
for face in normal:'#3A78C8' over:'#5A98E8' down:'#1A5098'; do
  name=${face%%:*}
  colour=${face#*:}
  convert -size 24x24 xc:none -fill "$colour" -draw 'roundrectangle 0,0 23,23 5,5' \
    -fill white -draw 'polygon 8,6 18,12 8,18' "$embed/arrow-$name.png"
done
convert -size 24x24 xc:none -fill '#F0F0F0' -stroke '#606060' -draw 'rectangle 4,2 19,21' \
  -stroke '#8080C0' -draw 'line 7,7 16,7 line 7,11 16,11 line 7,15 14,15' "$embed/document.png"
convert -size 24x24 xc:none -fill '#B03030' -draw 'roundrectangle 0,0 23,23 5,5' \
  -stroke white -strokewidth 3 -draw 'line 7,7 16,16 line 16,7 7,16' "$embed/close.png"
convert -size 80x60 gradient:'#FFF8E0-#FFD890' -fill '#A06000' -font "$bold" -pointsize 14 \
  -gravity center -annotate 0 'Tip!' "$embed/tip.png"

# External pictures of keyed blocks.
mkdir -p "$assets/Example1/AutoRunSrc/Images" "$assets/Example2/AutoRunSrc/Images" \
  "$assets/Option/Objects/Texts/Images"
convert -size 200x160 gradient:"#10204A-#3050A0" "$assets/Example1/AutoRunSrc/Images/SubPage0CreditsB.png"
convert -size 200x160 gradient:"#202020-#606060" "$assets/Option/Objects/Texts/Images/ScrollText1B.png"
convert -size 120x90 gradient:'#FFFFFF-#C0D8F0' -fill '#203060' -font "$bold" -pointsize 13 \
  -gravity center -annotate 0 'Now playing:\nintro.wav' \
  "$assets/Example2/AutoRunSrc/Images/MainPageSoundPlayer.png"

# ---- template thumbnails -------------------------------------------------
# Page templates: 128 x 128, the page scaled into it on white, with a frame
# in the dialog colour. The object templates' pictures are painted by the
# designer from the templates themselves: scripts/make_template_pictures.sh.
face='#F0F0F0'
page_icon() { # TARGET WIDTH HEIGHT DRAW...
  local target=$1 w=$2 h=$3
  shift 3
  mkdir -p "$(dirname "$target")"
  convert -size "${w}x${h}" "$@" -resize 126x126 -background white -gravity center \
    -extent 126x126 -bordercolor "$face" -border 1 -type Palette -colors 256 "BMP3:$target"
}
pages=$assets/Option/Pages
page_icon "$pages/Main Page/ICONS/001" 640 420 gradient:'#000080-#0060C0' \
  -fill white -font "$bold" -pointsize 40 -annotate +40+70 'Welcome' \
  -fill '#D4D0C8' -draw 'rectangle 40,120 200,150 rectangle 40,170 200,200 rectangle 40,220 200,250 rectangle 40,270 200,300' \
  -fill '#C0D0F0' -draw 'rectangle 240,120 600,300'
page_icon "$pages/Main Page/ICONS/002" 600 400 tile:"$embed/tile.png" \
  -draw "image over 30,30 64,64 '$embed/logo.png'" \
  -fill '#1E5AA8' -font "$bold" -pointsize 30 -annotate +120+75 'Our Product' \
  -draw "image over 60,150 48,48 '$embed/arrow-normal.png'" \
  -draw "image over 60,220 48,48 '$embed/document.png'" \
  -draw "image over 60,290 48,48 '$embed/close.png'" \
  -fill '#0000FF' -pointsize 18 -annotate +380+370 'www.example.com'
page_icon "$pages/Splash Screen/ICONS/001" 400 250 gradient:'#101010-#303050' \
  -fill '#FFD040' -font "$bold" -pointsize 34 -gravity center -annotate +0-10 'Loading...' \
  -gravity northwest
page_icon "$pages/Splash Screen/ICONS/002" 360 240 xc:white \
  -draw "image over 148,40 64,64 '$embed/logo.png'" \
  -fill '#1E5AA8' -font "$font" -pointsize 22 -annotate +95+150 'Starting up'
page_icon "$pages/Screen Background/ICONS/001" 800 600 gradient:'#000000-#000060' \
  -fill '#8090FF' -font "$bold" -pointsize 60 -gravity north -annotate +0+40 'Presentation'
page_icon "$pages/Screen Background/ICONS/002" 800 600 tile:"$embed/dark-tile.png" \
  -fill '#C0C8E0' -font "$font" -pointsize 36 -annotate +60+120 'Insert a title' \
  -pointsize 24 -annotate +60+180 'and a line of text'
page_icon "$pages/Agreement Form/ICONS/001" 500 400 xc:'#D4D0C8' \
  -fill white -stroke '#808080' -draw 'rectangle 20,50 480,280' -stroke none \
  -fill black -font "$font" -pointsize 16 -annotate +20+35 'License Agreement' \
  -draw 'circle 30,305 30,311 circle 30,335 30,341' \
  -fill '#D4D0C8' -stroke '#808080' -draw 'rectangle 280,350 370,380 rectangle 390,350 480,380'
page_icon "$pages/Agreement Form/ICONS/002" 520 420 xc:white \
  -fill '#F8F8F8' -stroke '#A0A0A0' -draw 'rectangle 20,20 500,320' -stroke none \
  -fill black -font "$font" -pointsize 14 -annotate +40+50 'Terms of use' \
  -stroke black -fill white -draw 'rectangle 20,340 34,354' -stroke none \
  -fill '#D4D0C8' -stroke '#808080' -draw 'rectangle 300,370 400,400 rectangle 410,370 500,400'
page_icon "$pages/Security Form/ICONS/001" 420 220 xc:'#D4D0C8' \
  -fill black -font "$font" -pointsize 16 -annotate +30+50 'Please enter the serial number:' \
  -fill white -stroke '#808080' -draw 'rectangle 30,70 390,95' \
  -fill '#D4D0C8' -draw 'rectangle 200,160 290,190 rectangle 300,160 390,190'
page_icon "$pages/Security Form/ICONS/002" 400 240 gradient:'#203040-#405060' \
  -fill white -font "$bold" -pointsize 20 -annotate +30+50 'Password' \
  -fill white -stroke '#A0A0A0' -draw 'rectangle 30,80 370,105' -stroke none \
  -fill black -pointsize 16 -annotate +40+99 '********' \
  -fill '#D4D0C8' -stroke '#808080' -draw 'rectangle 280,180 370,210'
page_icon "$pages/Exit Form/ICONS/001" 360 200 xc:'#FFFFF0' \
  -fill '#404040' -font "$bold" -pointsize 26 -gravity center -annotate +0+0 'Thank you!' \
  -gravity northwest
page_icon "$pages/Exit Form/ICONS/002" 400 220 gradient:'#FFFFFF-#D8E8F8' \
  -fill '#1E5AA8' -font "$bold" -pointsize 24 -annotate +30+60 'See you soon' \
  -fill '#0000FF' -font "$font" -pointsize 16 -annotate +30+110 'Visit our web site' \
  -fill '#D4D0C8' -stroke '#808080' -draw 'rectangle 290,160 380,190'

# No dates or other metadata, so that the pictures come out the same each time.
find "$embed" "$assets" -name '*.png' -exec mogrify -strip {} +

echo "media written under $assets; embedded pictures in $embed"
