#!/bin/sh
# Photographs the real program under Xvfb, driven by xdotool, for the README:
# a drawing drill, a reading drill, the drill summary and 学習の記録 over a week of
# made-up history (tools/made-up-history). The program runs from a copy of the program
# folder, so no learner's file is touched.
# Usage: tools/screenshots.sh [BUILD_DIR] [OUT_DIR]   (defaults build/default, docs)
set -eu
build=${1:-build/default}
out=${2:-docs}
display=:96

Xvfb $display -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display
cp -r "$build/bin/." "$work/"
"$build/tools/made-up-history/fudemaru-made-up-history" "$work" 7 40

# Without a window manager the client area starts below the menu bar at (178, 123).
at() { xdotool mousemove $((178 + $1)) $((123 + $2)); }
click() { at "$1" "$2"; xdotool click 1; sleep 0.4; }
shot() { import -window root -crop 400x330+160+95 "$out/$1"; }
start_drill() {
    click 48 236                                  # 始める
    [ "$1" = write ] && click 162 164             # 出題形式: 書き (dialog at +59, +40)
    at 184 205; xdotool click --repeat 3 1; xdotool type "$2"   # 出題数
    xdotool key Return; sleep 0.6
}

"$work/fudemaru" >/dev/null 2>&1 &
program=$!
sleep 2

# A drawing drill: draw 十 on the pad.
start_drill write 2
at 30 110; xdotool mousedown 1; at 70 111; at 110 112; xdotool mouseup 1
at 70 80; xdotool mousedown 1; at 71 110; at 72 150; xdotool mouseup 1
sleep 0.4; shot screenshot-drawing.png
click 264 236                                     # 止める

# A reading drill of one question, answered wrong, then the summary.
start_drill read 1
click 150 132; xdotool type 'がっこう'; sleep 0.3
shot screenshot-reading.png
xdotool key Return; sleep 0.6                     # 結果: the answer message
xdotool key Return; sleep 0.6                     # the summary
shot screenshot-summary.png
xdotool key Return; sleep 0.6                     # the summary's mistakes list
xdotool mousemove 323 309 click 1; sleep 0.6      # its 閉じる
xdotool mousemove 334 293 click 1; sleep 0.6      # the summary's 閉じる

# 学習の記録 from the 学習 menu, at +20, +30 from the window's corner.
xdotool mousemove 265 113 click 1; sleep 0.4; xdotool key k; sleep 1.5
import -window root -crop 760x580+198+135 "$out/screenshot-progress.png"
xdotool key Escape
kill $program
echo "wrote $out/screenshot-drawing.png $out/screenshot-reading.png $out/screenshot-summary.png $out/screenshot-progress.png"
