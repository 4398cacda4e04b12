<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalcErrors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumulative interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance without extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandOptions</name>
    <message>
        <source>unknown option --%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Frequency</name>
    <message>
        <source>Constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily 365</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily 360</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly 52</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biweekly 26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bimonthly 24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarterly 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biannually 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annually 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>  --amount A           the amount borrowed, e.g. 100000 or 2500.50
  --rate R             the annual interest rate in percent, e.g. 8.75
  --count N            the number of payments
  --frequency F        how often a payment is due (default: monthly):
                       %1,
                       %2,
                       or the calculator&apos;s list text, e.g. &quot;Monthly 12&quot;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers are read and written with &quot;.&quot; for decimals and no grouping,
whatever the locale.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: norvale-loan COMMAND [OPTIONS]
The loan arithmetic of the %1, for scripts and terminals.

Commands:
  payment    the payment per period, total interest, total paid, term
  schedule   the amortization schedule as CSV, TSV, JSON or a table
  solve      the number of payments, rate or amount for a payment

  norvale-loan COMMAND --help   the options of a command
  norvale-loan --version        the version

Exit status: 0 done, 1 the arithmetic refuses the inputs, 2 a wrong command line,
3 the output could not be written.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: norvale-loan payment --amount A --rate R --count N [--frequency F]
Prints the payment per period, the total interest, the total paid and the
term in years, as the calculator window shows them, one &quot;name: value&quot; line each.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: norvale-loan schedule --amount A --rate R --count N [--frequency F]
         [--extra X] [--one-off K:AMOUNT]... [--first-date YYYY-MM-DD]
         [--format csv|tsv|json|table] [--summary]
Prints the amortization schedule, to the cent as the schedule window lists it.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --extra X            an extra amount paid with every payment
  --one-off K:AMOUNT   an extra amount paid with payment number K (repeatable)
  --first-date DATE    the due date of the first payment; adds a Date column
  --format F           csv (default, as the window&apos;s CSV export), tsv (as its copy),
                       json, or table (aligned columns)
  --summary            only the summary, one &quot;name: value&quot; line each
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: norvale-loan solve count|rate|amount --payment P [the other three of
         --amount A --rate R --count N] [--frequency F]
