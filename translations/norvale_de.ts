<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnnualRates</name>
    <message>
        <source>Nothing is advanced, so there is no rate.</source>
        <translation>Es wird nichts ausgezahlt, daher gibt es keinen Zinssatz.</translation>
    </message>
    <message>
        <source>Nothing is paid back, so there is no rate.</source>
        <translation>Es wird nichts zurückgezahlt, daher gibt es keinen Zinssatz.</translation>
    </message>
    <message>
        <source>The payments come to less than the amount financed, so no positive rate balances them.</source>
        <translation>Die Zahlungen ergeben weniger als den Nettokreditbetrag, daher gleicht kein positiver Zinssatz sie aus.</translation>
    </message>
    <message>
        <source>The effective annual rate is too large to write.</source>
        <translation>Der effektive Jahreszins ist zu groß, um ihn zu schreiben.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>AprCommand</name>
    <message>
        <source>--points must be from 0 to 100</source>
        <translation>--points muss zwischen 0 und 100 liegen</translation>
    </message>
    <message>
        <source>give --loan-date and --first-date together</source>
        <translation>--loan-date und --first-date nur zusammen angeben</translation>
    </message>
    <message>
        <source>--flows needs --unit</source>
        <translation>--flows braucht --unit</translation>
    </message>
    <message>
        <source>--unit &quot;%1&quot; is unknown; use a frequency word, weeks:N, months:N or days:N</source>
        <translation>--unit &quot;%1&quot; ist unbekannt; möglich sind ein Wort für die Zahlweise, weeks:N, months:N oder days:N</translation>
    </message>
    <message>
        <source>--unit &quot;%1&quot; has no calendar; dated flows need one</source>
        <translation>--unit &quot;%1&quot; hat keinen Kalenderzeitraum; datierte Zahlungen brauchen einen</translation>
    </message>
    <message>
        <source>cannot read --flows &quot;%1&quot;: %2</source>
        <translation>--flows &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>--flows &quot;%1&quot;: %2</source>
        <translation>--flows &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>unerwartetes Wort &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--method &quot;%1&quot; is unknown; use us or eu</source>
        <translation>--method &quot;%1&quot; ist unbekannt; möglich sind us oder eu</translation>
    </message>
    <message>
        <source>--flows takes no --%1</source>
        <translation>--flows erlaubt kein --%1</translation>
    </message>
    <message>
        <source>--unit goes with --flows</source>
        <translation>--unit gehört zu --flows</translation>
    </message>
    <message>
        <source>--loan-date and --start-date name the same day; give one</source>
        <translation>--loan-date und --start-date nennen denselben Tag; geben Sie einen an</translation>
    </message>
</context>
<context>
    <name>CalcErrors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Dezimalzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Cumulative interest</source>
        <translation>Zinsen kumuliert</translation>
    </message>
    <message>
        <source>Balance without extras</source>
        <translation>Restschuld ohne Sondertilgung</translation>
    </message>
    <message>
        <source>Payment number</source>
        <translation>Rate Nr.</translation>
    </message>
</context>
<context>
    <name>ChartStructureMarks</name>
    <message>
        <source>Balloon</source>
        <translation>Schlussrate</translation>
    </message>
</context>
<context>
    <name>CommandOptions</name>
    <message>
        <source>unknown option --%1</source>
        <translation>unbekannte Option --%1</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 ist mehr als einmal angegeben</translation>
    </message>
</context>
<context>
    <name>CompareCommand</name>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>unerwartetes Wort &quot;%1&quot;</translation>
    </message>
    <message>
        <source>give %1 to %2 --offer options</source>
        <translation>geben Sie %1 bis %2 Optionen --offer an</translation>
    </message>
    <message>
        <source>--offer %1: %2</source>
        <translation>--offer %1: %2</translation>
    </message>
    <message>
        <source>--horizon-years %1 is above the limit of %2 years</source>
        <translation>--horizon-years %1 liegt über der Grenze von %2 Jahren</translation>
    </message>
</context>
<context>
    <name>ComparisonDocument</name>
    <message>
        <source>★ marks the best value of a row.</source>
        <translation>★ kennzeichnet den besten Wert einer Zeile.</translation>
    </message>
    <message>
        <source>Compare Offers</source>
        <translation>Angebotsvergleich</translation>
    </message>
    <message>
        <source>%1 (current loan)</source>
        <translation>%1 (bisheriger Kredit)</translation>
    </message>
</context>
<context>
    <name>ComparisonExport</name>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The comparison could not be saved as
%1

%2</source>
        <translation>Der Vergleich konnte nicht gespeichert werden als
%1

%2</translation>
    </message>
</context>
<context>
    <name>ComparisonTable</name>
    <message>
        <source>current loan</source>
        <translation>bisheriger Kredit</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Gezahlte Raten</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total fees</source>
        <translation>Gebühren gesamt</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Kosten gesamt</translation>
    </message>
    <message>
        <source>APR (US)</source>
        <translation>Effektivzins (US)</translation>
    </message>
    <message>
        <source>APRC (EU)</source>
        <translation>Effektivzins (EU)</translation>
    </message>
    <message>
        <source>Payoff in years</source>
        <translation>Jahre bis zur Tilgung</translation>
    </message>
    <message numerus="yes">
        <source>Paid in %n year(s)</source>
        <translation>
            <numerusform>Gezahlt in %n Jahr</numerusform>
            <numerusform>Gezahlt in %n Jahren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Balance owed after %n year(s)</source>
        <translation>
            <numerusform>Restschuld nach %n Jahr</numerusform>
            <numerusform>Restschuld nach %n Jahren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cost over %n year(s) (paid, owed and fees)</source>
        <translation>
            <numerusform>Kosten in %n Jahr (Zahlungen, Restschuld, Gebühren)</numerusform>
            <numerusform>Kosten in %n Jahren (Zahlungen, Restschuld, Gebühren)</numerusform>
        </translation>
    </message>
    <message>
        <source>Payment saving per period</source>
        <translation>Ratenersparnis je Periode</translation>
    </message>
    <message>
        <source>Break-even payment</source>
        <translation>Lohnt sich ab Rate</translation>
    </message>
    <message>
        <source>Simple break-even (costs ÷ saving), payments</source>
        <translation>Einfacher Amortisationspunkt (Kosten ÷ Ersparnis), Raten</translation>
    </message>
    <message>
        <source>never: no saving</source>
        <translation>nie: keine Ersparnis</translation>
    </message>
    <message>
        <source>Total interest if you stay</source>
        <translation>Zinsen gesamt ohne Umschuldung</translation>
    </message>
    <message>
        <source>Total interest if you switch</source>
        <translation>Zinsen gesamt mit Umschuldung</translation>
    </message>
    <message>
        <source>Total cost if you stay</source>
        <translation>Kosten gesamt ohne Umschuldung</translation>
    </message>
    <message>
        <source>Total cost if you switch (with closing costs)</source>
        <translation>Kosten gesamt mit Umschuldung (inkl. Abschlusskosten)</translation>
    </message>
    <message>
        <source>never for good: staying costs less in the end</source>
        <translation>nie dauerhaft: Bleiben kostet am Ende weniger</translation>
    </message>
    <message>
        <source>never: the new loan never costs less</source>
        <translation>nie: der neue Kredit kostet nie weniger</translation>
    </message>
    <message>
        <source>does not apply: the payment is not lower</source>
        <translation>entfällt: die Rate ist nicht niedriger</translation>
    </message>
</context>
<context>
    <name>ConventionOptions</name>
    <message>
        <source>--%1 &quot;%2&quot; is unknown; use period, 30/360, actual/365, actual/360 or actual/actual</source>
        <translation>--%1 „%2“ ist unbekannt; verwenden Sie period, 30/360, actual/365, actual/360 oder actual/actual</translation>
    </message>
    <message>
        <source>--%1 rounds up to a multiple of more than 0.00</source>
        <translation>--%1 rundet auf ein Vielfaches von mehr als 0.00 auf</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is unknown; use nearest, up or up-to:AMOUNT (e.g. up-to:1.00)</source>
        <translation>--%1 „%2“ ist unbekannt; verwenden Sie nearest, up oder up-to:BETRAG (z. B. up-to:1.00)</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is unknown; use half-up, half-even or down</source>
        <translation>--%1 „%2“ ist unbekannt; verwenden Sie half-up, half-even oder down</translation>
    </message>
    <message>
        <source>--%1 %2 counts days between dates; give --start-date or --first-date</source>
        <translation>--%1 %2 zählt Tage zwischen Daten; geben Sie --start-date oder --first-date an</translation>
    </message>
    <message>
        <source>--%1 is at most 366 times a year</source>
        <translation>--%1 ist höchstens 366 Mal im Jahr</translation>
    </message>
    <message>
        <source>--%1 goes with --%2 period only: a day count charges simple interest for each period&apos;s days</source>
        <translation>--%1 geht nur mit --%2 period: eine Zinstagezählung berechnet einfache Zinsen für die Tage jeder Periode</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not DATE:AMOUNT (write it like 2025-03-17:5000)</source>
        <translation>--%1 „%2“ ist nicht DATUM:BETRAG (schreiben Sie z. B. 2025-03-17:5000)</translation>
    </message>
</context>
<context>
    <name>CostChart</name>
    <message>
        <source>0 years</source>
        <translation>0 Jahre</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
</context>
<context>
    <name>CrossingsView</name>
    <message numerus="yes">
        <source>…and %n more; copy (Ctrl+C) to read them all.</source>
        <translation>
            <numerusform>…und %n weitere; kopieren (Strg+C), um alle zu lesen.</numerusform>
            <numerusform>…und %n weitere; kopieren (Strg+C), um alle zu lesen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FigureOutput</name>
    <message>
        <source>--%1 &quot;%2&quot; is unknown; use one of %3</source>
        <translation>--%1 „%2“ ist unbekannt; verwenden Sie eines von %3</translation>
    </message>
</context>
<context>
    <name>FigureText</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 ★</source>
        <translation>%1 ★</translation>
    </message>
    <message>
        <source>%1, best of the offers</source>
        <translation>%1, bester Wert der Angebote</translation>
    </message>
</context>
<context>
    <name>FlowsFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the unit-period has no calendar, so dated flows cannot be placed in it</source>
        <translation>die Grundperiode hat keinen Kalenderzeitraum, daher lassen sich datierte Zahlungen nicht einordnen</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>the file is not text</source>
        <translation>die Datei ist keine Textdatei</translation>
    </message>
    <message>
        <source>more than %1 flows</source>
        <translation>mehr als %1 Zahlungen</translation>
    </message>
    <message>
        <source>expected date,advance,payment</source>
        <translation>erwartet wird date,advance,payment</translation>
    </message>
    <message>
        <source>the date is not a YYYY-MM-DD day</source>
        <translation>das Datum ist kein Tag im Format YYYY-MM-DD</translation>
    </message>
    <message>
        <source>give exactly one of advance and payment</source>
        <translation>geben Sie genau einen Betrag an: advance oder payment</translation>
    </message>
    <message>
        <source>the amount is negative</source>
        <translation>der Betrag ist negativ</translation>
    </message>
    <message>
        <source>the file holds no advance</source>
        <translation>die Datei enthält keine Auszahlung</translation>
    </message>
    <message>
        <source>a payment falls before the first advance</source>
        <translation>eine Zahlung liegt vor der ersten Auszahlung</translation>
    </message>
</context>
<context>
    <name>Frequency</name>
    <message>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Daily 365</source>
        <translation>Täglich 365</translation>
    </message>
    <message>
        <source>Daily 360</source>
        <translation>Täglich 360</translation>
    </message>
    <message>
        <source>Weekly 52</source>
        <translation>Wöchentl. 52</translation>
    </message>
    <message>
        <source>Biweekly 26</source>
        <translation>14-tägig 26</translation>
    </message>
    <message>
        <source>Bimonthly 24</source>
        <translation>Halbmonatl. 24</translation>
    </message>
    <message>
        <source>Monthly 12</source>
        <translation>Monatlich 12</translation>
    </message>
    <message>
        <source>Quarterly 4</source>
        <translation>Vierteljährl. 4</translation>
    </message>
    <message>
        <source>Biannually 2</source>
        <translation>Halbjährl. 2</translation>
    </message>
    <message>
        <source>Annually 1</source>
        <translation>Jährlich 1</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>norvale-loan (%1) %2
</source>
        <translation>norvale-loan (%1) %2
</translation>
    </message>
    <message>
        <source>Numbers are plain decimals: &quot;.&quot; for decimals, no grouping, no exponent,
whatever the locale; amounts to the cent, rates up to six decimals.
Exit status: 0 done, 1 the numbers are refused, 2 the command line cannot be read,
3 the output could not be written.
</source>
        <translation>Zahlen sind einfache Dezimalzahlen: „.“ für Dezimalstellen, keine Gruppierung,
kein Exponent, unabhängig vom Gebietsschema; Beträge auf den Cent, Zinssätze
mit bis zu sechs Dezimalstellen.
Exit-Status: 0 erledigt, 1 die Zahlen werden abgelehnt, 2 die Befehlszeile ist
nicht lesbar, 3 die Ausgabe konnte nicht geschrieben werden.
</translation>
    </message>
    <message>
        <source>Usage: norvale-loan COMMAND [OPTIONS]
The loan arithmetic of the %1, for scripts and terminals.

Commands:
  payment    the payment per period, total interest, total paid, payoff
  schedule   the amortization schedule as CSV, TSV, JSON or a table
  solve      the number of payments, rate or amount for a payment
  apr        the APR (US) or APRC (EU) with points and fees, or of cash flows
  compare    offers side by side, and the break-even of a refinance

  norvale-loan COMMAND --help   the options of a command (or: help COMMAND)
  norvale-loan --version        the version

</source>
        <translation>Aufruf: norvale-loan BEFEHL [OPTIONEN]
