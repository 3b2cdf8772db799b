#!/usr/bin/env python3
"""Writes the game's sounds as synth clips into content/audio: one effect per sound kind, each
shaped so it reads without looking (a coin for a purchase, a twang for an arrow, a rising sparkle
for a merge, a horn for a boss), and "IngameBGM", a 48-bar tune in A minor for four voices and
drums that loops without a seam. The score and the effects below are the source; run it again
after changing them. It needs nothing beyond the standard library."""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "audio"

NAMES = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}


def hz(note):
    """'A4' -> 440; 'C#5' -> its frequency."""
    name, octave = note[:-1], int(note[-1])
    return round(440 * 2 ** ((NAMES[name] + 12 * (octave + 1) - 69) / 12), 2)


def tone(wave="sine", frequency=440, duration=0.1, volume=1.0, attack=0.0, decay=0.0, sustain=1.0, release=0.0,
         end=0):
    t = {"wave": wave, "frequency": frequency, "duration": round(duration, 5), "volume": volume}
    if end:
        t["endFrequency"] = end
    for key, value in (("attack", attack), ("decay", decay), ("sustain", sustain), ("release", release)):
        if value != (1.0 if key == "sustain" else 0.0):
            t[key] = value
    return t


def rest(duration):
    return {"volume": 0, "duration": round(duration, 5)}


