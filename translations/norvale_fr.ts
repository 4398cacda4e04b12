<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnnualRates</name>
    <message>
        <source>Nothing is advanced, so there is no rate.</source>
        <translation>Aucun fonds n&apos;est débloqué : il n&apos;y a donc pas de taux.</translation>
    </message>
    <message>
        <source>Nothing is paid back, so there is no rate.</source>
        <translation>Rien n&apos;est remboursé : il n&apos;y a donc pas de taux.</translation>
    </message>
    <message>
        <source>The payments come to less than the amount financed, so no positive rate balances them.</source>
        <translation>Le total des échéances est inférieur au montant financé : aucun taux positif ne les équilibre.</translation>
    </message>
    <message>
        <source>The effective annual rate is too large to write.</source>
        <translation>Le taux annuel effectif est trop grand pour être écrit.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>AprCommand</name>
    <message>
        <source>--points must be from 0 to 100</source>
        <translation>--points doit être compris entre 0 et 100</translation>
    </message>
    <message>
        <source>give --loan-date and --first-date together</source>
        <translation>donner --loan-date et --first-date ensemble</translation>
    </message>
    <message>
        <source>--flows needs --unit</source>
        <translation>--flows demande --unit</translation>
    </message>
    <message>
        <source>--unit &quot;%1&quot; is unknown; use a frequency word, weeks:N, months:N or days:N</source>
        <translation>--unit &quot;%1&quot; est inconnue ; utiliser un mot de périodicité, weeks:N, months:N ou days:N</translation>
    </message>
    <message>
        <source>--unit &quot;%1&quot; has no calendar; dated flows need one</source>
        <translation>--unit &quot;%1&quot; n&apos;a pas de calendrier ; les flux datés en demandent un</translation>
    </message>
    <message>
        <source>cannot read --flows &quot;%1&quot;: %2</source>
        <translation>impossible de lire --flows &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>--flows &quot;%1&quot;: %2</source>
        <translation>--flows &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>mot inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--method &quot;%1&quot; is unknown; use us or eu</source>
        <translation>--method &quot;%1&quot; est inconnue ; utiliser us ou eu</translation>
    </message>
    <message>
        <source>--flows takes no --%1</source>
        <translation>--flows ne se combine pas avec --%1</translation>
    </message>
    <message>
        <source>--unit goes with --flows</source>
        <translation>--unit ne s&apos;utilise qu&apos;avec --flows</translation>
    </message>
    <message>
        <source>--loan-date and --start-date name the same day; give one</source>
        <translation>--loan-date et --start-date désignent le même jour ; donnez-en un</translation>
    </message>
</context>
<context>
    <name>CalcErrors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>« %1 » n&apos;est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Cumulative interest</source>
        <translation>Intérêts cumulés</translation>
    </message>
    <message>
        <source>Balance without extras</source>
        <translation>Capital restant sans remb. anticipé</translation>
    </message>
    <message>
        <source>Payment number</source>
        <translation>Échéance n°</translation>
    </message>
</context>
<context>
    <name>ChartStructureMarks</name>
    <message>
        <source>Balloon</source>
        <translation>Échéance ballon</translation>
    </message>
</context>
<context>
    <name>CommandOptions</name>
    <message>
        <source>unknown option --%1</source>
        <translation>option inconnue --%1</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 demande une valeur</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 est donnée plus d&apos;une fois</translation>
    </message>
</context>
<context>
    <name>CompareCommand</name>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>mot inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>give %1 to %2 --offer options</source>
        <translation>donner de %1 à %2 options --offer</translation>
    </message>
    <message>
        <source>--offer %1: %2</source>
        <translation>--offer %1 : %2</translation>
    </message>
    <message>
        <source>--horizon-years %1 is above the limit of %2 years</source>
        <translation>--horizon-years %1 dépasse la limite de %2 ans</translation>
    </message>
</context>
<context>
    <name>ComparisonDocument</name>
    <message>
        <source>★ marks the best value of a row.</source>
        <translation>★ signale la meilleure valeur de chaque ligne.</translation>
    </message>
    <message>
        <source>Compare Offers</source>
        <translation>Comparaison des offres</translation>
    </message>
    <message>
        <source>%1 (current loan)</source>
        <translation>%1 (prêt actuel)</translation>
    </message>
</context>
<context>
    <name>ComparisonExport</name>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The comparison could not be saved as
%1

%2</source>
        <translation>La comparaison n’a pas pu être enregistrée sous
%1

%2</translation>
    </message>
</context>
<context>
    <name>ComparisonTable</name>
    <message>
        <source>current loan</source>
        <translation>prêt actuel</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Échéances payées</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Total fees</source>
        <translation>Total des frais</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>APR (US)</source>
        <translation>TAEG (US)</translation>
    </message>
    <message>
        <source>APRC (EU)</source>
        <translation>TAEG (UE)</translation>
    </message>
    <message>
        <source>Payoff in years</source>
        <translation>Durée de remboursement (ans)</translation>
    </message>
    <message numerus="yes">
        <source>Paid in %n year(s)</source>
        <translation>
            <numerusform>Payé sur %n an</numerusform>
            <numerusform>Payé sur %n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Balance owed after %n year(s)</source>
        <translation>
            <numerusform>Capital restant dû après %n an</numerusform>
            <numerusform>Capital restant dû après %n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cost over %n year(s) (paid, owed and fees)</source>
        <translation>
            <numerusform>Coût sur %n an (payé, restant dû et frais)</numerusform>
            <numerusform>Coût sur %n ans (payé, restant dû et frais)</numerusform>
        </translation>
    </message>
    <message>
        <source>Payment saving per period</source>
        <translation>Économie par échéance</translation>
    </message>
    <message>
        <source>Break-even payment</source>
        <translation>Seuil de rentabilité (n° d&apos;échéance)</translation>
    </message>
    <message>
        <source>Simple break-even (costs ÷ saving), payments</source>
        <translation>Seuil de rentabilité simple (frais ÷ économie), en échéances</translation>
    </message>
    <message>
        <source>never: no saving</source>
        <translation>jamais : aucune économie</translation>
    </message>
    <message>
        <source>Total interest if you stay</source>
        <translation>Total des intérêts sans rachat</translation>
    </message>
    <message>
        <source>Total interest if you switch</source>
        <translation>Total des intérêts avec rachat</translation>
    </message>
    <message>
        <source>Total cost if you stay</source>
        <translation>Coût total sans rachat</translation>
    </message>
    <message>
        <source>Total cost if you switch (with closing costs)</source>
        <translation>Coût total avec rachat (frais compris)</translation>
    </message>
    <message>
        <source>never for good: staying costs less in the end</source>
        <translation>jamais durablement : rester coûte moins au final</translation>
    </message>
    <message>
        <source>never: the new loan never costs less</source>
        <translation>jamais : le nouveau prêt ne coûte jamais moins</translation>
    </message>
    <message>
        <source>does not apply: the payment is not lower</source>
        <translation>sans objet : l&apos;échéance n&apos;est pas plus basse</translation>
    </message>
</context>
<context>
    <name>ConventionOptions</name>
    <message>
        <source>--%1 &quot;%2&quot; is unknown; use period, 30/360, actual/365, actual/360 or actual/actual</source>
        <translation>--%1 « %2 » est inconnu ; utilisez period, 30/360, actual/365, actual/360 ou actual/actual</translation>
    </message>
    <message>
        <source>--%1 rounds up to a multiple of more than 0.00</source>
        <translation>--%1 arrondit au multiple supérieur d’un montant de plus de 0.00</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is unknown; use nearest, up or up-to:AMOUNT (e.g. up-to:1.00)</source>
        <translation>--%1 « %2 » est inconnu ; utilisez nearest, up ou up-to:MONTANT (p. ex. up-to:1.00)</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is unknown; use half-up, half-even or down</source>
        <translation>--%1 « %2 » est inconnu ; utilisez half-up, half-even ou down</translation>
    </message>
    <message>
        <source>--%1 %2 counts days between dates; give --start-date or --first-date</source>
        <translation>--%1 %2 compte les jours entre des dates ; donnez --start-date ou --first-date</translation>
    </message>
    <message>
        <source>--%1 is at most 366 times a year</source>
        <translation>--%1 vaut au plus 366 fois par an</translation>
    </message>
    <message>
        <source>--%1 goes with --%2 period only: a day count charges simple interest for each period&apos;s days</source>
        <translation>--%1 ne va qu’avec --%2 period : un décompte des jours applique un intérêt simple aux jours de chaque période</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not DATE:AMOUNT (write it like 2025-03-17:5000)</source>
        <translation>--%1 « %2 » n’est pas DATE:MONTANT (écrivez par exemple 2025-03-17:5000)</translation>
    </message>
</context>
<context>
    <name>CostChart</name>
    <message>
        <source>0 years</source>
        <translation>0 an</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
</context>
<context>
    <name>CrossingsView</name>
    <message numerus="yes">
        <source>…and %n more; copy (Ctrl+C) to read them all.</source>
        <translation>
            <numerusform>…et %n autre ; copiez (Ctrl+C) pour tout lire.</numerusform>
            <numerusform>…et %n autres ; copiez (Ctrl+C) pour tout lire.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FigureOutput</name>
    <message>
        <source>--%1 &quot;%2&quot; is unknown; use one of %3</source>
        <translation>--%1 « %2 » est inconnu ; utilisez l’un de %3</translation>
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
        <translation>%1, la meilleure des offres</translation>
    </message>
</context>
<context>
    <name>FlowsFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>the unit-period has no calendar, so dated flows cannot be placed in it</source>
        <translation>la période unitaire n&apos;a pas de calendrier : les flux datés ne peuvent pas y être placés</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <source>the file is not text</source>
        <translation>le fichier n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>more than %1 flows</source>
        <translation>plus de %1 flux</translation>
    </message>
    <message>
        <source>expected date,advance,payment</source>
        <translation>attendu : date,advance,payment</translation>
    </message>
    <message>
        <source>the date is not a YYYY-MM-DD day</source>
        <translation>la date n&apos;est pas un jour au format YYYY-MM-DD</translation>
    </message>
    <message>
        <source>give exactly one of advance and payment</source>
        <translation>indiquer soit advance, soit payment, et un seul des deux</translation>
    </message>
    <message>
        <source>the amount is negative</source>
        <translation>le montant est négatif</translation>
    </message>
    <message>
        <source>the file holds no advance</source>
        <translation>le fichier ne contient aucun déblocage de fonds (advance)</translation>
    </message>
    <message>
        <source>a payment falls before the first advance</source>
        <translation>une échéance tombe avant le premier déblocage de fonds</translation>
    </message>
</context>
<context>
    <name>Frequency</name>
    <message>
        <source>Constant</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Daily 365</source>
        <translation>Quotidien 365</translation>
    </message>
    <message>
        <source>Daily 360</source>
        <translation>Quotidien 360</translation>
    </message>
    <message>
        <source>Weekly 52</source>
        <translation>Hebdo. 52</translation>
    </message>
    <message>
        <source>Biweekly 26</source>
        <translation>Quinzaine 26</translation>
    </message>
    <message>
        <source>Bimonthly 24</source>
        <translation>Bimensuel 24</translation>
    </message>
    <message>
        <source>Monthly 12</source>
        <translation>Mensuel 12</translation>
    </message>
    <message>
        <source>Quarterly 4</source>
        <translation>Trimestriel 4</translation>
    </message>
    <message>
        <source>Biannually 2</source>
        <translation>Semestriel 2</translation>
    </message>
    <message>
        <source>Annually 1</source>
        <translation>Annuel 1</translation>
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
        <translation>Les nombres sont des décimaux simples : « . » pour les décimales, sans
groupement ni exposant, quels que soient les paramètres régionaux ; montants au
centime, taux avec jusqu’à six décimales.
Code de sortie : 0 fait, 1 les nombres sont refusés, 2 la ligne de commande ne
peut être lue, 3 la sortie n’a pas pu être écrite.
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
        <translation>Usage : norvale-loan COMMANDE [OPTIONS]
Le calcul de prêt de %1, pour les scripts et les terminaux.

Commandes :
  payment    l’échéance par période, intérêts totaux, total payé, durée
  schedule   le tableau d’amortissement en CSV, TSV, JSON ou tableau
  solve      le nombre d’échéances, le taux ou le montant pour une échéance
  apr        le TAEG (US) ou TAEG (UE) avec points et frais, ou de flux
  compare    des offres côte à côte, et le point mort d’un rachat de crédit

  norvale-loan COMMANDE --help   les options d’une commande (ou : help COMMANDE)
  norvale-loan --version         la version

</translation>
    </message>
    <message>
        <source>Usage: norvale-loan payment --amount A --rate R --count N [--frequency F]
         [--format text|json]
Prints the payment per period and the totals of its cent-exact schedule,
then the calculator window&apos;s totals (its unrounded payment times the count),
one &quot;name: value&quot; line each.
</source>
        <translation>Usage : norvale-loan payment --amount A --rate R --count N [--frequency F]
         [--format text|json]
