#!/usr/bin/env python3
"""Expected output of norvale-loan for the command-line tests, computed apart
from the C++ code with the schedule tests' exact fractions (reference.py in
tests/schedule), written out as C++ table rows.

Run: python3 tests/cli/reference.py > /tmp/cli-reference.txt
"""
import datetime
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "schedule"))
import reference as ref  # noqa: E402

WORDS = {1: "daily-365", 2: "daily-360", 3: "weekly", 4: "biweekly", 5: "twice-monthly",
         6: "monthly", 7: "quarterly", 8: "half-yearly", 9: "yearly"}


def money(cents):
    sign = "-" if cents < 0 else ""
    return sign + "%d.%02d" % divmod(abs(cents), 100)


def years(count, freq):
    value = Decimal(count) / Decimal(ref.PER_YEAR[freq])
    return str(value.quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))


def cents_of(value: Decimal):
    """value (in cents) rounded to a cent, refusing a value close to a tie."""
    distance = abs((value - value.to_integral_value(rounding="ROUND_FLOOR")) - Decimal("0.5"))
    assert distance > Decimal("1e-6"), ("too close to a half cent", value)
    return int(value.quantize(Decimal(1), rounding=ROUND_HALF_UP))


def args_text(args):
    return "{" + ", ".join('"%s"' % a for a in args) + "}"


def row(name, args, out):
    print('    QTest::newRow("%s") << QStringList%s << 0 << %s;' %
          (name, args_text(args), " ".join('"%s\\n"' % line for line in out)))


def payment_rows():
    # The schedule's figures, then the main window's totals: its level
    # payment times the count.
    for amount, freq, count, rate, word in [
            (10000000, 6, 360, 8750, "monthly"), (1500000, 3, 260, 12500, "Weekly 52"),
            (80000000, 9, 25, 4375, "aNNUALLY 1"), (750000, 5, 120, 3000, "twice-monthly")]:
        rows, summary, warnings = ref.schedule(amount, freq, count, rate)
        level = ref.level_payment(amount, freq, count, rate)
        out = ["payment: " + money(summary["payment"]),
               "payments: %d" % summary["made"],
               "last_payment: " + money(summary["last"]),
               "total_interest: " + money(summary["interest"]),
               "total_paid: " + money(summary["paid"]),
               "payoff_years: " + years(summary["made"], freq),
               "main_window_total_interest: " + money(cents_of(level * count - amount)),
               "main_window_total_paid: " + money(cents_of(level * count))]
        row("payment %s %d x %d at %d" % (WORDS[freq], amount, count, rate),
            ["payment", "--amount", money(amount), "--rate", "%.3f" % (rate / 1000),
             "--count", str(count), "--frequency", word], out)


def large_amount_rows():
    # Amounts up to the limit of 1,000,000,000,000, rates with up to six
    # decimals: the payment against the exact level payment rounded half-up.
    import random
    from fractions import Fraction
    rnd = random.Random(30)
    printed = 0
    while printed < 12:
        cents = rnd.choice([10 ** 14, rnd.randrange(10 ** 12, 10 ** 14 + 1)])
        millionths = rnd.choice([rnd.randrange(1, 30_000_000), 6_812_500, 5_000_500])
        freq = rnd.randrange(1, 10)
        count = rnd.choice([1, 12, 60, 360, rnd.randrange(1, 20000)])
        exact = ref.level_payment(cents, freq, count, Fraction(millionths, 1000))
        if abs(exact - exact.to_integral_value(rounding="ROUND_FLOOR") - Decimal("0.5")) < Decimal("1e-6"):
            continue
        payment = int(exact.quantize(Decimal(1), rounding=ROUND_HALF_UP))
        print('    QTest::newRow("%s at %d.%06d %%, %s x %d") << QStringList%s << "%s";' % (
            money(cents), millionths // 10 ** 6, millionths % 10 ** 6, WORDS[freq], count,
            args_text(["--amount", money(cents), "--rate",
                       "%d.%06d" % divmod(millionths, 10 ** 6), "--count", str(count),
                       "--frequency", WORDS[freq]]), money(payment)))
        printed += 1


