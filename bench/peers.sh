#!/usr/bin/env bash
# Times every style of inkmorphosis-cli beside the nearest effect of a widely used image tool
# (ImageMagick, OpenCV, G'MIC) on the same photo: whole processes, JPEG in and JPEG out, at 1 MP
# and 12 MP. Runs alternate (ours, peer, peer, ours, ...) so that a change of machine load hits
# both sides alike. Prints a Markdown table of median wall times, their ratio (ours / peer), median
# CPU times (user + system, all threads) and median peak memory (/usr/bin/time -v).
#
#   bash bench/peers.sh [-r RUNS] [-s "STYLE ..."] [-m "1 12"] [-o TABLE.md] [-k] [--hyperfine]
#
#   -r RUNS       runs of each command per case (default 3; the median is taken)
#   -s STYLES     the styles to time (default all 27)
#   -m SIZES      the picture sizes in megapixels, 1 and/or 12 (default both)
#   -o FILE       also write the table to FILE
#   -k            keep the work folder (photos and outputs)
#   --hyperfine   also run hyperfine on each pair, as a cross-check of the medians
#
# The peers are installed from Debian packages when missing (imagemagick, python3-opencv, gmic,
# hyperfine). The CLI is build/inkmorphosis-cli, or $INK_CLI.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
styles="$(seq 0 26)"
sizes="1 12"
table_out=""
keep=0
use_hyperfine=0
while [ $# -gt 0 ]; do
    case "$1" in
        -r) runs="$2"; shift 2 ;;
        -s) styles="$2"; shift 2 ;;
        -m) sizes="$2"; shift 2 ;;
        -o) table_out="$2"; shift 2 ;;
        -k) keep=1; shift ;;
        --hyperfine) use_hyperfine=1; shift ;;
        -h|--help) sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "peers.sh: unknown option '$1' (see --help)" >&2; exit 2 ;;
    esac
done
case "$runs" in ''|*[!0-9]*|0) echo "peers.sh: -r needs a positive number" >&2; exit 2 ;; esac
for m in $sizes; do
    case "$m" in 1|12) ;; *) echo "peers.sh: -m takes 1 and/or 12" >&2; exit 2 ;; esac
done
for s in $styles; do
    case "$s" in ''|*[!0-9]*) echo "peers.sh: bad style '$s'" >&2; exit 2 ;; esac
    [ "$s" -le 26 ] || { echo "peers.sh: bad style '$s'" >&2; exit 2; }
done

# Debian's own binaries by path: another `convert` or `python3` may come first on PATH.
MAGICK=/usr/bin/convert
PYTHON=/usr/bin/python3
GMIC=/usr/bin/gmic
HYPERFINE=/usr/bin/hyperfine
TIME=/usr/bin/time

