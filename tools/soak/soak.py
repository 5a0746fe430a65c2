#!/usr/bin/env python3
"""Plays the game at random for hours through the playtest driver, and kills it now and then.

Each run starts from a ready profile or a new game, on its own seed and data folder. A run is cut into sessions by
kills at random moments: half by the driver's `kill` command, half by SIGKILL while the game is busy, which can land
in the middle of a save. Every session after the first starts again on the same folder and must reach play.

It reports, one JSON line per run: game seconds played, kills, real seconds, the longest time on one screen, the
resident memory every ten minutes in the longest session (with the heap in use and held, the objects and the monsters
owned then, which tell a leak from a growing collection or from freed pages kept), and any failure. It exits 1 when
a run fails, a save is kept as unreadable, or a screen holds the monkey for longer than --stuck-minutes.

    tools/soak/soak.py --runs 6 --minutes 60 --kills 20 [--playtest build/bin/playtest] [--out /tmp/soak]
"""

import argparse
import datetime
import json
import os
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import time

STARTS = ["after-tutorial", "first-badge", "all-unlocked", "new:fire", "new:water", "new:grass"]
CLOCK = datetime.datetime(2030, 1, 10, 12, 0, 0)
CHUNK_SECONDS = 60  # of game time between two looks at the screen and the memory


def resident_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return None


def screen_of(state_line, ui_line):
    """What the player sees, coarsely: the state, the scenes and the top three levels of each tappable control.
    None while the player can walk: the joystick always leads somewhere else."""
    state = json.loads(state_line)
    paths = [item["path"] for item in json.loads(ui_line) if item["tappable"]]
    if any(path.endswith("/Joystick") for path in paths):
        return None
    roots = sorted({"/".join(path.split("/")[:3]) for path in paths})
    return json.dumps([state["state"], state["scenes"], roots])


