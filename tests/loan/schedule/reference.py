#!/usr/bin/env python3
"""Expected figures for the schedule tests, computed apart from the C++ code:
exact fractions and 80-digit decimals, written out as C++ table rows.

Run: python3 tests/schedule/reference.py > /tmp/reference.txt
"""
import calendar
import datetime
from decimal import Decimal, getcontext, ROUND_HALF_UP, ROUND_CEILING
from fractions import Fraction
import math

getcontext().prec = 80

RATE_DIVISOR = [0, 365, 360, 52, 26, 24, 12, 4, 2, 1]  # 0: the annual rate itself
PER_YEAR = [24, 365, 360, 52, 26, 24, 12, 4, 2, 1]
FREQ_NAME = ["Constant", "Daily365", "Daily360", "Weekly", "Biweekly", "Bimonthly",
             "Monthly", "Quarterly", "Biannually", "Annually"]


def half_up(x: Fraction) -> int:
    """x rounded half away from zero to an integer."""
    if x < 0:
        return -half_up(-x)
    return math.floor(x + Fraction(1, 2))


def periodic(rate_thousandths, freq) -> Fraction:
    return Fraction(rate_thousandths, 100_000 * max(RATE_DIVISOR[freq], 1))


def level_payment(amount_cents, freq, count, rate_thousandths) -> Decimal:
    """The exact level payment in cents, as an 80-digit decimal."""
    if rate_thousandths == 0:
        return Decimal(amount_cents) / Decimal(count)
    i = periodic(rate_thousandths, freq)
    di = Decimal(i.numerator) / Decimal(i.denominator)
    return Decimal(amount_cents) * di / (1 - (1 + di) ** (-count))


def regular_payment(amount_cents, freq, count, rate_thousandths) -> int:
    if rate_thousandths == 0:
        return half_up(Fraction(amount_cents, count))
    exact = level_payment(amount_cents, freq, count, rate_thousandths)
    # The program rounds a double near this value: make sure no tie is close.
    distance = abs((exact - exact.to_integral_value(rounding="ROUND_FLOOR")) - Decimal("0.5"))
    assert distance > Decimal("1e-6"), ("payment too close to a half cent", exact)
    return int(exact.quantize(Decimal(1), rounding=ROUND_HALF_UP))


def schedule(amount, freq, count, rate, per_payment=0, one_offs=(), recurring=None):
    """recurring: (amount, every, from), paid on from, from + every, ..."""
    i = periodic(rate, freq)
    pay = regular_payment(amount, freq, count, rate)
    extra_at = {}
    for number, cents in one_offs:
        extra_at[number] = extra_at.get(number, 0) + cents
    if recurring:
        cents, every, start = recurring
        for number in range(start, count + 1, every):
            extra_at[number] = extra_at.get(number, 0) + cents
    rows = []
    balance, cumulative, paid, extra_total = amount, 0, 0, 0
    never_amortises = False
    for period in range(1, count + 1):
        interest = half_up(balance * i)
        payment = pay
        last = period == count or balance + interest <= pay
        if last:
            payment = balance + interest
        principal = payment - interest
        if principal <= 0 and not last:
            never_amortises = True
        balance -= principal
        extra = min(per_payment + extra_at.get(period, 0), balance)
        balance -= extra
        cumulative += interest
        paid += payment + extra
        extra_total += extra
        rows.append((payment, interest, principal, extra, balance, cumulative, period))
        if balance == 0:
            break
    warnings = []
    if pay == 0 and amount > 0:
        warnings.append("PaymentRoundsToZero")
    if never_amortises:
        warnings.append("NeverAmortises")
    if rows[-1][0] - pay > pay:
        warnings.append("Balloon")
    summary = dict(payment=pay, made=len(rows), last=rows[-1][0], interest=cumulative,
                   paid=paid, extra=extra_total)
    return rows, summary, warnings


def cpp_row(index, row):
    return "{%d, {%s}}" % (index, ", ".join(str(v) for v in row))


def cpp_warnings(warnings):
    if not warnings:
        return "ScheduleWarnings()"
    return "ScheduleWarnings(" + " | ".join("ScheduleWarning::" + w for w in warnings) + ")"


