#!/usr/bin/env python3
"""Expected figures of the offers tests, computed apart from the C++ code with
the schedule tests' exact fractions (reference.py in tests/schedule): the
payments and totals, where the cost lines cross (closing costs + amount +
interest so far), and the refinance break-even from the two schedules.

Run: python3 tests/offers/reference.py
"""
import os
import sys
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "schedule"))
import reference as ref  # noqa: E402


def money(cents):
    return "%s%d.%02d" % ("-" if cents < 0 else "", *divmod(abs(cents), 100))


def offer(amount, freq, count, rate, points=0, paid=0, financed=0):
    rows, summary, _ = ref.schedule(amount + financed, freq, count, rate)
    closing = ref.half_up(Fraction(amount * points, 100_000)) + paid
    cost = [closing + amount + financed]
    for r in rows:
        cost.append(closing + amount + financed + r[5])
    return dict(rows=rows, summary=summary, closing=closing, cost=cost,
                fees=closing + financed, total=summary["paid"] + closing)


def first_crossing(a, b):
    """The first payment after which b costs less than a, having cost more."""
    was = None
    for k in range(min(len(a["cost"]), len(b["cost"]))):
        d = b["cost"][k] - a["cost"][k]
        if d != 0:
            if was is not None and (d < 0) != was:
                return k
            was = d < 0
    return None


def horizon(o, payments):
    rows = o["rows"][:payments]
    paid = sum(r[0] + r[3] for r in rows)
    return paid, rows[-1][4], paid + rows[-1][4] + o["closing"]


def break_even(current, new):
    saved = 0
    for k, row in enumerate(new["rows"]):
        stay = current["rows"][k][0] if k < len(current["rows"]) else 0
        saved += stay - row[0]
        if saved >= new["closing"]:
            return k + 1
    return None


A = offer(20000000, 6, 360, 6500, points=2000, paid=150000)
B = offer(20000000, 6, 360, 6875)
print("points offer: payment", money(A["summary"]["payment"]), "interest",
      money(A["summary"]["interest"]), "fees", money(A["fees"]), "total", money(A["total"]))
print("plain offer:  payment", money(B["summary"]["payment"]), "interest",
      money(B["summary"]["interest"]), "fees", money(B["fees"]), "total", money(B["total"]))
print("points offer cheaper after payment", first_crossing(B, A))
print("horizon 7 years A", [money(x) for x in horizon(A, 84)], "B", [money(x) for x in horizon(B, 84)])
CUR = offer(18000000, 6, 300, 7500)
NEW = offer(18000000, 6, 300, 6000, points=1000, paid=300000)
print("refinance: saving", money(CUR["summary"]["payment"] - NEW["summary"]["payment"]),
      "closing", money(NEW["closing"]), "break-even", break_even(CUR, NEW),
      "simple %.2f" % (NEW["closing"] / (CUR["summary"]["payment"] - NEW["summary"]["payment"])),
      "stay", money(CUR["summary"]["interest"]), money(CUR["total"]),
      "switch", money(NEW["summary"]["interest"]), money(NEW["total"]))
NEVER = offer(18000000, 6, 300, 7400, paid=900000)
print("refinance that never pays: saving", money(CUR["summary"]["payment"] - NEVER["summary"]["payment"]), "break-even", break_even(CUR, NEVER), "simple %.2f" % (NEVER["closing"] / (CUR["summary"]["payment"] - NEVER["summary"]["payment"])))