Affiche l’échéance par période et les totaux de son tableau exact au centime,
puis les totaux de la fenêtre de calcul (son échéance non arrondie fois le
nombre), une ligne « nom: valeur » chacun.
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
        <translation>Usage : norvale-loan schedule --amount A --rate R --count N [--frequency F]
         [--extra X] [--one-off K:AMOUNT]... [--first-date YYYY-MM-DD]
         [--rate-change K:RATE]... [--interest-only M]
         [--balloon-over N | --balloon-payment P] [--recast]
         [--accelerated-biweekly] [--summary | --by-year] [--format F]
Affiche le tableau d’amortissement, au centime comme sa fenêtre le liste.
</translation>
    </message>
    <message>
        <source>Usage: norvale-loan solve count|rate|amount --payment P [the other three of
         --amount A --rate R --count N] [--frequency F] [--format text|json]
Answers as the schedule window&apos;s &quot;Solve for&quot; does: the number of payments, the
annual rate or the amount that the payment P repays.
</source>
        <translation>Usage : norvale-loan solve count|rate|amount --payment P [les trois autres de
         --amount A --rate R --count N] [--frequency F] [--format text|json]
Répond comme « Résoudre » de la fenêtre du tableau : le nombre d’échéances, le
taux annuel ou le montant que l’échéance P rembourse.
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
        <translation>Usage : norvale-loan apr --amount A --rate R --count N [--frequency F]
         [--points P] [--fees-paid X] [--fees-financed Y]
         [--loan-date YYYY-MM-DD --first-date YYYY-MM-DD]
         [--method us|eu] [--format text|json]
       norvale-loan apr --unit UNIT --flows FILE [--method us|eu] [--format text|json]
Affiche le taux annuel des échéances exactes au centime face au montant financé
(le montant moins les points et les frais payés à la signature), selon la
méthode actuarielle américaine ou en TAEG de l’UE, arrondi à 1/100 de point.
</translation>
    </message>
    <message>
        <source>Usage: norvale-loan compare --offer TERMS --offer TERMS [--offer TERMS]...
         [--horizon-years H] [--current-loan] [--format csv|json]
Compares 2 to 4 offers by their cent-exact schedules: payment, totals, fees, APR,
APRC, payoff, and the cost if the loan is kept H years; one row per figure.
</source>
        <translation>Usage : norvale-loan compare --offer TERMS --offer TERMS [--offer TERMS]...
         [--horizon-years H] [--current-loan] [--format csv|json]
Compare 2 à 4 offres par leurs tableaux exacts au centime : échéance, totaux,
frais, APR, TAEG, durée, et le coût si le prêt est gardé H ans ; une ligne par
chiffre.
</translation>
    </message>
</context>
<context>
    <name>LenderConventions</name>
    <message>
        <source>A day count other than &quot;Per period&quot; needs payment dates: %1</source>
        <translation>Un décompte des jours autre que « Par période » demande des dates de paiement : %1</translation>
    </message>
    <message>
        <source>Interest compounds 1 or more times a year, not %1.</source>
        <translation>Les intérêts se capitalisent 1 fois ou plus par an, pas %1.</translation>
    </message>
    <message>
        <source>Compounding goes with the &quot;Per period&quot; day count only; a day count charges simple interest for the days of each period.</source>
        <translation>La capitalisation ne va qu’avec le décompte « Par période » ; un décompte des jours applique un intérêt simple aux jours de chaque période.</translation>
    </message>
    <message>
        <source>The Constant frequency has no payments a year to compound over.</source>
        <translation>La fréquence Constant n’a pas de paiements par an sur lesquels capitaliser.</translation>
    </message>
    <message>
        <source>The payment is rounded up to a multiple of an amount above 0.00.</source>
        <translation>Le paiement est arrondi au multiple supérieur d’un montant de plus de 0.00.</translation>
    </message>
    <message>
        <source>Payments twice a month need the first payment date as well as the start date.</source>
        <translation>Des paiements deux fois par mois demandent la date du premier paiement en plus de la date de départ.</translation>
    </message>
    <message>
        <source>The loan starts on %1, not before its first payment on %2.</source>
        <translation>Le prêt commence le %1, pas avant son premier paiement le %2.</translation>
    </message>
    <message>
        <source>The payment rounded up is too large to list a schedule for.</source>
        <translation>Le paiement arrondi est trop grand pour établir un échéancier.</translation>
    </message>
    <message>
        <source>The payment cannot be calculated for these values.</source>
        <translation>L&apos;échéance ne peut pas être calculée pour ces valeurs.</translation>
    </message>
    <message>
        <source>Per period</source>
        <translation>Par période</translation>
    </message>
    <message>
        <source>30/360</source>
        <translation>30/360</translation>
    </message>
    <message>
        <source>Actual/365</source>
        <translation>Réel/365</translation>
    </message>
    <message>
        <source>Actual/360</source>
        <translation>Réel/360</translation>
    </message>
    <message>
        <source>Actual/actual</source>
        <translation>Réel/réel</translation>
    </message>
    <message>
        <source>Half up</source>
        <translation>Demi supérieur</translation>
    </message>
    <message>
        <source>Half even</source>
        <translation>Demi pair</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Troncature</translation>
    </message>
    <message>
        <source>compounded %1 times a year</source>
        <translation>capitalisé %1 fois par an</translation>
    </message>
    <message>
        <source>payment rounded up to the cent</source>
        <translation>paiement arrondi au centime supérieur</translation>
    </message>
    <message>
        <source>payment rounded up to %1</source>
        <translation>paiement arrondi au multiple de %1 supérieur</translation>
    </message>
    <message>
        <source>interest rounded half even</source>
        <translation>intérêts arrondis au demi pair</translation>
    </message>
    <message>
        <source>interest rounded down</source>
        <translation>intérêts tronqués</translation>
    </message>
</context>
<context>
    <name>LoanApr</name>
    <message>
        <source>Give both the loan date and the first payment date, or neither.</source>
        <translation>Indiquez à la fois la date du prêt et celle de la première échéance, ou aucune des deux.</translation>
    </message>
    <message>
        <source>The first payment must fall after the loan date.</source>
        <translation>La première échéance doit tomber après la date du prêt.</translation>
    </message>
    <message>
        <source>The payment dates run past the calendar.</source>
        <translation>Les dates des échéances dépassent le calendrier.</translation>
    </message>
    <message>
        <source>Points and fees may not be negative.</source>
        <translation>Les points et les frais ne peuvent pas être négatifs.</translation>
    </message>
    <message>
        <source>Points may not pass 100 % of the amount.</source>
        <translation>Les points ne peuvent pas dépasser 100 % du montant.</translation>
    </message>
    <message>
        <source>The amount and the fees financed are too large.</source>
        <translation>Le montant et les frais financés sont trop élevés.</translation>
    </message>
    <message>
        <source>The points and fees paid at closing leave nothing financed.</source>
        <translation>Les points et frais payés à la signature ne laissent rien à financer.</translation>
    </message>
    <message>
        <source>The payments come to too much to add up in cents.</source>
        <translation>Le total des échéances est trop élevé pour être calculé en centimes.</translation>
    </message>
</context>
<context>
    <name>LoanOptions</name>
    <message>
        <source>--%1 is missing</source>
        <translation>--%1 manque</translation>
    </message>
    <message>
        <source>--%1 %2 is above the limit of %3 payments</source>
        <translation>--%1 %2 dépasse la limite de %3 échéances</translation>
    </message>
    <message>
        <source>--frequency &quot;%1&quot; is unknown; use one of %2</source>
        <translation>--frequency &quot;%1&quot; est inconnue ; utiliser l&apos;une de %2</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not PAYMENT:AMOUNT (write it like 12:500.00)</source>
        <translation>--%1 &quot;%2&quot; n&apos;est pas ÉCHÉANCE:MONTANT (écrire p. ex. 12:500.00)</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the loan has payments 1 to %3</source>
        <translation>--%1 &quot;%2&quot; : le prêt a les échéances 1 à %3</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not a date (write it like 2025-01-31)</source>
        <translation>--%1 &quot;%2&quot; n&apos;est pas une date (écrire p. ex. 2025-01-31)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a plain decimal number (write it like %3)</source>
        <translation>%1 « %2 » n’est pas un nombre décimal simple (écrivez-le comme %3)</translation>
    </message>
    <message>
        <source>%1 must not be negative</source>
        <translation>%1 ne doit pas être négatif</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; has more than two decimals; amounts are to the cent</source>
        <translation>%1 « %2 » a plus de deux décimales ; les montants sont au centime</translation>
    </message>
    <message>
        <source>%1 %2 is above the limit of 1000000000000, up to which payments are exact to the cent</source>
        <translation>%1 %2 dépasse la limite de 1000000000000, jusqu’à laquelle les échéances sont exactes au centime</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; has more than six decimals; rates and percentages take up to six decimals</source>
        <translation>%1 « %2 » a plus de six décimales ; taux et pourcentages prennent jusqu’à six décimales</translation>
    </message>
    <message>
        <source>%1 %2 is too high</source>
        <translation>%1 %2 est trop élevé</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number</source>
        <translation>%1 « %2 » n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 %2 is below %3</source>
        <translation>%1 %2 est inférieur à %3</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not AMOUNT:EVERY:FROM (write it like 1200:12:12)</source>
        <translation>--%1 « %2 » n&apos;est pas AMOUNT:EVERY:FROM (écrivez-le comme 1200:12:12)</translation>
    </message>
