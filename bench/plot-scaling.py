#!/usr/bin/env python3
"""Plots time per element against the number of elements, from Google Benchmark's JSON output
of the scaling benchmarks (framework and Qt host), as an SVG with log-log axes.

    bench/plot-scaling.py OUT.svg FRAMEWORK.json [HOST.json]

Only the standard library: the plot is drawn by hand.
"""
import json
import math
import sys

COLOURS = ["#512BD4", "#D600AA", "#2B0B98", "#6E6E6E", "#9880E5", "#190649", "#C8C8C8", "#212121"]


def series(paths):
    found = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for bench in data["benchmarks"]:
            if bench.get("run_type") == "aggregate" and bench.get("aggregate_name") != "median":
                continue
            name = bench["run_name"] if "run_name" in bench else bench["name"]
            parts = name.split("/")
            operation, count = parts[0], int(parts[1])
            per_element = bench.get("per_element")
            if per_element is None:  # one change, whatever the size: its own time
                per_element = bench["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}[bench["time_unit"]]
            found.setdefault(operation, []).append((count, per_element * 1e9))
    return {k: sorted(v) for k, v in found.items()}


def main():
    out, *inputs = sys.argv[1:]
    lines = series(inputs)
    width, height, left, right, top, bottom = 760, 460, 70, 250, 30, 50
    xs = [x for points in lines.values() for x, _ in points]
    ys = [y for points in lines.values() for _, y in points]
    x0, x1 = math.log10(min(xs)), math.log10(max(xs))
    y0, y1 = math.floor(math.log10(min(ys))), math.ceil(math.log10(max(ys)))

    def px(x):
        return left + (math.log10(x) - x0) / (x1 - x0) * (width - left - right)

    def py(y):
        return height - bottom - (math.log10(y) - y0) / (y1 - y0) * (height - top - bottom)

    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="12">',
           f'<rect width="{width}" height="{height}" fill="white"/>']
    for e in range(y0, y1 + 1):
        y = py(10 ** e)
        label = {0: "1 ns", 1: "10 ns", 2: "100 ns", 3: "1 µs", 4: "10 µs", 5: "100 µs",
                 6: "1 ms", 7: "10 ms", 8: "100 ms"}.get(e, f"1e{e} ns")
        svg.append(f'<line x1="{left}" y1="{y:.1f}" x2="{width - right}" y2="{y:.1f}" '
                   f'stroke="#E1E1E1"/><text x="{left - 6}" y="{y + 4:.1f}" '
                   f'text-anchor="end">{label}</text>')
    for x in sorted(set(xs)):
        svg.append(f'<line x1="{px(x):.1f}" y1="{top}" x2="{px(x):.1f}" y2="{height - bottom}" '
                   f'stroke="#E1E1E1"/><text x="{px(x):.1f}" y="{height - bottom + 16}" '
                   f'text-anchor="middle">{x:,}</text>')
    svg.append(f'<text x="{(left + width - right) / 2}" y="{height - 10}" text-anchor="middle">'
               f'elements on the page</text>')
    svg.append(f'<text x="16" y="{(top + height - bottom) / 2}" text-anchor="middle" '
               f'transform="rotate(-90 16 {(top + height - bottom) / 2})">time per element '
               f'(one change: its time)</text>')
    for i, (name, points) in enumerate(sorted(lines.items())):
        colour = COLOURS[i % len(COLOURS)]
        dash = ' stroke-dasharray="5 3"' if name.startswith("Peer") else ""
        path = " ".join(f"{'M' if j == 0 else 'L'}{px(x):.1f},{py(y):.1f}"
                        for j, (x, y) in enumerate(points))
        svg.append(f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="2"{dash}/>')
        for x, y in points:
            svg.append(f'<circle cx="{px(x):.1f}" cy="{py(y):.1f}" r="3" fill="{colour}"/>')
        ly = top + 14 + 18 * i
        svg.append(f'<line x1="{width - right + 12}" y1="{ly - 4}" x2="{width - right + 32}" '
                   f'y2="{ly - 4}" stroke="{colour}" stroke-width="2"{dash}/>'
                   f'<text x="{width - right + 38}" y="{ly}">{name}</text>')
    svg.append("</svg>")
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(svg) + "\n")


if __name__ == "__main__":
    main()
