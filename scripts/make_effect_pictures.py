#!/usr/bin/env python3
"""Draws the fight effects' pictures (standard library only) into data/Effects/Pictures/.

Sheets hold their frames left to right from the top row, as the sprite
renderer counts them. Pictures meant to be tinted by the template (auras,
glows, dust) are white or grey; sparks and the beam carry their own colours
with a white-hot centre. Rerunning gives byte-identical files.
"""
import math
import os
import random
from png_file import save_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Effects", "Pictures")


def write_png(name, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            r, g, b, a = pixel(x, y)
            rows.extend((clamp(r), clamp(g), clamp(b), clamp(a)))

    save_png(os.path.join(ROOT, name + ".png"), width, height, rows, alpha=True)


def clamp(v):
    return int(max(0, min(255, round(v))))


def smooth(edge0, edge1, v):
    t = max(0.0, min(1.0, (v - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def sheet(columns, rows, cell_w, cell_h, frame_pixel):
    """A sheet picture whose frame f is drawn by frame_pixel(f, u, v) with u, v in -1..1 (v up)."""
    def pixel(x, y):
        f = (y // cell_h) * columns + x // cell_w
        u = ((x % cell_w) + 0.5) / cell_w * 2 - 1
        v = 1 - ((y % cell_h) + 0.5) / cell_h * 2
        return frame_pixel(f, u, v)
    return columns * cell_w, rows * cell_h, pixel


def burst(core, rim, ray_count, seed, frames):
    """A hit spark: a white-hot core, sharp rays shooting out and a warm haze, fading over the frames."""
    rng = random.Random(seed)
    rays = [(2 * math.pi * (i + rng.uniform(-0.3, 0.3)) / ray_count, rng.uniform(0.6, 1.0), rng.uniform(0.10, 0.17))
            for i in range(ray_count)]

    def frame_pixel(f, u, v):
        t = f / (frames - 1)
        r = math.hypot(u, v)
        angle = math.atan2(v, u)
        reach = 0.45 + 0.55 * math.sqrt(t)
        fade = 1.0 - t ** 2.2
        core_radius = 0.42 * (1 - 0.45 * t)
        core_a = smooth(core_radius, core_radius * 0.3, r) * (1 - t ** 3)
        ray_a, ray_heat = 0.0, 0.0
        for a0, length, width in rays:
            d = abs((angle - a0 + math.pi) % (2 * math.pi) - math.pi)
            tip = length * reach
            inner = tip * 0.5 * t
            if inner < r < tip:
                along = (r - inner) / max(1e-3, tip - inner)
                taper = width * (1 - along) ** 0.7 / max(r, 0.08)
                if d < taper:
                    a = (1 - d / taper) ** 0.5 * fade
                    if a > ray_a:
                        ray_a, ray_heat = a, (1 - along) * (1 - d / taper)
        haze = smooth(reach * 0.95, 0.0, r) * 0.4 * fade
        ring = max(0.0, 1 - abs(r - reach * 0.85) / 0.05) * 0.7 * fade * smooth(0.0, 0.3, t)
        a = max(core_a, ray_a, haze, ring)
        heat = max(core_a, ray_heat * ray_a)
        color = mix(rim, core, min(1.0, heat * 1.4))
        return color[0], color[1], color[2], 255 * min(1.0, a)

    return sheet(4, 2, 96, 96, frame_pixel)


def shock_ring(frames):
    """An expanding white ring (counter burst, jump landing), thinning as it grows."""
    def frame_pixel(f, u, v):
        t = (f + 1) / frames
        r = math.hypot(u, v)
        radius = 0.25 + 0.7 * t
        width = 0.16 * (1 - t) + 0.03
        a = max(0.0, 1 - abs(r - radius) / width) * (1 - t * 0.7)
        a += smooth(radius, 0.0, r) * 0.25 * (1 - t)
        return 255, 255, 255, 255 * min(1.0, a)
    return sheet(4, 1, 128, 128, frame_pixel)


def soft_glow(u, v):
    r = math.hypot(u, v)
    a = smooth(1.0, 0.0, r) ** 2
    return 255, 255, 255, 255 * a


def ki_ball(u, v):
    """A white core inside a soft halo, with a short tail to the left (it flies right)."""
    r = math.hypot(u, v)
    halo = smooth(1.0, 0.2, r) ** 1.5
    tail = 0.0
    if u < 0:
        spread = 0.35 + u * 0.15
        tail = smooth(spread, 0.0, abs(v)) * smooth(-1.0, -0.1, u) * 0.7
    core = smooth(0.42, 0.25, r)
    a = max(halo, tail, core)
    white = min(1.0, core + halo * 0.35)
    c = mix((150, 220, 255), (255, 255, 255), white)
    return c[0], c[1], c[2], 255 * a


def aura_flame(frames, seed):
    """Flames rising round an empty middle where the body stands: white, tinted by the KI colour."""
    rng = random.Random(seed)
    phases = [rng.uniform(0, 2 * math.pi) for _ in range(6)]

    def frame_pixel(f, u, v):
        t = f / frames * 2 * math.pi
        y = (v + 1) / 2  # 0 at the feet, 1 at the top
        lick = sum(math.sin(abs(u) * (3 + i) * 2.1 + y * (5 + i) - t * (1 + i % 3) + phases[i]) for i in range(6)) / 6
        width = 0.92 - 0.55 * y ** 1.6 + lick * 0.12
        edge = smooth(width, width - 0.35, abs(u))
        top = smooth(1.0, 0.65 + lick * 0.15, y)
        bottom = smooth(-0.05, 0.12, y)
        hollow = 1 - 0.55 * smooth(0.45, 0.1, abs(u)) * smooth(0.0, 0.3, y) * smooth(0.9, 0.55, y)
        a = 1.3 * edge * top * bottom * hollow * (0.8 + 0.2 * lick)
        return 255, 255, 255, 255 * max(0.0, min(1.0, a))

    return sheet(4, 1, 128, 192, frame_pixel)


def ground_ring(u, v):
    """A flat glowing ellipse on the ground, brighter at its rim."""
    r = math.hypot(u, v)
    a = max(0.0, 1 - abs(r - 0.8) / 0.2) * 0.9 + smooth(1.0, 0.0, r) * 0.35
    return 255, 255, 255, 255 * min(1.0, a)


def rising_streaks(frames, seed):
    """Pebbles and streaks thrown up from the ground while charging."""
    rng = random.Random(seed)
    streaks = [(rng.uniform(-0.85, 0.85), rng.uniform(0, 1), rng.uniform(0.02, 0.05), rng.uniform(0.15, 0.35))
               for _ in range(14)]

    def frame_pixel(f, u, v):
        y = (v + 1) / 2
        a = 0.0
        for x0, phase, w, length in streaks:
            head = (phase + f / frames) % 1.0
            if abs(u - x0) < w and head - length < y < head:
                a = max(a, (1 - (head - y) / length) * (1 - abs(u - x0) / w) * (1 - head * 0.6))
        return 255, 255, 255, 255 * a

    return sheet(4, 1, 128, 128, frame_pixel)


def puff(seed, frames):
    """A dust puff: lumpy round cloud that swells and thins."""
    rng = random.Random(seed)
    blobs = [(rng.uniform(-0.35, 0.35), rng.uniform(-0.25, 0.2), rng.uniform(0.3, 0.5)) for _ in range(6)]

    def frame_pixel(f, u, v):
        t = f / (frames - 1)
        grow = 0.55 + 0.45 * t
        a = 0.0
        for bx, by, br in blobs:
            d = math.hypot(u - bx * grow * 1.4, v - by * grow - t * 0.2) / (br * grow)
            a = max(a, smooth(1.0, 0.3, d))
        a *= (1 - t) ** 1.2 * 0.9
        shade = 200 + 55 * smooth(-0.6, 0.6, v)
        return shade, shade, shade, 255 * a

    return sheet(4, 2, 64, 64, frame_pixel)


def pillar(frames):
    """The transform aura: a column of light with bright edges, flickering."""
    def frame_pixel(f, u, v):
        y = (v + 1) / 2
        flicker = 0.85 + 0.15 * math.sin(f * 2.4 + y * 9)
        body = smooth(1.0, 0.55, abs(u)) * 0.55
        edge = max(0.0, 1 - abs(abs(u) - 0.7) / 0.12) * 0.9
        fade = smooth(1.0, 0.6, y) * smooth(0.0, 0.08, y)
        a = max(body, edge) * fade * flicker
        return 255, 255, 255, 255 * min(1.0, a)
    return sheet(4, 1, 128, 256, frame_pixel)


def lightning(frames, seed):
    """Small crackling bolts around the body (the permanent super aura)."""
    rng = random.Random(seed)
    bolts = []
    for f in range(frames):
        frame_bolts = []
        for _ in range(3):
            x, y = rng.uniform(-0.7, 0.7), rng.uniform(-0.8, 0.6)
            points = [(x, y)]
            for _ in range(5):
                x += rng.uniform(-0.18, 0.18)
                y += rng.uniform(0.05, 0.16)
                points.append((x, y))
            frame_bolts.append(points)
        bolts.append(frame_bolts)

    def frame_pixel(f, u, v):
        a = 0.0
        for points in bolts[f]:
            for (x0, y0), (x1, y1) in zip(points, points[1:]):
                dx, dy = x1 - x0, y1 - y0
                t = max(0.0, min(1.0, ((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy)))
                d = math.hypot(u - (x0 + t * dx), v - (y0 + t * dy))
                a = max(a, smooth(0.06, 0.0, d), smooth(0.14, 0.0, d) * 0.4)
        return 255, 255, 255, 255 * a

    return sheet(4, 1, 64, 128, frame_pixel)


BEAM_EDGE = (40, 130, 255)
BEAM_MID = (130, 220, 255)


def beam_band(v, wave=0.0):
    """Across the band: a white core, a cyan body and a blue fringe fading out."""
    d = abs(v) + wave
    core = smooth(0.32, 0.12, d)
    body = smooth(0.8, 0.45, d)
    fringe = smooth(1.0, 0.6, d) * 0.55
    a = max(core, body, fringe)
    c = mix(mix(BEAM_EDGE, BEAM_MID, body), (255, 255, 255), core)
    return c, a


def beam_mid(x, y, w=128, h=160):
    """One repeat of the band; whole waves across it, so repeats join without a seam."""
    u = (x + 0.5) / w
    v = 1 - (y + 0.5) / h * 2
    c, a = beam_band(v, 0.05 * math.sin(u * 2 * math.pi * 2))
    streak = 0.3 * max(0.0, math.sin(u * 2 * math.pi * 5 + v * 3)) ** 2 * smooth(0.6, 0.2, abs(v))
    c = mix(c, (255, 255, 255), streak)
    return c[0], c[1], c[2], 255 * a


def beam_start(x, y, w=64, h=160):
    """The muzzle: the band begins in a rounded flare at the hands."""
    u = (x + 0.5) / w  # 0 at the hands, 1 where the middle takes over
    v = 1 - (y + 0.5) / h * 2
    flare = math.hypot((u - 0.35) * 1.6, v)
    glow = smooth(1.0, 0.2, flare)
    c, band = beam_band(v / max(0.2, smooth(0.0, 0.9, u)))
    a = max(glow, band * smooth(0.0, 0.5, u))
    c = mix(c, (255, 255, 255), smooth(0.6, 0.1, flare))
    return c[0], c[1], c[2], 255 * a


def beam_end(x, y, w=160, h=224):
    """The head: a blazing ball with rays, wider than the band, the band entering from the left."""
    u = (x + 0.5) / w * 2 - 1
    v = 1 - (y + 0.5) / h * 2
    ball = math.hypot(u * 1.05, v * 1.0)
    halo = smooth(1.0, 0.35, ball)
    core = smooth(0.55, 0.25, ball)
    angle = math.atan2(v, u)
    rays = max(0.0, math.cos(angle * 9)) ** 8 * smooth(1.0, 0.4, ball) * 0.7
    band_c, band_a = beam_band(v * 2.1)
    band_a *= smooth(0.0, -0.6, u) if u < 0 else 0.0
    a = max(halo, core, rays, band_a)
    c = mix(mix(BEAM_EDGE, BEAM_MID, halo), (255, 255, 255), max(core, rays * 0.5))
    if band_a > halo:
        c = band_c
    return c[0], c[1], c[2], 255 * a


def charge_ball(frames):
    """Light drawn into the hands before a beam: a pulsing ball with converging streaks."""
    def frame_pixel(f, u, v):
        t = f / frames
        r = math.hypot(u, v)
        pulse = 0.3 + 0.1 * math.sin(t * 2 * math.pi)
        ball = smooth(pulse + 0.25, pulse - 0.1, r)
        angle = math.atan2(v, u)
        spokes = max(0.0, math.cos(angle * 6 + t * 4)) ** 10
        streak = spokes * smooth(1.0, 0.5, r) * (1 - ((r + t) % 0.5) * 1.6) * 0.8
        a = max(ball, max(0.0, streak))
        c = mix((150, 220, 255), (255, 255, 255), smooth(pulse + 0.05, 0.0, r))
        return c[0], c[1], c[2], 255 * a
    return sheet(4, 1, 96, 96, frame_pixel)


def main():
    write_png("spark_hit", *burst((255, 255, 235), (255, 140, 20), 10, 7, 8))
    write_png("spark_block", *burst((240, 250, 255), (60, 150, 255), 8, 19, 8))
    write_png("shock_ring", *shock_ring(4))
    write_png("glow", 128, 128, lambda x, y: soft_glow((x + 0.5) / 64 - 1, 1 - (y + 0.5) / 64))
    write_png("ki_ball", 96, 96, lambda x, y: ki_ball((x + 0.5) / 48 - 1, 1 - (y + 0.5) / 48))
    write_png("aura_flame", *aura_flame(4, 3))
    write_png("ground_ring", 256, 64, lambda x, y: ground_ring((x + 0.5) / 128 - 1, 1 - (y + 0.5) / 32))
    write_png("rising_streaks", *rising_streaks(4, 5))
    write_png("puff", *puff(11, 8))
    write_png("pillar", *pillar(4))
    write_png("lightning", *lightning(4, 23))
    write_png("beam_start", 64, 160, beam_start)
    write_png("beam_mid", 128, 160, beam_mid)
    write_png("beam_end", 160, 224, beam_end)
    write_png("charge_ball", *charge_ball(4))


if __name__ == "__main__":
    main()
