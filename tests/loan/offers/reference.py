#!/usr/bin/env python3
"""Expected figures of the offers tests, computed apart from the C++ code with
the schedule tests' exact fractions (reference.py in tests/schedule): the
payments and totals, where the cost lines cross (closing costs + amount +
interest so far) on one time axis in years, and the refinance break-even
from the same cost lines.

Run: python3 tests/offers/reference.py
"""
import os
import math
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
    return dict(rows=rows, summary=summary, closing=closing, cost=cost, freq=freq,
                fees=closing + financed, total=summary["paid"] + closing)


def cost_order(a, b):
    """The cost lines of a and b on one time axis: payment k of an offer falls
    at k / payments-per-year years, a line stays level between its payments
    and after its last. Every time either pays, in order, until both are paid
    off. Returns (changes, last sign of cost b - cost a, the time the last
    order began, b ever cheaper)."""
    per_a, per_b = ref.PER_YEAR[a["freq"]], ref.PER_YEAR[b["freq"]]
    times = sorted({Fraction(k, per_a) for k in range(len(a["cost"]))} |
                   {Fraction(k, per_b) for k in range(len(b["cost"]))})

    def at(o, per, t):
        return o["cost"][min(math.floor(t * per), len(o["cost"]) - 1)]

    changes, last, since, b_cheaper = 0, 0, Fraction(0), False
    for t in times:
        d = at(b, per_b, t) - at(a, per_a, t)
        sign = (d > 0) - (d < 0)
        if sign != 0 and sign != last:
            changes += 1 if last != 0 else 0
            last, since = sign, t
            b_cheaper = b_cheaper or sign < 0
    return changes, last, since, b_cheaper


def crossing(a, b):
    """(changes, 'a' or 'b' cheaper from then on, years to 2 decimals,
    payment number when both share a frequency), or None."""
    changes, last, since, _ = cost_order(a, b)
    if changes == 0:
        return None
    payment = since * ref.PER_YEAR[a["freq"]] if a["freq"] == b["freq"] else None
    return changes, "b" if last < 0 else "a", "%.2f" % float(since), payment


def horizon(o, payments):
    rows = o["rows"][:payments]
    paid = sum(r[0] + r[3] for r in rows)
    return paid, rows[-1][4], paid + rows[-1][4] + o["closing"]


def break_even(current, new):
    """The payment from which the new loan's cost line stays under the
    current one's until both are paid off; None when it does not end under
    it. Also whether it is under it at some time."""
    _, last, since, ever = cost_order(current, new)
    return (since * ref.PER_YEAR[new["freq"]] if last < 0 else None), ever


A = offer(20000000, 6, 360, 6500, points=2000, paid=150000)
B = offer(20000000, 6, 360, 6875)
print("points offer: payment", money(A["summary"]["payment"]), "interest",
      money(A["summary"]["interest"]), "fees", money(A["fees"]), "total", money(A["total"]))
print("plain offer:  payment", money(B["summary"]["payment"]), "interest",
      money(B["summary"]["interest"]), "fees", money(B["fees"]), "total", money(B["total"]))
print("points against plain: (changes, cheaper, years, payment)", crossing(B, A))
print("horizon 7 years A", [money(x) for x in horizon(A, 84)], "B", [money(x) for x in horizon(B, 84)])

# Four offers paid at different frequencies (6 Monthly, 4 Biweekly, 3 Weekly,
# 7 Quarterly): every pair once.
MIXED = [("Monthly", offer(20000000, 6, 360, 6500, points=2000, paid=150000)),
         ("Biweekly", offer(20000000, 4, 780, 6625, paid=100000)),
         ("Weekly", offer(20000000, 3, 1560, 6750)),
         ("Quarterly", offer(20000000, 7, 120, 6250, points=1000, paid=50000))]
for i in range(len(MIXED)):
    for j in range(i + 1, len(MIXED)):
        (na, a), (nb, b) = MIXED[i], MIXED[j]
        print("mixed", na, nb, crossing(a, b))

CUR = offer(18000000, 6, 300, 7500)
NEW = offer(18000000, 6, 300, 6000, points=1000, paid=300000)
print("refinance: saving", money(CUR["summary"]["payment"] - NEW["summary"]["payment"]),
      "closing", money(NEW["closing"]), "break-even", break_even(CUR, NEW),
      "crossing", crossing(CUR, NEW),
      "simple %.2f" % (NEW["closing"] / (CUR["summary"]["payment"] - NEW["summary"]["payment"])),
      "stay", money(CUR["summary"]["interest"]), money(CUR["total"]),
      "switch", money(NEW["summary"]["interest"]), money(NEW["total"]))
NEVER = offer(18000000, 6, 300, 7400, paid=900000)
print("refinance that never pays: saving", money(CUR["summary"]["payment"] - NEVER["summary"]["payment"]),
      "break-even", break_even(CUR, NEVER), "crossing", crossing(CUR, NEVER),
      "simple %.2f" % (NEVER["closing"] / (CUR["summary"]["payment"] - NEVER["summary"]["payment"])))
# A shorter loan: a higher payment, yet it costs less from its break-even on.
SHORT = offer(18000000, 6, 180, 6000, paid=300000)
print("refinance to 15 years: saving", money(CUR["summary"]["payment"] - SHORT["summary"]["payment"]),
      "break-even", break_even(CUR, SHORT), "crossing", crossing(CUR, SHORT),
      "stay", money(CUR["total"]), "switch", money(SHORT["total"]))
# A longer loan at a lower rate: cheaper for a while, dearer in the end.
LONGER = offer(18000000, 6, 360, 7000, paid=300000)
print("refinance to 30 years: saving", money(CUR["summary"]["payment"] - LONGER["summary"]["payment"]),
      "break-even", break_even(CUR, LONGER), "crossing", crossing(CUR, LONGER),
      "stay", money(CUR["total"]), "switch", money(LONGER["total"]))

# The same loan paid monthly with 500.00 of fees and every two weeks without:
# the costs differ from the start (200,500.00 against 200,000.00).
FEES = offer(20000000, 6, 360, 6500, paid=50000)
PLAIN_BIWEEKLY = offer(20000000, 4, 780, 6500)
print("monthly with fees against biweekly:", crossing(FEES, PLAIN_BIWEEKLY))