</context>
<context>
    <name>LoanStructure</name>
    <message>
        <source>A rate change starts at payment 2 or later, not at payment %1; the rate of the first payment is the loan&apos;s.</source>
        <translation>Un changement de taux s&apos;applique à partir de l&apos;échéance 2 ou d&apos;une suivante, pas de l&apos;échéance %1 ; la première échéance est au taux du prêt.</translation>
    </message>
    <message numerus="yes">
        <source>Interest-only payments must be fewer than the loan&apos;s %n payments.</source>
        <translation>
            <numerusform>Le différé d&apos;amortissement doit compter moins d&apos;échéances que le prêt, qui n&apos;en a que %n.</numerusform>
            <numerusform>Les échéances en différé doivent être moins nombreuses que les %n échéances du prêt.</numerusform>
        </translation>
    </message>
    <message>
        <source>A balloon is set either by the payments it amortizes over or by a payment, not both.</source>
        <translation>Une échéance ballon se fixe soit par le nombre d&apos;échéances de l&apos;amortissement, soit par le montant de l&apos;échéance, pas les deux.</translation>
    </message>
    <message>
        <source>A balloon needs a positive number of payments or a positive payment.</source>
        <translation>Une échéance ballon demande un nombre d&apos;échéances positif ou une échéance positive.</translation>
    </message>
    <message>
        <source>A balloon amortizes over more payments than the loan&apos;s %1 and at most 1,000,000.</source>
        <translation>Une échéance ballon s&apos;amortit sur plus d&apos;échéances que les %1 du prêt, et au plus 1 000 000.</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments start from a monthly loan; choose Monthly in the main window.</source>
        <translation>Les échéances accélérées à la quinzaine partent d&apos;un prêt mensuel ; choisissez Mensuel dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments go with extras only, not with rate changes, interest-only payments, a balloon or a lower payment after extras.</source>
        <translation>Les échéances accélérées à la quinzaine ne se combinent qu&apos;avec des remboursements anticipés, pas avec des changements de taux, un différé d&apos;amortissement, une échéance ballon ou une réduction de l&apos;échéance après remboursement anticipé.</translation>
    </message>
    <message>
        <source>The biweekly schedule would list more than 1,000,000 payments.</source>
        <translation>Le tableau à la quinzaine compterait plus de 1 000 000 d&apos;échéances.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a rate; type a percentage with up to six decimals, e.g. %2.</source>
        <translation>« %1 » n’est pas un taux ; tapez un pourcentage avec jusqu’à six décimales, p. ex. %2.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>an unexpected error ended the program</source>
        <translation>une erreur inattendue a mis fin au programme</translation>
    </message>
    <message>
        <source>a command is missing: payment, schedule, solve, apr or compare (norvale-loan --help)</source>
        <translation>il manque une commande : payment, schedule, solve, apr ou compare (norvale-loan --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; use payment, schedule, solve, apr or compare (norvale-loan --help)</source>
        <translation>commande inconnue &quot;%1&quot; ; utiliser payment, schedule, solve, apr ou compare (norvale-loan --help)</translation>
    </message>
    <message>
        <source>unknown option %1; a command comes first: payment, schedule, solve, apr or compare (norvale-loan --help)</source>
        <translation>option inconnue %1 ; une commande vient d’abord : payment, schedule, solve, apr ou compare (norvale-loan --help)</translation>
    </message>
</context>
<context>
    <name>MoneyReading</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large an amount.</source>
        <translation>« %1 » est un montant trop élevé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount of money. Type %2.</source>
        <translation>« %1 » n&apos;est pas une somme d&apos;argent. Saisissez %2.</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 year.</source>
        <translation>%1 an.</translation>
    </message>
    <message>
        <source>%1 years.</source>
        <translation>%1 ans.</translation>
    </message>
</context>
<context>
    <name>OfferComparison</name>
    <message>
        <source>Both loans need figures first.</source>
        <translation>Il faut d&apos;abord des chiffres valides pour les deux prêts.</translation>
    </message>
    <message>
        <source>The two loans are paid at different frequencies, so their payments do not compare one to one.</source>
        <translation>Les deux prêts n&apos;ont pas la même périodicité : leurs échéances ne se comparent pas une à une.</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>Offre %1</translation>
    </message>
    <message>
        <source>%1 becomes cheaper than %2 after payment %3 (%4 years).</source>
        <translation>%1 revient moins cher que %2 après l&apos;échéance %3 (%4 ans).</translation>
    </message>
    <message numerus="yes">
        <source>The cheaper of %1 and %2 changes %n times; from %3 years on, %4 stays cheaper.</source>
        <translation>
            <numerusform>La moins chère de %1 et %2 change %n fois ; à partir de %3 ans, %4 reste moins chère.</numerusform>
            <numerusform>La moins chère de %1 et %2 change %n fois ; à partir de %3 ans, %4 reste moins chère.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 becomes cheaper than %2 after %3 years.</source>
        <translation>%1 devient moins chère que %2 après %3 ans.</translation>
    </message>
</context>
<context>
    <name>OfferEntry</name>
    <message>
        <source>Type the amount borrowed.</source>
        <translation>Saisissez le montant emprunté.</translation>
    </message>
    <message>
        <source>The amount must be more than 0.</source>
        <translation>Le montant doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The amount may be at most 1,000,000,000,000.</source>
        <translation>Le montant ne peut dépasser 1 000 000 000 000.</translation>
    </message>
    <message>
        <source>Type the annual rate in percent.</source>
        <translation>Saisissez le taux annuel en pourcentage.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is more than 100 %.</source>
        <translation>« %1 » dépasse 100 %.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of payments; type a whole number from 1 to 1,000,000.</source>
        <translation>« %1 » n’est pas un nombre d’échéances ; saisissez un nombre entier de 1 à 1 000 000.</translation>
    </message>
    <message>
        <source>The number of payments must be from 1 to 1,000,000.</source>
        <translation>Le nombre d’échéances doit être compris entre 1 et 1 000 000.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date; type it like %2.</source>
        <translation>« %1 » n’est pas une date ; écrivez-la comme %2.</translation>
    </message>
</context>
<context>
    <name>OfferFigures</name>
    <message>
        <source>The extra payment may not be negative.</source>
        <translation>Le remboursement anticipé ne peut pas être négatif.</translation>
    </message>
</context>
<context>
    <name>OfferText</name>
    <message>
        <source>the offer is longer than %1 characters</source>
        <translation>l&apos;offre dépasse %1 caractères</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not key=value</source>
        <translation>&quot;%1&quot; n&apos;est pas de la forme clé=valeur</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 figure plus d&apos;une fois</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is unknown; use one of %2</source>
        <translation>frequency &quot;%1&quot; est inconnue ; utiliser l&apos;une de %2</translation>
    </message>
    <message>
        <source>points must be from 0 to 100</source>
        <translation>points doit être compris entre 0 et 100</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; use amount, rate, count, frequency, points, fees-paid, fees-financed, extra or name</source>
        <translation>clé inconnue &quot;%1&quot; ; utiliser amount, rate, count, frequency, points, fees-paid, fees-financed, extra ou name</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>count %1 is above the limit of %2 payments</source>
        <translation>count %1 dépasse la limite de %2 échéances</translation>
    </message>
</context>
<context>
    <name>OptionTable</name>
    <message>
        <source>the amount borrowed, e.g. 100000 or 2500.50 (at most 1000000000000)</source>
        <translation>le montant emprunté, p. ex. 100000 ou 2500.50 (au plus 1000000000000)</translation>
    </message>
    <message>
        <source>the annual interest rate in percent, up to six decimals, e.g. 6.8125</source>
        <translation>le taux d’intérêt annuel en pourcentage, jusqu’à six décimales, p. ex. 6.8125</translation>
    </message>
    <message>
        <source>the number of payments</source>
        <translation>le nombre d’échéances</translation>
    </message>
    <message>
        <source>how often a payment is due (default: monthly):
%1,
%2,
or the calculator&apos;s list text, e.g. &quot;Monthly 12&quot;</source>
        <translation>la fréquence des échéances (par défaut : monthly) :
%1,
%2,
ou le texte de la liste du calculateur, p. ex. « Monthly 12 »</translation>
    </message>
    <message>
        <source>text (default, &quot;name: value&quot; lines) or json</source>
        <translation>text (par défaut, lignes « nom: valeur ») ou json</translation>
    </message>
    <message>
        <source>an extra amount paid with every payment</source>
        <translation>un montant supplémentaire payé avec chaque échéance</translation>
    </message>
    <message>
        <source>an extra amount paid with payment number K (repeatable)</source>
        <translation>un montant supplémentaire payé avec l’échéance numéro K (répétable)</translation>
    </message>
    <message>
        <source>the due date of the first payment, YYYY-MM-DD; adds a Date
column (refused for daily-360, which has no calendar)</source>
        <translation>la date d’échéance de la première échéance, AAAA-MM-JJ ; ajoute une
colonne Date (refusée pour daily-360, qui n’a pas de calendrier)</translation>
    </message>
    <message>
        <source>from payment K (2 or more) on, the annual rate RATE;
the payment is recomputed there (repeatable)</source>
        <translation>à partir de l’échéance K (2 ou plus), le taux annuel RATE ;
l’échéance y est recalculée (répétable)</translation>
    </message>
    <message>
        <source>the first M payments pay the interest only</source>
        <translation>les M premières échéances ne paient que les intérêts</translation>
    </message>
    <message>
        <source>the payment amortizes over N payments (more than
--count); the last payment pays the rest</source>
        <translation>l’échéance amortit sur N échéances (plus que
--count) ; la dernière paie le reste</translation>
    </message>
    <message>
        <source>the payment is P; the last payment pays the rest</source>
        <translation>l’échéance est P ; la dernière paie le reste</translation>
    </message>
    <message>
        <source>after a payment with an extra, lower the payment so
the loan still ends at payment --count</source>
        <translation>après une échéance avec supplément, baisser l’échéance pour que
le prêt finisse toujours à l’échéance --count</translation>
    </message>
    <message>
        <source>half the monthly payment every two weeks until
repaid (a monthly loan, with extras only)</source>
        <translation>la moitié de l’échéance mensuelle toutes les deux semaines
jusqu’au remboursement (un prêt mensuel, avec suppléments seulement)</translation>
    </message>
    <message>
        <source>csv (default, as the window&apos;s CSV export), tsv (as its copy),
json or table (aligned columns); with --summary text (default),
json or csv; with --by-year csv</source>
        <translation>csv (par défaut, comme l’export CSV de la fenêtre), tsv (comme sa copie),
json ou table (colonnes alignées) ; avec --summary text (par défaut),
json ou csv ; avec --by-year csv</translation>
    </message>
    <message>
        <source>only the summary, one &quot;name: value&quot; line each</source>
        <translation>seulement le résumé, une ligne « nom: valeur » chacun</translation>
    </message>
    <message>
        <source>the totals of each year, as the window&apos;s &quot;Totals by year&quot; CSV</source>
        <translation>les totaux de chaque année, comme le CSV « Totaux par année » de la fenêtre</translation>
    </message>
    <message>
        <source>the payment per period that can be afforded</source>
        <translation>l’échéance par période que l’on peut payer</translation>
    </message>
    <message>
        <source>text (default) or json</source>
        <translation>text (par défaut) ou json</translation>
    </message>
    <message>
        <source>points, in percent of the amount, paid at closing</source>
        <translation>points, en pourcentage du montant, payés à la signature</translation>
    </message>
    <message>
        <source>fees paid at closing</source>
        <translation>frais payés à la signature</translation>
    </message>
    <message>
        <source>fees added to the amount borrowed</source>
        <translation>frais ajoutés au montant emprunté</translation>
    </message>
    <message>
        <source>the day the loan is made; with --first-date the first</source>
        <translation>le jour où le prêt est accordé ; avec --first-date la première</translation>
    </message>
    <message>
        <source>period counts its odd days (otherwise it is whole)</source>
        <translation>période compte ses jours en plus (sinon elle est entière)</translation>
    </message>
    <message>
        <source>us (default, the APR first) or eu (the APRC first)</source>
        <translation>us (par défaut, d’abord l’APR) ou eu (d’abord le TAEG)</translation>
    </message>
    <message>
        <source>a CSV of date,advance,payment lines, one amount each;
&quot;-&quot; reads standard input</source>
        <translation>un CSV de lignes date,advance,payment, un montant chacune ;
« - » lit l’entrée standard</translation>
    </message>
    <message>
        <source>the flows&apos; unit-period: a frequency word, weeks:N,
months:N or days:N (a single payment&apos;s term in days)</source>
        <translation>la période unitaire des flux : un mot de fréquence, weeks:N,
months:N ou days:N (la durée d’un paiement unique en jours)</translation>
    </message>
    <message>
        <source>amount=A,rate=R,count=N[,frequency=F][,points=P]
[,fees-paid=X][,fees-financed=Y][,extra=E][,name=NAME]</source>
        <translation>amount=A,rate=R,count=N[,frequency=F][,points=P]
[,fees-paid=X][,fees-financed=Y][,extra=E][,name=NAME]</translation>
    </message>
    <message>
        <source>the years the loan is kept (default 5)</source>
        <translation>les années pendant lesquelles le prêt est gardé (par défaut 5)</translation>
    </message>
    <message>
        <source>the first offer is the loan to refinance (its balance
today and payments left); adds the break-even rows</source>
        <translation>la première offre est le prêt à racheter (son solde
actuel et les échéances restantes) ; ajoute les lignes du point mort</translation>
    </message>
    <message>
        <source>csv (default) or json</source>
        <translation>csv (par défaut) ou json</translation>
    </message>
    <message>
        <source>an extra amount A paid with every EVERY-th payment
from payment FROM on, e.g. 1200:12:12</source>
        <translation>un montant supplémentaire A payé avec chaque EVERY-ième
échéance à partir de l&apos;échéance FROM, p. ex. 1200:12:12</translation>
    </message>
    <message>
        <source>a scenario saved by the calculator: its values are the
defaults of the options given here</source>
        <translation>un scénario enregistré par le calculateur : ses valeurs sont
les valeurs par défaut des options données ici</translation>
    </message>
    <message>
        <source>the day the money is paid out, YYYY-MM-DD; alone,
the first payment is one period after it</source>
        <translation>le jour où l’argent est versé, AAAA-MM-JJ ; seul,
le premier paiement tombe une période après</translation>
    </message>
    <message>
        <source>how much of a year each period is: period (default,
1/payments a year), 30/360, actual/365, actual/360 or
actual/actual (needs --start-date or --first-date)</source>
        <translation>quelle part d’une année fait chaque période : period (défaut,
1/paiements par an), 30/360, actual/365, actual/360 ou
actual/actual (demande --start-date ou --first-date)</translation>
    </message>
    <message>
        <source>interest compounds M times a year (2 for Canadian
mortgages); with --day-count period only</source>
        <translation>les intérêts se capitalisent M fois par an (2 pour les prêts
hypothécaires canadiens) ; avec --day-count period seulement</translation>
    </message>
    <message>
        <source>nearest (default, the nearest cent), up (up to the
cent) or up-to:S (up to a multiple of S, e.g. up-to:1.00);
the last payment settles the balance</source>
        <translation>nearest (défaut, au centime le plus proche), up (au centime
supérieur) ou up-to:S (au multiple de S supérieur, p. ex. up-to:1.00) ;
le dernier paiement solde le capital</translation>
    </message>
    <message>
        <source>each row&apos;s interest: half-up (default), half-even
or down</source>
        <translation>les intérêts de chaque ligne : half-up (défaut), half-even
ou down</translation>
    </message>
    <message>
        <source>an extra amount paid on a date: with the payment due
then or next, or on its own date under an actual
day count (repeatable)</source>
        <translation>un montant supplémentaire versé à une date : avec le paiement dû
ce jour-là ou le suivant, ou à sa propre date avec un décompte
des jours réels (répétable)</translation>
    </message>
</context>
<context>
    <name>PaymentCommand</name>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>mot inattendu &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>PaymentDates</name>
    <message>
        <source>The Constant frequency has no period in the calendar, so the payments have no dates.</source>
        <translation>La périodicité Constante n&apos;a pas de période dans le calendrier : les échéances n&apos;ont donc pas de date.</translation>
    </message>
    <message>
        <source>Daily 360 counts a year of 360 days, which no calendar has, so the payments have no dates.</source>
        <translation>Quotidien 360 compte une année de 360 jours, qu&apos;aucun calendrier ne connaît : les échéances n&apos;ont donc pas de date.</translation>
    </message>
</context>
<context>
    <name>RateSolver</name>
    <message>
        <source>No rate up to a million per cent per period makes the payments worth the amount financed.</source>
        <translation>Aucun taux, jusqu&apos;à un million de pour cent par période, ne rend la valeur des échéances égale au montant financé.</translation>
    </message>
</context>
<context>
    <name>ScenarioDefaults</name>
    <message>
        <source>--scenario: %1</source>
        <translation>--scenario : %1</translation>
    </message>
</context>
<context>
    <name>ScenarioDocument</name>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 n&apos;a pas été enregistré : %2</translation>
    </message>
</context>
<context>
    <name>ScenarioEdits</name>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Payment Frequency</source>
        <translation>Périodicité</translation>
    </message>
    <message>
        <source>Extra Payments</source>
        <translation>Remboursements anticipés</translation>
    </message>
    <message>
        <source>Extra per Payment</source>
        <translation>Remboursement anticipé par échéance</translation>
    </message>
    <message>
        <source>One-off Extras</source>
        <translation>Remboursements anticipés ponctuels</translation>
    </message>
    <message>
        <source>Recurring Extra</source>
        <translation>Remboursement anticipé périodique</translation>
    </message>
    <message>
        <source>Rate Changes</source>
        <translation>Changements de taux</translation>
    </message>
    <message>
        <source>Interest-only Payments</source>
        <translation>Échéances d&apos;intérêts seuls</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Paiement final</translation>
    </message>
    <message>
        <source>What Extras Do</source>
        <translation>Effet des remboursements anticipés</translation>
    </message>
    <message>
        <source>Accelerated Biweekly</source>
        <translation>Bimensuel accéléré</translation>
    </message>
    <message>
        <source>First Payment Date</source>
        <translation>Date de la première échéance</translation>
    </message>
    <message>
        <source>Lender&apos;s Conventions</source>
        <translation>Conventions du prêteur</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Offres</translation>
    </message>
</context>
<context>
    <name>ScenarioFile</name>
    <message>
        <source>an amount</source>
        <translation>un montant</translation>
    </message>
    <message>
        <source>a rate</source>
        <translation>un taux</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>a payment frequency</source>
        <translation>une périodicité</translation>
    </message>
    <message>
        <source>a date (YYYY-MM-DD)</source>
        <translation>une date (AAAA-MM-JJ)</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>%1: %2 times a year is more than 366</source>
        <translation>%1 : %2 fois par an, c&apos;est plus que 366</translation>
    </message>
    <message>
        <source>a day count (period, 30/360, actual/365, actual/360, actual/actual)</source>
        <translation>un décompte des jours (period, 30/360, actual/365, actual/360, actual/actual)</translation>
    </message>
    <message>
        <source>an interest rounding (half-up, half-even, down)</source>
        <translation>un arrondi des intérêts (half-up, half-even, down)</translation>
    </message>
    <message>
        <source>a payment rounding (nearest, up, up-to:AMOUNT above 0)</source>
        <translation>un arrondi de l&apos;échéance (nearest, up, up-to:MONTANT supérieur à 0)</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1 : manquant</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2 is not a list</source>
        <translation>%1 : %2 n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>%1: %2 is not an object</source>
        <translation>%1 : %2 n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>format: %1 is not &quot;%2&quot;; this is not a scenario file</source>
        <translation>format : %1 n&apos;est pas « %2 » ; ce n&apos;est pas un fichier de scénario</translation>
    </message>
    <message>
        <source>format: missing; this is not a scenario file</source>
        <translation>format : manquant ; ce n&apos;est pas un fichier de scénario</translation>
    </message>
    <message>
        <source>version: %1 is not a version</source>
        <translation>version : %1 n&apos;est pas une version</translation>
    </message>
    <message>
        <source>made by a newer version (%1); this program reads version %2</source>
        <translation>créé par une version plus récente (%1) ; ce programme lit la version %2</translation>
    </message>
    <message>
        <source>extras: %1</source>
        <translation>remboursements anticipés : %1</translation>
    </message>
    <message>
        <source>structure: %1</source>
        <translation>structure : %1</translation>
    </message>
    <message>
        <source>conventions: %1</source>
        <translation>conventions : %1</translation>
    </message>
    <message>
        <source>offers: %1 offers; a comparison takes %2 to %3</source>
        <translation>offers : %1 offres ; une comparaison en prend de %2 à %3</translation>
    </message>
    <message>
        <source>current-loan: true, but there are no offers</source>
        <translation>current-loan : true, mais il n&apos;y a aucune offre</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>pas du JSON : %1 à l&apos;octet %2</translation>
    </message>
    <message>
        <source>not a scenario file: the file is not one JSON object</source>
        <translation>pas un fichier de scénario : le fichier n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a scenario file</source>
        <translation>%1 est trop grand pour un fichier de scénario</translation>
    </message>
    <message>
        <source>%1: %2 is not %3</source>
        <translation>%1 : %2 n&apos;est pas %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>%1.%2: larger than a comparison takes</source>
        <translation>%1.%2 : plus grand qu&apos;une comparaison n&apos;en prend</translation>
    </message>
</context>
<context>
    <name>ScheduleColumns</name>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Remb. anticipé</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Cumulative interest</source>
        <translation>Intérêts cumulés</translation>
    </message>
</context>
<context>
    <name>ScheduleCommand</name>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>mot inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
    </message>
    <message>
        <source>--accelerated-biweekly starts from a monthly loan; give --frequency monthly</source>
        <translation>--accelerated-biweekly part d’un prêt mensuel ; indiquez --frequency monthly</translation>
    </message>
    <message>
        <source>--first-date cannot date these payments: %1</source>
        <translation>--first-date ne peut pas dater ces échéances : %1</translation>
    </message>
    <message>
        <source>--summary and --by-year are two outputs; give one</source>
        <translation>--summary et --by-year sont deux sorties ; indiquez-en une</translation>
    </message>
    <message>
        <source>--one-off-date needs the loan&apos;s dates; give --start-date or --first-date</source>
        <translation>--one-off-date demande les dates du prêt ; donnez --start-date ou --first-date</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>Year %1</source>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>The schedule could not be saved as
%1

%2</source>
        <translation>Le tableau n&apos;a pas pu être enregistré sous
%1

%2</translation>
    </message>
    <message>
        <source>Writing the file failed.</source>
        <translation>L&apos;écriture du fichier a échoué.</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <translation>CSV pour tableur (*.csv)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Totals by year, CSV for spreadsheets (*.csv)</source>
        <translation>Totaux par année, CSV pour tableur (*.csv)</translation>
    </message>
    <message>
        <source>Amortization schedule.pdf</source>
        <translation>Tableau d&apos;amortissement.pdf</translation>
    </message>
    <message>
        <source>Amortization schedule by year.csv</source>
        <translation>Tableau d&apos;amortissement par année.csv</translation>
    </message>
    <message>
        <source>Amortization schedule.csv</source>
        <translation>Tableau d&apos;amortissement.csv</translation>
    </message>
    <message>
        <source>There is no schedule to save.</source>
        <translation>Il n&apos;y a pas de tableau à enregistrer.</translation>
    </message>
</context>
<context>
    <name>ScheduleMessages</name>
    <message>
        <source>An extra payment cannot be negative.</source>
        <translation>Un remboursement anticipé ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>There is no payment number %1; the loan has payments 1 to %2.</source>
        <translation>Il n&apos;y a pas d&apos;échéance n° %1 ; le prêt a les échéances 1 à %2.</translation>
    </message>
    <message>
        <source>A recurring extra must come every 1 or more payments, not every %1.</source>
        <translation>Un remboursement périodique revient toutes les 1 échéances ou plus, pas toutes les %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a payment number.</source>
        <translation>« %1 » n&apos;est pas un numéro d&apos;échéance.</translation>
    </message>
    <message>
        <source>A schedule needs at least one payment; the number of payments is %1.</source>
        <translation>Un tableau demande au moins une échéance ; le nombre d&apos;échéances est %1.</translation>
    </message>
    <message>
        <source>The schedule lists at most 1,000,000 payments; %1 payments are too many to show.</source>
        <translation>Le tableau affiche au plus 1 000 000 d&apos;échéances ; %1 échéances, c&apos;est trop.</translation>
    </message>
    <message>
        <source>The amount borrowed is negative; a schedule needs an amount of 0 or more.</source>
        <translation>Le montant emprunté est négatif ; un tableau demande un montant de 0 ou plus.</translation>
    </message>
    <message>
        <source>The interest rate is negative; a schedule needs a rate of 0 or more.</source>
        <translation>Le taux d&apos;intérêt est négatif ; un tableau demande un taux de 0 ou plus.</translation>
    </message>
    <message>
        <source>The interest rate is too high to list a schedule for.</source>
        <translation>Le taux d&apos;intérêt est trop élevé pour établir un tableau.</translation>
    </message>
    <message>
        <source>The amount or the rate is not a number; there is no schedule.</source>
        <translation>Le montant ou le taux n&apos;est pas un nombre ; il n&apos;y a pas de tableau.</translation>
    </message>
    <message>
        <source>The amount borrowed is too large to list a schedule for.</source>
        <translation>Le montant emprunté est trop élevé pour établir un tableau.</translation>
    </message>
    <message>
        <source>There is no payment without payments.</source>
        <translation>Sans échéances, il n&apos;y a pas d&apos;échéance.</translation>
    </message>
    <message>
        <source>The payment cannot be calculated for these values.</source>
        <translation>L&apos;échéance ne peut pas être calculée pour ces valeurs.</translation>
    </message>
    <message>
        <source>The payment rounds to 0.00: the payments repay nothing, and the whole amount falls due with the last payment.</source>
        <translation>L&apos;échéance s&apos;arrondit à 0,00 : les échéances ne remboursent rien et tout le montant est dû avec la dernière.</translation>
    </message>
    <message>
        <source>Less than one cent of a payment goes to principal: the payments do not pay the loan down.</source>
        <translation>Moins d&apos;un centime par échéance va au capital : les échéances ne remboursent pas le prêt.</translation>
    </message>
    <message>
        <source>The last payment of %1 is more than twice the regular payment of %2: a balloon payment.</source>
        <translation>La dernière échéance de %1 dépasse le double de l&apos;échéance normale de %2 : une échéance ballon.</translation>
    </message>
    <message>
        <source>Figures are in whole cents, rounded half-up. The regular payment is the calculator&apos;s payment rounded to the cent. Each period&apos;s interest is the balance times the periodic rate, rounded to the cent; the rest of the payment, and any extra, pays down the balance. The last payment is the balance left plus its interest, so the loan ends at exactly 0.00; the totals add up the rows.</source>
        <translation>Montants en centimes entiers, arrondis au plus proche. L&apos;échéance normale est celle du calculateur, arrondie au centime. Les intérêts de chaque période sont le capital restant dû multiplié par le taux périodique, arrondis au centime ; le reste de l&apos;échéance, et tout remboursement anticipé, amortit le capital. La dernière échéance est le capital restant plus ses intérêts : le prêt se termine à exactement 0,00 ; les totaux additionnent les lignes.</translation>
    </message>
    <message>
        <source>The schedule&apos;s figures grow too large to compute in cents.</source>
        <translation>Les montants du tableau deviennent trop élevés pour être calculés en centimes.</translation>
    </message>
    <message>
        <source>There is not enough memory for a schedule of %1 payments.</source>
        <translation>La mémoire ne suffit pas pour un tableau de %1 échéances.</translation>
    </message>
    <message>
        <source>A payment of %1 repays nothing.</source>
        <translation>Une échéance de %1 ne rembourse rien.</translation>
    </message>
    <message>
        <source>The amount these payments repay is too large to compute in cents.</source>
        <translation>Le montant que remboursent ces échéances est trop élevé pour être calculé en centimes.</translation>
    </message>
    <message>
        <source>A payment of %1 would take more than 1,000,000 payments.</source>
        <translation>Une échéance de %1 demanderait plus de 1 000 000 d&apos;échéances.</translation>
    </message>
    <message>
        <source>Nothing is borrowed, so there is nothing to repay.</source>
        <translation>Rien n&apos;est emprunté : il n&apos;y a rien à rembourser.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the first period&apos;s interest of %2: the loan is never repaid.</source>
        <translation>Une échéance de %1 ne couvre pas les intérêts de la première période, %2 : le prêt n&apos;est jamais remboursé.</translation>
    </message>
    <message>
        <source>more</source>
        <comment>an interest too large to write</comment>
        <translation>davantage</translation>
    </message>
    <message>
        <source>Nothing is borrowed, so any rate gives that payment.</source>
        <translation>Rien n&apos;est emprunté : tout taux donne cette échéance.</translation>
    </message>
    <message>
        <source>%1 payments of %2 repay less than the amount of %3: that would need a negative rate.</source>
        <translation>%1 échéances de %2 remboursent moins que le montant de %3 : il faudrait un taux négatif.</translation>
    </message>
    <message>
        <source>The rate that gives a payment of %1 is too high to use.</source>
        <translation>Le taux qui donne une échéance de %1 est trop élevé.</translation>
    </message>
    <message>
        <source>At %1%, the payment cannot be calculated.</source>
        <translation>À %1 %, l&apos;échéance ne peut pas être calculée.</translation>
    </message>
    <message>
        <source>No rate with three decimals gives a payment of exactly %1; at %2% the payment is %3.</source>
        <translation>Aucun taux à trois décimales ne donne une échéance d&apos;exactement %1 ; à %2 %, l&apos;échéance est de %3.</translation>
    </message>
    <message>
        <source>An extra paid on a date needs a valid date.</source>
        <translation>Un paiement supplémentaire à une date demande une date valide.</translation>
    </message>
    <message>
        <source>A day count or an extra paid on a date needs the loan&apos;s dates: give the start date or the first payment date.</source>
        <translation>Un décompte des jours ou un paiement supplémentaire à une date demande les dates du prêt : donnez la date de départ ou celle du premier paiement.</translation>
    </message>
    <message>
        <source>An extra on %1 is not after the loan&apos;s start on %2.</source>
        <translation>Un paiement supplémentaire le %1 ne vient pas après le départ du prêt le %2.</translation>
    </message>
    <message>
        <source>An extra on %1 comes after the last payment on %2.</source>
        <translation>Un paiement supplémentaire le %1 vient après le dernier paiement le %2.</translation>
    </message>
</context>
<context>
    <name>ScheduleSummary</name>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Périodicité</translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Annual rate</source>
        <translation>Taux annuel</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Première échéance</translation>
    </message>
    <message>
        <source>Extra per payment</source>
        <translation>Remb. anticipé par échéance</translation>
    </message>
    <message>
        <source>%1 with payment %2</source>
        <translation>%1 avec l&apos;échéance %2</translation>
    </message>
    <message>
        <source>One-off extras</source>
        <translation>Remboursements ponctuels</translation>
    </message>
    <message>
        <source>Recurring extra</source>
        <translation>Remboursement périodique</translation>
    </message>
    <message numerus="yes">
        <source>%1 every %n payments from payment %2</source>
        <translation>
            <numerusform>%1 toutes les %n échéances à partir de l&apos;échéance %2</numerusform>
            <numerusform>%1 toutes les %n échéances à partir de l&apos;échéance %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 + %2 extra</source>
        <translation>%1 + %2 de remb. anticipé</translation>
    </message>
    <message>
        <source>Regular payment</source>
        <translation>Échéance normale</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Échéances payées</translation>
    </message>
    <message>
        <source>Last payment</source>
        <translation>Dernière échéance</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Montant total payé</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Remboursé en</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>Total extra</source>
        <translation>Total remb. anticipés</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intérêts économisés</translation>
    </message>
    <message>
        <source>Payments saved</source>
        <translation>Échéances économisées</translation>
    </message>
    <message>
        <source>Paid off on</source>
        <translation>Remboursé le</translation>
    </message>
    <message>
        <source>The main window&apos;s total paid, %1, is its unrounded payment times %2; the schedule adds the payments a lender charges, each in whole cents with the last one settling the balance, so without the extras it comes to %3.</source>
        <translation>Le montant total payé affiché dans la fenêtre principale, %1, est l&apos;échéance non arrondie multipliée par %2 ; le tableau additionne les échéances telles qu&apos;une banque les prélève, chacune en centimes entiers, la dernière soldant le capital restant dû. Sans remboursements anticipés, on obtient %3.</translation>
    </message>
    <message>
        <source>The main window&apos;s total paid, %1, is its unrounded payment times %2; the schedule adds the payments a lender charges, each in whole cents with the last one settling the balance, so it comes to %3.</source>
        <translation>Le montant total payé affiché dans la fenêtre principale, %1, est l&apos;échéance non arrondie multipliée par %2 ; le tableau additionne les échéances telles qu&apos;une banque les prélève, chacune en centimes entiers, la dernière soldant le capital restant dû. On obtient %3.</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>half the monthly payment every two weeks (accelerated biweekly)</source>
        <translation>la moitié de la mensualité toutes les deux semaines (quinzaine accélérée)</translation>
    </message>
    <message>
        <source>Biweekly payments saved by the extras</source>
        <translation>Échéances à la quinzaine économisées grâce aux remboursements anticipés</translation>
    </message>
</context>
<context>
    <name>SolveAnswer</name>
    <message>
        <source>1 payment</source>
        <translation>1 échéance</translation>
    </message>
    <message>
        <source>A payment of %1 repays %2 in %3 (%4 years); the last one is %5.</source>
        <translation>Une échéance de %1 rembourse %2 en %3 (%4 ans) ; la dernière est de %5.</translation>
    </message>
    <message>
        <source> The rounded-up formula gives %1; the cents paid decide.</source>
        <translation> La formule arrondie au supérieur donne %1 ; ce sont les centimes payés qui comptent.</translation>
    </message>
    <message>
        <source>%1 of %2 repays %3 at an annual rate of %4%.</source>
        <translation>%1 de %2 rembourse %3 au taux annuel de %4 %.</translation>
    </message>
    <message>
        <source>%1 of %2 repay %3 at an annual rate of %4%.</source>
        <translation>%1 de %2 remboursent %3 au taux annuel de %4 %.</translation>
    </message>
    <message>
        <source>%1 of %2 at an annual rate of %3% repays %4.</source>
        <translation>%1 de %2 au taux annuel de %3 % rembourse %4.</translation>
    </message>
    <message>
        <source>%1 of %2 at an annual rate of %3% repay %4.</source>
        <translation>%1 de %2 au taux annuel de %3 % remboursent %4.</translation>
    </message>
    <message>
        <source>There is nothing to solve for.</source>
        <translation>Il n&apos;y a rien à calculer.</translation>
    </message>
    <message numerus="yes">
        <source>%1 payments</source>
        <translation>
            <numerusform>%1 échéance</numerusform>
            <numerusform>%1 échéances</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveCommand</name>
    <message>
        <source>say what to solve for: count, rate or amount</source>
        <translation>indiquer ce qu&apos;il faut calculer : count, rate ou amount</translation>
    </message>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>mot inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot solve for &quot;%1&quot;; use count, rate or amount</source>
        <translation>impossible de calculer &quot;%1&quot; ; utiliser count, rate ou amount</translation>
    </message>
    <message>
        <source>--%1 is what is solved for; leave it out</source>
        <translation>--%1 est la valeur calculée ; ne pas l&apos;indiquer</translation>
    </message>
    <message>
        <source>--payment is missing</source>
        <translation>--payment manque</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossible d’écrire la sortie : %1</translation>
    </message>
</context>
<context>
    <name>StructureOptions</name>
    <message>
        <source>--%1 &quot;%2&quot; is not PAYMENT:RATE (write it like 61:7.25)</source>
        <translation>--%1 &quot;%2&quot; n&apos;est pas ÉCHÉANCE:TAUX (écrire p. ex. 61:7.25)</translation>
    </message>
    <message>
        <source>--%1 and --%2 both set the balloon; give one</source>
        <translation>--%1 et --%2 fixent toutes deux l&apos;échéance ballon ; n&apos;en donner qu&apos;une</translation>
    </message>
    <message>
        <source>--%1 must be more than 0</source>
        <translation>--%1 doit être supérieur à 0</translation>
    </message>
</context>
<context>
    <name>StructureSummary</name>
    <message>
        <source>%1 from payment %2</source>
        <translation>%1 dès l&apos;échéance %2</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Changements de taux</translation>
    </message>
    <message>
        <source>Interest only</source>
        <translation>Différé d&apos;amortissement</translation>
    </message>
    <message numerus="yes">
        <source>the first %n payments</source>
        <translation>
            <numerusform>la %nre échéance</numerusform>
            <numerusform>les %n premières échéances</numerusform>
        </translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Échéance ballon</translation>
    </message>
    <message numerus="yes">
        <source>amortized over %n payments</source>
        <translation>
            <numerusform>calculée sur %n échéance</numerusform>
            <numerusform>calculée sur %n échéances</numerusform>
        </translation>
    </message>
    <message>
        <source>payment of %1</source>
        <translation>échéance de %1</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Remboursements anticipés</translation>
    </message>
    <message>
        <source>lower the payment</source>
        <translation>réduction de l&apos;échéance</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Échéances</translation>
    </message>
    <message>
        <source>accelerated biweekly: half the monthly payment every two weeks</source>
        <translation>quinzaine accélérée : la moitié de la mensualité toutes les deux semaines</translation>
    </message>
    <message>
        <source>Payment at the end</source>
        <translation>Échéance en fin de prêt</translation>
    </message>
    <message>
        <source>Balloon payment</source>
        <translation>Montant de l&apos;échéance ballon</translation>
    </message>
    <message>
        <source>none, repaid early</source>
        <translation>aucune, prêt remboursé avant</translation>
    </message>
    <message>
        <source>Monthly instead</source>
        <translation>En mensualités</translation>
    </message>
    <message numerus="yes">
        <source>%n payments</source>
        <translation>
            <numerusform>%n échéance</numerusform>
            <numerusform>%n échéances</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>Interest saved against monthly</source>
        <translation>Intérêts économisés par rapport aux mensualités</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>%1 belongs to another version of this program.</source>
        <translation>%1 appartient à une autre version de ce programme.</translation>
    </message>
</context>
<context>
    <name>norvale::AboutBox</name>
    <message>
        <source>Click to visit our web site ...</source>
        <translation>Cliquez pour visiter notre site web ...</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Visiter notre site web</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visiter %1</translation>
    </message>
    <message>
        <source>Click Here to Visit Our Web Site ...</source>
        <translation>Cliquez ici pour visiter notre site web ...</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>Close About Window</source>
        <translation>Fermer la fenêtre À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> About %1</source>
        <translation> À propos de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Compiled %1</source>
        <translation>Compilé %1</translation>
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
        <translation>« %1 » n&apos;est pas un montant : saisissez %2 ou %3</translation>
    </message>
</context>
<context>
    <name>norvale::CalculatorPanel</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Les valeurs saisies ne permettent pas
<byte value="xd"/>de calculer des résultats valides.
<byte value="xd"/>
<byte value="xd"/>Veuillez réessayer avec des valeurs raisonnables.</translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation>Calcul de prêt</translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <translation>Montant emprunté</translation>
    </message>
    <message>
        <source>Payment Frequency</source>
        <translation>Périodicité</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Annual Interest Rate</source>
        <translation>Taux d&apos;intérêt annuel</translation>
    </message>
    <message>
        <source>The term of this loan is</source>
        <translation>La durée du prêt est de</translation>
    </message>
    <message>
        <source>Payment Amount</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Total Interest Paid</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Total Amount Paid</source>
        <translation>Montant total payé</translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation> Saisissez le montant du prêt</translation>
    </message>
    <message>
        <source>Choose payment frequency</source>
        <translation>Choisissez la périodicité</translation>
    </message>
    <message>
        <source>Enter the number of payment periods</source>
        <translation>Saisissez le nombre d&apos;échéances</translation>
    </message>
    <message>
        <source> Enter the annual interest rate</source>
        <translation> Saisissez le taux d&apos;intérêt annuel</translation>
    </message>
    <message>
        <source>Calculated payment amount</source>
        <translation>Échéance calculée</translation>
    </message>
    <message>
        <source>Total interest paid over term of loan</source>
        <translation>Total des intérêts sur la durée du prêt</translation>
    </message>
    <message>
        <source>Total amount paid over term of loan</source>
        <translation>Montant total payé sur la durée du prêt</translation>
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
        <translation>Une erreur non identifiée s&apos;est produite.<byte value="xd"/>
<byte value="xd"/>
Si vous le souhaitez, contactez Brannick Software    <byte value="xd"/>
<byte value="xd"/>
à :  %1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The update check is not available: %1</source>
        <translation>La recherche de mises à jour n&apos;est pas disponible : %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Amortization &amp;Schedule...</source>
        <translation>&amp;Tableau d&apos;amortissement...</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Norvale Online</source>
        <translation>&amp;Norvale en ligne</translation>
    </message>
    <message>
        <source>&amp;Norvale on the Web</source>
        <translation>&amp;Norvale sur le Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Page d&apos;&amp;accueil</translation>
    </message>
    <message>
        <source>Freeware Page</source>
        <translation>Page des logiciels gratuits</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Boîte à idées</translation>
    </message>
    <message>
        <source>&amp;Norvaleweb - Calculators for Your Website ...</source>
        <translation>&amp;Norvaleweb - Calculateurs pour votre site ...</translation>
    </message>
    <message>
        <source>&amp;Sablecrestweb - Promotional Software ...</source>
        <translation>&amp;Sablecrestweb - Logiciels promotionnels ...</translation>
    </message>
    <message>
        <source>Brannick &amp;Blog ...</source>
        <translation>&amp;Blog de Brannick ...</translation>
    </message>
    <message>
        <source>Contact Brannick by &amp;Email</source>
        <translation>Contacter Brannick par &amp;e-mail</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Envoyer des suggestions</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>Contacter le &amp;support technique</translation>
    </message>
    <message>
        <source>&amp;Download Other Brannick Programs</source>
        <translation>&amp;Télécharger d&apos;autres programmes Brannick</translation>
    </message>
    <message>
        <source>Check for &amp;New Version ...</source>
        <translation>Rechercher une &amp;nouvelle version ...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;À propos...</translation>
    </message>
    <message>
        <source>Print Setup...</source>
        <translation>Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>Mortgage Calculator</source>
        <translation>Calculateur de prêt immobilier</translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation>Calcul de prêt</translation>
    </message>
    <message>
        <source>Auto Loan Calculator</source>
        <translation>Calculateur de crédit auto</translation>
    </message>
    <message>
        <source>Savings Calculator</source>
        <translation>Calculateur d&apos;épargne</translation>
    </message>
    <message>
        <source>Retirement Calculator</source>
        <translation>Calculateur de retraite</translation>
    </message>
    <message>
        <source>Credit Card Payoff Calculator</source>
        <translation>Calculateur de remboursement de carte</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Lease Calculator</source>
        <translation>Calculateur de leasing</translation>
    </message>
    <message>
        <source>College Savings Calculator</source>
        <translation>Calculateur d&apos;épargne études</translation>
    </message>
    <message>
        <source>Investment Return Calculator</source>
        <translation>Calculateur de rendement</translation>
    </message>
    <message>
        <source>Refinance Calculator</source>
        <translation>Calculateur de renégociation</translation>
    </message>
    <message>
        <source>Click to go online and learn more about Norvale</source>
        <translation>Cliquez pour en savoir plus sur Norvale en ligne</translation>
    </message>
    <message>
        <source>Learn more about Norvale online</source>
        <translation>En savoir plus sur Norvale en ligne</translation>
    </message>
    <message>
        <source>Install Norvale Calculators on YOUR Web Site</source>
        <translation>Les calculateurs Norvale sur VOTRE site</translation>
    </message>
    <message>
        <source>It&apos;s easy to put financial calculators on your web site!&amp;nbsp; With a few lines of HTML and %1 online calculators you can quickly give your visitors useful financial tools and a reason to come back.</source>
        <translation>Des calculateurs financiers sur votre site, c&apos;est facile !&amp;nbsp; Quelques lignes de HTML et les calculateurs en ligne %1 offrent à vos visiteurs des outils utiles et une raison de revenir.</translation>
    </message>
    <message>
        <source>Try Norvale live at %1</source>
        <translation>Essayez Norvale sur %1</translation>
    </message>
    <message>
        <source>Enhance YOUR Web Site!</source>
        <translation>Pour VOTRE site !</translation>
    </message>
    <message>
        <source>Visit %1 and choose these Norvale for YOUR Site!</source>
        <translation>Visitez %1 et choisissez ces calculateurs pour VOTRE site !</translation>
    </message>
    <message>
        <source>Click to launch your web browser and visit Norvaleweb ...</source>
        <translation>Cliquez pour ouvrir Norvaleweb dans votre navigateur ...</translation>
    </message>
    <message>
        <source>$39.95 each or all for $179.95 USD  Prices valid until 1/1/2006</source>
        <translation>39,95 $ pièce ou 179,95 USD le lot. Prix valables jusqu&apos;au 1/1/2006</translation>
    </message>
    <message>
        <source>Install Norvale!</source>
        <translation>Installer Norvale !</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset| Reset Default Values ...</source>
        <translation>Réinitialiser| Rétablir les valeurs par défaut ...</translation>
    </message>
    <message>
        <source>Check for New Version</source>
        <translation>Rechercher une nouvelle version</translation>
    </message>
    <message>
        <source> Check for New Version ...</source>
        <translation> Rechercher une nouvelle version ...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source> About ...</source>
        <translation> À propos ...</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Left: a link to Norvaleweb. Right: the hint of the control under the mouse.</source>
        <translation>À gauche : un lien vers Norvaleweb. À droite : l&apos;aide de l&apos;élément sous la souris.</translation>
    </message>
    <message>
        <source>Norvaleweb</source>
        <translation>Norvaleweb</translation>
    </message>
    <message>
        <source>Norvaleweb - Financial Calculators for YOUR Web Site!</source>
        <translation>Norvaleweb - Des calculateurs financiers pour VOTRE site !</translation>
    </message>
    <message>
        <source>Click to visit Norvaleweb</source>
        <translation>Cliquez pour visiter Norvaleweb</translation>
    </message>
    <message>
        <source>Norvaleweb - Financial Calculators for YOUR Web site!</source>
        <translation>Norvaleweb - Des calculateurs financiers pour VOTRE site !</translation>
    </message>
    <message>
        <source>Compare &amp;Offers...</source>
        <translation>Comparer des &amp;offres...</translation>
    </message>
    <message>
        <source>Loan scenarios (*.norvale-loan)</source>
        <translation>Scénarios de prêt (*.norvale-loan)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>O&amp;pen...</source>
        <translation>Ou&amp;vrir...</translation>
    </message>
    <message>
        <source>Open Rec&amp;ent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>the scenario</source>
        <translation>le scénario</translation>
    </message>
    <message>
        <source>Save the changes to %1 first?</source>
        <translation>Enregistrer d&apos;abord les modifications de %1 ?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>The scenario could not be opened.

%1</source>
        <translation>Le scénario n&apos;a pas pu être ouvert.

%1</translation>
    </message>
    <message>
        <source>Loan scenario</source>
        <translation>Scénario de prêt</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>norvale::UpdateDialog</name>
    <message>
        <source>Checking for a New Version ...</source>
        <translation>Recherche d&apos;une nouvelle version ...</translation>
    </message>
    <message>
        <source> Application Name</source>
        <translation> Application</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Application :</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Éditeur :</translation>
    </message>
    <message>
        <source>New Version Compile Date:</source>
        <translation>Date nouvelle version :</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Dernière version :</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Infos en ligne :</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Version</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Votre version :</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Compilée le</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Compilée le :</translation>
    </message>
    <message>
        <source>Your Installed Version</source>
        <translation>Version installée</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>État : inconnu</translation>
    </message>
    <message>
        <source>Update URL:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>Adresse de mise à jour</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation> Rechercher une mise à jour ...</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> &amp;Télécharger</translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation> Télécharger la mise à jour ...</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
%1</source>
        <translation>La recherche a échoué :<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Aucune mise à jour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> Close Update Wizard</source>
        <translation> Fermer l&apos;assistant de mise à jour</translation>
    </message>
</context>
<context>
    <name>norvale::offerswindow::CompareOffersWindow</name>
    <message>
        <source>Offer B</source>
        <translation>Offre B</translation>
    </message>
    <message>
        <source>%1 (current loan)</source>
        <translation>%1 (prêt actuel)</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>The best of the offers</source>
        <translation>La meilleure des offres</translation>
    </message>
    <message>
        <source>No offer overtakes another: the cost lines do not cross.</source>
        <translation>Aucune offre n&apos;en dépasse une autre : les courbes de coût ne se croisent pas.</translation>
    </message>
    <message>
        <source>Loan offers.csv</source>
        <translation>Offres de prêt.csv</translation>
    </message>
    <message>
        <source>The comparison could not be printed on %1.</source>
        <translation>La comparaison n&apos;a pas pu être imprimée sur %1.</translation>
    </message>
    <message>
        <source>&amp;Offers:</source>
        <translation>&amp;Offres :</translation>
    </message>
    <message>
        <source>Number of offers</source>
        <translation>Nombre d&apos;offres</translation>
    </message>
    <message>
        <source>&amp;Keep the loan (years):</source>
        <translation>&amp;Durée de détention (ans) :</translation>
    </message>
    <message>
        <source>Years the loan is kept</source>
        <translation>Durée de détention du prêt en années</translation>
    </message>
    <message>
        <source>First offer is my &amp;current loan (refinance)</source>
        <translation>La 1re offre est mon prêt a&amp;ctuel (rachat de crédit)</translation>
    </message>
    <message>
        <source>First offer is my current loan</source>
        <translation>La première offre est mon prêt actuel</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Montant</translation>
    </message>
    <message>
        <source>Number of &amp;payments</source>
        <translation>Nom&amp;bre d&apos;échéances</translation>
    </message>
    <message>
        <source>Fre&amp;quency</source>
        <translation>&amp;Périodicité</translation>
    </message>
    <message>
        <source>Fees paid at c&amp;losing</source>
        <translation>Frais payés à la si&amp;gnature</translation>
    </message>
    <message>
        <source>Fees &amp;financed</source>
        <translation>Frais &amp;financés</translation>
    </message>
    <message>
        <source>&amp;Extra per payment</source>
        <translation>&amp;Remb. anticipé par échéance</translation>
    </message>
    <message>
        <source>The offers&apos; figures; ★ marks the best of each row</source>
        <translation>Les chiffres des offres ; ★ signale le meilleur de chaque ligne</translation>
    </message>
    <message>
        <source>Where one offer becomes cheaper than another</source>
        <translation>À quel moment une offre revient moins cher qu&apos;une autre</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Export the comparison</source>
        <translation>Exporter la comparaison</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the comparison</source>
        <translation>Imprimer la comparaison</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the comparison</source>
        <translation>Fermer la comparaison</translation>
    </message>
    <message>
        <source>Entry to correct</source>
        <translation>Saisie à corriger</translation>
    </message>
    <message>
        <source>Annual &amp;rate (%)</source>
        <translation>&amp;Taux annuel (%)</translation>
    </message>
    <message>
        <source>Po&amp;ints (%)</source>
        <translation>Point&amp;s (%)</translation>
    </message>
    <message>
        <source>Offers message</source>
        <translation>Message sur les offres</translation>
    </message>
    <message>
        <source>Where the cost lines cross shows once two offers have figures.</source>
        <translation>Les croisements des courbes de coût s’affichent dès que deux offres ont des chiffres.</translation>
    </message>
    <message>
        <source>The current loan follows the main window</source>
        <translation>Le prêt actuel suit la fenêtre principale</translation>
    </message>
    <message>
        <source>Offer A follows the main window</source>
        <translation>L&apos;offre A suit la fenêtre principale</translation>
    </message>
    <message>
        <source>Each offer&apos;s figures come from its schedule, cent by cent. Its cost at a time is what the loan would have cost had it been paid off then: the closing costs (points and fees paid), the payments so far and the balance still owed. The chart draws these costs over time.

One offer is cheaper than another after a time when its cost is lower from then on until both loans are paid off. For each pair of offers the sentences under the figures give that time, in years (and as a payment number when both are paid at one frequency); where the cheaper of the two changes more than once, they say how often and give the last change. The chart rings that point.

With &quot;First offer is my current loan&quot;, the break-even payment of a new offer is the same point against the current loan: from then on switching costs less than staying. &quot;Never&quot; says it does not end cheaper; the simple break-even divides the closing costs by the payment saving, where the payment is lower.

The first offer follows the main window&apos;s loan until you edit it; &quot;Follow the main window&quot; brings the main window&apos;s loan back into it.</source>
        <translation>Les chiffres de chaque offre viennent de son tableau d&apos;amortissement, au centime près. Son coût à une date est ce que le prêt aurait coûté s&apos;il avait été remboursé à ce moment-là : les frais de signature (points et frais payés), les échéances déjà versées et le capital restant dû. Le graphique trace ces coûts dans le temps.

Une offre est moins chère qu&apos;une autre après une date lorsque son coût est plus bas à partir de là et jusqu&apos;au remboursement des deux prêts. Pour chaque paire d&apos;offres, les phrases sous les chiffres donnent cette date, en années (et en numéro d&apos;échéance lorsque les deux ont la même périodicité) ; lorsque la moins chère des deux change plus d&apos;une fois, elles disent combien de fois et donnent le dernier changement. Le graphique entoure ce point.

Avec « La 1re offre est mon prêt actuel », l&apos;échéance d&apos;équilibre d&apos;une nouvelle offre est ce même point face au prêt actuel : à partir de là, changer coûte moins que rester. « Jamais » signifie qu&apos;elle ne finit pas moins chère ; l&apos;équilibre simple divise les frais de signature par l&apos;économie par échéance, lorsque l&apos;échéance est plus basse.

La première offre suit le prêt de la fenêtre principale jusqu&apos;à ce que vous la modifiiez ; « Suivre la fenêtre principale » y ramène le prêt de la fenêtre principale.</translation>
    </message>
    <message>
        <source>%1
(current loan)</source>
        <comment>column header</comment>
        <translation>%1
(prêt actuel)</translation>
    </message>
    <message>
        <source>Follow the main &amp;window</source>
        <translation>S&amp;uivre la fenêtre principale</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>What the comparison&apos;s figures mean</source>
        <translation>Ce que signifient les chiffres de la comparaison</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Day count</source>
        <translation>Décompte des jours</translation>
    </message>
</context>
<context>
    <name>norvale::offerswindow::CostChart</name>
    <message>
        <source>Cost over time, one line per offer</source>
        <translation>Coût dans le temps, une courbe par offre</translation>
    </message>
</context>
<context>
    <name>norvale::offerswindow::CrossingsView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>norvale::offerswindow::OfferColumn</name>
    <message>
        <source>Offer %1</source>
        <translation>Offre %1</translation>
    </message>
    <message>
        <source>Current loan</source>
        <translation>Prêt actuel</translation>
    </message>
    <message>
        <source>%1: name</source>
        <translation>%1 : nom</translation>
    </message>
    <message>
        <source>%1: balance today</source>
        <translation>%1 : capital restant dû à ce jour</translation>
    </message>
    <message>
        <source>%1: amount</source>
        <translation>%1 : montant</translation>
    </message>
    <message>
        <source>%1: annual rate</source>
        <translation>%1 : taux annuel</translation>
    </message>
    <message>
        <source>%1: payments left</source>
        <translation>%1 : échéances restantes</translation>
    </message>
    <message>
        <source>%1: number of payments</source>
        <translation>%1 : nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>%1: points</source>
        <translation>%1 : points</translation>
    </message>
    <message>
        <source>%1: fees paid at closing</source>
        <translation>%1 : frais payés à la signature</translation>
    </message>
    <message>
        <source>%1: fees financed</source>
        <translation>%1 : frais financés</translation>
    </message>
    <message>
        <source>%1: extra per payment</source>
        <translation>%1 : remboursement anticipé par échéance</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 payment frequency</source>
        <translation>%1 : périodicité des échéances</translation>
    </message>
    <message>
        <source>%1: start date</source>
        <translation>%1 : début</translation>
    </message>
    <message>
        <source>%1 day count</source>
        <translation>%1 décompte des jours</translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleChart</name>
    <message>
        <source>Chart of the balance and the cumulative interest</source>
        <translation>Graphique du capital restant dû et des intérêts cumulés</translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleTableModel</name>
    <message>
        <source>Year %1</source>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>%1, collapsed: Right shows its payments</source>
        <translation>%1, replié : Droite affiche ses échéances</translation>
    </message>
    <message>
        <source>%1, expanded: Left hides its payments</source>
        <translation>%1, déplié : Gauche masque ses échéances</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Balloon payment: the balance left and its interest</source>
        <translation>Échéance ballon : le capital restant dû et ses intérêts</translation>
    </message>
    <message>
        <source>From this payment the annual rate is %1%</source>
        <translation>À partir de cette échéance, le taux annuel est de %1 %</translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleTableView</name>
    <message>
        <source>Schedule table</source>
        <translation>Tableau des échéances</translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleWindow</name>
    <message>
        <source>No calculation yet: the schedule follows the main window&apos;s next calculation.</source>
        <translation>Pas encore de calcul : le tableau suivra le prochain calcul de la fenêtre principale.</translation>
    </message>
    <message>
        <source>The schedule could not be printed on %1.</source>
        <translation>Le tableau n&apos;a pas pu être imprimé sur %1.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Show &amp;What-if</source>
        <translation>Afficher la &amp;simulation</translation>
    </message>
    <message>
        <source>Hide &amp;What-if</source>
        <translation>Masquer la &amp;simulation</translation>
    </message>
    <message>
        <source>Show the what-if area</source>
        <translation>Afficher la zone de simulation</translation>
    </message>
    <message>
        <source>Hide the what-if area</source>
        <translation>Masquer la zone de simulation</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Export the schedule</source>
        <translation>Exporter le tableau</translation>
    </message>
    <message>
        <source>Save the schedule as CSV for spreadsheets or as PDF</source>
        <translation>Enregistrer le tableau en CSV pour tableur ou en PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the schedule</source>
        <translation>Imprimer le tableau</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selected rows</source>
        <translation>Copier les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Copy the selected rows, or all of them, as tab-separated text (Ctrl+C in the table)</source>
        <translation>Copier les lignes sélectionnées, ou toutes, en texte séparé par des tabulations (Ctrl+C dans le tableau)</translation>
    </message>
    <message>
        <source>Hide or show the what-if inputs; the schedule takes their room (Alt+W)</source>
        <translation>Masquer ou afficher les saisies de simulation ; le tableau prend leur place (Alt+S)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the schedule window</source>
        <translation>Fermer la fenêtre du tableau</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>What-if inputs</source>
        <translation>Saisies de simulation</translation>
    </message>
    <message>
        <source>%1; last payment %2</source>
        <translation>%1 ; dernier paiement %2</translation>
    </message>
</context>
<context>
    <name>norvale::update::DownloadProgressDialog</name>
    <message>
        <source>Download Progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 octets reçus sur %2.</translation>
    </message>
</context>
<context>
    <name>norvale::update::UpdatePresenter</name>
    <message>
        <source>Error retrieving update information.<byte value="xd"/>Exception: %1.</source>
        <translation>Erreur lors de la récupération des informations de mise à jour.<byte value="xd"/>Exception : %1.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>Impossible de récupérer les informations de version<byte value="xd"/>car aucune adresse d&apos;accueil n&apos;a été fournie.</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Adresse d&apos;accueil manquante</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no tag information was provided.</source>
        <translation>Impossible de récupérer les informations de version<byte value="xd"/>car aucune étiquette n&apos;a été fournie.</translation>
    </message>
    <message>
        <source>Missing Tag Information</source>
        <translation>Étiquette manquante</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Recherche de mise à jour...</translation>
    </message>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.</source>
        <translation>La version actuelle est %1.<byte value="xd"/>La version %2 est disponible.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Error unknown.</source>
        <translation><byte value="xd"/>Erreur inconnue.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation><byte value="xd"/>Erreur : « %1. »</translation>
    </message>
    <message>
        <source>No file name in &quot;%1&quot;</source>
        <translation>Pas de nom de fichier dans « %1 »</translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation>Impossible de lancer le programme.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.</source>
        <translation>Impossible de récupérer les informations de version sur Internet.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>Aucune mise à jour n&apos;est disponible.</translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>Aucune mise à jour trouvée</translation>
    </message>
    <message>
        <source><byte value="xd"/>Download the update?</source>
        <translation><byte value="xd"/>Télécharger la mise à jour ?</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Application (*.EXE)</source>
        <translation>Application (*.EXE)</translation>
    </message>
    <message>
        <source>Zipped File</source>
        <translation>Fichier ZIP</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.</source>
        <translation>Une erreur s&apos;est produite lors du téléchargement de la mise à jour.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation>Voulez-vous installer la mise à jour maintenant ?</translation>
    </message>
    <message>
        <source><byte value="xd"/>This will close %1.</source>
        <translation><byte value="xd"/>Cela fermera %1.</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source><byte value="xd"/>Would you like to view the ReadMe file?</source>
        <translation><byte value="xd"/>Voulez-vous afficher le fichier Lisez-moi ?</translation>
    </message>
    <message>
        <source>Downloading ReadMe</source>
        <translation>Téléchargement du Lisez-moi</translation>
    </message>
    <message>
        <source>Checking Signature...</source>
        <translation>Vérification de la signature...</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Récupération du Lisez-moi...</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Lisez-moi</translation>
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
        <translation>Usages du prêteur</translation>
    </message>
    <message>
        <source>Loan starts on</source>
        <translation>Début le</translation>
    </message>
    <message>
        <source>Set the loan&apos;s start date</source>
        <translation>Fixer la date de départ du prêt</translation>
    </message>
    <message>
        <source>The day the money is paid out; without a first payment date the first payment is one period later</source>
        <translation>Le jour où l’argent est versé ; sans date de premier paiement, le premier paiement tombe une période plus tard</translation>
    </message>
    <message>
        <source>Loan start date</source>
        <translation>Date de départ du prêt</translation>
    </message>
    <message>
        <source>Day count</source>
        <translation>Décompte des jours</translation>
    </message>
    <message>
        <source>How much of a year each period is: Per period counts every period as one payment&apos;s share of the year; the others count the days between the dates</source>
        <translation>Quelle part d’une année fait chaque période : Par période compte chaque période comme la part d’un paiement dans l’année ; les autres comptent les jours entre les dates</translation>
    </message>
    <message>
        <source>Compounding per year</source>
        <translation>Capitalisations par an</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>À chaque paiement</translation>
    </message>
    <message>
        <source>Times a year interest compounds (2 for Canadian mortgages); with the Per period day count</source>
        <translation>Nombre de capitalisations des intérêts par an (2 pour les prêts hypothécaires canadiens) ; avec le décompte Par période</translation>
    </message>
    <message>
        <source>Payment rounding</source>
        <translation>Arrondi du paiement</translation>
    </message>
    <message>
        <source>Nearest cent</source>
        <translation>Au centime</translation>
    </message>
    <message>
        <source>Up to the cent</source>
        <translation>Centime supérieur</translation>
    </message>
    <message>
        <source>Up to a multiple of</source>
        <translation>Multiple supérieur</translation>
    </message>
    <message>
        <source>The last payment settles the balance and may be larger or smaller than the others</source>
        <translation>Le dernier paiement solde le capital et peut être plus grand ou plus petit que les autres</translation>
    </message>
    <message>
        <source>Rounding multiple</source>
        <translation>Multiple d’arrondi</translation>
    </message>
    <message>
        <source>Interest rounding</source>
        <translation>Arrondi des intérêts</translation>
    </message>
    <message>
        <source>Lender&apos;s conventions message</source>
        <translation>Message des conventions du prêteur</translation>
    </message>
    <message>
        <source>Day count:</source>
        <translation>Décompte des jours :</translation>
    </message>
    <message>
        <source>Compounding a year:</source>
        <translation>Capitalisations/an :</translation>
    </message>
    <message>
        <source>Payment rounded:</source>
        <translation>Paiement arrondi :</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Multiple :</translation>
    </message>
    <message>
        <source>Interest rounded:</source>
        <translation>Intérêts arrondis :</translation>
    </message>
    <message>
        <source>Type a multiple above 0.</source>
        <translation>Tapez un multiple supérieur à 0.</translation>
    </message>
    <message>
        <source>Left out until the entry is corrected.</source>
        <translation>Ignoré jusqu’à ce que la saisie soit corrigée.</translation>
    </message>
</context>
<context>
    <name>norvale::whatif::LoanStructurePanel</name>
    <message>
        <source>Loan structure</source>
        <translation>Structure du prêt</translation>
    </message>
    <message>
        <source>Interest-only payments</source>
        <translation>Échéances en différé d&apos;amortissement</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>The first payments pay the interest only; the rest repay the loan</source>
        <translation>Les premières échéances ne paient que les intérêts ; les suivantes remboursent le prêt</translation>
    </message>
    <message>
        <source>Interest-only payments message</source>
        <translation>Message du différé d&apos;amortissement</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Échéance ballon</translation>
    </message>
    <message>
        <source>Over payments</source>
        <translation>Calculée sur</translation>
    </message>
    <message>
        <source>Payment of</source>
        <translation>Échéance de</translation>
    </message>
    <message>
        <source>Over payments: the payment amortizes over more payments than the loan has; payment of: the payment typed. The last payment pays the rest</source>
        <translation>Calculée sur : l&apos;échéance s&apos;amortit sur plus d&apos;échéances que n&apos;en compte le prêt ; échéance de : l&apos;échéance saisie. La dernière échéance règle le solde</translation>
    </message>
    <message>
        <source>Balloon message</source>
        <translation>Message de l&apos;échéance ballon</translation>
    </message>
    <message>
        <source>What extras do</source>
        <translation>Effet des remboursements anticipés</translation>
    </message>
    <message>
        <source>Shorten the term</source>
        <translation>Réduire la durée</translation>
    </message>
    <message>
        <source>Lower the payment</source>
        <translation>Réduire l&apos;échéance</translation>
    </message>
    <message>
        <source>Lower the payment: after each payment with an extra the payment is recomputed, so the loan still ends on time</source>
        <translation>Réduire l&apos;échéance : après chaque échéance avec remboursement anticipé, l&apos;échéance est recalculée pour que le prêt finisse à la date prévue</translation>
    </message>
    <message>
        <source>Accelerated biweekly</source>
        <translation>Quinzaine accélérée</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments</source>
        <translation>Échéances accélérées à la quinzaine</translation>
    </message>
    <message>
        <source>Half the monthly payment every two weeks until repaid</source>
        <translation>La moitié de la mensualité toutes les deux semaines jusqu&apos;au remboursement</translation>
    </message>
    <message>
        <source>Accelerated biweekly note</source>
        <translation>Remarque sur la quinzaine accélérée</translation>
    </message>
    <message>
        <source>Interest-only payments:</source>
        <translation>Échéances en différé :</translation>
    </message>
    <message>
        <source>Balloon:</source>
        <translation>Échéance ballon :</translation>
    </message>
    <message>
        <source>Extras:</source>
        <translation>Remb. anticipés :</translation>
    </message>
    <message>
        <source>Type a number of payments above the loan&apos;s %1 and at most %2.</source>
        <translation>Saisissez un nombre d&apos;échéances supérieur aux %1 du prêt et d&apos;au plus %2.</translation>
    </message>
    <message>
        <source>Type a payment above 0.</source>
        <translation>Saisissez une échéance supérieure à 0.</translation>
    </message>
    <message>
        <source>No balloon until the entry is corrected.</source>
        <translation>Pas d&apos;échéance ballon tant que la saisie n&apos;est pas corrigée.</translation>
    </message>
    <message>
        <source>Interest-only payments must be fewer than the loan&apos;s %1 payments; none until the entry is corrected.</source>
        <translation>Les échéances en différé doivent être moins nombreuses que les %1 échéances du prêt ; aucun différé tant que la saisie n&apos;est pas corrigée.</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments start from a monthly loan: choose Monthly in the main window.</source>
        <translation>Les échéances accélérées à la quinzaine partent d&apos;un prêt mensuel : choisissez Mensuel dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments go with extras only: clear the rate changes, interest-only payments, balloon and &quot;Lower the payment&quot; to use them.</source>
        <translation>Les échéances accélérées à la quinzaine ne vont qu&apos;avec des remboursements anticipés : retirez les changements de taux, le différé d&apos;amortissement, l&apos;échéance ballon et « Réduire l&apos;échéance » pour les utiliser.</translation>
    </message>
    <message>
        <source>Regular payment:</source>
        <translation>Échéance normale :</translation>
    </message>
    <message>
        <source>Amortized over (payments):</source>
        <translation>Amorti sur (échéances) :</translation>
    </message>
    <message>
        <source>Balloon: the regular payment</source>
        <translation>Échéance ballon : l&apos;échéance normale</translation>
    </message>
    <message>
        <source>Balloon: payments to amortize over</source>
        <translation>Échéance ballon : nombre d&apos;échéances d&apos;amortissement</translation>
    </message>
</context>
<context>
    <name>norvale::whatif::OneOffExtrasEditor</name>
    <message>
        <source>Payment number of a one-off extra</source>
        <translation>Numéro d&apos;échéance d&apos;un remboursement ponctuel</translation>
    </message>
    <message>
        <source>Amount of a one-off extra</source>
        <translation>Montant d&apos;un remboursement ponctuel</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add the one-off extra</source>
        <translation>Ajouter le remboursement ponctuel</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Change the selected one-off extra</source>
        <translation>Modifier le remboursement ponctuel sélectionné</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Remove the selected one-off extra</source>
        <translation>Supprimer le remboursement ponctuel sélectionné</translation>
    </message>
    <message>
        <source>One-off extra payments</source>
        <translation>Remboursements anticipés ponctuels</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>One-off extras message</source>
        <translation>Message des remboursements ponctuels</translation>
    </message>
    <message>
        <source>Payment nu&amp;mber:</source>
        <translation>N° d&apos;é&amp;chéance :</translation>
    </message>
    <message>
        <source>Amoun&amp;t:</source>
        <translation>Mon&amp;tant :</translation>
    </message>
    <message>
        <source>&amp;List of one-off extras:</source>
        <translation>&amp;Liste des remboursements ponctuels :</translation>
    </message>
    <message>
        <source>Type the number of the payment that carries the extra.</source>
        <translation>Saisissez le numéro de l&apos;échéance qui porte le remboursement.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a payment number. Type a whole number from 1 to %2.</source>
        <translation>« %1 » n&apos;est pas un numéro d&apos;échéance. Saisissez un nombre entier de 1 à %2.</translation>
    </message>
    <message>
        <source>There is no payment %1: the loan has payments 1 to %2.</source>
        <translation>Il n&apos;y a pas d&apos;échéance %1 : le prêt a les échéances 1 à %2.</translation>
    </message>
    <message>
        <source>With these extras it is repaid at payment %1.</source>
        <translation>Avec ces remboursements, le prêt est soldé à l&apos;échéance %1.</translation>
    </message>
    <message>
        <source>There is no loan to add an extra payment to.</source>
        <translation>Il n&apos;y a pas de prêt auquel ajouter un remboursement.</translation>
    </message>
    <message>
        <source>Type the amount of the extra payment.</source>
        <translation>Saisissez le montant du remboursement anticipé.</translation>
    </message>
    <message>
        <source>Payment %1 already has a one-off extra of %2. Add %3 to it (%4 in all), or replace it with %3?</source>
        <translation>L&apos;échéance %1 a déjà un remboursement ponctuel de %2. Y ajouter %3 (%4 au total) ou le remplacer par %3 ?</translation>
    </message>
    <message>
        <source>too much</source>
        <translation>trop</translation>
    </message>
    <message>
        <source>&amp;Add to It</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Together the two extras are too large an amount.</source>
        <translation>Ensemble, les deux remboursements forment un montant trop élevé.</translation>
    </message>
    <message>
        <source>Left out: this loan has no payment %1.</source>
        <translation>Ignoré : ce prêt n&apos;a pas d&apos;échéance %1.</translation>
    </message>
    <message>
        <source>Not reached: with these extras the loan is repaid at payment %1.</source>
        <translation>Non atteint : avec ces remboursements, le prêt est soldé à l&apos;échéance %1.</translation>
    </message>
    <message>
        <source>Without a loan the one-off extras are left out.</source>
        <translation>Sans prêt, les remboursements ponctuels sont ignorés.</translation>
    </message>
    <message>
        <source>This loan has %1 payments: the extras after payment %1 are left out.</source>
        <translation>Ce prêt a %1 échéances : les remboursements après l&apos;échéance %1 sont ignorés.</translation>
    </message>
    <message>
        <source>With these extras the loan is repaid at payment %1: the extras after it are not reached.</source>
        <translation>Avec ces remboursements, le prêt est soldé à l&apos;échéance %1 : ceux d&apos;après ne sont pas atteints.</translation>
    </message>
    <message>
        <source>Left out: an extra on a date needs the first payment date or the loan&apos;s start date.</source>
        <translation>Ignoré : un paiement supplémentaire à une date demande la date du premier paiement ou celle du départ du prêt.</translation>
    </message>
    <message>
        <source>Left out: the loan starts on %1.</source>
        <translation>Ignoré : le prêt commence le %1.</translation>
    </message>
    <message>
        <source>Left out: the last payment is on %1.</source>
        <translation>Ignoré : le dernier paiement est le %1.</translation>
    </message>
    <message>
        <source>A payment number, or a date: the extra then goes with the payment due that day or next, or under an actual day count is paid on that day</source>
        <translation>Un numéro de paiement, ou une date : le paiement supplémentaire va alors avec le paiement dû ce jour-là ou le suivant, ou, avec un décompte des jours réels, est versé ce jour-là</translation>
    </message>
    <message>
        <source>Extras on dates outside the loan are left out.</source>
        <translation>Les paiements supplémentaires à des dates hors du prêt sont ignorés.</translation>
    </message>
</context>
<context>
    <name>norvale::whatif::RateChangesEditor</name>
    <message>
        <source>Payment number of a rate change</source>
        <translation>Numéro d&apos;échéance d&apos;un changement de taux</translation>
    </message>
    <message>
        <source>The first payment at the new rate, 2 or later</source>
        <translation>La première échéance au nouveau taux, 2 ou au-delà</translation>
    </message>
    <message>
        <source>New annual rate in percent</source>
        <translation>Nouveau taux annuel en pour cent</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add the rate change</source>
        <translation>Ajouter le changement de taux</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Change the selected rate change</source>
        <translation>Modifier le changement de taux sélectionné</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove the selected rate change</source>
        <translation>Supprimer le changement de taux sélectionné</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Changements de taux</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Taux (%)</translation>
    </message>
    <message>
        <source>Rate changes message</source>
        <translation>Message des changements de taux</translation>
    </message>
    <message>
        <source>From payment:</source>
        <translation>À partir de l&apos;échéance :</translation>
    </message>
    <message>
        <source>New rate (%):</source>
        <translation>Nouveau taux (%) :</translation>
    </message>
    <message>
        <source>Rate changes:</source>
        <translation>Changements de taux :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a payment number of 2 or more; the first payment is at the loan&apos;s rate.</source>
        <translation>« %1 » n&apos;est pas un numéro d&apos;échéance de 2 ou plus ; la première échéance est au taux du prêt.</translation>
    </message>
    <message>
        <source>The rate from payment %1 was replaced.</source>
        <translation>Le taux à partir de l&apos;échéance %1 a été remplacé.</translation>
    </message>
    <message>
        <source>Not applied: the loan has payments 1 to %1.</source>
        <translation>Non appliqué : le prêt a les échéances 1 à %1.</translation>
    </message>
    <message>
        <source>Not reached: the loan is repaid with payment %1.</source>
        <translation>Non atteint : le prêt est soldé à l&apos;échéance %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rate change(s) greyed: the schedule does not reach them.</source>
        <translation>
            <numerusform>%n changement de taux grisé : le tableau ne l&apos;atteint pas.</numerusform>
            <numerusform>%n changements de taux grisés : le tableau ne les atteint pas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norvale::whatif::WhatIfPanel</name>
    <message>
        <source>%1 payments</source>
        <translation>%1 échéances</translation>
    </message>
    <message>
        <source>an annual rate of %1%</source>
        <translation>un taux annuel de %1 %</translation>
    </message>
    <message>
        <source>an amount of %1</source>
        <translation>un montant de %1</translation>
    </message>
    <message>
        <source>Put in the main window: %1.</source>
        <translation>Reporté dans la fenêtre principale : %1.</translation>
    </message>
    <message>
        <source>No extra is paid with each payment until the entry is corrected.</source>
        <translation>Aucun remboursement par échéance n&apos;est versé tant que la saisie n&apos;est pas corrigée.</translation>
    </message>
    <message>
        <source>There is no payment number %1; the loan has payments 1 to %2.</source>
        <translation>Il n&apos;y a pas d&apos;échéance n° %1 ; le prêt a les échéances 1 à %2.</translation>
    </message>
    <message>
        <source>No recurring extra is paid until the entry is corrected.</source>
        <translation>Aucun remboursement périodique n&apos;est versé tant que la saisie n&apos;est pas corrigée.</translation>
    </message>
    <message>
        <source>Type the payment you can afford.</source>
        <translation>Saisissez l&apos;échéance que vous pouvez payer.</translation>
    </message>
    <message>
        <source>The answer is for the loan without the extra payments.</source>
        <translation>La réponse vaut pour le prêt sans remboursements anticipés.</translation>
    </message>
    <message>
        <source>The payment is now %1.</source>
        <translation>L&apos;échéance est maintenant de %1.</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>E&amp;xtra payments</source>
        <translation>&amp;Versements anticipés</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Remboursements anticipés</translation>
    </message>
    <message>
        <source>Extra per payment</source>
        <translation>Remb. anticipé par échéance</translation>
    </message>
    <message>
        <source>Paid toward the principal with every regular payment</source>
        <translation>Versé sur le capital avec chaque échéance normale</translation>
    </message>
    <message>
        <source>Extra per payment message</source>
        <translation>Message du remboursement par échéance</translation>
    </message>
    <message>
        <source>Extra per pa&amp;yment:</source>
        <translation>&amp;Par échéance :</translation>
    </message>
    <message>
        <source>Recurring extra</source>
        <translation>Remboursement périodique</translation>
    </message>
    <message>
        <source>Paid toward the principal every so many payments</source>
        <translation>Versé sur le capital toutes les N échéances</translation>
    </message>
    <message>
        <source>Recurring extra every so many payments</source>
        <translation>Remboursement périodique toutes les N échéances</translation>
    </message>
    <message>
        <source>Recurring extra from payment number</source>
        <translation>Remboursement périodique à partir de l&apos;échéance n°</translation>
    </message>
    <message>
        <source>Recurring extra message</source>
        <translation>Message du remboursement périodique</translation>
    </message>
    <message>
        <source>Recurrin&amp;g extra:</source>
        <translation>Pério&amp;dique :</translation>
    </message>
    <message>
        <source>E&amp;very (payments):</source>
        <translation>T&amp;outes les (échéances) :</translation>
    </message>
    <message>
        <source>From &amp;payment:</source>
        <translation>À partir de l&apos;é&amp;chéance :</translation>
    </message>
    <message>
        <source>Payment dates</source>
        <translation>Dates des échéances</translation>
    </message>
    <message>
        <source>&amp;First payment on</source>
        <translation>&amp;Première échéance le</translation>
    </message>
    <message>
        <source>Set a first payment date</source>
        <translation>Fixer la date de la première échéance</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Date de la première échéance</translation>
    </message>
    <message>
        <source>Payment dates note</source>
        <translation>Remarque sur les dates</translation>
    </message>
    <message>
        <source>&amp;Solve for</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Payment I can afford</source>
        <translation>Échéance que je peux payer</translation>
    </message>
    <message>
        <source>&amp;Number of payments</source>
        <translation>&amp;Nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Solve for the number of payments</source>
        <translation>Calculer le nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>&amp;Interest rate</source>
        <translation>&amp;Taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Solve for the interest rate</source>
        <translation>Calculer le taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Amount &amp;borrowed</source>
        <translation>Montant &amp;emprunté</translation>
    </message>
    <message>
        <source>Solve for the amount borrowed</source>
        <translation>Calculer le montant emprunté</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>Calc&amp;uler</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>&amp;Use these values</source>
        <translation>&amp;Utiliser ces valeurs</translation>
    </message>
    <message>
        <source>Use these values in the main window</source>
        <translation>Reporter ces valeurs dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Payment I can affor&amp;d:</source>
        <translation>Échéance &amp;possible :</translation>
    </message>
    <message>
        <source>It solves the plain loan: the loan structure is not part of it.</source>
        <translation>Le calcul porte sur le prêt simple, sans la structure du prêt.</translation>
    </message>
</context>
</TS>
