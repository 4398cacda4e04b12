<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ComparisonTable</name>
    <message numerus="yes">
        <source>Paid in %n year(s)</source>
        <translation>
            <numerusform>Paid in %n year</numerusform>
            <numerusform>Paid in %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Balance owed after %n year(s)</source>
        <translation>
            <numerusform>Balance owed after %n year</numerusform>
            <numerusform>Balance owed after %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cost over %n year(s) (paid, owed and fees)</source>
        <translation>
            <numerusform>Cost over %n year (paid, owed and fees)</numerusform>
            <numerusform>Cost over %n years (paid, owed and fees)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrossingsView</name>
    <message numerus="yes">
        <source>…and %n more; copy (Ctrl+C) to read them all.</source>
        <translation>
            <numerusform>…and %n more; copy (Ctrl+C) to read them all.</numerusform>
            <numerusform>…and %n more; copy (Ctrl+C) to read them all.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoanStructure</name>
    <message numerus="yes">
        <source>Interest-only payments must be fewer than the loan&apos;s %n payments.</source>
        <translation>
            <numerusform>Interest-only payments must be fewer than the loan&apos;s %n payment.</numerusform>
            <numerusform>Interest-only payments must be fewer than the loan&apos;s %n payments.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OfferComparison</name>
    <message numerus="yes">
        <source>The cheaper of %1 and %2 changes %n times; from %3 years on, %4 stays cheaper.</source>
        <translation>
            <numerusform>The cheaper of %1 and %2 changes %n time; from %3 years on, %4 stays cheaper.</numerusform>
            <numerusform>The cheaper of %1 and %2 changes %n times; from %3 years on, %4 stays cheaper.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleSummary</name>
    <message numerus="yes">
        <source>%1 every %n payments from payment %2</source>
        <translation>
            <numerusform>%1 every %n payment from payment %2</numerusform>
            <numerusform>%1 every %n payments from payment %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveAnswer</name>
    <message numerus="yes">
        <source>%1 payments</source>
        <translation>
            <numerusform>%1 payment</numerusform>
            <numerusform>%1 payments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructureSummary</name>
    <message numerus="yes">
        <source>the first %n payments</source>
        <translation>
            <numerusform>the first %n payment</numerusform>
            <numerusform>the first %n payments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>amortized over %n payments</source>
        <translation>
            <numerusform>amortized over %n payment</numerusform>
            <numerusform>amortized over %n payments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payments</source>
        <translation>
            <numerusform>%n payment</numerusform>
            <numerusform>%n payments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norvale::whatif::RateChangesEditor</name>
    <message numerus="yes">
        <source>%n rate change(s) greyed: the schedule does not reach them.</source>
        <translation>
            <numerusform>%n rate change greyed: the schedule does not reach it.</numerusform>
            <numerusform>%n rate changes greyed: the schedule does not reach them.</numerusform>
        </translation>
    </message>
</context>
</TS>
