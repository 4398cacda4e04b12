#!/usr/bin/env python3
"""Expected figures for the loan structure tests (rate changes, interest-only
start, balloon, lower payment after extras, accelerated biweekly), computed
apart from the C++ code with reference.py's exact fractions and 80-digit
level payments, written out as C++ table rows.

Run: python3 tests/schedule/structure_reference.py > /tmp/structure.txt
"""
from fractions import Fraction

from reference import FREQ_NAME, half_up, periodic, regular_payment

MONTHLY, BIWEEKLY = 6, 4


def structured(amount, freq, count, rate, per=0, one_offs=(), recurring=None, changes=(),
               io=0, over=0, typed=0, recast=False, biweekly=False):
    """One row per period: (payment, interest, principal, extra, balance,
    cumulative, period, rate step); the rules as the help text states them."""
    if biweekly:
        monthly = regular_payment(amount, freq, count, rate)
        pay = half_up(Fraction(monthly, 2))
        freq, count = BIWEEKLY, -(-count * 26 // 12)
        start_pay = pay
    elif typed:
        start_pay = typed
    else:
        start_pay = regular_payment(amount, freq, over or count, rate)
    amortize_over = over or count
    applied = {}
    for number, new_rate in changes:
        if 2 <= number <= count:
            applied[number] = new_rate
    extra_at = {}
    for number, cents in one_offs:
        extra_at[number] = extra_at.get(number, 0) + cents
    if recurring:
        cents, every, first = recurring
        for number in range(first, count + 1, every):
            extra_at[number] = extra_at.get(number, 0) + cents

    rows = []
    balance, cumulative, paid, extra_total = amount, 0, 0, 0
    current_rate, step, pay = rate, 0, start_pay
    first_regular = None
    recast_due = False
    never_amortises = False
    for period in range(1, count + 1):
        recompute = recast_due or (io > 0 and period == io + 1)
        recast_due = False
        if period in applied:
            current_rate = applied[period]
            step += 1
            recompute = True
        in_io = period <= io
        if recompute and not typed and not in_io:
            pay = regular_payment(balance, freq, amortize_over - period + 1, current_rate)
        if not in_io and first_regular is None:
            first_regular = pay
        interest = half_up(balance * periodic(current_rate, freq))
        if in_io:
            last, payment = False, interest
        else:
            last = period == count or balance + interest <= pay
            payment = balance + interest if last else pay
        principal = payment - interest
        if principal <= 0 and not last and not in_io:
            never_amortises = True
        balance -= principal
        extra = min(per + extra_at.get(period, 0), balance)
        balance -= extra
        cumulative += interest
        paid += payment + extra
        extra_total += extra
        rows.append((payment, interest, principal, extra, balance, cumulative, period, step))
        if balance == 0:
            break
        if recast and extra > 0:
            recast_due = True
    balloon = rows[-1][0] if (over or typed) and len(rows) == count else 0
    summary = dict(payment=first_regular if first_regular is not None else pay, made=len(rows),
                   last=rows[-1][0], interest=cumulative, paid=paid, extra=extra_total,
                   balloon=balloon)
    warnings = []
    if never_amortises:
        warnings.append("NeverAmortises")
    if not (over or typed) and rows[-1][0] - pay > pay:
        warnings.append("Balloon")
    return rows, summary, warnings


CASES = [
    # name, (amount, freq, count, rate), extras (per, one-offs, recurring), structure keywords
    ("adjustable-rate mortgage with two changes", (30000000, MONTHLY, 360, 6500),
     (0, (), None), dict(changes=((61, 7250), (121, 5875)))),
    ("5-year car loan with a balloon over 7 years", (3500000, MONTHLY, 60, 7900),
     (0, (), None), dict(over=84)),
    ("lower payment after a 10,000 one-off", (25000000, MONTHLY, 360, 6000),
     (0, ((24, 1000000),), None), dict(recast=True)),
    ("interest-only start of 24", (50000000, MONTHLY, 120, 5000), (0, (), None), dict(io=24)),
    ("rate change inside an interest-only start", (50000000, MONTHLY, 120, 5000),
     (0, (), None), dict(io=24, changes=((13, 6000), (37, 4500)))),
    ("lower payment after a one-off with a later rate change", (20000000, MONTHLY, 240, 6500),
     (0, ((12, 1500000),), None), dict(recast=True, changes=((60, 8000),))),
    ("balloon with extras", (4000000, MONTHLY, 60, 6000), (5000, ((30, 200000),), None),
     dict(over=120)),
    ("balloon repaid early by extras", (4000000, MONTHLY, 60, 6000),
     (5000, ((30, 2500000),), None), dict(over=120)),
    ("typed balloon payment", (5000000, MONTHLY, 36, 7000), (0, (), None), dict(typed=70000)),
    ("rate rise the typed payment does not cover", (10000000, MONTHLY, 120, 3000),
     (0, (), None), dict(typed=30000, changes=((13, 6000),))),
    ("rate change to 0 and back", (1200000, MONTHLY, 24, 9000), (0, (), None),
     dict(changes=((7, 0), (13, 12000)))),
    ("lower payment after every recurring extra", (15000000, MONTHLY, 180, 5500),
     (0, (), (100000, 12, 12)), dict(recast=True)),
    ("interest-only start with a balloon over 120", (20000000, MONTHLY, 60, 7000),
     (0, (), None), dict(io=12, over=120)),
    ("extras end the loan before a rate change", (1000000, MONTHLY, 60, 6000),
     (0, ((2, 990000),), None), dict(changes=((30, 9000),))),
    ("two changes on one payment: the later holds", (10000000, MONTHLY, 120, 4000),
     (0, (), None), dict(changes=((25, 9000), (25, 5000)))),
    ("accelerated biweekly", (25000000, MONTHLY, 360, 6000), (0, (), None),
     dict(biweekly=True)),
    ("accelerated biweekly with a one-off", (18000000, MONTHLY, 300, 7125),
     (0, ((52, 500000),), None), dict(biweekly=True)),
    ("weekly loan with a rate change", (1500000, 3, 260, 12500), (0, (), None),
     dict(changes=((105, 9999),))),
]


def structure_cpp(s):
    """structureOf(rate changes, interest only, balloon over, balloon payment,
    lower payment, accelerated biweekly), the test's helper."""
    changes = "QList<RateChange>{%s}" % ", ".join("{%d, %d}" % c for c in s.get("changes", ()))
    return "structureOf(%s, %d, %d, %d, %s, %s)" % (
        changes, s.get("io", 0), s.get("over", 0), s.get("typed", 0),
        "true" if s.get("recast") else "false", "true" if s.get("biweekly") else "false")


def extras_cpp(per, one_offs, recurring):
    one = "QList<OneOffExtra>{" + ", ".join("{%d, %d}" % o for o in one_offs) + "}"
    if not recurring:
        return "ExtraPayments{%d, %s}" % (per, one)
    return "ExtraPayments{%d, %s, RecurringExtra{%d, %d, %d}}" % ((per, one) + tuple(recurring))


def warnings_cpp(warnings):
    if not warnings:
        return "ScheduleWarnings()"
    return "ScheduleWarnings(" + " | ".join("ScheduleWarning::" + w for w in warnings) + ")"


def main():
    print("// structured schedules")
    for name, (amount, freq, count, rate), (per, one_offs, recurring), s in CASES:
        rows, t, warnings = structured(amount, freq, count, rate, per, one_offs, recurring, **s)
        n = len(rows)
        picks = {0, 1, n // 2, n - 2, n - 1}
        # The row before and at every change of rate or payment.
        for k in range(1, n):
            if rows[k][0] != rows[k - 1][0] or rows[k][7] != rows[k - 1][7]:
                picks |= {k - 1, k}
        picks = sorted(p for p in picks if 0 <= p < n)
        print('    QTest::newRow("%s")' % name)
        print("        << Loan{%d, Frequency::%s, %d, %d} << %s" %
              (amount, FREQ_NAME[freq], count, rate, extras_cpp(per, one_offs, recurring)))
        print("        << %s" % structure_cpp(s))
        print("        << Totals{%d, %d, %d, %d, %d, %d, %d} << %s" %
              (t["payment"], t["made"], t["last"], t["interest"], t["paid"], t["extra"],
               t["balloon"], warnings_cpp(warnings)))
        print("        << QList<SpotRow>{%s};" % ", ".join(
            "{%d, {%s}}" % (k, ", ".join(str(v) for v in rows[k])) for k in picks))
    print("// accelerated biweekly against the monthly loan: payments, interest")
    for name, (amount, freq, count, rate), (per, one_offs, recurring), s in CASES:
        if s.get("biweekly"):
            _, b, _ = structured(amount, freq, count, rate, per, one_offs, recurring, **s)
            _, m, _ = structured(amount, freq, count, rate, per, one_offs, recurring)
            print("    // %s: biweekly %d payments, %d interest; monthly %d payments, %d interest"
                  % (name, b["made"], b["interest"], m["made"], m["interest"]))


if __name__ == "__main__":
    main()
