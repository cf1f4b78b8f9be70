#!/usr/bin/env python3
"""Synthesises the game's sounds and music loops into data/Audio/.

Every clip is mono, 22050 Hz, 16-bit PCM. Noise is drawn from a seeded
generator, so running the script again writes the same bytes.

    scripts/make_audio.py [--out DIR]
"""

import argparse
import math
import os
import random
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi


# ---- building blocks -------------------------------------------------------

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def tone(freq, seconds, shape="sine", sweep_to=None, vibrato=0.0, vibrato_rate=6.0):
    """An oscillator; freq glides exponentially to sweep_to when given."""
    n = int(round(seconds * RATE))
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / n if n else 0.0
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** t
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vibrato_rate * i / RATE)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(TAU * p)
        elif shape == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif shape == "saw":
            v = 2.0 * p - 1.0
        else:  # triangle
            v = 4.0 * abs(p - 0.5) - 1.0
        out[i] = v
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


def lowpass(samples, cutoff):
    a = math.exp(-TAU * cutoff / RATE)
    out, y = [], 0.0
    for x in samples:
        y = (1.0 - a) * x + a * y
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - y for x, y in zip(samples, low)]


def bandpass(samples, centre, q=2.0, centre_to=None):
    """A resonant two-pole filter; its centre may glide to centre_to."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    n = len(samples)
    for i, x in enumerate(samples):
        f = centre if centre_to is None else centre * (centre_to / centre) ** (i / max(n, 1))
        w = TAU * min(f, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2.0 * q)
        b0, b2 = alpha, -alpha
        a0, a1, a2 = 1.0 + alpha, -2.0 * math.cos(w), 1.0 - alpha
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def envelope(samples, attack=0.005, decay=None, release=0.02, hold=None):
    """Linear attack, then exponential decay (time constant `decay`) or a hold, then release."""
    n = len(samples)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i, x in enumerate(samples):
        g = min(1.0, i / a)
        if decay is not None:
            g *= math.exp(-max(0, i - a) / (decay * RATE))
        if i > n - r:
            g *= (n - i) / r
        out.append(x * g)
    return out


def gain(samples, g):
    return [x * g for x in samples]


def mix_into(buffer, samples, at_seconds=0.0, level=1.0, wrap=False):
    start = int(round(at_seconds * RATE))
    n = len(buffer)
    for i, x in enumerate(samples):
        j = start + i
        if wrap:
            j %= n
        elif j >= n:
            break
        buffer[j] += x * level
    return buffer


def mix(*parts):
    length = max(len(p) for p in parts)
    out = [0.0] * length
    for p in parts:
        mix_into(out, p)
    return out


def normalise(samples, peak):
    top = max((abs(x) for x in samples), default=0.0)
    return samples if top == 0.0 else [x * peak / top for x in samples]


def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# ---- menu sounds -------------------------------------------------------------

def menu_sounds(rng):
    click = envelope(mix(tone(1800, 0.04, "square"), gain(highpass(noise(0.04, rng), 2000), 0.5)),
                     attack=0.001, decay=0.008, release=0.005)
    back = mix(envelope(tone(660, 0.09, "triangle"), decay=0.05),
               mix_into(silence(0.2), envelope(tone(440, 0.11, "triangle"), decay=0.06), 0.08))
    choose = mix(envelope(tone(midi(76), 0.1, "square"), decay=0.06),
                 mix_into(silence(0.32), envelope(tone(midi(83), 0.22, "square"), decay=0.1), 0.09))
    choose = lowpass(choose, 5000)
    ready = envelope(mix(tone(220, 0.6, "saw", sweep_to=440), gain(tone(330, 0.6, "sine", sweep_to=660), 0.6)),
                     attack=0.02, decay=0.5, release=0.08)
    ready = lowpass(ready, 3000)
    fight = mix(envelope(lowpass(noise(0.5, rng), 900), attack=0.002, decay=0.12),
                envelope(mix(tone(midi(57), 0.7, "saw"), tone(midi(64), 0.7, "saw"), tone(midi(69), 0.7, "saw")),
                         attack=0.01, decay=0.35, release=0.1),
                envelope(tone(90, 0.4, "sine", sweep_to=40), attack=0.002, decay=0.15))
    fight = lowpass(fight, 4000)
    ko = mix(envelope(tone(120, 0.9, "sine", sweep_to=35), attack=0.002, decay=0.35),
             envelope(lowpass(noise(0.9, rng), 400), attack=0.002, decay=0.25),
             envelope(tone(midi(62), 0.9, "saw", sweep_to=midi(50)), attack=0.01, decay=0.4, release=0.1))
    ko = lowpass(ko, 2500)
    return {
        "menu_back": (back, 0.7), "menu_fight": (fight, 0.9), "menu_ready": (ready, 0.8),
        "menu_ko": (ko, 0.9), "menu_click": (click, 0.6), "menu_choose": (choose, 0.7),
    }


# ---- fighter sounds ----------------------------------------------------------

def whoosh(rng, seconds, low, high, q=1.5):
    return envelope(bandpass(noise(seconds, rng), low, q, centre_to=high), attack=seconds * 0.3,
                    decay=seconds * 0.35, release=seconds * 0.2)


def punch(rng, seconds, thump, crack, crack_level):
    body = envelope(tone(thump, seconds, "sine", sweep_to=thump * 0.4), attack=0.001, decay=seconds * 0.3)
    snap = envelope(bandpass(noise(seconds, rng), crack, 1.2), attack=0.001, decay=seconds * 0.12)
    return mix(body, gain(snap, crack_level))


def charge(rng, seconds, start, end):
    hum = mix(tone(start, seconds, "saw", sweep_to=end, vibrato=0.01),
              gain(tone(start * 1.5, seconds, "square", sweep_to=end * 1.5), 0.3),
              gain(bandpass(noise(seconds, rng), start * 4, 2.0, centre_to=end * 6), 0.8))
    return envelope(lowpass(hum, 3500), attack=seconds * 0.3, release=seconds * 0.15)


def ki_loop(rng):
    # Whole periods of every partial and of the wobble, so the loop joins without a click.
    seconds = 1.0
    base = 110.0
    n = int(seconds * RATE)
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        wobble = 1.0 + 0.25 * math.sin(TAU * 4.0 * t)
        out[i] = wobble * (math.sin(TAU * base * t) + 0.5 * math.sin(TAU * base * 2 * t)
                           + 0.3 * math.sin(TAU * base * 3 * t) + 0.15 * math.sin(TAU * base * 5 * t))
    fade = int(0.05 * RATE)
    settle = int(0.2 * RATE)  # skip the filter's settling
    hiss = bandpass(noise(seconds + 0.3, rng), 2500, 1.0)[settle:settle + n + fade]
    for i in range(fade):  # the loop's start takes over from what follows its end
        w = i / fade
        hiss[i] = hiss[i] * w + hiss[n + i] * (1.0 - w)
    return [o + 0.35 * h for o, h in zip(out, hiss)]


def fighter_sounds(rng):
    teleport = envelope(mix(tone(300, 0.35, "sine", sweep_to=2400, vibrato=0.05, vibrato_rate=30),
                            gain(tone(450, 0.35, "triangle", sweep_to=3600), 0.5)),
                        attack=0.01, decay=0.2, release=0.05)
    final_launch = mix(envelope(tone(70, 1.0, "saw", sweep_to=45), attack=0.005, decay=0.45),
                       envelope(lowpass(noise(1.0, rng), 1500), attack=0.005, decay=0.4),
                       envelope(tone(880, 1.0, "square", sweep_to=220), attack=0.005, decay=0.25, release=0.1))
    transform = mix(charge(rng, 1.2, 150, 900),
                    mix_into(silence(1.2), envelope(lowpass(noise(0.5, rng), 600), decay=0.2), 0.7),
                    mix_into(silence(1.2), envelope(tone(80, 0.5, "sine", sweep_to=40), decay=0.2), 0.7))
    counter = mix(envelope(mix(tone(1250, 0.35, "square"), tone(1870, 0.35, "triangle"), tone(2630, 0.35)),
                           attack=0.001, decay=0.09),
                  gain(punch(rng, 0.2, 180, 3000, 0.8), 0.6))
    ground = mix(envelope(tone(60, 0.8, "sine", sweep_to=28), attack=0.002, decay=0.3),
                 envelope(lowpass(noise(0.8, rng), 250), attack=0.002, decay=0.35),
                 gain(envelope(bandpass(noise(0.8, rng), 1200, 1.0), attack=0.001, decay=0.05), 0.5))
    normal_skill = mix(envelope(tone(520, 0.5, "saw", sweep_to=180), attack=0.005, decay=0.2),
                       gain(whoosh(rng, 0.5, 3000, 600, 1.2), 1.5))
    return {
        "sound_teleport": (teleport, 0.7),
        "sound_ki_charge_start": (charge(rng, 0.6, 90, 220), 0.7),
        "sound_ki_charge_loop": (ki_loop(rng), 0.6),
        "sound_jump": (whoosh(rng, 0.2, 500, 2500, 2.0), 0.6),
        "sound_atk_1": (whoosh(rng, 0.15, 1800, 900, 2.5), 0.7),
        "sound_atk_2": (whoosh(rng, 0.2, 1400, 600, 2.0), 0.7),
        "sound_atk_3": (whoosh(rng, 0.26, 1100, 400, 1.6), 0.75),
        "sound_hit_1": (punch(rng, 0.18, 160, 2500, 0.6), 0.8),
        "sound_hit_2": (punch(rng, 0.2, 130, 1800, 0.8), 0.8),
        "sound_hit_3": (punch(rng, 0.22, 110, 1400, 1.0), 0.85),
        "sound_hit_4": (punch(rng, 0.25, 95, 3200, 0.7), 0.85),
        "sound_hit_5": (punch(rng, 0.3, 80, 1000, 1.2), 0.9),
        "sound_normal_skill": (normal_skill, 0.8),
        "sound_final_skill_charge": (charge(rng, 1.2, 120, 700), 0.75),
        "sound_final_skill_launch": (final_launch, 0.9),
        "sound_transform": (transform, 0.85),
        "sound_counter": (counter, 0.8),
        "sound_ground_smash": (ground, 0.9),
    }


# ---- music -------------------------------------------------------------------

def drums(rng, loop, beat, pattern):
    """pattern: one string per voice, one character per eighth note ('x' hits)."""
    kick = envelope(tone(110, 0.25, "sine", sweep_to=40), attack=0.001, decay=0.08)
    snare = mix(envelope(bandpass(noise(0.2, rng), 1800, 0.8), attack=0.001, decay=0.05),
                gain(envelope(tone(190, 0.2, "triangle"), attack=0.001, decay=0.04), 0.5))
    hat = envelope(highpass(noise(0.05, rng), 6000), attack=0.001, decay=0.012)
    for voice, hit, level in (("k", kick, 0.9), ("s", snare, 0.6), ("h", hat, 0.25)):
        steps = pattern.get(voice, "")
        for step, mark in enumerate(steps):
            if mark == "x":
                mix_into(loop, hit, step * beat / 2, level, wrap=True)


def render_song(rng, bpm, chords, bass_shape, lead_shape, arp, pattern, pad_level=0.18):
    """chords: list of (root midi note, intervals), one per bar of four beats."""
    beat = 60.0 / bpm
    bar = 4 * beat
    loop = silence(bar * len(chords))
    for index, (root, intervals) in enumerate(chords):
        start = index * bar
        for interval in intervals:  # the pad
            pad = envelope(lowpass(tone(midi(root + 12 + interval), bar, "saw", vibrato=0.003), 1800),
                           attack=0.08, release=0.25)
            mix_into(loop, pad, start, pad_level, wrap=True)
        for step in range(8):  # eighth-note bass
            note = root - 12 + (12 if step % 4 == 3 else 0)
            b = envelope(lowpass(tone(midi(note), beat / 2, bass_shape), 900), attack=0.004, decay=beat * 0.4)
            mix_into(loop, b, start + step * beat / 2, 0.45, wrap=True)
        if arp:
            notes = [root + 24 + i for i in intervals] + [root + 36]
            for step in range(16):  # sixteenth-note arpeggio
                n = notes[(step * arp) % len(notes)]
                a = envelope(tone(midi(n), beat / 4, lead_shape), attack=0.002, decay=beat * 0.15)
                mix_into(loop, lowpass(a, 4000), start + step * beat / 4, 0.16, wrap=True)
    drums(rng, loop, beat, pattern)
    return loop


MAJOR = (0, 4, 7)
MINOR = (0, 3, 7)
SUS = (0, 5, 7)


def music(rng):
    four_floor = {"k": "x.x.x.x." * 2, "s": "..x...x." * 2, "h": "xxxxxxxx" * 2}
    driving = {"k": "x..xx.x." * 2, "s": "..x...x." * 2, "h": "xxxxxxxx" * 2}
    sparse = {"k": "x.......", "h": "..x...x."}
    main = render_song(rng, 120, [(60, MAJOR), (57, MINOR)], "triangle", "square", 1, four_floor)
    arcade = render_song(rng, 132, [(62, MINOR), (58, MAJOR), (60, MAJOR), (57, MINOR)], "square", "square", 3,
                         driving)
    verus = render_song(rng, 140, [(57, MINOR), (53, MAJOR), (55, MAJOR), (52, MAJOR)], "saw", "saw", 1,
                        driving, pad_level=0.12)
    prepare = render_song(rng, 96, [(50, SUS), (50, MINOR)], "triangle", "triangle", 2, sparse, pad_level=0.22)
    battle = render_song(rng, 150, [(52, MINOR), (52, MINOR), (48, MAJOR), (50, MAJOR)], "saw", "square", 3,
                         {"k": "x.xxx.xx" * 2, "s": "..x...x." * 2, "h": "xxxxxxxx" * 2})
    return {
        "music_main": (main, 0.6), "music_arcade": (arcade, 0.6), "music_verus": (verus, 0.6),
        "music_prepare": (prepare, 0.6), "music_battle": (battle, 0.6),
    }


# ---- output ------------------------------------------------------------------

def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * 32767))))) for x in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "data", "Audio"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    rng = random.Random(20240611)
    clips = {}
    for group in (menu_sounds, fighter_sounds, music):
        clips.update(group(rng))
    total = 0
    for name in sorted(clips):
        samples, peak = clips[name]
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, normalise(samples, peak))
        total += os.path.getsize(path)
        print(f"{name}.wav  {len(samples) / RATE:5.2f} s")
    print(f"{len(clips)} clips, {total / 1024:.0f} KiB")


if __name__ == "__main__":
    main()