SCHEDULES = [
    # name, amount cents, frequency, count, rate thousandths, per payment, one-offs
    ("12-month loan", 500000, 6, 12, 6500, 0, ()),
    ("30-year mortgage (the default inputs)", 10000000, 6, 360, 8750, 0, ()),
    ("rate 0 with a tie: 100.10 over 4 is 25.03", 10010, 6, 4, 0, 0, ()),
    ("rate 0 payment rounded up ends one payment early", 10, 6, 6, 0, 0, ()),
    ("balloon at rate 0", 200, 6, 150, 0, 0, ()),
    ("balloon at a rate", 2000, 6, 600, 1000, 0, ()),
    ("one-payment loan", 100000, 6, 1, 12345, 0, ()),
    ("payment rounds to 0.00", 99, 6, 400, 1000, 0, ()),
    ("daily 365 over 10,950 payments", 25000000, 1, 10950, 6000, 0, ()),
    ("daily 360 over 12,000 payments", 9999999, 2, 12000, 4125, 0, ()),
    ("99,999,999,999.99 over 480 months", 9999999999999, 6, 480, 7250, 0, ()),
    ("constant frequency uses the annual rate per period", 100000, 0, 10, 1500, 0, ()),
    ("weekly at a high rate", 1234567, 3, 520, 29990, 0, ()),
    ("nothing borrowed", 0, 6, 12, 5000, 0, ()),
    ("a million daily payments at 0.1%", 10_000_000_000, 1, 1_000_000, 100, 0, ()),  # slow: ~20 s
    ("extra per payment ends the loan early", 10000000, 6, 360, 8750, 20000, ()),
    ("extra larger than the balance clears it", 100000, 6, 12, 6000, 0, ((3, 500000),)),
    ("rate 0 with extras", 120000, 6, 12, 0, 5000, ()),
    ("one-offs, two on one payment add up", 10000000, 6, 360, 8750, 0,
     ((12, 1000000), (60, 500000), (24, 100000), (24, 50000))),
    ("per payment and one-off together", 2500000, 4, 130, 5500, 1000, ((26, 200000),)),
    ("extra on the last payment has nothing left to pay", 100000, 6, 12, 6000, 0, ((12, 5000),)),
    ("extras when the payment rounds to 0.00", 99, 6, 400, 1000, 1, ()),
    # recurring: amount, every, from
    ("once a year from payment 6", 10000000, 6, 360, 8750, 0, (), (500000, 12, 6)),
    ("recurring with per payment and a one-off on the same payment", 2500000, 4, 130, 5500,
     1000, ((26, 200000),), (30000, 3, 2)),
    ("recurring larger than the balance clears it", 100000, 6, 12, 6000, 0, (), (40000, 2, 1)),
    ("recurring every payment from the last", 100000, 6, 12, 6000, 0, (), (100, 1, 12)),
    ("recurring late in a loan that never amortises", 99, 6, 400, 1000, 0, (), (10, 100, 150)),
]


def extras_cpp(per, one_offs, recurring):
    one = "QList<OneOffExtra>{" + ", ".join("{%d, %d}" % o for o in one_offs) + "}"
    if not recurring:
        return "ExtraPayments{%d, %s}" % (per, one)
    return "ExtraPayments{%d, %s, RecurringExtra{%d, %d, %d}}" % ((per, one) + tuple(recurring))