def summary_rows():
    for amount, freq, count, rate, per_payment, one_offs, first in [
            (500000, 6, 12, 6500, 2500, [(3, 10000)], "2024-01-31"),
            (25000000, 1, 10950, 6000, 0, [], None),
            (750000, 5, 120, 3000, 1000, [(10, 50000), (10, 25000), (60, 100000)], "2023-02-14"),
            (300000, 7, 20, 19999, 0, [(20, 1)], "2023-11-30")]:
        rows, summary, warnings = ref.schedule(amount, freq, count, rate, per_payment, one_offs)
        out = ["payment: " + money(summary["payment"]),
               "payments: %d" % summary["made"],
               "last_payment: " + money(summary["last"]),
               "total_interest: " + money(summary["interest"]),
               "total_paid: " + money(summary["paid"]),
               "payoff_years: " + years(summary["made"], freq)]
        args = ["schedule", "--summary", "--amount", money(amount), "--rate",
                "%.3f" % (rate / 1000), "--count", str(count), "--frequency", WORDS[freq]]
        if per_payment or one_offs:
            plain, plain_summary, _ = ref.schedule(amount, freq, count, rate)
            out += ["total_extra: " + money(summary["extra"]),
                    "interest_saved: " + money(plain_summary["interest"] - summary["interest"]),
                    "payments_saved: %d" % (plain_summary["made"] - summary["made"])]
            if per_payment:
                args += ["--extra", money(per_payment)]
            for number, cents in one_offs:
                args += ["--one-off", "%d:%s" % (number, money(cents))]
        if first:
            d = datetime.date.fromisoformat(first)
            out.append("payoff_date: " + ref.due_date(d, freq, summary["made"]).isoformat())
            args += ["--first-date", first]
        assert not warnings
        row("summary %s %d x %d at %d" % (WORDS[freq], amount, count, rate), args, out)


def solve_rows():
    amount, freq, count, rate = 10000000, 6, 360, 8750
    payment = ref.regular_payment(amount, freq, count, rate)
    r = ref.solve_rate(amount, freq, count, payment)
    assert ref.regular_payment(amount, freq, count, r) == payment
    rate_text = "%d.%03d" % divmod(r, 1000)
    row("solve rate", ["solve", "rate", "--amount", money(amount), "--count", str(count),
                       "--payment", money(payment)],
        ["rate: " + rate_text,
         "answer: %d payments of %s repay %s at an annual rate of %s%%." %
         (count, money(payment), money(amount), rate_text)])
    a = ref.solve_amount(freq, count, rate, 100000)
    row("solve amount", ["solve", "amount", "--rate", "8.75", "--count", str(count),
                         "--payment", "1000"],
        ["amount: " + money(a),
         "answer: %d payments of 1000.00 at an annual rate of 8.750%% repay %s." %
         (count, money(a))])
    for loan, f, loan_rate, rate_text, pay in [(10000000, 6, 8750, "8.75", 100000),
                                               (25000000, 1, 6000, "6", 5000)]:
        n, last = ref.solve_count(loan, f, loan_rate, pay)
        formula = ref.formula_count(loan, f, loan_rate, pay)
        text = "A payment of %s repays %s in %d payments (%s years); the last one is %s." % (
            money(pay), money(loan), n, years(n, f), money(last))
        if formula != n:
            text += " The rounded-up formula gives %d payments; the cents paid decide." % formula
        row("solve count %s" % WORDS[f], ["solve", "count", "--amount", money(loan), "--rate",
                                          rate_text, "--frequency", WORDS[f],
                                          "--payment", money(pay)],
            ["count: %d" % n, "answer: " + text])


def rule_figures():
    """The figures tst_CommandLineRules checks: a rate with four decimals,
    interest-free ties, and the APR's periodic rate."""
    from fractions import Fraction
    rate = Fraction(6_812_500, 1000)  # 6.8125 % in the thousandths the reference takes
    rows, summary, _ = ref.schedule(30_000_000, 6, 360, rate)
    print("6.8125 %% of 300000 over 360: payment %s, row 1 interest %s, total interest %s" % (
        money(summary["payment"]), money(rows[0][1]), money(summary["interest"])))
    points = ref.half_up(Fraction(20_000_000 * 625, 1_000_000))
    print("0.0625 points of 200000: %s" % money(points))
    periodic = Fraction(68125, 10000) / 1200
    print("periodic rate of 6.8125 %% monthly: %.12g" % float(periodic))
    for cents, count in [(99990, 4), (199998, 12), (5000000, 37)]:
        print("%s over %d at 0 %%: payment %s" % (money(cents), count,
                                                 money(ref.half_up(Fraction(cents, count)))))


if __name__ == "__main__":
    if sys.argv[1:] == ["large"]:
        large_amount_rows()
        sys.exit()
    if sys.argv[1:] == ["rules"]:
        rule_figures()
        sys.exit()
    payment_rows()
    summary_rows()
    solve_rows()
