# The same work as the data side's searches, in plain Python with the csv
# module, kept as a reference for python_reference_bench:
#   reference_searches.py INSTALL_FOLDER NUMBER GROUP_KEY
# searches the draw history for NUMBER (a white ball or the Mega Ball) and for
# GROUP_KEY, and scores every previous play against the first draw of its
# date (3 or more points win). Prints the counts, then the seconds the work
# took (not counting the interpreter's start) on the last line.
import csv, sys, time

folder, number, key = sys.argv[1], sys.argv[2], sys.argv[3]
data = folder + "/QVLNUMBERS/QVL6MEG/"
start = time.perf_counter()
with open(data + "QVLNUM62.Dat", newline="", encoding="cp1252", errors="replace") as f:
    draws = [r for r in csv.reader(f) if r]
by_number = [d for d in draws if number in d[3:9]]
by_group = [d for d in draws if d[9] == key]
first = {}
for d in draws:
    first.setdefault(d[0] + d[1] + d[2], d)
winners = 0
with open(data + "QVL6MEG2.PLY", newline="", encoding="cp1252", errors="replace") as f:
    for p in csv.reader(f):
        d = first.get(p[0][0:2] + p[0][3:5] + p[0][6:]) if p else None
        if d:
            score = sum(b in d[3:8] for b in p[1:6]) + (5 if p[6] == d[8] else 0)
            winners += score >= 3
elapsed = time.perf_counter() - start
print(len(by_number), len(by_group), winners)
print(f"{elapsed:.6f}")
