#!/usr/bin/env python3
"""Draws a sweep's summary: win rate (with its 95 % interval) and median time per stage, one series per bot.

Usage: plot.py SUMMARY.csv PLOT.png
"""
import csv
import sys

import matplotlib

matplotlib.use("Agg")  # no display needed
import matplotlib.pyplot as plt  # noqa: E402


def read(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def series(rows, column, low=None, high=None):
    """Per bot: stages, values and, with `low` and `high`, how far each interval reaches below and above."""
    by_bot = {}
    for row in rows:
        value = row[column]
        if value == "":
            continue
        x, y, below, above = by_bot.setdefault(row["bot"], ([], [], [], []))
        x.append(int(row["stage"]))
        y.append(float(value))
        if low and high:
            below.append(float(value) - float(row[low]))
            above.append(float(row[high]) - float(value))
    return by_bot


MARKERS = "osD^v<>ph*"
# Bots that score alike would hide one another: each series sits a little to the side of the stage.
SPREAD = 0.08


def draw(ax, rows, column, scale, low=None, high=None):
    by_bot = series(rows, column, low, high)
    bots = sorted({r["bot"] for r in rows}, key=[r["bot"] for r in rows].index)
    for k, bot in enumerate(bots):
        if bot not in by_bot:
            continue
        x, y, below, above = by_bot[bot]
        shift = (k - (len(bots) - 1) / 2) * SPREAD
        xs, ys = [v + shift for v in x], [scale * v for v in y]
        errors = [[scale * v for v in below], [scale * v for v in above]] if below else None
        ax.errorbar(xs, ys, yerr=errors, marker=MARKERS[k % len(MARKERS)], label=bot, capsize=2, elinewidth=0.8)


def main(summary, png):
    rows = read(summary)
    stages = sorted({int(r["stage"]) for r in rows})
    fig, (wins, times) = plt.subplots(2, 1, figsize=(8, 7), sharex=True)
    draw(wins, rows, "win_rate", 100, "win_low", "win_high")
    draw(times, rows, "median_seconds", 1)
    wins.set_ylabel("win rate (%)")
    wins.set_ylim(-5, 105)
    wins.set_title("Win rate per stage, with its 95% interval")
    times.set_ylabel("median time to win or lose (s)")
    times.set_title("Median time per stage")
    times.set_xlabel("stage")
    times.set_xticks(stages)
    for ax in (wins, times):
        ax.grid(True, alpha=0.3)
        if ax.lines:
            ax.legend(title="bot", fontsize="small")
    fig.tight_layout()
    fig.savefig(png, dpi=100)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