Answers as the schedule window&apos;s &quot;Solve for&quot; does: the number of payments, the
annual rate or the amount that the payment P repays.

  --payment P          the payment per period that can be afforded
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>norvale-loan (%1) %2
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoanOptions</name>
    <message>
        <source>--%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must not be negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be at least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 %2 is above the limit of %3 payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not a number (write it like 1234.56)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not an amount (write it like 1234.56)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--frequency &quot;%1&quot; is unknown; use one of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not PAYMENT:AMOUNT (write it like 12:500.00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: &quot;%3&quot; is not a payment number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the loan has payments 1 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not a date (write it like 2025-01-31)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>a command is missing: payment, schedule or solve (norvale-loan --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; use payment, schedule or solve (norvale-loan --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unexpected error ended the program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoneyReading</name>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large an amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount of money. Type %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 years.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentCommand</name>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the arithmetic refuses these inputs: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentDates</name>
    <message>
        <source>The Constant frequency has no period in the calendar, so the payments have no dates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily 360 counts a year of 360 days, which no calendar has, so the payments have no dates.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleCommand</name>
    <message>
        <source>--%1 &quot;%2&quot; is unknown; use one of csv, tsv, json, table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: no dates: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>Year %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>The schedule could not be saved as
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals by year, CSV for spreadsheets (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortization schedule.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortization schedule by year.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortization schedule.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no schedule to save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleSummary</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra per payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with payment %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-off extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 every %n payments from payment %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 + %2 extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid off on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main window&apos;s total paid, %1, is its unrounded payment times %2; the schedule adds the payments a lender charges, each in whole cents with the last one settling the balance, so without the extras it comes to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main window&apos;s total paid, %1, is its unrounded payment times %2; the schedule adds the payments a lender charges, each in whole cents with the last one settling the balance, so it comes to %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolveAnswer</name>
    <message>
        <source>1 payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A payment of %1 repays %2 in %3 (%4 years); the last one is %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The rounded-up formula gives %1; the cents paid decide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 repays %3 at an annual rate of %4%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 repay %3 at an annual rate of %4%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 at an annual rate of %3% repays %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 at an annual rate of %3% repay %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to solve for.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolveCommand</name>
    <message>
        <source>say what to solve for: count, rate or amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot solve for &quot;%1&quot;; use count, rate or amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is what is solved for; leave it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--payment is missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>%1 belongs to another version of this program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvale::AboutBox</name>
    <message>
        <source>Click to visit our web site ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here to Visit Our Web Site ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close About Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2004 Brannick Software, LLC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvale::CalculatorPanel</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Interest Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The term of this loan is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Interest Paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Amount Paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose payment frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the number of payment periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enter the annual interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated payment amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total interest paid over term of loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total amount paid over term of loan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvale::MainWindow</name>
    <message>
        <source>An unidentified error has occurred.<byte value="xd"/>
<byte value="xd"/>
If you wish contact Brannick Software    <byte value="xd"/>
<byte value="xd"/>
at:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update check is not available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortization &amp;Schedule...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Norvale Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Norvale on the Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeware Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Norvaleweb - Calculators for Your Website ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sablecrestweb - Promotional Software ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brannick &amp;Blog ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Brannick by &amp;Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Download Other Brannick Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;New Version ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Loan Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retirement Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit Card Payoff Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lease Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>College Savings Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment Return Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refinance Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to go online and learn more about Norvale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more about Norvale online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Norvale Calculators on YOUR Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s easy to put financial calculators on your web site!&amp;nbsp; With a few lines of HTML and %1 online calculators you can quickly give your visitors useful financial tools and a reason to come back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Norvale live at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhance YOUR Web Site!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit %1 and choose these Norvale for YOUR Site!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to launch your web browser and visit Norvaleweb ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$39.95 each or all for $179.95 USD  Prices valid until 1/1/2006</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Norvale!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset| Reset Default Values ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for New Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Check for New Version ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> About ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left: a link to Norvaleweb. Right: the hint of the control under the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norvaleweb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norvaleweb - Financial Calculators for YOUR Web Site!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to visit Norvaleweb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norvaleweb - Financial Calculators for YOUR Web site!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvale::UpdateDialog</name>
    <message>
        <source>Checking for a New Version ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Application Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Version Compile Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Installed Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleChart</name>
    <message>
        <source>Chart of the balance and the cumulative interest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleTableModel</name>
    <message>
        <source>Year %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, collapsed: Right shows its payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, expanded: Left hides its payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleTableView</name>
    <message>
        <source>Schedule table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleWindow</name>
    <message>
        <source>No calculation yet: the schedule follows the main window&apos;s next calculation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule could not be printed on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What if</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;What-if</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide &amp;What-if</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the what-if area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the what-if area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the schedule as CSV for spreadsheets or as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected rows, or all of them, as tab-separated text (Ctrl+C in the table)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide or show the what-if inputs; the schedule takes their room (Alt+W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the schedule window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What-if inputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvale::update::DownloadProgressDialog</name>
    <message>
        <source>Download Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvale::update::UpdateChecker</name>
    <message>
        <source>Error retrieving update information.<byte value="xd"/>Exception: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no tag information was provided.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Tag Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Error unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name in &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Download the update?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application (*.EXE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zipped File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred while downloading update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>This will close %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Would you like to view the ReadMe file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading ReadMe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Signature...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvale::whatif::OneOffExtrasEditor</name>
    <message>
        <source>Payment number of a one-off extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of a one-off extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the one-off extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the selected one-off extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected one-off extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-off extra payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-off extras message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment nu&amp;mber:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amoun&amp;t:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List of one-off extras:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the number of the payment that carries the extra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a payment number. Type a whole number from 1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no payment %1: the loan has payments 1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With these extras it is repaid at payment %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no loan to add an extra payment to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the amount of the extra payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment %1 already has a one-off extra of %2. Add %3 to it (%4 in all), or replace it with %3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too much</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Together the two extras are too large an amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out: this loan has no payment %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not reached: with these extras the loan is repaid at payment %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a loan the one-off extras are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This loan has %1 payments: the extras after payment %1 are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With these extras the loan is repaid at payment %1: the extras after it are not reached.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>norvale::whatif::WhatIfPanel</name>
    <message>
        <source>%1 payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an annual rate of %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an amount of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put in the main window: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No extra is paid with each payment until the entry is corrected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no payment number %1; the loan has payments 1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recurring extra is paid until the entry is corrected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the payment you can afford.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer is for the loan without the extra payments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payment is now %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What if</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xtra payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra per payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid toward the principal with every regular payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra per payment message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra per pa&amp;yment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid toward the principal every so many payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring extra every so many payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring extra from payment number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring extra message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurrin&amp;g extra:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;very (payments):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From &amp;payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First payment on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a first payment date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment dates note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Solve for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment I can afford</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for the number of payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for the interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount &amp;borrowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for the amount borrowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use these values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use these values in the main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment I can affor&amp;d:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
