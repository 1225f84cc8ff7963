#!/usr/bin/env python3
"""Writes docs/fight.txt again, for when a change to the run moves its holes or enemies.

It plays the run headless (build/kilat, seed 1, on a copy of docs/fight.prefs) a stretch at a
time and reads each dump: slashes and shurikens on a fixed beat, the jutsu held on J and its six
sign buttons tapped in the order of the numbers this run shows, a jump as each hole comes, and
from the boss's arrival double jumps with shurikens and slashes. Run it from the repository:
    python3 docs/fight.py
"""
import json
import os
import re
import shutil
import subprocess
import tempfile

BIN = 'build/kilat'
PREFS = 'docs/fight.prefs'
OUT = 'docs/fight.txt'
FRAMES = 3400          # the fight's length, as the README and the test play it
J_DOWN, J_UP = 700, 780  # the jutsu's charge on the held shuriken control
LEAD = 0.9             # jump when a hole's near edge is this far ahead of the hero
SPEED = 3 / 60         # the floor's units per frame
# The holes of each chunk template, from its left end (src/scenes/run/chunks.cpp).
HOLES = {'chunk2': [(11, 13)], 'chunk4': [(15, 17)], 'chunk5': [(7, 10)],
         'chunk6': [(6, 9), (15, 18)], 'chunk7': [(16, 19)], 'chunk8': [(9, 12)]}
HEADER = '''# A fight, played headless with the run's headless seed (1) on a copy of docs/fight.prefs, whose
# upgrade levels allow the blade's charge and the jutsu:
#   build/kilat --headless --scene game_level --input docs/fight.txt --frames 3400 --dump - \\
#     --screenshot fight.png --prefs <copy of docs/fight.prefs>
# Slashes (every half second) cut down the bats, shurikens kill the bears; J held from 700 to
# 780 charges the jutsu, and the six taps press the shuffled sign buttons 1 to 6 where this
# seed puts them; jumps clear the holes. From the boss's arrival at 120 m, double jumps carry
# the shurikens and slashes up to it until it explodes; its souls fly in and are counted.
# Nothing is staged: every line is a key or a pointer event. docs/fight.py writes this file.
'''

work = tempfile.mkdtemp(prefix='kilat-fight-')


def play(lines, frames):
    """The dump after `frames` frames of `lines`."""
    with open(os.path.join(work, 'in.txt'), 'w') as f:
        f.write('\n'.join(lines) + '\n')
    prefs = os.path.join(work, 'prefs.dat')
    shutil.copy(PREFS, prefs)
    dump = os.path.join(work, 'dump.json')
    subprocess.run([BIN, '--headless', '--scene', 'game_level', '--input',
                    os.path.join(work, 'in.txt'), '--frames', str(frames), '--prefs', prefs,
                    '--dump', dump], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=True)
    with open(dump) as f:
        return json.load(f)


def named(dump, name):
    found = []

    def walk(o):
        if o['name'] == name:
            found.append(o)
        for c in o.get('children', []):
            walk(c)
    for o in dump['objects']:
        walk(o)
    return found


def holes(dump):
    out = []
    for chunk in named(dump, 'obj_level')[0]['children']:
        for a, b in HOLES.get(chunk['name'], []):
            out.append((chunk['position'][0] + a, chunk['position'][0] + b))
    return sorted(out)


def frame_of(line):
    return int(line.split()[0])


def attacks(until):
    out = []
    for f in range(30, until, 30):
        if not J_DOWN - 10 <= f <= J_UP + 20:
            out.append(f'{f} press Slash')
    for f in range(45, until, 30):
        if not J_DOWN - 40 <= f <= J_UP + 400:  # a tap would release the held control
            out.append(f'{f} press Period')
    return out


def boss_beat(start, until):
    out = []
    for t in range(start, until, 70):
        out += [f'{t} press Space', f'{t + 14} press Space', f'{t + 22} press Period',
                f'{t + 36} press Period', f'{t + 50} press Slash']
    return out


def jumps(lines, f, until, stop_at_boss=False):
    """Jumps over every hole from frame f; with stop_at_boss, also the frame the boss came."""
    out, cleared = [], []
    while f < until:
        d = play(lines + out, f)
        if stop_at_boss and named(d, 'boss'):
            return out, f
        ahead = [h for h in holes(d) if h[1] > -0.3 and all(abs(h[0] - x) > 1 for x in cleared)]
        step = 60 if stop_at_boss else 120
        if not ahead:
            f += step
            continue
        wait = (ahead[0][0] - LEAD) / SPEED
        if wait > 30:
            f += min(int(wait - 15), step if stop_at_boss else 10**6)
            continue
        jump = f + max(1, int(round(wait)))
        out.append(f'{jump} press Space')
        moved = SPEED * (jump + 70 - f)
        cleared = [x - moved for x in cleared] + [ahead[0][0] - moved]
        f = jump + 70
    return out, f


def main():
    lines = attacks(FRAMES) + [f'{J_DOWN} key down J', f'{J_UP} key up J']
    early, _ = jumps(lines, 100, J_UP)
    panel = play(lines + early, J_UP + 2)
    place = {}
    for k in range(1, 7):
        button = named(panel, f'btn_jutsu{k}')[0]
        x, y, w, h = button['rect']
        number = int(button['children'][0]['text']['text'])
        place[number] = ((x + w / 2) / 1280, (y + h / 2) / 720)
    taps = [f'{J_UP + 20 + 12 * i} tap {place[n][0]:.4f} {place[n][1]:.4f}'
            for i, n in enumerate(sorted(place))]
    lines += early + taps
    later, boss = jumps(lines, J_UP + 100, FRAMES, stop_at_boss=True)
    lines = [l for l in lines + later
             if frame_of(l) < boss + 60 or not re.search('press (Slash|Period)', l)]
    lines += boss_beat(boss + 60, FRAMES - 60)
    last, _ = jumps(lines, boss, FRAMES)
    lines = sorted(lines + last, key=frame_of)
    with open(OUT, 'w') as f:
        f.write(HEADER + '\n'.join(lines) + '\n')
    end = play(lines, FRAMES)
    print('boss at frame', boss, '; store after the fight:', end['prefs'])
    shutil.rmtree(work)


if __name__ == '__main__':
    main()