def schedule_rows():
    print("// schedules")
    for name, amount, freq, count, rate, per, one_offs, *recurring in SCHEDULES:
        recurring = recurring[0] if recurring else None
        rows, s, warnings = schedule(amount, freq, count, rate, per, one_offs, recurring)
        n = len(rows)
        picks = sorted({0, 1, n // 2, n - 2, n - 1} & set(range(n)))
        if recurring:
            # Every row the recurring extra falls on, and the one after it.
            _, every, start = recurring
            for number in range(start, min(n, start + 3 * every) + 1, every):
                picks = sorted(set(picks) | ({number - 1, number} & set(range(n))))
            picks = sorted(set(picks) | ({o[0] - 1 for o in one_offs} & set(range(n))))
        print('    QTest::newRow("%s")' % name)
        print("        << Loan{%d, Frequency::%s, %d, %d} << %s" %
              (amount, FREQ_NAME[freq], count, rate, extras_cpp(per, one_offs, recurring)))
        print("        << Totals{%d, %d, %d, %d, %d, %d} << %s" %
              (s["payment"], s["made"], s["last"], s["interest"], s["paid"], s["extra"],
               cpp_warnings(warnings)))
        print("        << QList<SpotRow>{%s};" % ", ".join(cpp_row(k, rows[k]) for k in picks))


def savings_rows():
    print("// savings")
    for name, amount, freq, count, rate, per, one_offs, *recurring in SCHEDULES:
        recurring = recurring[0] if recurring else None
        if not per and not one_offs and not recurring:
            continue
        _, base, _ = schedule(amount, freq, count, rate)
        _, withx, _ = schedule(amount, freq, count, rate, per, one_offs, recurring)
        print('    QTest::newRow("%s")' % name)
        print("        << Loan{%d, Frequency::%s, %d, %d} << %s << Cents{%d} "
              "<< qint64{%d};" % (amount, FREQ_NAME[freq], count, rate,
               extras_cpp(per, one_offs, recurring), base["interest"] - withx["interest"],
               base["made"] - withx["made"]))


def csv_text():
    print("// csv of 100.10 over 4 at 0 with dates from 2024-01-31, monthly")
    rows, _, _ = schedule(10010, 6, 4, 0)
    lines = ["Period,Date,Payment,Interest,Principal,Balance,Cumulative interest"]
    for payment, interest, principal, extra, balance, cumulative, period in rows:
        date = month_step(datetime.date(2024, 1, 31), period - 1)
        cells = [str(period), date.isoformat()] + [
            "%d.%02d" % divmod(v, 100) for v in (payment, interest, principal, balance, cumulative)]
        lines.append(",".join(cells))
    print(repr("\r\n".join(lines) + "\r\n"))


def month_step(first, months):
    index = first.year * 12 + first.month - 1 + months
    year, month = divmod(index, 12)
    return datetime.date(year, month + 1, min(first.day, calendar.monthrange(year, month + 1)[1]))


# Twice-a-month dates are written out by hand in tst_ScheduleText.cpp.
def due_date(first, freq, period):
    k = period - 1
    if freq in (1, 3, 4):
        return first + datetime.timedelta(days=k * {1: 1, 3: 7, 4: 14}[freq])
    return month_step(first, k * {6: 1, 7: 3, 8: 6, 9: 12}[freq])


DATES = [
    ("monthly from 31 January clamps to February's end", "2023-01-31", 6, [1, 2, 3, 4, 13]),
    ("monthly from 31 January in a leap year", "2024-01-31", 6, [2, 3]),
    ("monthly from the 29th", "2023-01-29", 6, [2, 3, 14]),
    ("quarterly from 30 November", "2023-11-30", 7, [2, 3, 5]),
    ("biannually from 31 August", "2023-08-31", 8, [2, 3, 4]),
    ("annually from 29 February", "2024-02-29", 9, [2, 4, 5]),
    ("daily over a leap day", "2024-02-28", 1, [2, 3, 366, 10950]),
    ("weekly over the year end", "2023-12-25", 3, [2, 53]),
    ("biweekly", "2023-12-25", 4, [2, 27]),
]


def date_rows():
    print("// dates")
    for name, first, freq, periods in DATES:
        d = datetime.date.fromisoformat(first)
        for p in periods:
            print('    QTest::newRow("%s, payment %d") << QDate(%d, %d, %d) << Frequency::%s '
                  '<< %d << QDate::fromString("%s", Qt::ISODate);' %
                  (name, p, d.year, d.month, d.day, FREQ_NAME[freq], p, due_date(d, freq, p).isoformat()))


LOANS = [
    # amount cents, frequency, count, rate thousandths
    (10000000, 6, 360, 8750),
    (500000, 6, 12, 6500),
    (25000000, 1, 10950, 6000),
    (9999999999999, 6, 480, 7250),
    (1500000, 3, 260, 12500),
    (80000000, 9, 25, 4375),
    (300000, 7, 20, 19999),
    (750000, 5, 120, 3000),
    (100000, 0, 10, 1500),
    (2000000, 4, 78, 10),
]


def level_rate(amount, count, payment):
    """The periodic rate at which the level payment is payment (bisection)."""
    lo, hi = Decimal(0), Decimal(payment) / Decimal(amount)
    for _ in range(300):
        mid = (lo + hi) / 2
        if mid == 0:
            break
        level = Decimal(amount) * mid / (1 - (1 + mid) ** (-count))
        if level > payment:
            hi = mid
        else:
            lo = mid
    return (lo + hi) / 2


def solve_count(amount, freq, rate, payment):
    i = periodic(rate, freq)
    balance = amount
    for period in range(1, 1_000_001):
        interest = half_up(balance * i)
        if balance + interest <= payment:
            return period, balance + interest
        balance -= payment - interest
    return None


def formula_count(amount, freq, rate, payment):
    if rate == 0:
        return int((Decimal(amount) / Decimal(payment)).to_integral_value(rounding=ROUND_CEILING))
    i = periodic(rate, freq)
    di = Decimal(i.numerator) / Decimal(i.denominator)
    n = -(1 - Decimal(amount) * di / Decimal(payment)).ln() / (1 + di).ln()
    return int(n.to_integral_value(rounding=ROUND_CEILING))


def solve_rate(amount, freq, count, payment):
    assert payment * count >= amount, "that needs a negative rate"
    if payment * count == amount:
        return 0
    i = level_rate(amount, count, payment)
    annual_thousandths = i * max(RATE_DIVISOR[freq], 1) * 100_000
    return int(annual_thousandths.quantize(Decimal(1), rounding=ROUND_HALF_UP))


def solve_amount(freq, count, rate, payment):
    if rate == 0:
        return payment * count
    i = periodic(rate, freq)
    di = Decimal(i.numerator) / Decimal(i.denominator)
    exact = Decimal(payment) * (1 - (1 + di) ** (-count)) / di
    return int(exact.quantize(Decimal(1), rounding=ROUND_HALF_UP))


def solver_rows():
    print("// round trips: loan, its payment, the count, last payment, formula count, "
          "rate, payment at that rate, amount")
    for amount, freq, count, rate in LOANS:
        payment = regular_payment(amount, freq, count, rate)
        n, last = solve_count(amount, freq, rate, payment)
        f = formula_count(amount, freq, rate, payment)
        r = solve_rate(amount, freq, count, payment)
        back = regular_payment(amount, freq, count, r)
        a = solve_amount(freq, count, rate, payment)
        print('    QTest::newRow("%s %d x %d at %d") << Loan{%d, Frequency::%s, %d, %d} << %d << %d '
              '<< %d << %d << %d << %d << %d;' % (FREQ_NAME[freq], amount, count, rate, amount,
                                             FREQ_NAME[freq],
                                             count, rate, payment, n, last, f, r, back, a))
    print("// typed payments")
    for amount, freq, count, payment in [(10000000, 6, 360, 100000), (10000000, 6, 360, 27778),
                                         (1000000, 6, 12, 83334), (12000, 6, 12, 1000),
                                         (500000, 1, 1000, 501), (100, 6, 1000, 1)]:
        r = solve_rate(amount, freq, count, payment)
        back = regular_payment(amount, freq, count, r)
        exact = Decimal(0) if payment * count == amount else (
            level_rate(amount, count, payment) * max(RATE_DIVISOR[freq], 1) * 100)
        print('    QTest::newRow("rate for %d x %d paying %d") << %d << Frequency::%s << %d << %d << %d '
              '<< %d << %sL;' % (amount, count, payment, amount, FREQ_NAME[freq], count, payment, r, back,
                           format(exact, ".18e") if exact else "0.0"))
    for amount, freq, rate, payment in [(10000000, 6, 8750, 100000), (10000000, 6, 8750, 72917),
                                        (120000, 6, 0, 7000), (99999, 1, 36500, 100),
                                        (9999999999999, 6, 7250, 70000000000)]:
        found = solve_count(amount, freq, rate, payment)
        f = formula_count(amount, freq, rate, payment)
        print('    QTest::newRow("count for %d at %d paying %d") << %d << Frequency::%s << %d << %d '
              '<< %s << %s << %d;' % (amount, rate, payment, amount, FREQ_NAME[freq], rate, payment,
                                found[0] if found else -1, found[1] if found else -1, f))
    for freq, count, rate, payment in [(6, 360, 8750, 100000), (6, 12, 0, 2503),
                                       (1, 10950, 6000, 1500), (9, 1, 10000, 110000)]:
        print('    QTest::newRow("amount for %d x %d at %d") << Frequency::%s << %d << %d << %d '
              '<< %d;' % (count, payment, rate, FREQ_NAME[freq], count, rate, payment,
               solve_amount(freq, count, rate, payment)))


YEARS = [
    # name, amount cents, frequency, count, rate thousandths, per payment, one-offs, first date
    ("monthly from 17 December, calendar years", 25000000, 6, 360, 6875, 0, (), "2026-12-17"),
    ("monthly with extras ends early", 10000000, 6, 360, 8750, 20000, ((12, 1000000),), "2027-01-31"),
    ("monthly without dates: loan years of 12", 10000000, 6, 30, 8750, 0, ((14, 50000),), None),
    ("weekly without dates: loan years of 52", 1500000, 3, 120, 12500, 0, (), None),
    ("weekly over year ends: 53 payments in 2024", 1500000, 3, 120, 12500, 0, (), "2023-12-25"),
    ("daily over leap years", 25000000, 1, 1200, 6000, 0, (), "2024-02-28"),
    ("daily 360 without a calendar: loan years of 360", 9999999, 2, 1000, 4125, 0, (), None),
    ("constant frequency: 24 a year", 100000, 0, 30, 1500, 0, (), None),
    ("one payment", 100000, 9, 1, 12345, 0, (), "2025-06-30"),
]


def year_of(freq, first, period):
    if first is None:
        return (period - 1) // PER_YEAR[freq] + 1
    return due_date(datetime.date.fromisoformat(first), freq, period).year


def year_rows():
    print("// years: year, payments, paid, interest, principal, extra, balance at year end")
    for name, amount, freq, count, rate, per, one_offs, first in YEARS:
        rows, _, _ = schedule(amount, freq, count, rate, per, one_offs)
        years = []
        for payment, interest, principal, extra, balance, cumulative, period in rows:
            y = year_of(freq, first, period)
            if not years or years[-1][0] != y:
                years.append([y, 0, 0, 0, 0, 0, 0])
            cur = years[-1]
            cur[1] += 1
            cur[2] += payment + extra
            cur[3] += interest
            cur[4] += principal
            cur[5] += extra
            cur[6] = balance
        one = "QList<OneOffExtra>{" + ", ".join("{%d, %d}" % o for o in one_offs) + "}"
        date = "QDate()" if first is None else "QDate::fromString(\"%s\", Qt::ISODate)" % first
        print('    QTest::newRow("%s")' % name)
        print("        << Loan{%d, %d, %d, %d} << ExtraPayments{%d, %s} << %s" %
              (amount, freq, count, rate, per, one, date))
        print("        << QList<YearRow>{%s};" % ", ".join(
            "{%s}" % ", ".join(str(v) for v in y) for y in years))


# Lender's conventions. Rates here are in millionths of a percent (8.75 % is
# 8_750_000), as the C++ Loan holds them; r = rate / 10**8.

def step_back(first, freq):
    if freq in (1, 3, 4):
        return first - datetime.timedelta(days={1: 1, 3: 7, 4: 14}[freq])
    return month_step(first, -{6: 1, 7: 3, 8: 6, 9: 12}[freq])


def step_on(start, freq):
    if freq in (1, 3, 4):
        return start + datetime.timedelta(days={1: 1, 3: 7, 4: 14}[freq])
    return month_step(start, {6: 1, 7: 3, 8: 6, 9: 12}[freq])


def days_30_360(a, b):
    """30/360 US as the lender counts it; negative when b is before a."""
    if b < a:
        return -days_30_360(b, a)
    d1, d2 = a.day, b.day
    if d2 == 31 and d1 >= 30:
        d2 = 30
    if d1 == 31:
        d1 = 30
    return 360 * (b.year - a.year) + 30 * (b.month - a.month) + d2 - d1


def year_fraction(day_count, a, b):
    if day_count == "actual/365":
        return Fraction((b - a).days, 365)
    if day_count == "actual/360":
        return Fraction((b - a).days, 360)
    assert day_count == "actual/actual"
    total = Fraction(0)
    while a < b:
        until = min(b, datetime.date(a.year + 1, 1, 1))
        total += Fraction((until - a).days, 366 if calendar.isleap(a.year) else 365)
        a = until
    return total


def round_by(x, rule):
    """x >= 0 to a whole number: half-up, half-even or down."""
    whole = math.floor(x)
    rest = x - whole
    if rule == "down":
        return whole
    if rule == "half-even":
        if rest == Fraction(1, 2):
            return whole + (whole % 2)
        return whole + (1 if rest > Fraction(1, 2) else 0)
    return whole + (1 if rest >= Fraction(1, 2) else 0)


def round_decimal(x, rule):
    """An irrational figure (compounded rates): must not be near a tie."""
    whole = x.to_integral_value(rounding="ROUND_FLOOR")
    assert rule == "down" or abs(x - whole - Decimal("0.5")) > Decimal("1e-6"), ("tie", x)
    assert abs(x - whole) > Decimal("1e-9"), ("near a whole cent", x)
    if rule == "down":
        return int(whole)
    return int(whole) + (1 if x - whole > Decimal("0.5") else 0)


def conv_payment(amount, count, i, rule, multiple):
    """The level payment at the periodic rate i (a Decimal), by the rule."""
    if i == 0:
        exact = Fraction(amount, count)
        if rule == "nearest":
            return half_up(exact)
        step = 1 if rule == "up" else multiple
        return -((-exact) // step) * step
    exact = Decimal(amount) * i / (1 - (1 + i) ** (-count))
    if rule == "nearest":
        whole = exact.to_integral_value(rounding="ROUND_FLOOR")
        assert abs(exact - whole - Decimal("0.5")) > Decimal("1e-6")
        return int(exact.quantize(Decimal(1), rounding=ROUND_HALF_UP))
    step = 1 if rule == "up" else multiple
    steps = (exact / step).to_integral_value(rounding=ROUND_CEILING)
    assert abs(exact / step - steps) > Decimal("1e-9") or exact / step == steps
    return int(steps) * step


def conv_schedule(amount, freq, count, rate, first=None, start=None, day_count="period",
                  compounding=0, pay_rule="nearest", multiple=100, int_rule="half-up",
                  per=0, one_offs=(), dated=()):
    p = max(RATE_DIVISOR[freq], 1)
    if first is None and start is not None:
        first = step_on(start, freq)
    if start is None and first is not None:
        start = step_back(first, freq)
    dates = [start] + [due_date(first, freq, k) for k in range(1, count + 1)] if first else None
    r = Fraction(rate, 10**8)
    compounded = compounding and compounding != p
    if compounded:
        i = (1 + Decimal(rate) / Decimal(10**8) / compounding) ** (
            Decimal(compounding) / Decimal(p)) - 1
    else:
        i = Decimal(rate) / Decimal(10**8 * p)
    pay = conv_payment(amount, count, i, pay_rule, multiple)
    actual = day_count.startswith("actual")
    extra_at, early = {}, {}
    for number, cents in one_offs:
        extra_at[number] = extra_at.get(number, 0) + cents
    for day, cents in dated:
        k = next(k for k in range(1, count + 1) if dates[k] >= day)
        if actual and dates[k] != day:
            early.setdefault(k, []).append((day, cents))
        else:
            extra_at[k] = extra_at.get(k, 0) + cents
    rows = []
    balance, cumulative, paid, extra_total = amount, 0, 0, 0
    for period in range(1, count + 1):
        lowered = 0
        if compounded:
            interest = round_decimal(Decimal(balance) * i, int_rule)
        elif day_count == "period":
            interest = round_by(balance * r / p, int_rule)
        elif day_count == "30/360":
            f = Fraction(1, p)
            if period == 1:
                f += Fraction(days_30_360(start, step_back(first, freq)), 360)
            interest = round_by(balance * r * max(f, 0), int_rule)
        else:
            weighted, since = Fraction(0), dates[period - 1]
            for day, cents in sorted(early.get(period, [])):
                weighted += balance * year_fraction(day_count, since, day)
                cut = min(cents, balance)
                balance -= cut
                lowered += cut
                since = day
            weighted += balance * year_fraction(day_count, since, dates[period])
            interest = round_by(weighted * r, int_rule)
        owed = balance + interest
        last = period == count or owed <= pay
        payment = owed if last else pay
        principal = payment - interest
        balance -= principal
        extra = min(per + extra_at.get(period, 0), balance)
        balance -= extra
        extra += lowered
        cumulative += interest
        paid += payment + extra
        extra_total += extra
        rows.append((payment, interest, principal, extra, balance, cumulative, period))
        if balance == 0:
            break
    summary = dict(payment=pay, made=len(rows), last=rows[-1][0], interest=cumulative,
                   paid=paid, extra=extra_total)
    return rows, summary


def d(text):
    return datetime.date.fromisoformat(text)


# name, loan (amount cents, frequency, count, rate millionths), options
CONVENTIONS = [
    # The four published loans.
    ("published: 100,000 at 5% compounded twice a year, 24 months, up to 1.00",
     (10_000_000, 6, 24, 5_000_000), dict(compounding=2, pay_rule="multiple", multiple=100)),
    ("published: 100,000 at 5% compounded twice a year, 24 months",
     (10_000_000, 6, 24, 5_000_000), dict(compounding=2)),
    ("published: 500,000 at 5% compounded twice a year, 300 months",
     (50_000_000, 6, 300, 5_000_000), dict(compounding=2)),
    ("published: 300,000 at 6% actual/365 from 2025-01-01",
     (30_000_000, 6, 360, 6_000_000),
     dict(day_count="actual/365", start=d("2025-01-01"), first=d("2025-02-01"))),
    ("published: 300,000 over a February of 28 days",
     (30_000_000, 6, 360, 6_000_000), dict(day_count="actual/365", start=d("2025-02-01"))),
    ("published: 300,000 over a leap February",
     (30_000_000, 6, 360, 6_000_000), dict(day_count="actual/365", start=d("2024-02-01"))),
    ("published: 180,000 at 7.75% over 360 months, interest half even",
     (18_000_000, 6, 360, 7_750_000), dict(int_rule="half-even")),
    # Day counts.
    ("actual/365 from 31 January over month ends", (2_500_000, 6, 14, 7_250_000),
     dict(day_count="actual/365", first=d("2023-01-31"))),
    ("actual/360 with a long first period", (2_500_000, 6, 14, 7_250_000),
     dict(day_count="actual/360", start=d("2024-01-15"), first=d("2024-03-01"))),
    ("actual/actual over the leap year 2024", (12_345_678, 6, 30, 4_125_000),
     dict(day_count="actual/actual", start=d("2023-11-20"), first=d("2023-12-20"))),
    ("actual/actual, daily payments over a leap day", (1_000_000, 1, 500, 9_990_000),
     dict(day_count="actual/actual", first=d("2024-02-27"))),
    ("actual/actual weekly over two year ends, one a leap year's", (1_500_000, 3, 110, 12_500_000),
     dict(day_count="actual/actual", start=d("2023-12-20"))),
    ("actual/365 weekly", (1_500_000, 3, 104, 12_500_000),
     dict(day_count="actual/365", start=d("2023-12-20"), first=d("2023-12-25"))),
    ("30/360 with a start before the regular one", (10_000_000, 6, 60, 6_500_000),
     dict(day_count="30/360", start=d("2025-01-20"), first=d("2025-03-01"))),
    ("30/360 with a start after the regular one", (10_000_000, 6, 60, 6_500_000),
     dict(day_count="30/360", start=d("2025-02-10"), first=d("2025-03-01"))),
    ("30/360 from the 31st to February's end", (10_000_000, 6, 60, 6_500_000),
     dict(day_count="30/360", start=d("2025-01-31"), first=d("2025-03-31"))),
    ("30/360 quarterly, start on the 30th", (5_000_000, 7, 20, 8_000_000),
     dict(day_count="30/360", start=d("2024-11-30"), first=d("2025-03-31"))),
    # Compounding.
    ("compounded 4 times a year, monthly payments", (20_000_000, 6, 240, 6_000_000),
     dict(compounding=4)),
    ("compounded 2 times a year, biweekly payments", (20_000_000, 4, 520, 6_000_000),
     dict(compounding=2)),
    ("compounded 12 times a year, weekly payments", (1_000_000, 3, 100, 9_000_000),
     dict(compounding=12)),
    # Rounding rules.
    ("payment up to the cent", (10_000_000, 6, 360, 8_750_000), dict(pay_rule="up")),
    ("payment up to a multiple of 5.00", (10_000_000, 6, 360, 8_750_000),
     dict(pay_rule="multiple", multiple=500)),
    ("payment up to a multiple of 10.00 at rate 0", (100_010, 6, 12, 0),
     dict(pay_rule="multiple", multiple=1000)),
    ("interest rounded down", (10_000_000, 6, 360, 8_750_000), dict(int_rule="down")),
    ("interest half even on exact half cents (1 % a month on 100.50)", (10_050, 6, 12, 12_000_000),
     dict(int_rule="half-even")),
    ("interest down on exact half cents", (10_050, 6, 12, 12_000_000), dict(int_rule="down")),
    ("interest half even under actual/360", (2_000_000, 6, 36, 5_500_000),
     dict(day_count="actual/360", first=d("2024-05-15"), int_rule="half-even")),
    # Extras on a date.
    ("dated extras on and between payment dates, actual/365", (10_000_000, 6, 60, 6_000_000),
     dict(day_count="actual/365", start=d("2025-01-01"),
          dated=((d("2025-03-01"), 500_000), (d("2025-03-17"), 1_000_000),
                 (d("2025-03-20"), 250_000), (d("2026-06-02"), 300_000)))),
    ("dated extra between payments goes with the next under per period",
     (10_000_000, 6, 60, 6_000_000),
     dict(first=d("2025-02-01"), dated=((d("2025-03-17"), 1_000_000),))),
    ("dated extra between payments goes with the next under 30/360",
     (10_000_000, 6, 60, 6_000_000),
     dict(day_count="30/360", first=d("2025-02-01"),
          dated=((d("2025-03-17"), 1_000_000), (d("2025-04-01"), 200_000)))),
    ("dated extra larger than the balance closes the loan", (1_000_000, 6, 12, 6_000_000),
     dict(day_count="actual/actual", start=d("2025-01-01"),
          dated=((d("2025-05-10"), 2_000_000),))),
]


def conventions_cpp(o):
    parts = []
    if o.get("start"):
        parts.append("c.startDate = QDate(%d, %d, %d);" % (o["start"].year, o["start"].month,
                                                           o["start"].day))
    names = {"30/360": "Thirty360", "actual/365": "Actual365", "actual/360": "Actual360",
             "actual/actual": "ActualActual"}
    if o.get("day_count", "period") != "period":
        parts.append("c.dayCount = DayCount::%s;" % names[o["day_count"]])
    if o.get("compounding"):
        parts.append("c.compoundingPerYear = %d;" % o["compounding"])
    rule = o.get("pay_rule", "nearest")
    if rule == "up":
        parts.append("c.paymentRounding = PaymentRounding::UpToCent;")
    if rule == "multiple":
        parts.append("c.paymentRounding = PaymentRounding::UpToMultiple; "
                     "c.paymentMultiple = %d;" % o["multiple"])
    irule = o.get("int_rule", "half-up")
    if irule != "half-up":
        parts.append("c.interestRounding = InterestRounding::%s;" %
                     {"half-even": "HalfEven", "down": "Down"}[irule])
    if not parts:
        return "LenderConventions()"
    return "conventions([](LenderConventions &c) { %s })" % " ".join(parts)


def conventions_rows():
    print("// conventions")
    for name, (amount, freq, count, rate), o in CONVENTIONS:
        rows, s = conv_schedule(amount, freq, count, rate, **o)
        n = len(rows)
        picks = sorted({0, 1, 2, n // 2, n - 2, n - 1} & set(range(n)))
        first = o.get("first")
        dated = "QList<DatedExtra>{" + ", ".join(
            "{QDate(%d, %d, %d), %d}" % (x.year, x.month, x.day, c)
            for x, c in o.get("dated", ())) + "}"
        if o.get("dated"):
            picks = sorted(set(range(min(n, 20))) | set(picks))
        print('    QTest::newRow("%s")' % name)
        print("        << Loan{%d, Frequency::%s, %d, %d} << %s" %
              (amount, FREQ_NAME[freq], count, rate, conventions_cpp(o)))
        print("        << %s << %s" % (
            "QDate(%d, %d, %d)" % (first.year, first.month, first.day) if first else "QDate()",
            dated))
        print("        << Totals{%d, %d, %d, %d, %d, %d}" %
              (s["payment"], s["made"], s["last"], s["interest"], s["paid"], s["extra"]))
        print("        << QList<SpotRow>{%s};" % ", ".join(cpp_row(k, rows[k]) for k in picks))


if __name__ == "__main__":
    schedule_rows()
    savings_rows()
    csv_text()
    date_rows()
    solver_rows()
    year_rows()
    conventions_rows()