Die Kreditrechnung von %1 für Skripte und Terminals.

Befehle:
  payment    Rate pro Zeitraum, Zinsen gesamt, gezahlt gesamt, Tilgungsdauer
  schedule   der Tilgungsplan als CSV, TSV, JSON oder Tabelle
  solve      Anzahl der Raten, Zinssatz oder Betrag zu einer Rate
  apr        APR (US) oder effektiver Jahreszins (EU) mit Punkten und Gebühren
  compare    Angebote nebeneinander und die Gewinnschwelle einer Umschuldung

  norvale-loan BEFEHL --help   die Optionen eines Befehls (oder: help BEFEHL)
  norvale-loan --version       die Version

</translation>
    </message>
    <message>
        <source>Usage: norvale-loan payment --amount A --rate R --count N [--frequency F]
         [--format text|json]
Prints the payment per period and the totals of its cent-exact schedule,
then the calculator window&apos;s totals (its unrounded payment times the count),
one &quot;name: value&quot; line each.
</source>
        <translation>Aufruf: norvale-loan payment --amount A --rate R --count N [--frequency F]
         [--format text|json]
Gibt die Rate pro Zeitraum und die Summen ihres centgenauen Tilgungsplans aus,
dann die Summen des Rechnerfensters (seine ungerundete Rate mal die Anzahl),
je eine Zeile „Name: Wert“.
</translation>
    </message>
    <message>
        <source>Usage: norvale-loan schedule --amount A --rate R --count N [--frequency F]
         [--extra X] [--one-off K:AMOUNT]... [--first-date YYYY-MM-DD]
         [--rate-change K:RATE]... [--interest-only M]
         [--balloon-over N | --balloon-payment P] [--recast]
         [--accelerated-biweekly] [--summary | --by-year] [--format F]
Prints the amortization schedule, to the cent as the schedule window lists it.
</source>
        <translation>Aufruf: norvale-loan schedule --amount A --rate R --count N [--frequency F]
         [--extra X] [--one-off K:AMOUNT]... [--first-date YYYY-MM-DD]
         [--rate-change K:RATE]... [--interest-only M]
         [--balloon-over N | --balloon-payment P] [--recast]
         [--accelerated-biweekly] [--summary | --by-year] [--format F]
Gibt den Tilgungsplan aus, auf den Cent, wie ihn das Tilgungsplanfenster zeigt.
</translation>
    </message>
    <message>
        <source>Usage: norvale-loan solve count|rate|amount --payment P [the other three of
         --amount A --rate R --count N] [--frequency F] [--format text|json]
Answers as the schedule window&apos;s &quot;Solve for&quot; does: the number of payments, the
annual rate or the amount that the payment P repays.
</source>
        <translation>Aufruf: norvale-loan solve count|rate|amount --payment P [die anderen drei von
         --amount A --rate R --count N] [--frequency F] [--format text|json]
Antwortet wie „Auflösen nach“ im Tilgungsplanfenster: die Anzahl der Raten, den
Jahreszins oder den Betrag, den die Rate P tilgt.
</translation>
    </message>
    <message>
        <source>Usage: norvale-loan apr --amount A --rate R --count N [--frequency F]
         [--points P] [--fees-paid X] [--fees-financed Y]
         [--loan-date YYYY-MM-DD --first-date YYYY-MM-DD]
         [--method us|eu] [--format text|json]
       norvale-loan apr --unit UNIT --flows FILE [--method us|eu] [--format text|json]
Prints the annual percentage rate of the loan&apos;s cent-exact payments against the
amount financed (the amount less points and fees paid at closing), by the US
actuarial method or as the EU effective rate, rounded to 1/100 of a point.
</source>
        <translation>Aufruf: norvale-loan apr --amount A --rate R --count N [--frequency F]
         [--points P] [--fees-paid X] [--fees-financed Y]
         [--loan-date YYYY-MM-DD --first-date YYYY-MM-DD]
         [--method us|eu] [--format text|json]
       norvale-loan apr --unit UNIT --flows FILE [--method us|eu] [--format text|json]
Gibt den Jahreszins der centgenauen Raten des Kredits gegenüber dem
Nettokreditbetrag aus (Betrag abzüglich Punkte und bei Abschluss gezahlter
Gebühren), nach der US-Methode oder als effektiver Jahreszins der EU, auf
1/100 Prozentpunkt gerundet.
</translation>
    </message>
    <message>
        <source>Usage: norvale-loan compare --offer TERMS --offer TERMS [--offer TERMS]...
         [--horizon-years H] [--current-loan] [--format csv|json]
Compares 2 to 4 offers by their cent-exact schedules: payment, totals, fees, APR,
APRC, payoff, and the cost if the loan is kept H years; one row per figure.
</source>
        <translation>Aufruf: norvale-loan compare --offer TERMS --offer TERMS [--offer TERMS]...
         [--horizon-years H] [--current-loan] [--format csv|json]
Vergleicht 2 bis 4 Angebote nach ihren centgenauen Tilgungsplänen: Rate, Summen,
Gebühren, APR, effektiver Jahreszins, Laufzeit und die Kosten, wenn der Kredit H
Jahre läuft; eine Zeile je Kennzahl.
</translation>
    </message>
</context>
<context>
    <name>LenderConventions</name>
    <message>
        <source>A day count other than &quot;Per period&quot; needs payment dates: %1</source>
        <translation>Eine andere Tagezählung als „Pro Periode“ braucht Zahlungsdaten: %1</translation>
    </message>
    <message>
        <source>Interest compounds 1 or more times a year, not %1.</source>
        <translation>Zinsen werden 1 Mal oder öfter im Jahr kapitalisiert, nicht %1 Mal.</translation>
    </message>
    <message>
        <source>Compounding goes with the &quot;Per period&quot; day count only; a day count charges simple interest for the days of each period.</source>
        <translation>Kapitalisierung geht nur mit der Tagezählung „Pro Periode“; eine Tagezählung berechnet einfache Zinsen für die Tage jeder Periode.</translation>
    </message>
    <message>
        <source>The Constant frequency has no payments a year to compound over.</source>
        <translation>Die Häufigkeit Constant hat keine Zahlungen im Jahr, über die kapitalisiert werden könnte.</translation>
    </message>
    <message>
        <source>The payment is rounded up to a multiple of an amount above 0.00.</source>
        <translation>Die Zahlung wird auf ein Vielfaches eines Betrags über 0.00 aufgerundet.</translation>
    </message>
    <message>
        <source>Payments twice a month need the first payment date as well as the start date.</source>
        <translation>Zahlungen zweimal im Monat brauchen neben dem Startdatum auch das Datum der ersten Zahlung.</translation>
    </message>
    <message>
        <source>The loan starts on %1, not before its first payment on %2.</source>
        <translation>Das Darlehen beginnt am %1, nicht vor seiner ersten Zahlung am %2.</translation>
    </message>
    <message>
        <source>The payment rounded up is too large to list a schedule for.</source>
        <translation>Die aufgerundete Zahlung ist zu groß für einen Tilgungsplan.</translation>
    </message>
    <message>
        <source>The payment cannot be calculated for these values.</source>
        <translation>Für diese Werte lässt sich die Rate nicht berechnen.</translation>
    </message>
    <message>
        <source>Per period</source>
        <translation>Pro Periode</translation>
    </message>
    <message>
        <source>30/360</source>
        <translation>30/360</translation>
    </message>
    <message>
        <source>Actual/365</source>
        <translation>Tatsächlich/365</translation>
    </message>
    <message>
        <source>Actual/360</source>
        <translation>Tatsächlich/360</translation>
    </message>
    <message>
        <source>Actual/actual</source>
        <translation>Tatsächlich/tatsächlich</translation>
    </message>
    <message>
        <source>Half up</source>
        <translation>Halb aufrunden</translation>
    </message>
    <message>
        <source>Half even</source>
        <translation>Halb zur geraden Zahl</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abrunden</translation>
    </message>
    <message>
        <source>compounded %1 times a year</source>
        <translation>%1 Mal im Jahr kapitalisiert</translation>
    </message>
    <message>
        <source>payment rounded up to the cent</source>
        <translation>Zahlung auf den Cent aufgerundet</translation>
    </message>
    <message>
        <source>payment rounded up to %1</source>
        <translation>Zahlung auf %1 aufgerundet</translation>
    </message>
    <message>
        <source>interest rounded half even</source>
        <translation>Zinsen halb zur geraden Zahl gerundet</translation>
    </message>
    <message>
        <source>interest rounded down</source>
        <translation>Zinsen abgerundet</translation>
    </message>
</context>
<context>
    <name>LoanApr</name>
    <message>
        <source>Give both the loan date and the first payment date, or neither.</source>
        <translation>Geben Sie das Auszahlungsdatum und das Datum der ersten Rate an oder keines von beiden.</translation>
    </message>
    <message>
        <source>The first payment must fall after the loan date.</source>
        <translation>Die erste Rate muss nach dem Auszahlungsdatum fällig sein.</translation>
    </message>
    <message>
        <source>The payment dates run past the calendar.</source>
        <translation>Die Zahlungstermine reichen über den Kalender hinaus.</translation>
    </message>
    <message>
        <source>Points and fees may not be negative.</source>
        <translation>Disagio und Gebühren dürfen nicht negativ sein.</translation>
    </message>
    <message>
        <source>Points may not pass 100 % of the amount.</source>
        <translation>Das Disagio darf 100 % des Betrags nicht übersteigen.</translation>
    </message>
    <message>
        <source>The amount and the fees financed are too large.</source>
        <translation>Der Betrag und die mitfinanzierten Gebühren sind zu groß.</translation>
    </message>
    <message>
        <source>The points and fees paid at closing leave nothing financed.</source>
        <translation>Nach Disagio und bei Abschluss gezahlten Gebühren bleibt kein Nettokreditbetrag.</translation>
    </message>
    <message>
        <source>The payments come to too much to add up in cents.</source>
        <translation>Die Zahlungen sind zu groß, um sie in Cent zu summieren.</translation>
    </message>
</context>
<context>
    <name>LoanOptions</name>
    <message>
        <source>--%1 is missing</source>
        <translation>--%1 fehlt</translation>
    </message>
    <message>
        <source>--%1 %2 is above the limit of %3 payments</source>
        <translation>--%1 %2 liegt über der Grenze von %3 Raten</translation>
    </message>
    <message>
        <source>--frequency &quot;%1&quot; is unknown; use one of %2</source>
        <translation>--frequency &quot;%1&quot; ist unbekannt; möglich sind %2</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not PAYMENT:AMOUNT (write it like 12:500.00)</source>
        <translation>--%1 &quot;%2&quot; ist nicht RATE:BETRAG (so schreiben: 12:500.00)</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the loan has payments 1 to %3</source>
        <translation>--%1 &quot;%2&quot;: der Kredit hat die Raten 1 bis %3</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not a date (write it like 2025-01-31)</source>
        <translation>--%1 &quot;%2&quot; ist kein Datum (so schreiben: 2025-01-31)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a plain decimal number (write it like %3)</source>
        <translation>%1 „%2“ ist keine einfache Dezimalzahl (schreiben Sie sie wie %3)</translation>
    </message>
    <message>
        <source>%1 must not be negative</source>
        <translation>%1 darf nicht negativ sein</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; has more than two decimals; amounts are to the cent</source>
        <translation>%1 „%2“ hat mehr als zwei Dezimalstellen; Beträge gehen auf den Cent</translation>
    </message>
    <message>
        <source>%1 %2 is above the limit of 1000000000000, up to which payments are exact to the cent</source>
        <translation>%1 %2 liegt über der Grenze von 1000000000000, bis zu der die Raten centgenau sind</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; has more than six decimals; rates and percentages take up to six decimals</source>
        <translation>%1 „%2“ hat mehr als sechs Dezimalstellen; Zinssätze und Prozente nehmen bis zu sechs Dezimalstellen</translation>
    </message>
    <message>
        <source>%1 %2 is too high</source>
        <translation>%1 %2 ist zu hoch</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number</source>
        <translation>%1 „%2“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 %2 is below %3</source>
        <translation>%1 %2 liegt unter %3</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not AMOUNT:EVERY:FROM (write it like 1200:12:12)</source>
        <translation>--%1 „%2“ ist nicht AMOUNT:EVERY:FROM (schreiben Sie es wie 1200:12:12)</translation>
    </message>
