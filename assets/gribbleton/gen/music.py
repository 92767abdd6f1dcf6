"""Writes the music sources: music/theme.mus (start-up music, sample slot 0) and the tracks of wav/music."""
import os
from common import ROOT

HEAD = "format 22050 u8 stereo\n"


def rep(s, n):
    return " ".join([s] * n)


def write(name, text):
    with open(os.path.join(ROOT, "music", name), "w") as f:
        f.write(text)


def theme():
    kick = rep("c/4 r/4 c/4 r/4", 4)
    snare = rep("r/4 c/4 r/4 c/4", 4)
    hat = rep("c/8", 32)
    return HEAD + """# title theme: a bouncy march of the frogs in C major (about 29 s, loops seamlessly)
tempo 132
gain 0.62
tail wrap
instrument lead square env 0.005 0.08 0.6 0.06 vol 0.22 vibrato 5 0.01
instrument echo pulse25 env 0.005 0.08 0.5 0.06 vol 0.10 pan 0.5
instrument bass triangle env 0.004 0.06 0.8 0.04 vol 0.50
instrument kick noise env 0.001 0.05 0.0 0.02 vol 0.45 freq 400
instrument snare noise env 0.001 0.07 0.0 0.03 vol 0.30 freq 3000
instrument hat noise env 0.001 0.02 0.0 0.01 vol 0.10 freq 9000
pattern A
  lead: C5/8 E5/8 G5/8 E5/8 A5/4 G5/4  F5/8 E5/8 D5/8 C5/8 D5/2
  lead: E5/8 G5/8 C6/8 B5/8 A5/4 G5/8 E5/8  F5/8 D5/8 B4/8 D5/8 C5/2
  echo: r/8 C5/8 E5/8 G5/8 E5/8 A5/4 G5/8  r/8 F5/8 E5/8 D5/8 C5/8 D5/4.
  echo: r/8 E5/8 G5/8 C6/8 B5/8 A5/4 G5/8  r/8 F5/8 D5/8 B4/8 D5/8 C5/4.
  bass: C3/4 G2/4 C3/4 G2/4  F2/4 C3/4 G2/4 D3/4  A2/4 E3/4 A2/4 E3/4  G2/4 D3/4 C3/4 G2/4
  kick: %(kick)s
  snare: %(snare)s
  hat: %(hat)s
pattern B
  lead: A5/8. G5/16 E5/8 C5/8 D5/4 E5/4  F5/8 A5/8 G5/8 F5/8 E5/4 C5/4
  lead: D5/8 E5/8 F5/8 G5/8 A5/8 B5/8 C6/4  B5/8 G5/8 D5/8 B4/8 C5/2
  echo: r/8 A5/8. G5/16 E5/8 C5/8 D5/4 E5/8  r/8 F5/8 A5/8 G5/8 F5/8 E5/4 C5/8
  echo: r/8 D5/8 E5/8 F5/8 G5/8 A5/8 B5/8 C6/8  r/8 B5/8 G5/8 D5/8 B4/8 C5/4.
  bass: F2/4 C3/4 F2/4 C3/4  D3/4 A2/4 C3/4 G2/4  G2/4 D3/4 G2/4 D3/4  G2/4 B2/4 C3/2
  kick: %(kick)s
  snare: %(snare)s
  hat: %(hat)s
song A B A B
""" % dict(kick=kick, snare=snare, hat=hat)


