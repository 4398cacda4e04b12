#!/usr/bin/env python3
"""Expected APR and APRC for the APR tests, computed apart from the C++ code:
the schedules with the schedule tests' exact fractions (reference.py in
tests/schedule), the unit-periods counted back with Python's calendar, and
both rate equations solved by bisection in 60-digit decimals. Written out as
C++ table rows.

Run: python3 tests/apr/reference.py > /tmp/apr-reference.txt
"""
import calendar
import datetime
import os
import sys
from decimal import Decimal, getcontext
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "schedule"))
import reference as ref  # noqa: E402

getcontext().prec = 60

# Unit-periods a year and how dated payments are placed, by frequency index.
PER_YEAR = {0: 1, 1: 365, 2: 360, 3: 52, 4: 26, 5: 24, 6: 12, 7: 4, 8: 2, 9: 1}


def add_months(day, months):
    index = day.year * 12 + day.month - 1 + months
    year, month = divmod(index, 12)
    return datetime.date(year, month + 1, min(day.day, calendar.monthrange(year, month + 1)[1]))


def due_date(first, freq, k):
    """Payment k (0 is the first)."""
    if freq in (1, 3, 4):
        return first + datetime.timedelta(days=k * {1: 1, 3: 7, 4: 14}[freq])
    if freq == 5:
        assert first.day <= 15
        month = add_months(first.replace(day=1), k // 2)
        day = first.day + 15 * (k % 2)
        return month.replace(day=min(day, calendar.monthrange(month.year, month.month)[1]))
    return add_months(first, k * {6: 1, 7: 3, 8: 6, 9: 12}[freq])


def months_back(start, date):
    m = (date.year - start.year) * 12 + date.month - start.month
    while m > 0 and add_months(date, -m) < start:
        m -= 1
    return m


def position(start, date, freq):
    """(whole unit-periods, odd fraction) counted back from date to start."""
    days = (date - start).days
    if freq in (1, 3, 4):
        length = {1: 1, 3: 7, 4: 14}[freq]
        return days // length, Fraction(days % length, length)
    m = months_back(start, date)
    left = (add_months(date, -m) - start).days
    if freq == 5:
        periods = 2 * m
        while left >= 15:
            periods, left = periods + 1, left - 15
        return periods, Fraction(left, 15)
    if freq == 9:
        y = m // 12
        return y, Fraction((add_months(date, -12 * y) - start).days, 365)
    size = {6: 1, 7: 3, 8: 6}[freq]
    return m // size, (Fraction(m % size) + Fraction(left, 30)) / size


def dec(x):
    return Decimal(x.numerator) / Decimal(x.denominator) if isinstance(x, Fraction) else Decimal(x)


def bisect(balance, high=Decimal(10)):
    low = Decimal(0)
    assert balance(low) < 0 < balance(high)
    for _ in range(220):
        mid = (low + high) / 2
        if balance(mid) < 0:
            low = mid
        else:
            high = mid
    return (low + high) / 2


def us_rate(advances, payments):
    """advances, payments: (cents, periods, fraction)."""
    def pv(flows, i):
        return sum(Decimal(a) / ((1 + dec(f) * i) * (1 + i) ** t) for a, t, f in flows)
    return bisect(lambda i: pv(advances, i) - pv(payments, i))


def eu_rate(advances, payments):
    """advances, payments: (cents, years as Fraction)."""
    def pv(flows, x):
        return sum(Decimal(a) * (1 + x) ** (-dec(y)) for a, y in flows)
    return bisect(lambda x: pv(advances, x) - pv(payments, x))


def loan_case(amount, freq, count, rate, points=0, paid=0, financed=0, dates=None):
    rows, _, _ = ref.schedule(amount + financed, freq, count, rate)
    pts = ref.half_up(Fraction(amount * points, 100_000))
    af = amount - pts - paid
    payments = [r[0] for r in rows]
    if dates:
        start, first = dates
        due = [due_date(first, freq, k) for k in range(len(payments))]
        us_pay = [(p, *position(start, d, freq)) for p, d in zip(payments, due)]
        eu_pay = [(p, Fraction((d - start).days, 365)) for p, d in zip(payments, due)]
    else:
        us_pay = [(p, k + 1, 0) for k, p in enumerate(payments)]
        eu_pay = [(p, Fraction(k + 1, PER_YEAR[freq])) for k, p in enumerate(payments)]
    i = us_rate([(af, 0, 0)], us_pay)
    x = eu_rate([(af, 0)], eu_pay)
    return i * PER_YEAR[freq] * 100, x * 100, af


def iso(day):
    return 'QDate(%d, %d, %d)' % (day.year, day.month, day.day) if day else 'QDate()'


D = datetime.date
LOANS = [
    # name, amount, freq, count, rate, points, paid, financed, dates
    ("no fees: the note rate", 10000000, 6, 360, 8750, 0, 0, 0, None),
    ("points and fees paid", 20000000, 6, 360, 6500, 2000, 150000, 0, None),
    ("the same fees financed", 20000000, 6, 360, 6500, 0, 0, 150000 + 400000, None),
    ("the same fees paid", 20000000, 6, 360, 6500, 0, 150000 + 400000, 0, None),
    ("daily 365 with fees", 1000000, 1, 730, 9000, 1000, 5000, 0, None),
    ("daily 360 with fees", 1000000, 2, 720, 9000, 1000, 5000, 0, None),
    ("weekly with fees", 2500000, 3, 260, 7250, 500, 20000, 10000, None),
    ("biweekly with fees", 2500000, 4, 130, 7250, 500, 20000, 0, None),
    ("twice a month with fees", 2500000, 5, 120, 7250, 0, 35000, 0, None),
    ("quarterly with fees", 5000000, 7, 40, 5125, 1250, 0, 0, None),
    ("half-yearly with fees", 5000000, 8, 20, 5125, 0, 0, 60000, None),
    ("yearly with fees", 5000000, 9, 10, 5125, 1000, 25000, 0, None),
    ("constant with fees", 500000, 0, 12, 1000, 0, 2500, 0, None),
    ("zero rate with a fee", 1200000, 6, 12, 0, 0, 30000, 0, None),
    ("monthly, first period long", 1500000, 6, 36, 11000, 0, 25000, 0,
     (D(2024, 1, 10), D(2024, 3, 1))),
    ("monthly, first period short", 1500000, 6, 36, 11000, 0, 25000, 0,
     (D(2024, 1, 20), D(2024, 2, 1))),
    ("monthly on the 31st", 1500000, 6, 24, 11000, 0, 0, 0, (D(2023, 12, 15), D(2024, 1, 31))),
    ("weekly, first period long", 800000, 3, 52, 14000, 0, 6000, 0,
     (D(2024, 3, 1), D(2024, 3, 12))),
    ("biweekly, first period short", 800000, 4, 26, 14000, 0, 6000, 0,
     (D(2024, 3, 1), D(2024, 3, 8))),
    ("twice a month, odd days", 800000, 5, 24, 14000, 0, 6000, 0, (D(2024, 2, 3), D(2024, 3, 1))),
    ("quarterly, first period long", 3000000, 7, 12, 6000, 750, 0, 0,
     (D(2024, 1, 5), D(2024, 5, 20))),
    ("yearly, first period short", 3000000, 9, 5, 6000, 750, 0, 0, (D(2024, 5, 1), D(2025, 2, 1))),
    ("daily, first period long", 300000, 1, 90, 18000, 0, 1500, 0,
     (D(2024, 6, 1), D(2024, 6, 2))),
]


def loan_rows():
    for name, amount, freq, count, rate, points, paid, financed, dates in LOANS:
        apr, aprc, af = loan_case(amount, freq, count, rate, points, paid, financed, dates)
        start, first = dates if dates else (None, None)
        print('    QTest::newRow("%s") << loan(%d, %d, %d, %d) << fees(%d, %d, %d) << %s << %s'
              ' << %d << %.10f << %.10f;' % (name, amount, freq, count, rate, points, paid,
                                            financed, iso(start), iso(first), af, apr, aprc))


if __name__ == "__main__":
    loan_rows()