missing=()
[ -x "$MAGICK" ] || missing+=(imagemagick)
{ [ -x "$PYTHON" ] && "$PYTHON" -c 'import cv2' 2>/dev/null; } || missing+=(python3-opencv)
[ -x "$GMIC" ] || missing+=(gmic)
[ -x "$HYPERFINE" ] || missing+=(hyperfine)
[ -x "$TIME" ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
    echo "peers.sh: installing ${missing[*]}" >&2
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

CLI="${INK_CLI:-build/inkmorphosis-cli}"
if [ ! -x "$CLI" ]; then
    echo "peers.sh: $CLI is missing; build it first (bash scripts/build)" >&2
    exit 1
fi
CLI="$(cd "$(dirname "$CLI")" && pwd)/$(basename "$CLI")"
OPENCV="$PYTHON $(pwd)/bench/peers_opencv.py"

work="$(mktemp -d "${TMPDIR:-/tmp}/inkmorphosis-peers.XXXXXX")"
if [ "$keep" -eq 0 ]; then trap 'rm -rf "$work"' EXIT; else echo "work folder: $work" >&2; fi

# The photo: coffee.png enlarged, with a fixed grain so that flat areas are not perfectly smooth
# (a real camera picture is not), saved as a quality 92 JPEG at both sizes.
"$MAGICK" tests/data/coffee.png -resize '4000x3000!' -seed 1 -attenuate 0.3 +noise Gaussian \
    -quality 92 "$work/photo12.jpg"
"$MAGICK" "$work/photo12.jpg" -resize '1152x864!' -quality 92 "$work/photo1.jpg"

# The nearest peer effect of each style: its name in the table, then the command, with IN and
# OUT standing for the pictures.
peer_name() {
    case "$1" in
        0) echo "ImageMagick -sketch" ;;
        1) echo "OpenCV pencilSketch (grey)" ;;
        2) echo "OpenCV pencilSketch (colour)" ;;
        3) echo "G'MIC stencilbw" ;;
        4) echo "OpenCV stylization" ;;
        5) echo "OpenCV bilateralFilter 9, 75, 75" ;;
        6) echo "OpenCV medianBlur 5 + bilateralFilter" ;;
        7) echo "OpenCV 5 x (medianBlur 3 + sharpen)" ;;
        8) echo "OpenCV edgePreservingFilter" ;;
        9) echo "OpenCV xphoto.oilPainting 7" ;;
        10) echo "OpenCV resize INTER_AREA /10, nearest up" ;;
        11) echo "G'MIC color_ellipses" ;;
        12) echo "ImageMagick -modulate -sigmoidal-contrast" ;;
        13) echo "ImageMagick multiply composite" ;;
        14) echo "ImageMagick convert (decode, encode)" ;;
        15) echo "ImageMagick -paint 4" ;;
        16) echo "G'MIC sketchbw" ;;
        17) echo "OpenCV bilateral + adaptive-threshold cartoon" ;;
        18) echo "G'MIC cartoon" ;;
        19) echo "ImageMagick -sepia-tone 80%" ;;
        20) echo "ImageMagick -paint 6" ;;
        21) echo "OpenCV adaptiveThreshold" ;;
        22) echo "G'MIC polygonize" ;;
        23) echo "G'MIC hardsketchbw" ;;
        24) echo "G'MIC pencilbw" ;;
        25) echo "G'MIC polygonize" ;;
        26) echo "ImageMagick -ordered-dither h8x8o" ;;
    esac
}
peer_command() {
    local in="$2" out="$3" q="-quality 90"
    case "$1" in
        0) echo "$MAGICK $in -colorspace gray -sketch 0x20+120 $q $out" ;;
        1) echo "$OPENCV pencil_grey $in $out" ;;
        2) echo "$OPENCV pencil_colour $in $out" ;;
        3) echo "$GMIC -v -1 $in stencilbw , -o $out,90" ;;
        4) echo "$OPENCV stylization $in $out" ;;
        5) echo "$OPENCV bilateral $in $out" ;;
        6) echo "$OPENCV median_bilateral $in $out" ;;
        7) echo "$OPENCV recursive_median $in $out" ;;
        8) echo "$OPENCV edge_preserving $in $out" ;;
        9) echo "$OPENCV oil $in $out" ;;
        10) echo "$OPENCV pixelate $in $out" ;;
        11) echo "$GMIC -v -1 $in color_ellipses , -o $out,90" ;;
        12) echo "$MAGICK $in -modulate 100,150 -sigmoidal-contrast 3x50% $q $out" ;;
        13) echo "$MAGICK $in $in -compose multiply -composite $q $out" ;;
        14) echo "$MAGICK $in $q $out" ;;
        15) echo "$MAGICK $in -paint 4 $q $out" ;;
        16) echo "$GMIC -v -1 $in sketchbw , -o $out,90" ;;
        17) echo "$OPENCV cartoon $in $out" ;;
        18) echo "$GMIC -v -1 $in cartoon , -o $out,90" ;;
        19) echo "$MAGICK $in -sepia-tone 80% $q $out" ;;
        20) echo "$MAGICK $in -paint 6 $q $out" ;;
        21) echo "$OPENCV ink $in $out" ;;
        22|25) echo "$GMIC -v -1 $in polygonize , -o $out,90" ;;
        23) echo "$GMIC -v -1 $in hardsketchbw , -o $out,90" ;;
        24) echo "$GMIC -v -1 $in pencilbw , -o $out,90" ;;
        26) echo "$MAGICK $in -colorspace gray -ordered-dither h8x8o $q $out" ;;
    esac
}
ours_command() {
    echo "$CLI convert --style $1 --seed 1 --quality 90 --no-progress $2 $3"
}