def swamp():
    thump = rep("c/4 r/8 c/8 r/4 r/4", 4)
    shaker = rep("r/8 c/8", 16)
    return HEAD + """# 01 swamp: a lazy groove in D dorian (about 34 s)
tempo 112
gain 0.62
tail wrap
instrument lead pulse25 env 0.01 0.1 0.6 0.1 vol 0.22 vibrato 5 0.015
instrument mallet sine env 0.002 0.12 0.0 0.05 vol 0.28
instrument bass triangle env 0.005 0.1 0.7 0.06 vol 0.55
instrument thump noise env 0.001 0.06 0.0 0.03 vol 0.45 freq 300
instrument shaker noise env 0.002 0.03 0.0 0.01 vol 0.10 freq 7000
pattern A
  lead: D5/4 F5/8 A5/8 G5/4 E5/4  F5/8 E5/8 D5/8 C5/8 D5/2
  lead: A4/8 C5/8 D5/8 F5/8 E5/4 C5/4  D5/2. r/4
  mallet: D4/8 F4/8 A4/8 C5/8 D4/8 F4/8 A4/8 C5/8  G3/8 B3/8 D4/8 F4/8 G3/8 B3/8 D4/8 F4/8
  mallet: D4/8 F4/8 A4/8 C5/8 A3/8 C4/8 E4/8 G4/8  D4/8 F4/8 A4/8 C5/8 D4/8 F4/8 A4/8 D5/8
  bass: D3/4. D3/8 r/4 A2/4  G2/4. G2/8 r/4 B2/4  D3/4. D3/8 A2/4 C3/4  D3/2 A2/4 C3/4
  thump: %(thump)s
  shaker: %(shaker)s
pattern B
  lead: F5/4 A5/8 C6/8 B5/4 A5/4  G5/8 A5/8 B5/8 G5/8 A5/2
  lead: F5/8 G5/8 A5/8 F5/8 E5/4 C5/8 E5/8  D5/2. r/4
  mallet: F4/8 A4/8 C5/8 E5/8 F4/8 A4/8 C5/8 E5/8  E4/8 G4/8 B4/8 D5/8 A3/8 C4/8 E4/8 A4/8
  mallet: Bb3/8 D4/8 F4/8 A4/8 C4/8 E4/8 G4/8 C5/8  D4/8 F4/8 A4/8 C5/8 D5/4 r/4
  bass: F2/4. F2/8 r/4 C3/4  E2/4. E2/8 A2/4 C3/4  Bb2/4. Bb2/8 C3/4. C3/8  D3/2 A2/4 D3/4
  thump: %(thump)s
  shaker: %(shaker)s
song A B A B
""" % dict(thump=thump, shaker=shaker)


def caves():
    drip = rep("r/4 r/8 c/8 r/2", 2) + " " + rep("r/2 c/8 r/8 r/4", 2)
    return HEAD + """# 02 caves: slow and mysterious in A minor, with echoes (about 42 s)
tempo 92
gain 0.66
echo 0.33 0.35
tail wrap
instrument lead triangle env 0.02 0.2 0.6 0.2 vol 0.35 vibrato 4 0.02
instrument bell sine env 0.002 0.3 0.0 0.1 vol 0.22 pan -0.4
instrument pad pulse25 env 0.2 0.3 0.5 0.3 vol 0.07 pan 0.3
instrument bass saw env 0.02 0.2 0.7 0.2 vol 0.22
instrument drip noise env 0.001 0.03 0.0 0.01 vol 0.2 freq 5000
pattern A
  lead: A4/4. C5/8 E5/4 D5/4  C5/8 B4/8 A4/4 E4/2
  lead: F4/4. A4/8 C5/4 B4/4  A4/2. r/4
  bell: r/2 E6/8 r/8 r/4  r/2 B5/8 r/8 r/4  r/2 C6/8 r/8 r/4  r/2 A5/8 r/8 r/4
  pad: A3/1 E3/1 F3/1 A3/1
  bass: A2/2. A2/4  E2/2. G2/4  F2/2. F2/4  A2/2 E2/2
  drip: %(drip)s
pattern B
  lead: C5/4. D5/8 E5/4 G5/4  F5/8 E5/8 D5/4 C5/2
  lead: B4/4. C5/8 D5/4 E5/4  E5/2. r/4
  bell: r/2 G6/8 r/8 r/4  r/2 F6/8 r/8 r/4  r/2 D6/8 r/8 r/4  r/2 E6/8 r/8 G#5/4
  pad: C4/1 F3/1 G3/1 E3/1
  bass: C3/2. C3/4  F2/2. F2/4  G2/2. G2/4  E2/2 E2/4 G#2/4
  drip: %(drip)s
song A B A B
""" % dict(drip=drip)


