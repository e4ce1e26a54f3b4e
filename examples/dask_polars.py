"""A table of polars computed on a Dask cluster.

Every airfoil x flap angle x Reynolds number of the table is one task: Dask hands the tasks
to its workers, each worker runs corvane on them, and the polars come back in the order of
the table, the same as computed one after the other on one machine.

    bash scripts/python examples/dask_polars.py                     # two workers on this machine
    bash scripts/python examples/dask_polars.py tcp://HOST:8786     # the workers of a cluster

For a cluster, start a scheduler (``dask-scheduler``, listening on port 8786) and workers
(``dask-worker tcp://HOST:8786``) on machines where corvane can be imported (the package
installed by ``cmake --install``, or PYTHONPATH naming build/python/python); airfoils read
from files need the files on every worker. The polars are written to standard output as CSV.
"""

import itertools
import sys

import numpy as np

import corvane

SECTIONS = ["naca2412", "naca4415", "naca23015"]
FLAPS = [0.0, 10.0]           # plain flap (type 1) at 75 % chord, degrees, trailing edge down
REYNOLDS = [3e5, 1e6]
ALPHA = np.linspace(-4, 12, 9)


def table_jobs(sections=SECTIONS, flaps=FLAPS, reynolds=REYNOLDS):
    """The table's entries: (airfoil text, flap angle, Reynolds number)."""
    return list(itertools.product(sections, flaps, reynolds))


def polar_of(section, flap, reynolds, alpha=ALPHA):
    """One entry of the table."""
    foil = corvane.airfoil(section)
    if flap:
        foil = foil.flap(1, 0.75, -flap)
    return corvane.polar(foil, alpha, reynolds=reynolds)


def serial_table(jobs):
    """The table computed here, one polar after the other."""
    return [polar_of(*job) for job in jobs]


def cluster_table(client, jobs):
    """The table computed by the workers of a dask.distributed Client."""
    # The workers get this file, so that they know polar_of.
    client.upload_file(__file__)
    futures = client.map(polar_of, *zip(*jobs))
    return client.gather(futures)


def as_csv(polars):
    """The polars as one CSV text: the header once, then every polar's rows."""
    header = polars[0].to_csv().splitlines(keepends=True)[0]
    return header + "".join(p.to_csv()[len(header):] for p in polars)


def main(address=None):
    from dask.distributed import Client, LocalCluster

    if address:
        with Client(address) as client:
            return as_csv(cluster_table(client, table_jobs()))
    with LocalCluster(n_workers=2, threads_per_worker=1, dashboard_address=None) as cluster, \
            Client(cluster) as client:
        return as_csv(cluster_table(client, table_jobs()))


if __name__ == "__main__":
    sys.stdout.write(main(sys.argv[1] if len(sys.argv) > 1 else None))
