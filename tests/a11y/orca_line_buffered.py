#!/usr/bin/python3
"""Runs Orca with its debug output going to a file written line by line, so that a reader sees
each line as soon as Orca writes it.
  orca_line_buffered.py DEBUG_FILE [ORCA OPTIONS...]"""
import builtins
import runpy
import shutil
import sys

debug_file = sys.argv[1]
real_open = builtins.open


def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if file == debug_file and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file=" + debug_file] + sys.argv[2:]
runpy.run_path(shutil.which("orca") or "/usr/bin/orca", run_name="__main__")