</context>
<context>
    <name>LoanStructure</name>
    <message>
        <source>A rate change starts at payment 2 or later, not at payment %1; the rate of the first payment is the loan&apos;s.</source>
        <translation>Eine Zinsänderung gilt frühestens ab Rate 2, nicht ab Rate %1; für die erste Rate gilt der Zinssatz des Kredits.</translation>
    </message>
    <message numerus="yes">
        <source>Interest-only payments must be fewer than the loan&apos;s %n payments.</source>
        <translation>
            <numerusform>Es muss weniger tilgungsfreie Raten geben als die %n Rate des Kredits.</numerusform>
            <numerusform>Es muss weniger tilgungsfreie Raten geben als die %n Raten des Kredits.</numerusform>
        </translation>
    </message>
    <message>
        <source>A balloon is set either by the payments it amortizes over or by a payment, not both.</source>
        <translation>Eine Schlussrate wird entweder über die Anzahl der Raten, auf die die Rate berechnet wird, oder über die Höhe der Rate festgelegt, nicht über beides.</translation>
    </message>
    <message>
        <source>A balloon needs a positive number of payments or a positive payment.</source>
        <translation>Eine Schlussrate braucht eine positive Anzahl Raten oder eine positive Rate.</translation>
    </message>
    <message>
        <source>A balloon amortizes over more payments than the loan&apos;s %1 and at most 1,000,000.</source>
        <translation>Für eine Schlussrate wird die Rate auf mehr als die %1 Raten des Kredits berechnet, höchstens auf 1.000.000.</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments start from a monthly loan; choose Monthly in the main window.</source>
        <translation>Die halbe Monatsrate alle 14 Tage setzt monatliche Raten voraus; wählen Sie im Hauptfenster die Zahlweise „Monatlich 12“.</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments go with extras only, not with rate changes, interest-only payments, a balloon or a lower payment after extras.</source>
        <translation>Die halbe Monatsrate alle 14 Tage ist nur mit Sondertilgungen möglich, nicht mit Zinsänderungen, tilgungsfreien Raten, einer Schlussrate oder einer gesenkten Rate nach Sondertilgungen.</translation>
    </message>
    <message>
        <source>The biweekly schedule would list more than 1,000,000 payments.</source>
        <translation>Der Tilgungsplan mit 14-täglichen Raten hätte mehr als 1.000.000 Raten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a rate; type a percentage with up to six decimals, e.g. %2.</source>
        <translation>„%1“ ist kein Zinssatz; geben Sie einen Prozentsatz mit bis zu sechs Dezimalstellen ein, z. B. %2.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>an unexpected error ended the program</source>
        <translation>ein unerwarteter Fehler hat das Programm beendet</translation>
    </message>
    <message>
        <source>a command is missing: payment, schedule, solve, apr or compare (norvale-loan --help)</source>
        <translation>ein Befehl fehlt: payment, schedule, solve, apr oder compare (norvale-loan --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; use payment, schedule, solve, apr or compare (norvale-loan --help)</source>
        <translation>unbekannter Befehl &quot;%1&quot;; möglich sind payment, schedule, solve, apr oder compare (norvale-loan --help)</translation>
    </message>
    <message>
        <source>unknown option %1; a command comes first: payment, schedule, solve, apr or compare (norvale-loan --help)</source>
        <translation>unbekannte Option %1; zuerst kommt ein Befehl: payment, schedule, solve, apr oder compare (norvale-loan --help)</translation>
    </message>
</context>
<context>
    <name>MoneyReading</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large an amount.</source>
        <translation>„%1“ ist ein zu großer Betrag.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount of money. Type %2.</source>
        <translation>„%1“ ist kein Geldbetrag. Geben Sie %2 ein.</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 year.</source>
        <translation>%1 Jahr.</translation>
    </message>
    <message>
        <source>%1 years.</source>
        <translation>%1 Jahre.</translation>
    </message>
</context>
<context>
    <name>OfferComparison</name>
    <message>
        <source>Both loans need figures first.</source>
        <translation>Für beide Kredite müssen erst Zahlen vorliegen.</translation>
    </message>
    <message>
        <source>The two loans are paid at different frequencies, so their payments do not compare one to one.</source>
        <translation>Die beiden Kredite haben unterschiedliche Zahlweisen, daher lassen sich ihre Raten nicht eins zu eins vergleichen.</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>Angebot %1</translation>
    </message>
    <message>
        <source>%1 becomes cheaper than %2 after payment %3 (%4 years).</source>
        <translation>%1 wird nach Rate %3 (%4 Jahre) günstiger als %2.</translation>
    </message>
    <message numerus="yes">
        <source>The cheaper of %1 and %2 changes %n times; from %3 years on, %4 stays cheaper.</source>
        <translation>
            <numerusform>Das günstigere von %1 und %2 wechselt %n Mal; ab %3 Jahren bleibt %4 günstiger.</numerusform>
            <numerusform>Das günstigere von %1 und %2 wechselt %n Mal; ab %3 Jahren bleibt %4 günstiger.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 becomes cheaper than %2 after %3 years.</source>
        <translation>%1 wird nach %3 Jahren günstiger als %2.</translation>
    </message>
</context>
<context>
    <name>OfferEntry</name>
    <message>
        <source>Type the amount borrowed.</source>
        <translation>Geben Sie den Kreditbetrag ein.</translation>
    </message>
    <message>
        <source>The amount must be more than 0.</source>
        <translation>Der Betrag muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The amount may be at most 1,000,000,000,000.</source>
        <translation>Der Betrag darf höchstens 1.000.000.000.000 sein.</translation>
    </message>
    <message>
        <source>Type the annual rate in percent.</source>
        <translation>Geben Sie den Jahreszins in Prozent ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is more than 100 %.</source>
        <translation>„%1“ ist mehr als 100 %.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of payments; type a whole number from 1 to 1,000,000.</source>
        <translation>„%1“ ist keine Anzahl von Raten; geben Sie eine ganze Zahl von 1 bis 1.000.000 ein.</translation>
    </message>
    <message>
        <source>The number of payments must be from 1 to 1,000,000.</source>
        <translation>Die Anzahl der Raten muss zwischen 1 und 1.000.000 liegen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date; type it like %2.</source>
        <translation>„%1“ ist kein Datum; schreiben Sie es wie %2.</translation>
    </message>
</context>
<context>
    <name>OfferFigures</name>
    <message>
        <source>The extra payment may not be negative.</source>
        <translation>Die Sondertilgung darf nicht negativ sein.</translation>
    </message>
</context>
<context>
    <name>OfferText</name>
    <message>
        <source>the offer is longer than %1 characters</source>
        <translation>das Angebot ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not key=value</source>
        <translation>&quot;%1&quot; ist nicht im Format key=value</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is unknown; use one of %2</source>
        <translation>frequency &quot;%1&quot; ist unbekannt; möglich sind %2</translation>
    </message>
    <message>
        <source>points must be from 0 to 100</source>
        <translation>points muss zwischen 0 und 100 liegen</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; use amount, rate, count, frequency, points, fees-paid, fees-financed, extra or name</source>
        <translation>unbekannter Schlüssel &quot;%1&quot;; möglich sind amount, rate, count, frequency, points, fees-paid, fees-financed, extra oder name</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>count %1 is above the limit of %2 payments</source>
        <translation>count %1 liegt über der Grenze von %2 Raten</translation>
    </message>
</context>
<context>
    <name>OptionTable</name>
    <message>
        <source>the amount borrowed, e.g. 100000 or 2500.50 (at most 1000000000000)</source>
        <translation>der geliehene Betrag, z. B. 100000 oder 2500.50 (höchstens 1000000000000)</translation>
    </message>
    <message>
        <source>the annual interest rate in percent, up to six decimals, e.g. 6.8125</source>
        <translation>der jährliche Zinssatz in Prozent, bis zu sechs Dezimalstellen, z. B. 6.8125</translation>
    </message>
    <message>
        <source>the number of payments</source>
        <translation>die Anzahl der Raten</translation>
    </message>
    <message>
        <source>how often a payment is due (default: monthly):
%1,
%2,
or the calculator&apos;s list text, e.g. &quot;Monthly 12&quot;</source>
        <translation>wie oft eine Rate fällig ist (Standard: monthly):
%1,
%2,
oder der Listentext des Rechners, z. B. „Monthly 12“</translation>
    </message>
    <message>
        <source>text (default, &quot;name: value&quot; lines) or json</source>
        <translation>text (Standard, Zeilen „Name: Wert“) oder json</translation>
    </message>
    <message>
        <source>an extra amount paid with every payment</source>
        <translation>ein Zusatzbetrag zu jeder Rate</translation>
    </message>
    <message>
        <source>an extra amount paid with payment number K (repeatable)</source>
        <translation>ein Zusatzbetrag zur Rate Nummer K (wiederholbar)</translation>
    </message>
    <message>
        <source>the due date of the first payment, YYYY-MM-DD; adds a Date
column (refused for daily-360, which has no calendar)</source>
        <translation>das Fälligkeitsdatum der ersten Rate, JJJJ-MM-TT; fügt eine Spalte
Date hinzu (abgelehnt für daily-360, das keinen Kalender hat)</translation>
    </message>
    <message>
        <source>from payment K (2 or more) on, the annual rate RATE;
the payment is recomputed there (repeatable)</source>
        <translation>ab Rate K (2 oder mehr) der Jahreszins RATE;
die Rate wird dort neu berechnet (wiederholbar)</translation>
    </message>
    <message>
        <source>the first M payments pay the interest only</source>
        <translation>die ersten M Raten zahlen nur die Zinsen</translation>
    </message>
    <message>
        <source>the payment amortizes over N payments (more than
--count); the last payment pays the rest</source>
        <translation>die Rate tilgt über N Raten (mehr als
--count); die letzte Rate zahlt den Rest</translation>
    </message>
    <message>
        <source>the payment is P; the last payment pays the rest</source>
        <translation>die Rate ist P; die letzte Rate zahlt den Rest</translation>
    </message>
    <message>
        <source>after a payment with an extra, lower the payment so
the loan still ends at payment --count</source>
        <translation>nach einer Rate mit Zusatzbetrag die Rate senken, sodass
der Kredit trotzdem mit Rate --count endet</translation>
    </message>
    <message>
        <source>half the monthly payment every two weeks until
repaid (a monthly loan, with extras only)</source>
        <translation>die halbe Monatsrate alle zwei Wochen bis zur
Tilgung (ein Monatskredit, nur mit Zusatzzahlungen)</translation>
    </message>
    <message>
        <source>csv (default, as the window&apos;s CSV export), tsv (as its copy),
json or table (aligned columns); with --summary text (default),
json or csv; with --by-year csv</source>
        <translation>csv (Standard, wie der CSV-Export des Fensters), tsv (wie seine Kopie),
json oder table (ausgerichtete Spalten); mit --summary text (Standard),
json oder csv; mit --by-year csv</translation>
    </message>
    <message>
        <source>only the summary, one &quot;name: value&quot; line each</source>
        <translation>nur die Zusammenfassung, je eine Zeile „Name: Wert“</translation>
    </message>
    <message>
        <source>the totals of each year, as the window&apos;s &quot;Totals by year&quot; CSV</source>
        <translation>die Summen jedes Jahres, wie die CSV „Summen nach Jahr“ des Fensters</translation>
    </message>
    <message>
        <source>the payment per period that can be afforded</source>
        <translation>die Rate pro Zeitraum, die man sich leisten kann</translation>
    </message>
    <message>
        <source>text (default) or json</source>
        <translation>text (Standard) oder json</translation>
    </message>
    <message>
        <source>points, in percent of the amount, paid at closing</source>
        <translation>Punkte in Prozent des Betrags, bei Abschluss gezahlt</translation>
    </message>
    <message>
        <source>fees paid at closing</source>
        <translation>bei Abschluss gezahlte Gebühren</translation>
    </message>
    <message>
        <source>fees added to the amount borrowed</source>
        <translation>zum geliehenen Betrag hinzugefügte Gebühren</translation>
    </message>
    <message>
        <source>the day the loan is made; with --first-date the first</source>
        <translation>der Tag der Auszahlung; mit --first-date zählt der erste</translation>
    </message>
    <message>
        <source>period counts its odd days (otherwise it is whole)</source>
        <translation>Zeitraum seine überzähligen Tage (sonst ist er ganz)</translation>
    </message>
    <message>
        <source>us (default, the APR first) or eu (the APRC first)</source>
        <translation>us (Standard, zuerst der APR) oder eu (zuerst der effektive Jahreszins)</translation>
    </message>
    <message>
        <source>a CSV of date,advance,payment lines, one amount each;
&quot;-&quot; reads standard input</source>
        <translation>eine CSV mit Zeilen date,advance,payment, je ein Betrag;
„-“ liest die Standardeingabe</translation>
    </message>
    <message>
        <source>the flows&apos; unit-period: a frequency word, weeks:N,
months:N or days:N (a single payment&apos;s term in days)</source>
        <translation>der Einheitszeitraum der Zahlungen: ein Frequenzwort, weeks:N,
months:N oder days:N (die Laufzeit einer einzigen Zahlung in Tagen)</translation>
    </message>
    <message>
        <source>amount=A,rate=R,count=N[,frequency=F][,points=P]
[,fees-paid=X][,fees-financed=Y][,extra=E][,name=NAME]</source>
        <translation>amount=A,rate=R,count=N[,frequency=F][,points=P]
[,fees-paid=X][,fees-financed=Y][,extra=E][,name=NAME]</translation>
    </message>
    <message>
        <source>the years the loan is kept (default 5)</source>
        <translation>die Jahre, die der Kredit läuft (Standard 5)</translation>
    </message>
    <message>
        <source>the first offer is the loan to refinance (its balance
today and payments left); adds the break-even rows</source>
        <translation>das erste Angebot ist der umzuschuldende Kredit (sein heutiger
Saldo und die restlichen Raten); fügt die Zeilen zur Gewinnschwelle hinzu</translation>
    </message>
    <message>
        <source>csv (default) or json</source>
        <translation>csv (Standard) oder json</translation>
    </message>
    <message>
        <source>an extra amount A paid with every EVERY-th payment
from payment FROM on, e.g. 1200:12:12</source>
        <translation>ein Zusatzbetrag A mit jeder EVERY-ten Rate
ab Rate FROM, z. B. 1200:12:12</translation>
    </message>
    <message>
        <source>a scenario saved by the calculator: its values are the
defaults of the options given here</source>
        <translation>ein vom Rechner gespeichertes Szenario: seine Werte sind die
Vorgaben der hier angegebenen Optionen</translation>
    </message>
    <message>
        <source>the day the money is paid out, YYYY-MM-DD; alone,
the first payment is one period after it</source>
        <translation>der Tag der Auszahlung, JJJJ-MM-TT; allein gegeben
ist die erste Zahlung eine Periode danach</translation>
    </message>
    <message>
        <source>how much of a year each period is: period (default,
1/payments a year), 30/360, actual/365, actual/360 or
actual/actual (needs --start-date or --first-date)</source>
        <translation>welcher Teil eines Jahres jede Periode ist: period (Standard,
1/Zahlungen im Jahr), 30/360, actual/365, actual/360 oder
actual/actual (braucht --start-date oder --first-date)</translation>
    </message>
    <message>
        <source>interest compounds M times a year (2 for Canadian
mortgages); with --day-count period only</source>
        <translation>Zinsen werden M Mal im Jahr kapitalisiert (2 bei kanadischen
Hypotheken); nur mit --day-count period</translation>
    </message>
    <message>
        <source>nearest (default, the nearest cent), up (up to the
cent) or up-to:S (up to a multiple of S, e.g. up-to:1.00);
the last payment settles the balance</source>
        <translation>nearest (Standard, auf den Cent), up (auf den Cent
aufgerundet) oder up-to:S (auf ein Vielfaches von S, z. B. up-to:1.00);
die letzte Zahlung gleicht den Saldo aus</translation>
    </message>
    <message>
        <source>each row&apos;s interest: half-up (default), half-even
or down</source>
        <translation>die Zinsen jeder Zeile: half-up (Standard), half-even
oder down</translation>
    </message>
    <message>
        <source>an extra amount paid on a date: with the payment due
then or next, or on its own date under an actual
day count (repeatable)</source>
        <translation>ein Extrabetrag an einem Datum: mit der dann oder danach
fälligen Zahlung, oder an seinem eigenen Datum bei einer
tatsächlichen Tagezählung (wiederholbar)</translation>
    </message>
</context>
<context>
    <name>PaymentCommand</name>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>unerwartetes Wort &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>PaymentDates</name>
    <message>
        <source>The Constant frequency has no period in the calendar, so the payments have no dates.</source>
        <translation>Die Zahlweise Konstant hat keinen Kalenderzeitraum, daher haben die Raten kein Datum.</translation>
    </message>
    <message>
        <source>Daily 360 counts a year of 360 days, which no calendar has, so the payments have no dates.</source>
        <translation>Täglich 360 rechnet mit einem Jahr von 360 Tagen, das es in keinem Kalender gibt, daher haben die Raten kein Datum.</translation>
    </message>
</context>
<context>
    <name>RateSolver</name>
    <message>
        <source>No rate up to a million per cent per period makes the payments worth the amount financed.</source>
        <translation>Kein Zinssatz bis zu einer Million Prozent je Periode bringt den Barwert der Zahlungen auf den Nettokreditbetrag.</translation>
    </message>
</context>
<context>
    <name>ScenarioDefaults</name>
    <message>
        <source>--scenario: %1</source>
        <translation>--scenario: %1</translation>
    </message>
</context>
<context>
    <name>ScenarioDocument</name>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 wurde nicht gespeichert: %2</translation>
    </message>
</context>
<context>
    <name>ScenarioEdits</name>
    <message>
        <source>Loan</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Payment Frequency</source>
        <translation>Zahlweise</translation>
    </message>
    <message>
        <source>Extra Payments</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>Extra per Payment</source>
        <translation>Sondertilgung je Rate</translation>
    </message>
    <message>
        <source>One-off Extras</source>
        <translation>Einmalige Sondertilgungen</translation>
    </message>
    <message>
        <source>Recurring Extra</source>
        <translation>Wiederkehrende Sondertilgung</translation>
    </message>
    <message>
        <source>Rate Changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>Interest-only Payments</source>
        <translation>Tilgungsfreie Raten</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Schlussrate</translation>
    </message>
    <message>
        <source>What Extras Do</source>
        <translation>Wirkung der Sondertilgungen</translation>
    </message>
    <message>
        <source>Accelerated Biweekly</source>
        <translation>Beschleunigt 14-täglich</translation>
    </message>
    <message>
        <source>First Payment Date</source>
        <translation>Erster Zahlungstermin</translation>
    </message>
    <message>
        <source>Lender&apos;s Conventions</source>
        <translation>Konventionen des Kreditgebers</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Angebote</translation>
    </message>
</context>
<context>
    <name>ScenarioFile</name>
    <message>
        <source>an amount</source>
        <translation>kein Betrag</translation>
    </message>
    <message>
        <source>a rate</source>
        <translation>kein Zinssatz</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>keine ganze Zahl</translation>
    </message>
    <message>
        <source>a payment frequency</source>
        <translation>keine Zahlweise</translation>
    </message>
    <message>
        <source>a date (YYYY-MM-DD)</source>
        <translation>kein Datum (JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>weder true noch false</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>kein Text</translation>
    </message>
    <message>
        <source>%1: %2 times a year is more than 366</source>
        <translation>%1: %2 Mal im Jahr ist mehr als 366</translation>
    </message>
    <message>
        <source>a day count (period, 30/360, actual/365, actual/360, actual/actual)</source>
        <translation>keine Zinstagezählung (period, 30/360, actual/365, actual/360, actual/actual)</translation>
    </message>
    <message>
        <source>an interest rounding (half-up, half-even, down)</source>
        <translation>keine Zinsrundung (half-up, half-even, down)</translation>
    </message>
    <message>
        <source>a payment rounding (nearest, up, up-to:AMOUNT above 0)</source>
        <translation>keine Ratenrundung (nearest, up, up-to:BETRAG über 0)</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1: fehlt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 is not a list</source>
        <translation>%1: %2 ist keine Liste</translation>
    </message>
    <message>
        <source>%1: %2 is not an object</source>
        <translation>%1: %2 ist kein Objekt</translation>
    </message>
    <message>
        <source>format: %1 is not &quot;%2&quot;; this is not a scenario file</source>
        <translation>format: %1 ist nicht „%2“; dies ist keine Szenariodatei</translation>
    </message>
    <message>
        <source>format: missing; this is not a scenario file</source>
        <translation>format: fehlt; dies ist keine Szenariodatei</translation>
    </message>
    <message>
        <source>version: %1 is not a version</source>
        <translation>version: %1 ist keine Version</translation>
    </message>
    <message>
        <source>made by a newer version (%1); this program reads version %2</source>
        <translation>von einer neueren Version erstellt (%1); dieses Programm liest Version %2</translation>
    </message>
    <message>
        <source>extras: %1</source>
        <translation>Sondertilgungen: %1</translation>
    </message>
    <message>
        <source>structure: %1</source>
        <translation>Struktur: %1</translation>
    </message>
    <message>
        <source>conventions: %1</source>
        <translation>Konventionen: %1</translation>
    </message>
    <message>
        <source>offers: %1 offers; a comparison takes %2 to %3</source>
        <translation>offers: %1 Angebote; ein Vergleich nimmt %2 bis %3</translation>
    </message>
    <message>
        <source>current-loan: true, but there are no offers</source>
        <translation>current-loan: true, aber es gibt keine Angebote</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>kein JSON: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>not a scenario file: the file is not one JSON object</source>
        <translation>keine Szenariodatei: die Datei ist nicht ein JSON-Objekt</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a scenario file</source>
        <translation>%1 ist zu groß für eine Szenariodatei</translation>
    </message>
    <message>
        <source>%1: %2 is not %3</source>
        <translation>%1: %2 ist %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1.%2: larger than a comparison takes</source>
        <translation>%1.%2: größer, als ein Vergleich nimmt</translation>
    </message>
</context>
<context>
    <name>ScheduleColumns</name>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Cumulative interest</source>
        <translation>Zinsen kumuliert</translation>
    </message>
</context>
<context>
    <name>ScheduleCommand</name>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>unerwartetes Wort &quot;%1&quot;</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>--accelerated-biweekly starts from a monthly loan; give --frequency monthly</source>
        <translation>--accelerated-biweekly geht von einem Monatskredit aus; geben Sie --frequency monthly an</translation>
    </message>
    <message>
        <source>--first-date cannot date these payments: %1</source>
        <translation>--first-date kann diese Raten nicht datieren: %1</translation>
    </message>
    <message>
        <source>--summary and --by-year are two outputs; give one</source>
        <translation>--summary und --by-year sind zwei Ausgaben; geben Sie eine an</translation>
    </message>
    <message>
        <source>--one-off-date needs the loan&apos;s dates; give --start-date or --first-date</source>
        <translation>--one-off-date braucht die Daten des Darlehens; geben Sie --start-date oder --first-date an</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>The schedule could not be saved as
%1

%2</source>
        <translation>Der Tilgungsplan konnte nicht gespeichert werden als
%1

%2</translation>
    </message>
    <message>
        <source>Writing the file failed.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <translation>CSV für Tabellenkalkulation (*.csv)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Totals by year, CSV for spreadsheets (*.csv)</source>
        <translation>Jahressummen, CSV für Tabellenkalkulation (*.csv)</translation>
    </message>
    <message>
        <source>Amortization schedule.pdf</source>
        <translation>Tilgungsplan.pdf</translation>
    </message>
    <message>
        <source>Amortization schedule by year.csv</source>
        <translation>Tilgungsplan nach Jahren.csv</translation>
    </message>
    <message>
        <source>Amortization schedule.csv</source>
        <translation>Tilgungsplan.csv</translation>
    </message>
    <message>
        <source>There is no schedule to save.</source>
        <translation>Es gibt keinen Tilgungsplan zum Speichern.</translation>
    </message>
</context>
<context>
    <name>ScheduleMessages</name>
    <message>
        <source>An extra payment cannot be negative.</source>
        <translation>Eine Sondertilgung kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>There is no payment number %1; the loan has payments 1 to %2.</source>
        <translation>Es gibt keine Rate Nr. %1; der Kredit hat die Raten 1 bis %2.</translation>
    </message>
    <message>
        <source>A recurring extra must come every 1 or more payments, not every %1.</source>
        <translation>Eine regelmäßige Sondertilgung kommt alle 1 oder mehr Raten, nicht alle %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a payment number.</source>
        <translation>„%1“ ist keine Ratennummer.</translation>
    </message>
    <message>
        <source>A schedule needs at least one payment; the number of payments is %1.</source>
        <translation>Ein Tilgungsplan braucht mindestens eine Rate; die Anzahl der Raten ist %1.</translation>
    </message>
    <message>
        <source>The schedule lists at most 1,000,000 payments; %1 payments are too many to show.</source>
        <translation>Der Tilgungsplan zeigt höchstens 1.000.000 Raten; %1 Raten sind zu viele.</translation>
    </message>
    <message>
        <source>The amount borrowed is negative; a schedule needs an amount of 0 or more.</source>
        <translation>Der Kreditbetrag ist negativ; ein Tilgungsplan braucht einen Betrag ab 0.</translation>
    </message>
    <message>
        <source>The interest rate is negative; a schedule needs a rate of 0 or more.</source>
        <translation>Der Zinssatz ist negativ; ein Tilgungsplan braucht einen Zinssatz ab 0.</translation>
    </message>
    <message>
        <source>The interest rate is too high to list a schedule for.</source>
        <translation>Der Zinssatz ist zu hoch für einen Tilgungsplan.</translation>
    </message>
    <message>
        <source>The amount or the rate is not a number; there is no schedule.</source>
        <translation>Betrag oder Zinssatz ist keine Zahl; es gibt keinen Tilgungsplan.</translation>
    </message>
    <message>
        <source>The amount borrowed is too large to list a schedule for.</source>
        <translation>Der Kreditbetrag ist zu groß für einen Tilgungsplan.</translation>
    </message>
    <message>
        <source>There is no payment without payments.</source>
        <translation>Ohne Raten gibt es keine Rate.</translation>
    </message>
    <message>
        <source>The payment cannot be calculated for these values.</source>
        <translation>Für diese Werte lässt sich die Rate nicht berechnen.</translation>
    </message>
    <message>
        <source>The payment rounds to 0.00: the payments repay nothing, and the whole amount falls due with the last payment.</source>
        <translation>Die Rate rundet auf 0,00: die Raten tilgen nichts, und der ganze Betrag ist mit der letzten Rate fällig.</translation>
    </message>
    <message>
        <source>Less than one cent of a payment goes to principal: the payments do not pay the loan down.</source>
        <translation>Weniger als ein Cent je Rate geht in die Tilgung: die Raten tilgen den Kredit nicht.</translation>
    </message>
    <message>
        <source>The last payment of %1 is more than twice the regular payment of %2: a balloon payment.</source>
        <translation>Die letzte Rate von %1 ist mehr als doppelt so hoch wie die reguläre Rate von %2: eine Schlussrate.</translation>
    </message>
    <message>
        <source>Figures are in whole cents, rounded half-up. The regular payment is the calculator&apos;s payment rounded to the cent. Each period&apos;s interest is the balance times the periodic rate, rounded to the cent; the rest of the payment, and any extra, pays down the balance. The last payment is the balance left plus its interest, so the loan ends at exactly 0.00; the totals add up the rows.</source>
        <translation>Beträge in ganzen Cent, kaufmännisch gerundet. Die reguläre Rate ist die Rate des Rechners, auf den Cent gerundet. Die Zinsen jeder Periode sind die Restschuld mal den Periodenzins, auf den Cent gerundet; der Rest der Rate und jede Sondertilgung ist Tilgung. Die letzte Rate ist die verbleibende Restschuld plus ihre Zinsen, so endet der Kredit bei genau 0,00; die Summen addieren die Zeilen.</translation>
    </message>
    <message>
        <source>The schedule&apos;s figures grow too large to compute in cents.</source>
        <translation>Die Beträge des Tilgungsplans werden zu groß, um sie in Cent zu rechnen.</translation>
    </message>
    <message>
        <source>There is not enough memory for a schedule of %1 payments.</source>
        <translation>Für einen Tilgungsplan mit %1 Raten reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>A payment of %1 repays nothing.</source>
        <translation>Eine Rate von %1 tilgt nichts.</translation>
    </message>
    <message>
        <source>The amount these payments repay is too large to compute in cents.</source>
        <translation>Der Betrag, den diese Raten tilgen, ist zu groß, um ihn in Cent zu rechnen.</translation>
    </message>
    <message>
        <source>A payment of %1 would take more than 1,000,000 payments.</source>
        <translation>Mit einer Rate von %1 wären mehr als 1.000.000 Raten nötig.</translation>
    </message>
    <message>
        <source>Nothing is borrowed, so there is nothing to repay.</source>
        <translation>Es wird nichts geliehen, also gibt es nichts zu tilgen.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the first period&apos;s interest of %2: the loan is never repaid.</source>
        <translation>Eine Rate von %1 deckt die Zinsen der ersten Periode von %2 nicht: der Kredit wird nie getilgt.</translation>
    </message>
    <message>
        <source>more</source>
        <comment>an interest too large to write</comment>
        <translation>mehr</translation>
    </message>
    <message>
        <source>Nothing is borrowed, so any rate gives that payment.</source>
        <translation>Es wird nichts geliehen, also ergibt jeder Zinssatz diese Rate.</translation>
    </message>
    <message>
        <source>%1 payments of %2 repay less than the amount of %3: that would need a negative rate.</source>
        <translation>%1 Raten zu %2 tilgen weniger als den Betrag von %3: dazu wäre ein negativer Zinssatz nötig.</translation>
    </message>
    <message>
        <source>The rate that gives a payment of %1 is too high to use.</source>
        <translation>Der Zinssatz für eine Rate von %1 ist zu hoch.</translation>
    </message>
    <message>
        <source>At %1%, the payment cannot be calculated.</source>
        <translation>Bei %1 % lässt sich die Rate nicht berechnen.</translation>
    </message>
    <message>
        <source>No rate with three decimals gives a payment of exactly %1; at %2% the payment is %3.</source>
        <translation>Kein Zinssatz mit drei Nachkommastellen ergibt genau %1; bei %2 % beträgt die Rate %3.</translation>
    </message>
    <message>
        <source>An extra paid on a date needs a valid date.</source>
        <translation>Eine Extrazahlung an einem Datum braucht ein gültiges Datum.</translation>
    </message>
    <message>
        <source>A day count or an extra paid on a date needs the loan&apos;s dates: give the start date or the first payment date.</source>
        <translation>Eine Tagezählung oder eine Extrazahlung an einem Datum braucht die Daten des Darlehens: geben Sie das Startdatum oder das Datum der ersten Zahlung an.</translation>
    </message>
    <message>
        <source>An extra on %1 is not after the loan&apos;s start on %2.</source>
        <translation>Eine Extrazahlung am %1 liegt nicht nach dem Beginn des Darlehens am %2.</translation>
    </message>
    <message>
        <source>An extra on %1 comes after the last payment on %2.</source>
        <translation>Eine Extrazahlung am %1 kommt nach der letzten Zahlung am %2.</translation>
    </message>
</context>
<context>
    <name>ScheduleSummary</name>
    <message>
        <source>Amount</source>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Zahlweise</translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Anzahl Raten</translation>
    </message>
    <message>
        <source>Annual rate</source>
        <translation>Jahreszins</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Erste Rate</translation>
    </message>
    <message>
        <source>Extra per payment</source>
        <translation>Sondertilgung je Rate</translation>
    </message>
    <message>
        <source>%1 with payment %2</source>
        <translation>%1 mit Rate %2</translation>
    </message>
    <message>
        <source>One-off extras</source>
        <translation>Einmalige Sondertilgungen</translation>
    </message>
    <message>
        <source>Recurring extra</source>
        <translation>Regelmäßige Sondertilgung</translation>
    </message>
    <message numerus="yes">
        <source>%1 every %n payments from payment %2</source>
        <translation>
            <numerusform>%1 jede %n. Rate ab Rate %2</numerusform>
            <numerusform>%1 alle %n Raten ab Rate %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 + %2 extra</source>
        <translation>%1 + %2 Sondertilgung</translation>
    </message>
    <message>
        <source>Regular payment</source>
        <translation>Reguläre Rate</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Gezahlte Raten</translation>
    </message>
    <message>
        <source>Last payment</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Getilgt in</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahren</translation>
    </message>
    <message>
        <source>Total extra</source>
        <translation>Sondertilgung gesamt</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Gesparte Zinsen</translation>
    </message>
    <message>
        <source>Payments saved</source>
        <translation>Gesparte Raten</translation>
    </message>
    <message>
        <source>Paid off on</source>
        <translation>Getilgt am</translation>
    </message>
    <message>
        <source>The main window&apos;s total paid, %1, is its unrounded payment times %2; the schedule adds the payments a lender charges, each in whole cents with the last one settling the balance, so without the extras it comes to %3.</source>
        <translation>Der Gesamtbetrag im Hauptfenster, %1, ist die ungerundete Rate mal %2; der Tilgungsplan addiert die Raten, wie eine Bank sie abbucht, jede in ganzen Cent, die letzte gleicht die Restschuld aus. Ohne Sondertilgungen ergibt das %3.</translation>
    </message>
    <message>
        <source>The main window&apos;s total paid, %1, is its unrounded payment times %2; the schedule adds the payments a lender charges, each in whole cents with the last one settling the balance, so it comes to %3.</source>
        <translation>Der Gesamtbetrag im Hauptfenster, %1, ist die ungerundete Rate mal %2; der Tilgungsplan addiert die Raten, wie eine Bank sie abbucht, jede in ganzen Cent, die letzte gleicht die Restschuld aus. Das ergibt %3.</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Gezahlt</translation>
    </message>
    <message>
        <source>half the monthly payment every two weeks (accelerated biweekly)</source>
        <translation>die halbe Monatsrate alle 14 Tage (halbe Rate alle 14 Tage)</translation>
    </message>
    <message>
        <source>Biweekly payments saved by the extras</source>
        <translation>Durch Sondertilgungen gesparte 14-tägliche Raten</translation>
    </message>
</context>
<context>
    <name>SolveAnswer</name>
    <message>
        <source>1 payment</source>
        <translation>1 Rate</translation>
    </message>
    <message>
        <source>A payment of %1 repays %2 in %3 (%4 years); the last one is %5.</source>
        <translation>Eine Rate von %1 tilgt %2 in %3 (%4 Jahre); die letzte beträgt %5.</translation>
    </message>
    <message>
        <source> The rounded-up formula gives %1; the cents paid decide.</source>
        <translation> Die aufgerundete Formel ergibt %1; es zählen die gezahlten Cent.</translation>
    </message>
    <message>
        <source>%1 of %2 repays %3 at an annual rate of %4%.</source>
        <translation>%1 zu %2 tilgt %3 bei einem Jahreszins von %4 %.</translation>
    </message>
    <message>
        <source>%1 of %2 repay %3 at an annual rate of %4%.</source>
        <translation>%1 zu %2 tilgen %3 bei einem Jahreszins von %4 %.</translation>
    </message>
    <message>
        <source>%1 of %2 at an annual rate of %3% repays %4.</source>
        <translation>%1 zu %2 bei einem Jahreszins von %3 % tilgt %4.</translation>
    </message>
    <message>
        <source>%1 of %2 at an annual rate of %3% repay %4.</source>
        <translation>%1 zu %2 bei einem Jahreszins von %3 % tilgen %4.</translation>
    </message>
    <message>
        <source>There is nothing to solve for.</source>
        <translation>Es gibt nichts zu berechnen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 payments</source>
        <translation>
            <numerusform>%1 Rate</numerusform>
            <numerusform>%1 Raten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveCommand</name>
    <message>
        <source>say what to solve for: count, rate or amount</source>
        <translation>geben Sie an, was berechnet wird: count, rate oder amount</translation>
    </message>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>unerwartetes Wort &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot solve for &quot;%1&quot;; use count, rate or amount</source>
        <translation>&quot;%1&quot; kann nicht berechnet werden; möglich sind count, rate oder amount</translation>
    </message>
    <message>
        <source>--%1 is what is solved for; leave it out</source>
        <translation>--%1 wird berechnet; bitte weglassen</translation>
    </message>
    <message>
        <source>--payment is missing</source>
        <translation>--payment fehlt</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>StructureOptions</name>
    <message>
        <source>--%1 &quot;%2&quot; is not PAYMENT:RATE (write it like 61:7.25)</source>
        <translation>--%1 &quot;%2&quot; ist nicht RATE:ZINSSATZ (so schreiben: 61:7.25)</translation>
    </message>
    <message>
        <source>--%1 and --%2 both set the balloon; give one</source>
        <translation>--%1 und --%2 legen beide die Schlussrate fest; bitte nur eine angeben</translation>
    </message>
    <message>
        <source>--%1 must be more than 0</source>
        <translation>--%1 muss größer als 0 sein</translation>
    </message>
</context>
<context>
    <name>StructureSummary</name>
    <message>
        <source>%1 from payment %2</source>
        <translation>%1 ab Rate %2</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>Interest only</source>
        <translation>Tilgungsfrei</translation>
    </message>
    <message numerus="yes">
        <source>the first %n payments</source>
        <translation>
            <numerusform>Rate %n</numerusform>
            <numerusform>die ersten %n Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Schlussrate</translation>
    </message>
    <message numerus="yes">
        <source>amortized over %n payments</source>
        <translation>
            <numerusform>Rate berechnet auf %n Rate</numerusform>
            <numerusform>Rate berechnet auf %n Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>payment of %1</source>
        <translation>Rate von %1</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>lower the payment</source>
        <translation>Rate senken</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>accelerated biweekly: half the monthly payment every two weeks</source>
        <translation>beschleunigt: alle zwei Wochen die halbe Monatsrate</translation>
    </message>
    <message>
        <source>Payment at the end</source>
        <translation>Rate am Ende</translation>
    </message>
    <message>
        <source>Balloon payment</source>
        <translation>Höhe der Schlussrate</translation>
    </message>
    <message>
        <source>none, repaid early</source>
        <translation>keine, vorzeitig getilgt</translation>
    </message>
    <message>
        <source>Monthly instead</source>
        <translation>Stattdessen monatlich</translation>
    </message>
    <message numerus="yes">
        <source>%n payments</source>
        <translation>
            <numerusform>%n Rate</numerusform>
            <numerusform>%n Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahren</translation>
    </message>
    <message>
        <source>Interest saved against monthly</source>
        <translation>Zinsersparnis gegenüber monatlich</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>%1 belongs to another version of this program.</source>
        <translation>%1 gehört zu einer anderen Version dieses Programms.</translation>
    </message>
</context>
<context>
    <name>norvale::AboutBox</name>
    <message>
        <source>Click to visit our web site ...</source>
        <translation>Klicken Sie, um unsere Website zu besuchen ...</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Unsere Website besuchen</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 besuchen</translation>
    </message>
    <message>
        <source>Click Here to Visit Our Web Site ...</source>
        <translation>Hier klicken, um unsere Website zu besuchen ...</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>Close About Window</source>
        <translation>Info-Fenster schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> About %1</source>
        <translation> Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Compiled %1</source>
        <translation>Erstellt %1</translation>
    </message>
    <message>
        <source>Copyright © 2004 Brannick Software, LLC</source>
        <translation>Copyright © 2004 Brannick Software, LLC</translation>
    </message>
</context>
<context>
    <name>norvale::AmountEdit</name>
    <message>
        <source>&quot;%1&quot; is not an amount: type %2 or %3</source>
        <translation>„%1“ ist kein Betrag: geben Sie %2 oder %3 ein</translation>
    </message>
</context>
<context>
    <name>norvale::CalculatorPanel</name>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Mit den eingegebenen Werten lassen sich
<byte value="xd"/>keine gültigen Ergebnisse berechnen.
<byte value="xd"/>
<byte value="xd"/>Bitte versuchen Sie es mit sinnvollen Werten.</translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation>Kreditrechner</translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <source>Payment Frequency</source>
        <translation>Zahlweise</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Annual Interest Rate</source>
        <translation>Zinssatz p. a.</translation>
    </message>
    <message>
        <source>The term of this loan is</source>
        <translation>Die Laufzeit beträgt</translation>
    </message>
    <message>
        <source>Payment Amount</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Total Interest Paid</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total Amount Paid</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation> Geben Sie den Kreditbetrag ein</translation>
    </message>
    <message>
        <source>Choose payment frequency</source>
        <translation>Wählen Sie die Zahlweise</translation>
    </message>
    <message>
        <source>Enter the number of payment periods</source>
        <translation>Geben Sie die Anzahl der Raten ein</translation>
    </message>
    <message>
        <source> Enter the annual interest rate</source>
        <translation> Geben Sie den Jahreszins ein</translation>
    </message>
    <message>
        <source>Calculated payment amount</source>
        <translation>Berechnete Rate</translation>
    </message>
    <message>
        <source>Total interest paid over term of loan</source>
        <translation>Zinsen über die gesamte Laufzeit</translation>
    </message>
    <message>
        <source>Total amount paid over term of loan</source>
        <translation>Gezahlter Gesamtbetrag über die Laufzeit</translation>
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
        <translation>Ein nicht näher bestimmter Fehler ist aufgetreten.<byte value="xd"/>
<byte value="xd"/>
Wenn Sie möchten, wenden Sie sich an Brannick Software    <byte value="xd"/>
<byte value="xd"/>
unter:  %1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The update check is not available: %1</source>
        <translation>Die Suche nach Updates ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Amortization &amp;Schedule...</source>
        <translation>&amp;Tilgungsplan...</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Norvale Online</source>
        <translation>&amp;Norvale online</translation>
    </message>
    <message>
        <source>&amp;Norvale on the Web</source>
        <translation>&amp;Norvale im Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>Freeware Page</source>
        <translation>Freeware-Seite</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Vorschläge</translation>
    </message>
    <message>
        <source>&amp;Norvaleweb - Calculators for Your Website ...</source>
        <translation>&amp;Norvaleweb - Rechner für Ihre Website ...</translation>
    </message>
    <message>
        <source>&amp;Sablecrestweb - Promotional Software ...</source>
        <translation>&amp;Sablecrestweb - Werbesoftware ...</translation>
    </message>
    <message>
        <source>Brannick &amp;Blog ...</source>
        <translation>Brannick-&amp;Blog ...</translation>
    </message>
    <message>
        <source>Contact Brannick by &amp;Email</source>
        <translation>Brannick per &amp;E-Mail kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Vorschläge senden</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>&amp;Technischen Support kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Download Other Brannick Programs</source>
        <translation>&amp;Weitere Brannick-Programme herunterladen</translation>
    </message>
    <message>
        <source>Check for &amp;New Version ...</source>
        <translation>Nach &amp;neuer Version suchen ...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>Hilfe &amp;durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Print Setup...</source>
        <translation>Druckereinrichtung...</translation>
    </message>
    <message>
        <source>Mortgage Calculator</source>
        <translation>Baufinanzierungsrechner</translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation>Kreditrechner</translation>
    </message>
    <message>
        <source>Auto Loan Calculator</source>
        <translation>Autokreditrechner</translation>
    </message>
    <message>
        <source>Savings Calculator</source>
        <translation>Sparrechner</translation>
    </message>
    <message>
        <source>Retirement Calculator</source>
        <translation>Altersvorsorgerechner</translation>
    </message>
    <message>
        <source>Credit Card Payoff Calculator</source>
        <translation>Kreditkarten-Tilgungsrechner</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Lease Calculator</source>
        <translation>Leasingrechner</translation>
    </message>
    <message>
        <source>College Savings Calculator</source>
        <translation>Ausbildungssparrechner</translation>
    </message>
    <message>
        <source>Investment Return Calculator</source>
        <translation>Renditerechner</translation>
    </message>
    <message>
        <source>Refinance Calculator</source>
        <translation>Umschuldungsrechner</translation>
    </message>
    <message>
        <source>Click to go online and learn more about Norvale</source>
        <translation>Klicken Sie, um online mehr über Norvale zu erfahren</translation>
    </message>
    <message>
        <source>Learn more about Norvale online</source>
        <translation>Online mehr über Norvale erfahren</translation>
    </message>
    <message>
        <source>Install Norvale Calculators on YOUR Web Site</source>
        <translation>Norvale-Rechner auf IHRER Website</translation>
    </message>
    <message>
        <source>It&apos;s easy to put financial calculators on your web site!&amp;nbsp; With a few lines of HTML and %1 online calculators you can quickly give your visitors useful financial tools and a reason to come back.</source>
        <translation>Finanzrechner auf Ihrer Website – ganz einfach!&amp;nbsp; Mit wenigen Zeilen HTML und den Online-Rechnern von %1 bieten Sie Ihren Besuchern nützliche Werkzeuge und einen Grund wiederzukommen.</translation>
    </message>
    <message>
        <source>Try Norvale live at %1</source>
        <translation>Norvale live testen: %1</translation>
    </message>
    <message>
        <source>Enhance YOUR Web Site!</source>
        <translation>Für IHRE Website!</translation>
    </message>
    <message>
        <source>Visit %1 and choose these Norvale for YOUR Site!</source>
        <translation>Besuchen Sie %1 und wählen Sie diese Rechner für IHRE Website!</translation>
    </message>
    <message>
        <source>Click to launch your web browser and visit Norvaleweb ...</source>
        <translation>Klicken Sie, um Norvaleweb im Browser zu öffnen ...</translation>
    </message>
    <message>
        <source>$39.95 each or all for $179.95 USD  Prices valid until 1/1/2006</source>
        <translation>je 39,95 $, alle für 179,95 USD. Preise gültig bis 1.1.2006</translation>
    </message>
    <message>
        <source>Install Norvale!</source>
        <translation>Norvale einbauen!</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset| Reset Default Values ...</source>
        <translation>Zurücksetzen| Standardwerte wiederherstellen ...</translation>
    </message>
    <message>
        <source>Check for New Version</source>
        <translation>Nach neuer Version suchen</translation>
    </message>
    <message>
        <source> Check for New Version ...</source>
        <translation> Nach neuer Version suchen ...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source> About ...</source>
        <translation> Über ...</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Left: a link to Norvaleweb. Right: the hint of the control under the mouse.</source>
        <translation>Links: ein Link zu Norvaleweb. Rechts: der Hinweis zum Element unter der Maus.</translation>
    </message>
    <message>
        <source>Norvaleweb</source>
        <translation>Norvaleweb</translation>
    </message>
    <message>
        <source>Norvaleweb - Financial Calculators for YOUR Web Site!</source>
        <translation>Norvaleweb - Finanzrechner für IHRE Website!</translation>
    </message>
    <message>
        <source>Click to visit Norvaleweb</source>
        <translation>Klicken Sie, um Norvaleweb zu besuchen</translation>
    </message>
    <message>
        <source>Norvaleweb - Financial Calculators for YOUR Web site!</source>
        <translation>Norvaleweb - Finanzrechner für IHRE Website!</translation>
    </message>
    <message>
        <source>Compare &amp;Offers...</source>
        <translation>&amp;Angebote vergleichen...</translation>
    </message>
    <message>
        <source>Loan scenarios (*.norvale-loan)</source>
        <translation>Kreditszenarien (*.norvale-loan)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>O&amp;pen...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open Rec&amp;ent</source>
        <translation>&amp;Letzte Dateien</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>the scenario</source>
        <translation>das Szenario</translation>
    </message>
    <message>
        <source>Save the changes to %1 first?</source>
        <translation>Die Änderungen an %1 zuerst speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>The scenario could not be opened.

%1</source>
        <translation>Das Szenario konnte nicht geöffnet werden.

%1</translation>
    </message>
    <message>
        <source>Loan scenario</source>
        <translation>Kreditszenario</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>norvale::UpdateDialog</name>
    <message>
        <source>Checking for a New Version ...</source>
        <translation>Nach neuer Version suchen ...</translation>
    </message>
    <message>
        <source> Application Name</source>
        <translation> Anwendung</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Anwendung:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>New Version Compile Date:</source>
        <translation>Neue Version vom:</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Neueste Version:</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Online-Info:</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Version</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Ihre Version:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Erstellt am</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>Your Installed Version</source>
        <translation>Ihre Version</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Status: unbekannt</translation>
    </message>
    <message>
        <source>Update URL:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>Update-Adresse</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>&amp;Update suchen</translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation> Nach einem Update suchen ...</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> Update &amp;laden</translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation> Update herunterladen ...</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
%1</source>
        <translation>Die Abfrage ist fehlgeschlagen:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Update-Infos</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Kein Update</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> Close Update Wizard</source>
        <translation> Update-Assistenten schließen</translation>
    </message>
</context>
<context>
    <name>norvale::offerswindow::CompareOffersWindow</name>
    <message>
        <source>Offer B</source>
        <translation>Angebot B</translation>
    </message>
    <message>
        <source>%1 (current loan)</source>
        <translation>%1 (bisheriger Kredit)</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>The best of the offers</source>
        <translation>Der beste Wert der Angebote</translation>
    </message>
    <message>
        <source>No offer overtakes another: the cost lines do not cross.</source>
        <translation>Kein Angebot überholt ein anderes: die Kostenlinien kreuzen sich nicht.</translation>
    </message>
    <message>
        <source>Loan offers.csv</source>
        <translation>Kreditangebote.csv</translation>
    </message>
    <message>
        <source>The comparison could not be printed on %1.</source>
        <translation>Der Vergleich konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>&amp;Offers:</source>
        <translation>&amp;Angebote:</translation>
    </message>
    <message>
        <source>Number of offers</source>
        <translation>Anzahl der Angebote</translation>
    </message>
    <message>
        <source>&amp;Keep the loan (years):</source>
        <translation>&amp;Haltedauer (Jahre):</translation>
    </message>
    <message>
        <source>Years the loan is kept</source>
        <translation>Haltedauer des Kredits in Jahren</translation>
    </message>
    <message>
        <source>First offer is my &amp;current loan (refinance)</source>
        <translation>Erstes Angebot ist mein &amp;bisheriger Kredit (Umschuldung)</translation>
    </message>
    <message>
        <source>First offer is my current loan</source>
        <translation>Erstes Angebot ist mein bisheriger Kredit</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Kreditbetrag</translation>
    </message>
    <message>
        <source>Number of &amp;payments</source>
        <translation>Anzahl &amp;Raten</translation>
    </message>
    <message>
        <source>Fre&amp;quency</source>
        <translation>Zahl&amp;weise</translation>
    </message>
    <message>
        <source>Fees paid at c&amp;losing</source>
        <translation>Gebühren bei Ab&amp;schluss</translation>
    </message>
    <message>
        <source>Fees &amp;financed</source>
        <translation>Gebühren mit&amp;finanziert</translation>
    </message>
    <message>
        <source>&amp;Extra per payment</source>
        <translation>Sonder&amp;tilgung je Rate</translation>
    </message>
    <message>
        <source>The offers&apos; figures; ★ marks the best of each row</source>
        <translation>Die Kennzahlen der Angebote; ★ kennzeichnet den besten Wert jeder Zeile</translation>
    </message>
    <message>
        <source>Where one offer becomes cheaper than another</source>
        <translation>Wo ein Angebot günstiger wird als ein anderes</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export the comparison</source>
        <translation>Den Vergleich exportieren</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the comparison</source>
        <translation>Den Vergleich drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the comparison</source>
        <translation>Den Vergleich schließen</translation>
    </message>
    <message>
        <source>Entry to correct</source>
        <translation>Eingabe korrigieren</translation>
    </message>
    <message>
        <source>Annual &amp;rate (%)</source>
        <translation>&amp;Jahreszins (%)</translation>
    </message>
    <message>
        <source>Po&amp;ints (%)</source>
        <translation>Disa&amp;gio (%)</translation>
    </message>
    <message>
        <source>Offers message</source>
        <translation>Meldung zu den Angeboten</translation>
    </message>
    <message>
        <source>Where the cost lines cross shows once two offers have figures.</source>
        <translation>Wo sich die Kostenlinien kreuzen, zeigt sich, sobald zwei Angebote Kennzahlen haben.</translation>
    </message>
    <message>
        <source>The current loan follows the main window</source>
        <translation>Der bisherige Kredit folgt dem Hauptfenster</translation>
    </message>
    <message>
        <source>Offer A follows the main window</source>
        <translation>Angebot A folgt dem Hauptfenster</translation>
    </message>
    <message>
        <source>Each offer&apos;s figures come from its schedule, cent by cent. Its cost at a time is what the loan would have cost had it been paid off then: the closing costs (points and fees paid), the payments so far and the balance still owed. The chart draws these costs over time.

One offer is cheaper than another after a time when its cost is lower from then on until both loans are paid off. For each pair of offers the sentences under the figures give that time, in years (and as a payment number when both are paid at one frequency); where the cheaper of the two changes more than once, they say how often and give the last change. The chart rings that point.

With &quot;First offer is my current loan&quot;, the break-even payment of a new offer is the same point against the current loan: from then on switching costs less than staying. &quot;Never&quot; says it does not end cheaper; the simple break-even divides the closing costs by the payment saving, where the payment is lower.

The first offer follows the main window&apos;s loan until you edit it; &quot;Follow the main window&quot; brings the main window&apos;s loan back into it.</source>
        <translation>Die Zahlen jedes Angebots stammen aus seinem Tilgungsplan, auf den Cent genau. Seine Kosten zu einem Zeitpunkt sind, was der Kredit gekostet hätte, wäre er dann abgelöst worden: die Abschlusskosten (Disagio und bezahlte Gebühren), die bisherigen Raten und die noch offene Restschuld. Die Grafik zeichnet diese Kosten über die Zeit.

Ein Angebot ist nach einem Zeitpunkt günstiger als ein anderes, wenn seine Kosten von da an niedriger sind, bis beide Kredite getilgt sind. Für jedes Paar von Angeboten nennen die Sätze unter den Zahlen diesen Zeitpunkt in Jahren (und als Ratennummer, wenn beide in derselben Zahlweise gezahlt werden); wechselt das günstigere der beiden mehr als einmal, sagen sie, wie oft, und nennen den letzten Wechsel. Die Grafik markiert diesen Punkt mit einem Kreis.

Mit „Erstes Angebot ist mein bisheriger Kredit“ ist die Break-even-Rate eines neuen Angebots derselbe Punkt gegenüber dem bisherigen Kredit: von da an kostet der Wechsel weniger als das Bleiben. „Nie“ heißt, dass er am Ende nicht günstiger ist; der einfache Break-even teilt die Abschlusskosten durch die Ersparnis je Rate, wo die Rate niedriger ist.

Das erste Angebot folgt dem Kredit des Hauptfensters, bis Sie es bearbeiten; „Hauptfenster folgen“ holt den Kredit des Hauptfensters wieder hinein.</translation>
    </message>
    <message>
        <source>%1
(current loan)</source>
        <comment>column header</comment>
        <translation>%1
(bisheriger Kredit)</translation>
    </message>
    <message>
        <source>Follow the main &amp;window</source>
        <translation>Hauptfenster f&amp;olgen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>What the comparison&apos;s figures mean</source>
        <translation>Was die Zahlen des Vergleichs bedeuten</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Day count</source>
        <translation>Tagezählung</translation>
    </message>
</context>
<context>
    <name>norvale::offerswindow::CostChart</name>
    <message>
        <source>Cost over time, one line per offer</source>
        <translation>Kosten im Zeitverlauf, eine Linie je Angebot</translation>
    </message>
</context>
<context>
    <name>norvale::offerswindow::CrossingsView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>norvale::offerswindow::OfferColumn</name>
    <message>
        <source>Offer %1</source>
        <translation>Angebot %1</translation>
    </message>
    <message>
        <source>Current loan</source>
        <translation>Bisheriger Kredit</translation>
    </message>
    <message>
        <source>%1: name</source>
        <translation>%1: Name</translation>
    </message>
    <message>
        <source>%1: balance today</source>
        <translation>%1: Restschuld heute</translation>
    </message>
    <message>
        <source>%1: amount</source>
        <translation>%1: Kreditbetrag</translation>
    </message>
    <message>
        <source>%1: annual rate</source>
        <translation>%1: Jahreszins</translation>
    </message>
    <message>
        <source>%1: payments left</source>
        <translation>%1: restliche Raten</translation>
    </message>
    <message>
        <source>%1: number of payments</source>
        <translation>%1: Anzahl der Raten</translation>
    </message>
    <message>
        <source>%1: points</source>
        <translation>%1: Disagio</translation>
    </message>
    <message>
        <source>%1: fees paid at closing</source>
        <translation>%1: Gebühren bei Abschluss</translation>
    </message>
    <message>
        <source>%1: fees financed</source>
        <translation>%1: Gebühren mitfinanziert</translation>
    </message>
    <message>
        <source>%1: extra per payment</source>
        <translation>%1: Sondertilgung je Rate</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 payment frequency</source>
        <translation>%1: Zahlweise</translation>
    </message>
    <message>
        <source>%1: start date</source>
        <translation>%1: Beginn</translation>
    </message>
    <message>
        <source>%1 day count</source>
        <translation>%1 Tagezählung</translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleChart</name>
    <message>
        <source>Chart of the balance and the cumulative interest</source>
        <translation>Diagramm der Restschuld und der kumulierten Zinsen</translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleTableModel</name>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>%1, collapsed: Right shows its payments</source>
        <translation>%1, zugeklappt: Rechts zeigt die Raten</translation>
    </message>
    <message>
        <source>%1, expanded: Left hides its payments</source>
        <translation>%1, aufgeklappt: Links verbirgt die Raten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Balloon payment: the balance left and its interest</source>
        <translation>Schlussrate: die Restschuld und ihre Zinsen</translation>
    </message>
    <message>
        <source>From this payment the annual rate is %1%</source>
        <translation>Ab dieser Rate beträgt der Jahreszins %1 %</translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleTableView</name>
    <message>
        <source>Schedule table</source>
        <translation>Tabelle des Tilgungsplans</translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleWindow</name>
    <message>
        <source>No calculation yet: the schedule follows the main window&apos;s next calculation.</source>
        <translation>Noch keine Berechnung: der Tilgungsplan folgt der nächsten Berechnung im Hauptfenster.</translation>
    </message>
    <message>
        <source>The schedule could not be printed on %1.</source>
        <translation>Der Tilgungsplan konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Was wäre wenn</translation>
    </message>
    <message>
        <source>Show &amp;What-if</source>
        <translation>&amp;Was-wäre-wenn zeigen</translation>
    </message>
    <message>
        <source>Hide &amp;What-if</source>
        <translation>&amp;Was-wäre-wenn ausblenden</translation>
    </message>
    <message>
        <source>Show the what-if area</source>
        <translation>Den Was-wäre-wenn-Bereich zeigen</translation>
    </message>
    <message>
        <source>Hide the what-if area</source>
        <translation>Den Was-wäre-wenn-Bereich ausblenden</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export the schedule</source>
        <translation>Den Tilgungsplan exportieren</translation>
    </message>
    <message>
        <source>Save the schedule as CSV for spreadsheets or as PDF</source>
        <translation>Den Tilgungsplan als CSV für Tabellenkalkulation oder als PDF speichern</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the schedule</source>
        <translation>Den Tilgungsplan drucken</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected rows</source>
        <translation>Die ausgewählten Zeilen kopieren</translation>
    </message>
    <message>
        <source>Copy the selected rows, or all of them, as tab-separated text (Ctrl+C in the table)</source>
        <translation>Die ausgewählten oder alle Zeilen als Text mit Tabulatoren kopieren (Strg+C in der Tabelle)</translation>
    </message>
    <message>
        <source>Hide or show the what-if inputs; the schedule takes their room (Alt+W)</source>
        <translation>Die Was-wäre-wenn-Eingaben ausblenden oder zeigen; der Tilgungsplan nutzt den Platz (Alt+W)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the schedule window</source>
        <translation>Das Fenster des Tilgungsplans schließen</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>What-if inputs</source>
        <translation>Was-wäre-wenn-Eingaben</translation>
    </message>
    <message>
        <source>%1; last payment %2</source>
        <translation>%1; letzte Zahlung %2</translation>
    </message>
</context>
<context>
    <name>norvale::update::DownloadProgressDialog</name>
    <message>
        <source>Download Progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 von %2 Byte empfangen.</translation>
    </message>
</context>
<context>
    <name>norvale::update::UpdatePresenter</name>
    <message>
        <source>Error retrieving update information.<byte value="xd"/>Exception: %1.</source>
        <translation>Fehler beim Abrufen der Update-Informationen.<byte value="xd"/>Ausnahme: %1.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ausnahme</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>Die Versionsinformationen können nicht abgerufen werden,<byte value="xd"/>weil keine Startadresse angegeben ist.</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Startadresse fehlt</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no tag information was provided.</source>
        <translation>Die Versionsinformationen können nicht abgerufen werden,<byte value="xd"/>weil keine Kennung angegeben ist.</translation>
    </message>
    <message>
        <source>Missing Tag Information</source>
        <translation>Kennung fehlt</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.</source>
        <translation>Installiert ist Version %1.<byte value="xd"/>Version %2 ist verfügbar.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Error unknown.</source>
        <translation><byte value="xd"/>Fehler unbekannt.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation><byte value="xd"/>Fehler: „%1.“</translation>
    </message>
    <message>
        <source>No file name in &quot;%1&quot;</source>
        <translation>Kein Dateiname in „%1“</translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation>Das Programm kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.</source>
        <translation>Die Versionsinformationen konnten nicht aus dem Internet abgerufen werden.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>Es ist kein Update verfügbar.</translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>Kein Update gefunden</translation>
    </message>
    <message>
        <source><byte value="xd"/>Download the update?</source>
        <translation><byte value="xd"/>Das Update herunterladen?</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Application (*.EXE)</source>
        <translation>Anwendung (*.EXE)</translation>
    </message>
    <message>
        <source>Zipped File</source>
        <translation>ZIP-Datei</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.</source>
        <translation>Beim Herunterladen des Updates ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Download-Fehler</translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation>Möchten Sie das Update jetzt installieren?</translation>
    </message>
    <message>
        <source><byte value="xd"/>This will close %1.</source>
        <translation><byte value="xd"/>%1 wird dabei beendet.</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source><byte value="xd"/>Would you like to view the ReadMe file?</source>
        <translation><byte value="xd"/>Möchten Sie die Liesmich-Datei ansehen?</translation>
    </message>
    <message>
        <source>Downloading ReadMe</source>
        <translation>Liesmich wird heruntergeladen</translation>
    </message>
    <message>
        <source>Checking Signature...</source>
        <translation>Signatur wird geprüft...</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Liesmich wird abgerufen...</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>norvale::whatif::LenderConventionsPanel</name>
    <message>
        <source>Lender&apos;s conventions</source>
        <translation>Kreditgeber-Regeln</translation>
    </message>
    <message>
        <source>Loan starts on</source>
        <translation>Beginn am</translation>
    </message>
    <message>
        <source>Set the loan&apos;s start date</source>
        <translation>Startdatum des Darlehens festlegen</translation>
    </message>
    <message>
        <source>The day the money is paid out; without a first payment date the first payment is one period later</source>
        <translation>Der Tag der Auszahlung; ohne Datum der ersten Zahlung ist die erste Zahlung eine Periode später</translation>
    </message>
    <message>
        <source>Loan start date</source>
        <translation>Startdatum des Darlehens</translation>
    </message>
    <message>
        <source>Day count</source>
        <translation>Tagezählung</translation>
    </message>
    <message>
        <source>How much of a year each period is: Per period counts every period as one payment&apos;s share of the year; the others count the days between the dates</source>
        <translation>Welcher Teil eines Jahres jede Periode ist: Pro Periode zählt jede Periode als Anteil einer Zahlung am Jahr; die anderen zählen die Tage zwischen den Daten</translation>
    </message>
    <message>
        <source>Compounding per year</source>
        <translation>Kapitalisierungen im Jahr</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>Mit jeder Zahlung</translation>
    </message>
    <message>
        <source>Times a year interest compounds (2 for Canadian mortgages); with the Per period day count</source>
        <translation>Wie oft im Jahr Zinsen kapitalisiert werden (2 bei kanadischen Hypotheken); mit der Tagezählung Pro Periode</translation>
    </message>
    <message>
        <source>Payment rounding</source>
        <translation>Rundung der Zahlung</translation>
    </message>
    <message>
        <source>Nearest cent</source>
        <translation>Auf den Cent</translation>
    </message>
    <message>
        <source>Up to the cent</source>
        <translation>Cent aufrunden</translation>
    </message>
    <message>
        <source>Up to a multiple of</source>
        <translation>Auf Vielfaches</translation>
    </message>
    <message>
        <source>The last payment settles the balance and may be larger or smaller than the others</source>
        <translation>Die letzte Zahlung gleicht den Saldo aus und kann größer oder kleiner als die anderen sein</translation>
    </message>
    <message>
        <source>Rounding multiple</source>
        <translation>Rundungsvielfaches</translation>
    </message>
    <message>
        <source>Interest rounding</source>
        <translation>Rundung der Zinsen</translation>
    </message>
    <message>
        <source>Lender&apos;s conventions message</source>
        <translation>Meldung zu den Regeln des Kreditgebers</translation>
    </message>
    <message>
        <source>Day count:</source>
        <translation>Tagezählung:</translation>
    </message>
    <message>
        <source>Compounding a year:</source>
        <translation>Zinseszins/Jahr:</translation>
    </message>
    <message>
        <source>Payment rounded:</source>
        <translation>Zahlung gerundet:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Vielfaches:</translation>
    </message>
    <message>
        <source>Interest rounded:</source>
        <translation>Zinsen gerundet:</translation>
    </message>
    <message>
        <source>Type a multiple above 0.</source>
        <translation>Geben Sie ein Vielfaches über 0 ein.</translation>
    </message>
    <message>
        <source>Left out until the entry is corrected.</source>
        <translation>Bleibt weg, bis die Eingabe korrigiert ist.</translation>
    </message>
</context>
<context>
    <name>norvale::whatif::LoanStructurePanel</name>
    <message>
        <source>Loan structure</source>
        <translation>Kreditstruktur</translation>
    </message>
    <message>
        <source>Interest-only payments</source>
        <translation>Tilgungsfreie Raten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>The first payments pay the interest only; the rest repay the loan</source>
        <translation>Mit den ersten Raten werden nur Zinsen gezahlt; die übrigen tilgen den Kredit</translation>
    </message>
    <message>
        <source>Interest-only payments message</source>
        <translation>Meldung zu tilgungsfreien Raten</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Schlussrate</translation>
    </message>
    <message>
        <source>Over payments</source>
        <translation>Berechnet auf</translation>
    </message>
    <message>
        <source>Payment of</source>
        <translation>Rate von</translation>
    </message>
    <message>
        <source>Over payments: the payment amortizes over more payments than the loan has; payment of: the payment typed. The last payment pays the rest</source>
        <translation>Berechnet auf: die Rate wird auf mehr Raten berechnet, als der Kredit hat; Rate von: die eingegebene Rate. Die Schlussrate begleicht den Rest</translation>
    </message>
    <message>
        <source>Balloon message</source>
        <translation>Meldung zur Schlussrate</translation>
    </message>
    <message>
        <source>What extras do</source>
        <translation>Wirkung der Sondertilgungen</translation>
    </message>
    <message>
        <source>Shorten the term</source>
        <translation>Laufzeit verkürzen</translation>
    </message>
    <message>
        <source>Lower the payment</source>
        <translation>Rate senken</translation>
    </message>
    <message>
        <source>Lower the payment: after each payment with an extra the payment is recomputed, so the loan still ends on time</source>
        <translation>Rate senken: nach jeder Rate mit Sondertilgung wird die Rate neu berechnet, sodass der Kredit trotzdem planmäßig endet</translation>
    </message>
    <message>
        <source>Accelerated biweekly</source>
        <translation>Halbe Rate 14-tägig</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments</source>
        <translation>Halbe Monatsrate alle 14 Tage</translation>
    </message>
    <message>
        <source>Half the monthly payment every two weeks until repaid</source>
        <translation>Alle zwei Wochen die halbe Monatsrate, bis der Kredit getilgt ist</translation>
    </message>
    <message>
        <source>Accelerated biweekly note</source>
        <translation>Hinweis zur halben Rate alle 14 Tage</translation>
    </message>
    <message>
        <source>Interest-only payments:</source>
        <translation>Tilgungsfreie Raten:</translation>
    </message>
    <message>
        <source>Balloon:</source>
        <translation>Schlussrate:</translation>
    </message>
    <message>
        <source>Extras:</source>
        <translation>Sondertilgungen:</translation>
    </message>
    <message>
        <source>Type a number of payments above the loan&apos;s %1 and at most %2.</source>
        <translation>Geben Sie mehr Raten als die %1 des Kredits ein, höchstens %2.</translation>
    </message>
    <message>
        <source>Type a payment above 0.</source>
        <translation>Geben Sie eine Rate über 0 ein.</translation>
    </message>
    <message>
        <source>No balloon until the entry is corrected.</source>
        <translation>Bis die Eingabe korrigiert ist, gibt es keine Schlussrate.</translation>
    </message>
    <message>
        <source>Interest-only payments must be fewer than the loan&apos;s %1 payments; none until the entry is corrected.</source>
        <translation>Es muss weniger tilgungsfreie Raten geben als die %1 Raten des Kredits; bis die Eingabe korrigiert ist, ist keine Rate tilgungsfrei.</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments start from a monthly loan: choose Monthly in the main window.</source>
        <translation>„Halbe Rate alle 14 Tage“ setzt monatliche Raten voraus: wählen Sie im Hauptfenster die Zahlweise „Monatlich 12“.</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments go with extras only: clear the rate changes, interest-only payments, balloon and &quot;Lower the payment&quot; to use them.</source>
        <translation>„Halbe Rate alle 14 Tage“ ist nur mit Sondertilgungen möglich: entfernen Sie dafür Zinsänderungen, tilgungsfreie Raten, Schlussrate und „Rate senken“.</translation>
    </message>
    <message>
        <source>Regular payment:</source>
        <translation>Reguläre Rate:</translation>
    </message>
    <message>
        <source>Amortized over (payments):</source>
        <translation>Getilgt über (Raten):</translation>
    </message>
    <message>
        <source>Balloon: the regular payment</source>
        <translation>Schlussrate: die reguläre Rate</translation>
    </message>
    <message>
        <source>Balloon: payments to amortize over</source>
        <translation>Schlussrate: Raten, über die getilgt wird</translation>
    </message>
</context>
<context>
    <name>norvale::whatif::OneOffExtrasEditor</name>
    <message>
        <source>Payment number of a one-off extra</source>
        <translation>Ratennummer einer einmaligen Sondertilgung</translation>
    </message>
    <message>
        <source>Amount of a one-off extra</source>
        <translation>Betrag einer einmaligen Sondertilgung</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add the one-off extra</source>
        <translation>Die einmalige Sondertilgung hinzufügen</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>Change the selected one-off extra</source>
        <translation>Die ausgewählte Sondertilgung ändern</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Remove the selected one-off extra</source>
        <translation>Die ausgewählte Sondertilgung entfernen</translation>
    </message>
    <message>
        <source>One-off extra payments</source>
        <translation>Einmalige Sondertilgungen</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>One-off extras message</source>
        <translation>Meldung zu einmaligen Sondertilgungen</translation>
    </message>
    <message>
        <source>Payment nu&amp;mber:</source>
        <translation>Ratennu&amp;mmer:</translation>
    </message>
    <message>
        <source>Amoun&amp;t:</source>
        <translation>&amp;Betrag:</translation>
    </message>
    <message>
        <source>&amp;List of one-off extras:</source>
        <translation>Liste der S&amp;ondertilgungen:</translation>
    </message>
    <message>
        <source>Type the number of the payment that carries the extra.</source>
        <translation>Geben Sie die Nummer der Rate ein, mit der die Sondertilgung gezahlt wird.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a payment number. Type a whole number from 1 to %2.</source>
        <translation>„%1“ ist keine Ratennummer. Geben Sie eine ganze Zahl von 1 bis %2 ein.</translation>
    </message>
    <message>
        <source>There is no payment %1: the loan has payments 1 to %2.</source>
        <translation>Es gibt keine Rate %1: der Kredit hat die Raten 1 bis %2.</translation>
    </message>
    <message>
        <source>With these extras it is repaid at payment %1.</source>
        <translation>Mit diesen Sondertilgungen ist der Kredit mit Rate %1 getilgt.</translation>
    </message>
    <message>
        <source>There is no loan to add an extra payment to.</source>
        <translation>Es gibt keinen Kredit für eine Sondertilgung.</translation>
    </message>
    <message>
        <source>Type the amount of the extra payment.</source>
        <translation>Geben Sie den Betrag der Sondertilgung ein.</translation>
    </message>
    <message>
        <source>Payment %1 already has a one-off extra of %2. Add %3 to it (%4 in all), or replace it with %3?</source>
        <translation>Rate %1 hat schon eine Sondertilgung von %2. %3 hinzufügen (zusammen %4) oder durch %3 ersetzen?</translation>
    </message>
    <message>
        <source>too much</source>
        <translation>zu viel</translation>
    </message>
    <message>
        <source>&amp;Add to It</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Together the two extras are too large an amount.</source>
        <translation>Zusammen ergeben die beiden Sondertilgungen einen zu großen Betrag.</translation>
    </message>
    <message>
        <source>Left out: this loan has no payment %1.</source>
        <translation>Entfällt: dieser Kredit hat keine Rate %1.</translation>
    </message>
    <message>
        <source>Not reached: with these extras the loan is repaid at payment %1.</source>
        <translation>Nicht erreicht: mit diesen Sondertilgungen ist der Kredit mit Rate %1 getilgt.</translation>
    </message>
    <message>
        <source>Without a loan the one-off extras are left out.</source>
        <translation>Ohne Kredit entfallen die einmaligen Sondertilgungen.</translation>
    </message>
    <message>
        <source>This loan has %1 payments: the extras after payment %1 are left out.</source>
        <translation>Dieser Kredit hat %1 Raten: Sondertilgungen nach Rate %1 entfallen.</translation>
    </message>
    <message>
        <source>With these extras the loan is repaid at payment %1: the extras after it are not reached.</source>
        <translation>Mit diesen Sondertilgungen ist der Kredit mit Rate %1 getilgt: spätere Sondertilgungen werden nicht erreicht.</translation>
    </message>
    <message>
        <source>Left out: an extra on a date needs the first payment date or the loan&apos;s start date.</source>
        <translation>Weggelassen: eine Extrazahlung an einem Datum braucht das Datum der ersten Zahlung oder den Beginn des Darlehens.</translation>
    </message>
    <message>
        <source>Left out: the loan starts on %1.</source>
        <translation>Weggelassen: das Darlehen beginnt am %1.</translation>
    </message>
    <message>
        <source>Left out: the last payment is on %1.</source>
        <translation>Weggelassen: die letzte Zahlung ist am %1.</translation>
    </message>
    <message>
        <source>A payment number, or a date: the extra then goes with the payment due that day or next, or under an actual day count is paid on that day</source>
        <translation>Eine Zahlungsnummer oder ein Datum: die Extrazahlung geht dann mit der an dem Tag oder danach fälligen Zahlung, oder wird bei einer tatsächlichen Tagezählung an dem Tag gezahlt</translation>
    </message>
    <message>
        <source>Extras on dates outside the loan are left out.</source>
        <translation>Extrazahlungen an Daten außerhalb des Darlehens bleiben weg.</translation>
    </message>
</context>
<context>
    <name>norvale::whatif::RateChangesEditor</name>
    <message>
        <source>Payment number of a rate change</source>
        <translation>Ratennummer einer Zinsänderung</translation>
    </message>
    <message>
        <source>The first payment at the new rate, 2 or later</source>
        <translation>Die erste Rate zum neuen Zinssatz, ab Rate 2</translation>
    </message>
    <message>
        <source>New annual rate in percent</source>
        <translation>Neuer Jahreszins in Prozent</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add the rate change</source>
        <translation>Die Zinsänderung hinzufügen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Change the selected rate change</source>
        <translation>Die ausgewählte Zinsänderung ändern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected rate change</source>
        <translation>Die ausgewählte Zinsänderung entfernen</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Zinssatz (%)</translation>
    </message>
    <message>
        <source>Rate changes message</source>
        <translation>Meldung zu Zinsänderungen</translation>
    </message>
    <message>
        <source>From payment:</source>
        <translation>Ab Rate:</translation>
    </message>
    <message>
        <source>New rate (%):</source>
        <translation>Neuer Zinssatz (%):</translation>
    </message>
    <message>
        <source>Rate changes:</source>
        <translation>Zinsänderungen:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a payment number of 2 or more; the first payment is at the loan&apos;s rate.</source>
        <translation>„%1“ ist keine Ratennummer ab 2; für die erste Rate gilt der Zinssatz des Kredits.</translation>
    </message>
    <message>
        <source>The rate from payment %1 was replaced.</source>
        <translation>Der Zinssatz ab Rate %1 wurde ersetzt.</translation>
    </message>
    <message>
        <source>Not applied: the loan has payments 1 to %1.</source>
        <translation>Entfällt: der Kredit hat die Raten 1 bis %1.</translation>
    </message>
    <message>
        <source>Not reached: the loan is repaid with payment %1.</source>
        <translation>Nicht erreicht: der Kredit ist mit Rate %1 getilgt.</translation>
    </message>
    <message numerus="yes">
        <source>%n rate change(s) greyed: the schedule does not reach them.</source>
        <translation>
            <numerusform>%n Zinsänderung ausgegraut: der Tilgungsplan erreicht sie nicht.</numerusform>
            <numerusform>%n Zinsänderungen ausgegraut: der Tilgungsplan erreicht sie nicht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norvale::whatif::WhatIfPanel</name>
    <message>
        <source>%1 payments</source>
        <translation>%1 Raten</translation>
    </message>
    <message>
        <source>an annual rate of %1%</source>
        <translation>einen Jahreszins von %1 %</translation>
    </message>
    <message>
        <source>an amount of %1</source>
        <translation>einen Kreditbetrag von %1</translation>
    </message>
    <message>
        <source>Put in the main window: %1.</source>
        <translation>Ins Hauptfenster übernommen: %1.</translation>
    </message>
    <message>
        <source>No extra is paid with each payment until the entry is corrected.</source>
        <translation>Bis die Eingabe korrigiert ist, wird keine Sondertilgung je Rate gezahlt.</translation>
    </message>
    <message>
        <source>There is no payment number %1; the loan has payments 1 to %2.</source>
        <translation>Es gibt keine Rate Nr. %1; der Kredit hat die Raten 1 bis %2.</translation>
    </message>
    <message>
        <source>No recurring extra is paid until the entry is corrected.</source>
        <translation>Bis die Eingabe korrigiert ist, wird keine regelmäßige Sondertilgung gezahlt.</translation>
    </message>
    <message>
        <source>Type the payment you can afford.</source>
        <translation>Geben Sie die Rate ein, die Sie tragen können.</translation>
    </message>
    <message>
        <source>The answer is for the loan without the extra payments.</source>
        <translation>Die Antwort gilt für den Kredit ohne Sondertilgungen.</translation>
    </message>
    <message>
        <source>The payment is now %1.</source>
        <translation>Die Rate beträgt jetzt %1.</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Was wäre wenn</translation>
    </message>
    <message>
        <source>E&amp;xtra payments</source>
        <translation>&amp;Sondertilgungen</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>Extra per payment</source>
        <translation>Sondertilgung je Rate</translation>
    </message>
    <message>
        <source>Paid toward the principal with every regular payment</source>
        <translation>Mit jeder regulären Rate zusätzlich getilgt</translation>
    </message>
    <message>
        <source>Extra per payment message</source>
        <translation>Meldung zur Sondertilgung je Rate</translation>
    </message>
    <message>
        <source>Extra per pa&amp;yment:</source>
        <translation>Sondertilgung &amp;je Rate:</translation>
    </message>
    <message>
        <source>Recurring extra</source>
        <translation>Regelmäßige Sondertilgung</translation>
    </message>
    <message>
        <source>Paid toward the principal every so many payments</source>
        <translation>Alle so und so viele Raten zusätzlich getilgt</translation>
    </message>
    <message>
        <source>Recurring extra every so many payments</source>
        <translation>Regelmäßige Sondertilgung alle N Raten</translation>
    </message>
    <message>
        <source>Recurring extra from payment number</source>
        <translation>Regelmäßige Sondertilgung ab Ratennummer</translation>
    </message>
    <message>
        <source>Recurring extra message</source>
        <translation>Meldung zur regelmäßigen Sondertilgung</translation>
    </message>
    <message>
        <source>Recurrin&amp;g extra:</source>
        <translation>Re&amp;gelmäßig:</translation>
    </message>
    <message>
        <source>E&amp;very (payments):</source>
        <translation>A&amp;lle (Raten):</translation>
    </message>
    <message>
        <source>From &amp;payment:</source>
        <translation>A&amp;b Rate:</translation>
    </message>
    <message>
        <source>Payment dates</source>
        <translation>Zahlungstermine</translation>
    </message>
    <message>
        <source>&amp;First payment on</source>
        <translation>E&amp;rste Rate am</translation>
    </message>
    <message>
        <source>Set a first payment date</source>
        <translation>Ein Datum für die erste Rate festlegen</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Datum der ersten Rate</translation>
    </message>
    <message>
        <source>Payment dates note</source>
        <translation>Hinweis zu den Zahlungsterminen</translation>
    </message>
    <message>
        <source>&amp;Solve for</source>
        <translation>Bere&amp;chnen</translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Payment I can afford</source>
        <translation>Tragbare Rate</translation>
    </message>
    <message>
        <source>&amp;Number of payments</source>
        <translation>&amp;Anzahl der Raten</translation>
    </message>
    <message>
        <source>Solve for the number of payments</source>
        <translation>Die Anzahl der Raten berechnen</translation>
    </message>
    <message>
        <source>&amp;Interest rate</source>
        <translation>&amp;Zinssatz</translation>
    </message>
    <message>
        <source>Solve for the interest rate</source>
        <translation>Den Zinssatz berechnen</translation>
    </message>
    <message>
        <source>Amount &amp;borrowed</source>
        <translation>Kred&amp;itbetrag</translation>
    </message>
    <message>
        <source>Solve for the amount borrowed</source>
        <translation>Den Kreditbetrag berechnen</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>Berech&amp;nen</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>&amp;Use these values</source>
        <translation>Werte &amp;übernehmen</translation>
    </message>
    <message>
        <source>Use these values in the main window</source>
        <translation>Diese Werte ins Hauptfenster übernehmen</translation>
    </message>
    <message>
        <source>Payment I can affor&amp;d:</source>
        <translation>&amp;Tragbare Rate:</translation>
    </message>
    <message>
        <source>It solves the plain loan: the loan structure is not part of it.</source>
        <translation>Berechnet wird der einfache Kredit, ohne die Kreditstruktur.</translation>
    </message>
</context>
</TS>