def rock():
    kick = rep("c/8 r/8 r/8 c/8 c/8 r/8 r/8 r/8", 4)
    snare = rep("r/4 c/4 r/4 c/4", 4)
    hat = rep("c/8", 32)
    return HEAD + """# 03 frog rock: fast and driving in E minor (about 32 s)
tempo 150
gain 0.62
tail wrap
instrument lead square env 0.003 0.06 0.7 0.04 vol 0.20 vibrato 6 0.012
instrument harm pulse25 env 0.003 0.06 0.6 0.04 vol 0.10 pan 0.5
instrument bass square env 0.002 0.05 0.7 0.03 vol 0.22
instrument kick noise env 0.001 0.05 0.0 0.02 vol 0.5 freq 350
instrument snare noise env 0.001 0.06 0.0 0.03 vol 0.32 freq 3500
instrument hat noise env 0.001 0.015 0.0 0.01 vol 0.10 freq 9500
pattern A
  lead: E5/8 E5/8 G5/8 E5/8 A5/8 E5/8 B5/8 A5/8  G5/8 G5/8 F#5/8 E5/8 D5/4 B4/4
  lead: E5/8 E5/8 G5/8 E5/8 A5/8 B5/8 D6/8 B5/8  C6/8 B5/8 A5/8 F#5/8 E5/2
  harm: B4/8 B4/8 D5/8 B4/8 E5/8 B4/8 G5/8 E5/8  D5/8 D5/8 D5/8 B4/8 A4/4 F#4/4
  harm: B4/8 B4/8 D5/8 B4/8 E5/8 G5/8 B5/8 G5/8  A5/8 G5/8 F#5/8 D5/8 B4/2
  bass: E2/8 E3/8 E2/8 E3/8 E2/8 E3/8 E2/8 E3/8  C2/8 C3/8 C2/8 C3/8 D2/8 D3/8 D2/8 D3/8
  bass: E2/8 E3/8 E2/8 E3/8 E2/8 E3/8 E2/8 E3/8  A2/8 A3/8 A2/8 A3/8 B2/8 B3/8 B2/8 B3/8
  kick: %(kick)s
  snare: %(snare)s
  hat: %(hat)s
pattern B
  lead: G5/4 F#5/8 E5/8 D5/4 E5/8 G5/8  A5/4 G5/8 F#5/8 E5/2
  lead: C6/4 B5/8 A5/8 G5/4 A5/8 B5/8  B5/8 A5/8 G5/8 F#5/8 E5/2
  harm: E5/4 D5/8 C5/8 B4/4 C5/8 E5/8  F#5/4 E5/8 D5/8 C5/2
  harm: A5/4 G5/8 F#5/8 E5/4 F#5/8 G5/8  G5/8 F#5/8 E5/8 D#5/8 B4/2
  bass: C2/8 C3/8 C2/8 C3/8 G2/8 G3/8 G2/8 G3/8  D2/8 D3/8 D2/8 D3/8 A2/8 A3/8 A2/8 A3/8
  bass: A2/8 A3/8 A2/8 A3/8 E2/8 E3/8 E2/8 E3/8  B2/8 B3/8 B2/8 B3/8 B2/8 B3/8 D#3/8 F#3/8
  kick: %(kick)s
  snare: %(snare)s
  hat: %(hat)s
song A A B B A
""" % dict(kick=kick, snare=snare, hat=hat)


def main():
    os.makedirs(os.path.join(ROOT, "music"), exist_ok=True)
    write("theme.mus", theme())
    write("swamp.mus", swamp())
    write("caves.mus", caves())
    write("rock.mus", rock())


if __name__ == "__main__":
    main()
