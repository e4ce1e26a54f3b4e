"""The example of examples/: a table of polars on a Dask LocalCluster of two workers equals
the table computed one polar after the other."""

import importlib.util

import numpy as np

from conftest import ROOT

spec = importlib.util.spec_from_file_location("dask_polars", ROOT / "examples" / "dask_polars.py")
example = importlib.util.module_from_spec(spec)
spec.loader.exec_module(example)


def test_a_local_cluster_of_two_workers_computes_the_serial_table():
    from dask.distributed import Client, LocalCluster

    jobs = example.table_jobs(sections=["naca2412", "naca4415"], flaps=[0.0, 10.0], reynolds=[3e5, 1e6])
    serial = example.serial_table(jobs)
    with LocalCluster(n_workers=2, threads_per_worker=1, dashboard_address=None) as cluster, \
            Client(cluster) as client:
        assert len(client.scheduler_info()["workers"]) == 2
        clustered = example.cluster_table(client, jobs)
    assert [p.to_csv() for p in clustered] == [p.to_csv() for p in serial]
    for a, b in zip(clustered, serial):
        for column in ("alpha", "cl", "cd", "cm", "xtr_upper", "xtr_lower", "xsep_upper", "xsep_lower"):
            assert np.array_equal(getattr(a, column), getattr(b, column), equal_nan=True)
    # The flapped entries differ from the clean ones: the table is not one polar repeated.
    assert serial[0].to_csv() != serial[2].to_csv()
    assert example.as_csv(clustered).count("\n") == 1 + len(jobs) * len(example.ALPHA)
