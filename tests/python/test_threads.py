"""Analyses on threads: each call has a store of its own, and the interpreter's lock is released."""

import threading
import time
from concurrent.futures import ThreadPoolExecutor

import numpy as np

import corvane

ALPHA = np.linspace(-10, 20, 31)


def table(spec, reynolds):
    return corvane.polar(corvane.airfoil(spec).respace(241), ALPHA, reynolds=reynolds).to_csv()


def test_two_threads_at_once_give_the_serial_results():
    jobs = [("naca2412", 1e6), ("naca0012", 3e5), ("naca6:65:18:0.3/0.5", 2e6), ("naca23015", 5e5)]
    serial = [table(*job) for job in jobs]
    with ThreadPoolExecutor(max_workers=2) as pool:
        threaded = list(pool.map(lambda job: table(*job), jobs))
    assert threaded == serial


def test_python_runs_while_an_analysis_does():
    # While one thread analyses, another keeps running Python: with the lock held all along
    # it could not step between the analysis' start and end.
    foil = corvane.airfoil("naca4415").respace(241)
    inside = threading.Event()
    done = threading.Event()
    steps = 0

    def analyse():
        inside.set()
        for _ in range(5):
            corvane.polar(foil, ALPHA, reynolds=1e6)
        done.set()

    worker = threading.Thread(target=analyse)
    worker.start()
    inside.wait()
    while not done.is_set():
        steps += 1
        time.sleep(0.001)
    worker.join()
    assert steps >= 20
