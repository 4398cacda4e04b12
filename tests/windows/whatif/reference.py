#!/usr/bin/env python3
"""Expected figures for the what-if panel's "Solve for" tests, computed apart
from the C++ code with exact fractions and 60-digit decimals.

Run: python3 tests/whatif/reference.py
"""
from decimal import Decimal, getcontext, ROUND_HALF_UP
from fractions import Fraction
import math

getcontext().prec = 60

RATE_DIVISOR = [0, 365, 360, 52, 26, 24, 12, 4, 2, 1]  # 0: the annual rate itself


def half_up(x: Fraction) -> int:
    return math.floor(x + Fraction(1, 2)) if x >= 0 else -half_up(-x)


def periodic(rate_thousandths, freq) -> Fraction:
    return Fraction(rate_thousandths, 100_000 * max(RATE_DIVISOR[freq], 1))


def count_for(amount, freq, rate, payment):
    """Payments of the cent-exact schedule, the last one, the formula's count."""
    i = periodic(rate, freq)
    balance = amount
    period = 0
    while True:
        period += 1
        interest = half_up(balance * i)
        if period == 1 and payment <= interest:
            return None
        if balance + interest <= payment:
            last = balance + interest
            break
        balance -= payment - interest
    if i == 0:
        formula = math.ceil(Fraction(amount, payment))
    else:
        di = Decimal(i.numerator) / Decimal(i.denominator)
        n = -(1 - Decimal(amount) * di / Decimal(payment)).ln() / (1 + di).ln()
        formula = math.ceil(n)
    return period, last, formula


def level(amount, i, n):
    return Decimal(amount) * i / (1 - (1 + i) ** (-n)) if i else Decimal(amount) / n


def rate_for(amount, freq, count, payment):
    """The annual rate in thousandths of a percent, half-up, and the payment
    at that rate rounded half-up to the cent."""
    if payment * count == amount:
        thousandths = 0
    else:
        low, high = Decimal(0), Decimal(payment) / Decimal(amount)
        for _ in range(300):
            mid = (low + high) / 2
            if level(amount, mid, count) < payment:
                low = mid
            else:
                high = mid
        annual = low * max(RATE_DIVISOR[freq], 1) * 100
        thousandths = int((annual * 1000).quantize(Decimal(1), ROUND_HALF_UP))
    i = Decimal(thousandths) / Decimal(100_000 * max(RATE_DIVISOR[freq], 1))
    back = level(amount, i, count).quantize(Decimal(1), ROUND_HALF_UP)
    return thousandths, int(back)


def amount_for(freq, count, rate, payment):
    i = periodic(rate, freq)
    if i == 0:
        return payment * count
    di = Decimal(i.numerator) / Decimal(i.denominator)
    pv = Decimal(payment) * (1 - (1 + di) ** (-count)) / di
    return int(pv.quantize(Decimal(1), ROUND_HALF_UP))


if __name__ == "__main__":
    print("count: amount, freq, rate, payment -> count, last, formula")
    for case in [(10000000, 6, 8750, 100000), (2500000, 6, 0, 30000), (20000000, 4, 6500, 70000),
                 (10000000, 6, 8750, 78670), (10000000, 6, 8750, 72917), (10000000, 6, 8750, 72918), (5000000, 6, 8750, 100000),
                 (500000, 9, 5000, 600000)]:
        print(case, count_for(*case))
    print("rate: amount, freq, count, payment -> thousandths, payment back")
    for case in [(10000000, 6, 360, 78670), (2000000, 6, 60, 40000), (1200000, 6, 12, 100000),
                 (5000000, 3, 260, 22000), (10000000, 6, 360, 78671)]:
        print(case, rate_for(*case))
    print("amount: freq, count, rate, payment -> amount")
    for case in [(6, 360, 8750, 78670), (6, 360, 8750, 100000), (6, 48, 0, 25000), (3, 520, 5250, 15000), (9, 30, 4000, 1200000)]:
        print(case, amount_for(*case))
