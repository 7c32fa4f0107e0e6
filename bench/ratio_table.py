#!/usr/bin/env python3
"""One row of the speed table: a figure against its reference, from their samples.

  ratio_table.py header
  ratio_table.py row FIGURE REFERENCE UNIT LIMIT FIGURE_SAMPLES REFERENCE_SAMPLES

The sample files hold one number per line (milliseconds, KiB or a plain ratio), in the
order the runs took turns. Prints the figure's and the reference's min / median / max,
the ratio of the medians against its limit and the number of runs; exits 1 when the
ratio is above the limit.
"""
import statistics
import sys

COLUMNS = "{:<44} {:<34} {:>24} {:>24} {:>7} {:>6} {:>5}"


def spread(values, unit):
    return f"{min(values):.4g}/{statistics.median(values):.4g}/{max(values):.4g} {unit}"


def main(argv):
    if argv[1:] == ["header"]:
        print(COLUMNS.format("figure", "reference", "figure min/med/max", "reference min/med/max", "ratio", "limit", "runs"))
        return 0
    figure, reference, unit, limit, figure_file, reference_file = argv[2:8]
    values = [[float(line) for line in open(name) if line.strip()] for name in (figure_file, reference_file)]
    ratio = statistics.median(values[0]) / statistics.median(values[1])
    print(COLUMNS.format(figure, reference, spread(values[0], unit), spread(values[1], unit), f"{ratio:.2f}",
                         limit, min(len(values[0]), len(values[1]))))
    return 0 if ratio <= float(limit) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