class Session:
    """One launch of the driver, fed a command at a time on its standard input."""

    def __init__(self, args, folder, seed, clock, profile, log):
        command = [args.playtest, "--data-dir", str(folder), "--seed", str(seed), "--clock", clock.replace(microsecond=0).isoformat()]
        if profile:
            command += ["--profile", profile]
        self.errors = open(log, "w")
        self.process = subprocess.Popen(command + ["-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.errors, text=True, bufsize=1)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def ask(self, line):
        self.send(line)
        answer = self.process.stdout.readline()
        if not answer:
            raise EOFError(line)
        return answer

    def look(self):
        return screen_of(self.ask("state"), self.ask("ui"))

    def finish(self, killed):
        if killed:
            self.process.kill()
        else:
            self.process.stdin.close()
        code = self.process.wait()
        self.errors.close()
        return code


def bad_files(folder):
    return sorted(str(path.relative_to(folder)) for path in folder.rglob("*.bad"))


def cut_points(total, kills, rng):
    """Session lengths in game seconds, at least one chunk each."""
    cuts = sorted(rng.uniform(0, total) for _ in range(kills))
    edges = [0] + cuts + [total]
    return [max(CHUNK_SECONDS / 4, b - a) for a, b in zip(edges, edges[1:])]


def play_session(session, seconds, rng, run):
    """Monkey play for `seconds` of game time; updates the run's screen and memory records."""
    played = 0
    while played < seconds:
        chunk = min(CHUNK_SECONDS, seconds - played)
        session.send(f"monkey {chunk:.1f}")
        screen = session.look()
        played += chunk
        run["gameSeconds"] += chunk
        if screen and screen == run["screen"]:
            run["onScreen"] += chunk
        else:
            run["screen"], run["onScreen"] = screen, chunk
        if run["onScreen"] > run["longestOnScreen"]:
            run["longestOnScreen"], run["longestScreen"] = run["onScreen"], screen
        census = json.loads(session.ask("memory"))
        census["residentMb"] = resident_mb(session.process.pid)
        run["memory"].append(census)
    return played


def soak_run(args, seed, start, out):
    rng = random.Random(seed)
    folder = out / f"run-{seed}"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    run = {"seed": seed, "start": start, "gameSeconds": 0, "kills": 0, "screen": None, "onScreen": 0,
           "longestOnScreen": 0, "longestScreen": None, "memory": [], "failure": None, "badFiles": []}
    began, clock = time.monotonic(), CLOCK
    lengths = cut_points(args.minutes * 60, args.kills, rng)
    longest = []
    for index, seconds in enumerate(lengths):
        last = index == len(lengths) - 1
        profile = start if index == 0 and not start.startswith("new:") else None
        session = Session(args, folder / "data", seed * 1000 + index, clock, profile, folder / f"session-{index}.log")
        run["memory"] = []
        try:
            session.send("newgame " + start[4:] if index == 0 and start.startswith("new:") else "boot")
            if not json.loads(session.ask("state"))["state"]:
                raise RuntimeError("the game did not reach play")
            by_signal = not last and rng.random() < 0.5
            played = play_session(session, seconds if not by_signal else seconds * rng.random(), rng, run)
            if by_signal:
                # The last stretch runs on while the kill lands at a random moment inside it.
                session.send(f"monkey {CHUNK_SECONDS}")
                time.sleep(rng.uniform(0, CHUNK_SECONDS / args.speed))
            elif not last:
                session.send("kill")
            code = session.finish(killed=by_signal)
        except (EOFError, RuntimeError, json.JSONDecodeError, BrokenPipeError) as failure:
            code = session.finish(killed=True)
            run["failure"] = f"session {index}: {failure!r}, exit {code}"
            break
        if code not in (0, -signal.SIGKILL):
            run["failure"] = f"session {index}: exit {code}, see {folder / f'session-{index}.log'}"
            break
        if not last:
            run["kills"] += 1
        clock += datetime.timedelta(seconds=played + rng.uniform(0, 3 * 3600))
        if len(run["memory"]) > len(longest):
            longest = run["memory"]
        run["badFiles"] = bad_files(folder / "data")
        if run["badFiles"]:
            break
    run["realSeconds"] = round(time.monotonic() - began, 1)
    # Every ten minutes of game time, in the longest session.
    samples = longest[::10] + longest[-1:]
    run["rssMb"] = [round(sample["residentMb"]) for sample in samples if sample["residentMb"]]
    run["heapMb"] = [round(sample["heapMb"]) for sample in samples]
    run["heapHeldMb"] = [round(sample["heapHeldMb"]) for sample in samples]
    run["objects"] = [sample["objects"] for sample in samples]
    run["monsters"] = [sample["monsters"] for sample in samples]
    run["sessionGameSeconds"] = len(longest) * CHUNK_SECONDS
    for key in ("screen", "onScreen", "memory"):
        del run[key]
    return run


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default="build/bin/playtest")
    parser.add_argument("--runs", type=int, default=6)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--minutes", type=float, default=60, help="of game time in each run")
    parser.add_argument("--kills", type=int, default=10, help="in each run")
    parser.add_argument("--stuck-minutes", type=float, default=15)
    parser.add_argument("--speed", type=float, default=100, help="game seconds per real second, to time SIGKILLs")
    parser.add_argument("--out", default="/tmp/wildtrail-soak")
    args = parser.parse_args()
    args.playtest = os.path.abspath(args.playtest)

    out = pathlib.Path(args.out)
    healthy = True
    for seed in range(args.first_seed, args.first_seed + args.runs):
        run = soak_run(args, seed, STARTS[seed % len(STARTS)], out)
        stuck = run["longestOnScreen"] > args.stuck_minutes * 60
        healthy &= not run["failure"] and not run["badFiles"] and not stuck
        print(json.dumps(run), flush=True)
    return 0 if healthy else 1


if __name__ == "__main__":
    sys.exit(main())