# Effects: each a list of voices (each voice a list of tones) that sound together.
EFFECTS = {
    # a coin: two bright steps up
    "Buy": [[tone("square", hz("B5"), 0.06, 0.3, 0.002, 0.03, 0.6, 0.02),
             tone("square", hz("E6"), 0.16, 0.3, 0.002, 0.08, 0.3, 0.06)]],
    # a bowstring's twang and the arrow's hiss
    "AngelShoot": [[tone("triangle", 900, 0.09, 0.45, 0.002, 0.05, 0.2, 0.03, end=260)],
                   [tone("noise", 0, 0.12, 0.12, 0.01, 0.08, 0.1, 0.03)]],
    # a dark, falling hiss of flame
    "DemonShoot": [[tone("saw", 320, 0.26, 0.3, 0.005, 0.1, 0.5, 0.08, end=90)],
                   [tone("noise", 0, 0.22, 0.14, 0.02, 0.1, 0.3, 0.08)]],
    # a soft knock: heard at every hit, so short and low
    "Hurt": [[tone("sine", 220, 0.07, 0.35, 0.001, 0.04, 0.3, 0.02, end=90)],
             [tone("noise", 0, 0.025, 0.1, 0.001, 0.015, 0.0)]],
    # a unit falls: a tumbling drop and a puff
    "Dead": [[tone("square", 520, 0.22, 0.16, 0.005, 0.1, 0.4, 0.08, end=120)],
             [rest(0.05), tone("noise", 0, 0.16, 0.14, 0.01, 0.1, 0.2, 0.05)]],
    # picking a cell up: a quick blip upwards
    "Catch": [[tone("sine", 480, 0.07, 0.45, 0.003, 0.03, 0.6, 0.02, end=920)]],
    # setting it down: the same blip falling
    "CatchCancel": [[tone("sine", 760, 0.08, 0.4, 0.003, 0.03, 0.6, 0.03, end=380)]],
    # two become one: a rising sparkle over a warm chord
    "Merge": [[tone("square", hz(n), 0.055, 0.18, 0.002, 0.03, 0.5, 0.01) for n in ("C6", "E6", "G6")] +
              [tone("square", hz("C7"), 0.2, 0.18, 0.002, 0.06, 0.4, 0.1)],
              [tone("triangle", hz("C5"), 0.36, 0.3, 0.01, 0.1, 0.6, 0.15)],
              [rest(0.16), tone("sine", hz("G7"), 0.2, 0.08, 0.005, 0.05, 0.3, 0.1)]],
    # a boss arrives: a low horn call over a rumble
    "BossEnter": [[tone("saw", hz("A2"), 0.45, 0.28, 0.08, 0.1, 0.8, 0.05),
                   tone("saw", hz("D#3"), 0.8, 0.28, 0.05, 0.2, 0.7, 0.35)],
                  [tone("sine", 55, 1.25, 0.4, 0.2, 0.3, 0.7, 0.5)],
                  [tone("noise", 0, 1.2, 0.07, 0.3, 0.3, 0.6, 0.5)]],
    # the boss's blow: a whoosh that lands with a thump
    "BossAttack": [[tone("noise", 0, 0.18, 0.22, 0.08, 0.05, 0.5, 0.05)],
                   [rest(0.12), tone("sine", 130, 0.24, 0.55, 0.002, 0.1, 0.3, 0.1, end=40)]],
    # a sharp stab from above
    "BossPick": [[tone("square", 1400, 0.1, 0.2, 0.001, 0.05, 0.3, 0.04, end=280)],
                 [tone("noise", 0, 0.05, 0.2, 0.001, 0.03, 0.1)],
                 [rest(0.06), tone("sine", 160, 0.16, 0.45, 0.002, 0.08, 0.2, 0.06, end=50)]],
    # a wide sweep across the field
    "BossHorizontalAttack": [[tone("noise", 0, 0.42, 0.22, 0.2, 0.1, 0.5, 0.12)],
                             [tone("saw", 180, 0.42, 0.12, 0.15, 0.1, 0.6, 0.15, end=620)]],
    # a roar of fire
    "BossFire": [[tone("noise", 0, 0.75, 0.26, 0.05, 0.25, 0.5, 0.3)],
                 [tone("saw", 95, 0.7, 0.16, 0.05, 0.2, 0.6, 0.3, end=60)]],
    # a stamp that shakes the ground
    "BossKick": [[tone("sine", 160, 0.34, 0.7, 0.002, 0.12, 0.3, 0.15, end=32)],
                 [tone("noise", 0, 0.08, 0.22, 0.001, 0.05, 0.2, 0.02)]],
    # a loss: four steps down, the last one held and sagging
    "Lose": [[tone("square", hz("E4"), 0.3, 0.16, 0.01, 0.1, 0.7, 0.05),
              tone("square", hz("D#4"), 0.3, 0.16, 0.01, 0.1, 0.7, 0.05),
              tone("square", hz("D4"), 0.3, 0.16, 0.01, 0.1, 0.7, 0.05),
              tone("square", hz("C#4"), 0.9, 0.16, 0.01, 0.2, 0.7, 0.4, end=hz("B3"))],
             [tone("triangle", hz("A2"), 1.8, 0.3, 0.05, 0.3, 0.6, 0.6)]],
    # a win: a fanfare up to the octave, with harmony and bass
    "Victory": [[tone("square", hz(n), 0.13, 0.16, 0.005, 0.05, 0.7, 0.02) for n in ("C5", "E5", "G5")] +
                [tone("square", hz("C6"), 0.75, 0.16, 0.005, 0.15, 0.7, 0.3)],
                [rest(0.39), tone("square", hz("E5"), 0.75, 0.1, 0.005, 0.15, 0.7, 0.3)],
                [tone("triangle", hz("C3"), 0.39, 0.35, 0.01, 0.1, 0.7, 0.05),
                 tone("triangle", hz("C3"), 0.75, 0.35, 0.01, 0.15, 0.7, 0.3)]],
    # a crack and a long rolling rumble
    "Thunder": [[tone("noise", 0, 0.08, 0.5, 0.001, 0.06, 0.3),
                 tone("noise", 0, 1.4, 0.22, 0.05, 0.6, 0.2, 0.7)],
                [tone("sine", 70, 1.4, 0.4, 0.05, 0.5, 0.5, 0.8, end=30)]],
}


# The music: 112 beats a minute in 4/4. A bar is a chord and a melody line in beats.
BEAT = 60 / 112
CHORDS = {"Am": ("A", "C", "E"), "F": ("F", "A", "C"), "C": ("C", "E", "G"), "G": ("G", "B", "D"),
          "Em": ("E", "G", "B"), "Dm": ("D", "F", "A"), "E": ("E", "G#", "B")}

A = [("Am", "E5 1, A4 .5, B4 .5, C5 1, E5 1"), ("F", "F5 1.5, E5 .5, C5 1, A4 1"),
     ("C", "G4 1, C5 .5, D5 .5, E5 1, G5 1"), ("G", "D5 2, B4 1, G4 1"),
     ("Am", "E5 1, A5 1, G5 .5, F5 .5, E5 1"), ("F", "F5 1, E5 .5, D5 .5, C5 1, A4 1"),
     ("C", "E5 1, D5 .5, C5 .5, B4 1, C5 1"), ("G", "B4 2, D5 1, B4 1")]
