"""Fuel consumption S against specific thrust F/mo for three core nozzle pressure ratios.

A notebook-style use of the Python module orvan: the default study, its bypass
ratios at its flight Mach number and altitude, once for each nozzle pressure
ratio, drawn with matplotlib (Debian: sudo apt-get install python3-matplotlib).

From the build tree:

    PYTHONPATH=build/python python3 examples/nozzle_ratios.py [picture.png]

Without matplotlib the figures are printed instead.
"""

import pathlib
import sys

import orvan

NOZZLE_RATIOS = (0.95, 0.97, 0.99)


def curves(study, ratios=NOZZLE_RATIOS):
    """The study's bypass ratios and, per nozzle ratio, (ratio, F/mo, S) along them."""
    alphas = study.calculate().alpha
    lines = []
    for ratio in ratios:
        variant = study.copy()
        variant.set(epn=ratio)
        figures = orvan.evaluate(variant, alpha=alphas)
        lines.append((ratio, figures["F/mo"], figures["S"]))
    return alphas, lines


def plot(study, lines, picture):
    """Draws the lines into `picture`, or on screen when it is None."""
    import matplotlib.pyplot as plt

    units = orvan.evaluate(study).units
    figure, axes = plt.subplots()
    for ratio, thrust, consumption in lines:
        axes.plot(thrust, consumption, marker="o", label=f"Pn = {ratio}")
    axes.set_xlabel(f"F/mo ({units['F/mo']})")
    axes.set_ylabel(f"S ({units['S']})")
    axes.set_title(f"Mo = {study['emo']}, h = {study['eto']}, bypass ratio "
                   f"{study['eloop1min']} to {study['eloop1max']}")
    axes.legend()
    if picture:
        figure.savefig(picture)
    else:
        plt.show()


def main():
    study = orvan.Study.load(str(pathlib.Path(__file__).with_name("defaults.orvan")))
    alphas, lines = curves(study)
    try:
        plot(study, lines, sys.argv[1] if len(sys.argv) > 1 else None)
    except ImportError:
        print("matplotlib is missing: sudo apt-get install python3-matplotlib draws these lines.",
              file=sys.stderr)
        for ratio, thrust, consumption in lines:
            print(f"Pn = {ratio}")
            for alpha, f_mo, s in zip(alphas, thrust, consumption):
                print(f"  alpha {alpha:.2f}  F/mo {f_mo:8.3f}  S {s:.4f}")


if __name__ == "__main__":
    main()