# One timed run: appends "wall_seconds cpu_seconds peak_kb" to the file $2.
timed() {
    local cmd="$1" results="$2" start end
    start=$(date +%s%N)
    # shellcheck disable=SC2086  # the command is a word list by design
    if ! "$TIME" -f '%U %S %M' -o "$work/time.txt" $cmd >"$work/run.log" 2>&1; then
        echo "peers.sh: failed: $cmd" >&2
        sed 's/^/    /' "$work/run.log" | tail -5 >&2
        echo "nan nan nan" >>"$results"
        return
    fi
    end=$(date +%s%N)
    read -r user sys peak <"$work/time.txt"
    awk -v w="$((end - start))" -v u="$user" -v s="$sys" -v m="$peak" \
        'BEGIN { printf "%.4f %.2f %d\n", w / 1e9, u + s, m }' >>"$results"
}

# The median of column $2 of file $1.
median() {
    sort -g -k"$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
        if (NR == 0) { print "nan"; exit }
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

seconds() {  # a time for the table: ms under 10 s
    awk -v t="$1" 'BEGIN { if (t != t + 0) print "failed"; else if (t < 10) printf "%.0f ms", t * 1000; else printf "%.1f s", t }'
}

load_now() { cut -d' ' -f1-3 /proc/loadavg; }

{
    echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo)."
    echo "Started $(date -u '+%Y-%m-%d %H:%M UTC'), load average $(load_now); $runs alternating runs per case, medians."
    echo
    echo "| style | peer | size | ours wall | peer wall | ours / peer | ours CPU | peer CPU | ours peak | peer peak |"
    echo "|---|---|---|---|---|---|---|---|---|---|"
} | tee "$work/table.md"

ratios_over_one=0
for m in $sizes; do
    for s in $styles; do
        in="$work/photo$m.jpg"
        ours="$(ours_command "$s" "$in" "$work/ours.jpg")"
        peer="$(peer_command "$s" "$in" "$work/peer.jpg")"
        : >"$work/ours.txt"
        : >"$work/peer.txt"
        for ((r = 0; r < runs; r++)); do
            if ((r % 2 == 0)); then
                timed "$ours" "$work/ours.txt"
                timed "$peer" "$work/peer.txt"
            else
                timed "$peer" "$work/peer.txt"
                timed "$ours" "$work/ours.txt"
            fi
        done
        ow=$(median "$work/ours.txt" 1)
        pw=$(median "$work/peer.txt" 1)
        ratio=$(awk -v a="$ow" -v b="$pw" 'BEGIN { if (a != a + 0 || b != b + 0 || b == 0) print "-"; else printf "%.2f", a / b }')
        if [ "$ratio" != "-" ] && awk -v r="$ratio" 'BEGIN { exit !(r > 1) }'; then
            ratios_over_one=$((ratios_over_one + 1))
        fi
        printf '| %s | %s | %s MP | %s | %s | %s | %s | %s | %s MB | %s MB |\n' \
            "$s" "$(peer_name "$s")" "$m" "$(seconds "$ow")" "$(seconds "$pw")" "$ratio" \
            "$(seconds "$(median "$work/ours.txt" 2)")" "$(seconds "$(median "$work/peer.txt" 2)")" \
            "$(awk -v k="$(median "$work/ours.txt" 3)" 'BEGIN { printf "%.0f", k / 1024 }')" \
            "$(awk -v k="$(median "$work/peer.txt" 3)" 'BEGIN { printf "%.0f", k / 1024 }')" |
            tee -a "$work/table.md"
        if [ "$use_hyperfine" -eq 1 ]; then
            "$HYPERFINE" -N --style basic --warmup 1 --runs "$runs" "$ours" "$peer" >&2 || true
        fi
    done
done
{
    echo
    echo "Finished $(date -u '+%H:%M UTC'), load average $(load_now); ratios above 1: $ratios_over_one."
} | tee -a "$work/table.md"
[ -z "$table_out" ] || cp "$work/table.md" "$table_out"