A2 = A[:7] + [("G", "G4 1, B4 1, D5 1, E5 1")]
B = [("F", "A5 1.5, G5 .5, F5 1, C5 1"), ("G", "D5 1.5, E5 .5, F5 1, G5 1"),
     ("Em", "E5 1, B4 1, G5 1, E5 1"), ("Am", "A5 2, E5 1, C5 1"),
     ("Dm", "F5 1, D5 .5, E5 .5, F5 1, A5 1"), ("G", "G5 1.5, F5 .5, D5 1, B4 1"),
     ("C", "C5 1, E5 1, G5 1, C6 1"), ("E", "B5 2, G#5 1, E5 1")]
B2 = B[:7] + [("E", "B5 1, G#5 1, E5 1, B4 1")]
# A quieter passage: long notes, no kick or snare, so the loop breathes.
C = [("Am", "A4 4"), ("F", "A4 2, C5 2"), ("C", "G4 4"), ("G", "B4 2, D5 2"),
     ("Am", "C5 4"), ("F", "A4 2, F4 2"), ("C", "E4 2, G4 2"), ("G", "B4 3, D5 1")]
SONG = [(A, True), (A2, True), (B, True), (B2, True), (C, False), (A2, True)]


def melody(bars):
    tones = []
    for _, line in bars:
        for item in line.split(","):
            note, beats = item.split()
            length = float(beats) * BEAT
            tones.append(tone("square", hz(note), length, 0.09, 0.01, 0.08, 0.6, min(0.08, length / 3)))
    return tones


def above(name, floor):
    """The lowest note of that name above MIDI number `floor`, as (name+octave, its number)."""
    number = NAMES[name] + 12 * ((floor - NAMES[name]) // 12 + 1)
    return f"{name}{number // 12 - 1}", number


def arpeggio(bars):
    """The chord in eighths, rising over an octave and falling back, under the melody."""
    tones = []
    for chord, _ in bars:
        root, third, fifth = CHORDS[chord]
        notes, floor = [], 56  # from G#3 up
        for name in (root, third, fifth, root):
            note, floor = above(name, floor)
            notes.append(note)
        for note in notes + notes[2:0:-1] + notes[:1] + notes[1:2]:
            tones.append(tone("triangle", hz(note), BEAT / 2, 0.07, 0.004, 0.12, 0.25, 0.03))
    return tones


def bass(bars):
    tones = []
    for chord, _ in bars:
        root = CHORDS[chord][0]
        for octave, beats in ((2, 1.5), (2, 0.5), (3, 1), (2, 1)):
            length = beats * BEAT
            tones.append(tone("triangle", hz(f"{root}{octave}"), length, 0.32, 0.008, 0.1, 0.7, 0.04))
    return tones


def drums(bars, loud):
    """Kick on one and three, snare on two and four; the quiet passage keeps only a soft tick."""
    tones = []
    for _ in bars:
        for beat in range(4):
            if not loud:
                tones.append(tone("noise", 0, BEAT, 0.04, 0.001, 0.02, 0.0))
            elif beat % 2 == 0:
                tones += [tone("sine", 150, 0.13, 0.5, 0.001, 0.09, 0.2, 0.03, end=45), rest(BEAT - 0.13)]
            else:
                tones.append(tone("noise", 0, BEAT, 0.11, 0.001, 0.1, 0.0))
    return tones


def hats(bars):
    tones = []
    for _ in bars:
        for eighth in range(8):
            tones.append(tone("noise", 0, BEAT / 2, 0.04 if eighth % 2 else 0.028, 0.001, 0.025, 0.0))
    return tones


def song():
    voices = [[], [], [], [], []]
    for bars, loud in SONG:
        voices[0] += melody(bars)
        voices[1] += arpeggio(bars)
        voices[2] += bass(bars)
        voices[3] += drums(bars, loud)
        voices[4] += hats(bars)
    return voices


def write(name, voices):
    clip = {"kind": "AudioClip", "voices": voices} if len(voices) > 1 else {"kind": "AudioClip", "synth": voices[0]}
    (OUT / f"{name}.json").write_text(json.dumps(clip, indent=1) + "\n")


def main():
    for name, voices in EFFECTS.items():
        write(name, voices)
    write("IngameBGM", song())


if __name__ == "__main__":
    main()
