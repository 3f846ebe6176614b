#!/usr/bin/env python3
"""Checks that a sound recording holds sound: a raw recording of signed 16-bit samples, as SDL's
disk audio driver writes the game's mixer output (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE).
It fails when the recording is missing or empty, or when it is silent: no sample reaches a
twentieth of full scale, or fewer than one sample in a thousand is above the noise floor.

    python3 tools/sound_check.py RECORDING
"""
import array
import sys

LOUD = 32768 // 20  # a sample this far from zero is heard
FLOOR = 64          # below this a sample counts as silence


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        with open(argv[1], "rb") as f:
            data = f.read()
    except OSError as e:
        print(f"sound_check: cannot read {argv[1]}: {e}", file=sys.stderr)
        return 1
    samples = array.array("h")
    samples.frombytes(data[: len(data) // 2 * 2])
    if sys.byteorder != "little":
        samples.byteswap()
    if not samples:
        print(f"sound_check: {argv[1]} holds no samples", file=sys.stderr)
        return 1
    peak = max(abs(s) for s in samples)
    heard = sum(1 for s in samples if abs(s) > FLOOR)
    seconds = len(samples) / 2 / 44100
    print(f"sound_check: {argv[1]}: {seconds:.1f} s (at 44.1 kHz stereo), peak {peak}, "
          f"{100 * heard / len(samples):.2f}% of samples above the noise floor")
    if peak < LOUD or heard * 1000 < len(samples):
        print("sound_check: the recording is silent", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
