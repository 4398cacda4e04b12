<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnnualRates</name>
    <message>
        <source>Nothing is advanced, so there is no rate.</source>
        <translation>No hay ninguna disposición de fondos, así que no hay tipo.</translation>
    </message>
    <message>
        <source>Nothing is paid back, so there is no rate.</source>
        <translation>No se devuelve nada, así que no hay tipo.</translation>
    </message>
    <message>
        <source>The payments come to less than the amount financed, so no positive rate balances them.</source>
        <translation>Las cuotas suman menos que el importe financiado, así que ningún tipo positivo las iguala.</translation>
    </message>
    <message>
        <source>The effective annual rate is too large to write.</source>
        <translation>La tasa anual efectiva es demasiado grande para escribirla.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>AprCommand</name>
    <message>
        <source>--points must be from 0 to 100</source>
        <translation>--points debe estar entre 0 y 100</translation>
    </message>
    <message>
        <source>give --loan-date and --first-date together</source>
        <translation>indique --loan-date y --first-date juntas</translation>
    </message>
    <message>
        <source>--flows needs --unit</source>
        <translation>--flows necesita --unit</translation>
    </message>
    <message>
        <source>--unit &quot;%1&quot; is unknown; use a frequency word, weeks:N, months:N or days:N</source>
        <translation>--unit &quot;%1&quot; es desconocida; use una palabra de periodicidad, weeks:N, months:N o days:N</translation>
    </message>
    <message>
        <source>--unit &quot;%1&quot; has no calendar; dated flows need one</source>
        <translation>--unit &quot;%1&quot; no tiene calendario; los flujos con fecha lo necesitan</translation>
    </message>
    <message>
        <source>cannot read --flows &quot;%1&quot;: %2</source>
        <translation>no se puede leer --flows &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--flows &quot;%1&quot;: %2</source>
        <translation>--flows &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>palabra inesperada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--method &quot;%1&quot; is unknown; use us or eu</source>
        <translation>--method &quot;%1&quot; es desconocido; use us o eu</translation>
    </message>
    <message>
        <source>--flows takes no --%1</source>
        <translation>--flows no admite --%1</translation>
    </message>
    <message>
        <source>--unit goes with --flows</source>
        <translation>--unit va con --flows</translation>
    </message>
    <message>
        <source>--loan-date and --start-date name the same day; give one</source>
        <translation>--loan-date y --start-date indican el mismo día; indique uno</translation>
    </message>
</context>
<context>
    <name>CalcErrors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un número decimal válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Balance</source>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Cumulative interest</source>
        <translation>Intereses acumulados</translation>
    </message>
    <message>
        <source>Balance without extras</source>
        <translation>Capital pendiente sin amortización extra</translation>
    </message>
    <message>
        <source>Payment number</source>
        <translation>Cuota n.º</translation>
    </message>
</context>
<context>
    <name>ChartStructureMarks</name>
    <message>
        <source>Balloon</source>
        <translation>Cuota final</translation>
    </message>
</context>
<context>
    <name>CommandOptions</name>
    <message>
        <source>unknown option --%1</source>
        <translation>opción desconocida --%1</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 necesita un valor</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 aparece más de una vez</translation>
    </message>
</context>
<context>
    <name>CompareCommand</name>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>palabra inesperada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>give %1 to %2 --offer options</source>
        <translation>indique de %1 a %2 opciones --offer</translation>
    </message>
    <message>
        <source>--offer %1: %2</source>
        <translation>--offer %1: %2</translation>
    </message>
    <message>
        <source>--horizon-years %1 is above the limit of %2 years</source>
        <translation>--horizon-years %1 supera el límite de %2 años</translation>
    </message>
</context>
<context>
    <name>ComparisonDocument</name>
    <message>
        <source>★ marks the best value of a row.</source>
        <translation>★ marca el mejor valor de cada fila.</translation>
    </message>
    <message>
        <source>Compare Offers</source>
        <translation>Comparar ofertas</translation>
    </message>
    <message>
        <source>%1 (current loan)</source>
        <translation>%1 (préstamo actual)</translation>
    </message>
</context>
<context>
    <name>ComparisonExport</name>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The comparison could not be saved as
%1

%2</source>
        <translation>No se pudo guardar la comparación como
%1

%2</translation>
    </message>
</context>
<context>
    <name>ComparisonTable</name>
    <message>
        <source>current loan</source>
        <translation>préstamo actual</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Cuotas pagadas</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total de intereses</translation>
    </message>
    <message>
        <source>Total fees</source>
        <translation>Total de comisiones y gastos</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Coste total</translation>
    </message>
    <message>
        <source>APR (US)</source>
        <translation>TAE (EE. UU.)</translation>
    </message>
    <message>
        <source>APRC (EU)</source>
        <translation>TAE (UE)</translation>
    </message>
    <message>
        <source>Payoff in years</source>
        <translation>Años hasta saldarlo</translation>
    </message>
    <message numerus="yes">
        <source>Paid in %n year(s)</source>
        <translation>
            <numerusform>Pagado en %n año</numerusform>
            <numerusform>Pagado en %n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Balance owed after %n year(s)</source>
        <translation>
            <numerusform>Capital pendiente tras %n año</numerusform>
            <numerusform>Capital pendiente tras %n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cost over %n year(s) (paid, owed and fees)</source>
        <translation>
            <numerusform>Coste en %n año (pagado, pendiente y gastos)</numerusform>
            <numerusform>Coste en %n años (pagado, pendiente y gastos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Payment saving per period</source>
        <translation>Ahorro en la cuota por periodo</translation>
    </message>
    <message>
        <source>Break-even payment</source>
        <translation>Punto de equilibrio (n.º de cuota)</translation>
    </message>
    <message>
        <source>Simple break-even (costs ÷ saving), payments</source>
        <translation>Punto de equilibrio simple (gastos ÷ ahorro), cuotas</translation>
    </message>
    <message>
        <source>never: no saving</source>
        <translation>nunca: no hay ahorro</translation>
    </message>
    <message>
        <source>Total interest if you stay</source>
        <translation>Total de intereses sin refinanciar</translation>
    </message>
    <message>
        <source>Total interest if you switch</source>
        <translation>Total de intereses si refinancia</translation>
    </message>
    <message>
        <source>Total cost if you stay</source>
        <translation>Coste total sin refinanciar</translation>
    </message>
    <message>
        <source>Total cost if you switch (with closing costs)</source>
        <translation>Coste total si refinancia (con gastos de formalización)</translation>
    </message>
    <message>
        <source>never for good: staying costs less in the end</source>
        <translation>nunca de forma duradera: quedarse cuesta menos al final</translation>
    </message>
    <message>
        <source>never: the new loan never costs less</source>
        <translation>nunca: el préstamo nuevo nunca cuesta menos</translation>
    </message>
    <message>
        <source>does not apply: the payment is not lower</source>
        <translation>no procede: la cuota no es menor</translation>
    </message>
</context>
<context>
    <name>ConventionOptions</name>
    <message>
        <source>--%1 &quot;%2&quot; is unknown; use period, 30/360, actual/365, actual/360 or actual/actual</source>
        <translation>--%1 «%2» es desconocido; use period, 30/360, actual/365, actual/360 o actual/actual</translation>
    </message>
    <message>
        <source>--%1 rounds up to a multiple of more than 0.00</source>
        <translation>--%1 redondea hacia arriba a un múltiplo de más de 0.00</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is unknown; use nearest, up or up-to:AMOUNT (e.g. up-to:1.00)</source>
        <translation>--%1 «%2» es desconocido; use nearest, up o up-to:IMPORTE (p. ej. up-to:1.00)</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is unknown; use half-up, half-even or down</source>
        <translation>--%1 «%2» es desconocido; use half-up, half-even o down</translation>
    </message>
    <message>
        <source>--%1 %2 counts days between dates; give --start-date or --first-date</source>
        <translation>--%1 %2 cuenta los días entre fechas; indique --start-date o --first-date</translation>
    </message>
    <message>
        <source>--%1 is at most 366 times a year</source>
        <translation>--%1 es como máximo 366 veces al año</translation>
    </message>
    <message>
        <source>--%1 goes with --%2 period only: a day count charges simple interest for each period&apos;s days</source>
        <translation>--%1 solo va con --%2 period: un cómputo de días aplica interés simple a los días de cada periodo</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not DATE:AMOUNT (write it like 2025-03-17:5000)</source>
        <translation>--%1 «%2» no es FECHA:IMPORTE (escríbalo así: 2025-03-17:5000)</translation>
    </message>
</context>
<context>
    <name>CostChart</name>
    <message>
        <source>0 years</source>
        <translation>0 años</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 años</translation>
    </message>
</context>
<context>
    <name>CrossingsView</name>
    <message numerus="yes">
        <source>…and %n more; copy (Ctrl+C) to read them all.</source>
        <translation>
            <numerusform>…y %n más; copie (Ctrl+C) para leerlos todos.</numerusform>
            <numerusform>…y %n más; copie (Ctrl+C) para leerlos todos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FigureOutput</name>
    <message>
        <source>--%1 &quot;%2&quot; is unknown; use one of %3</source>
        <translation>--%1 «%2» es desconocido; use uno de %3</translation>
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
        <translation>%1, el mejor valor de las ofertas</translation>
    </message>
</context>
<context>
    <name>FlowsFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the unit-period has no calendar, so dated flows cannot be placed in it</source>
        <translation>el periodo unitario no tiene calendario, así que no se pueden situar en él flujos con fecha</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>el archivo ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>the file is not text</source>
        <translation>el archivo no es de texto</translation>
    </message>
    <message>
        <source>more than %1 flows</source>
        <translation>más de %1 flujos</translation>
    </message>
    <message>
        <source>expected date,advance,payment</source>
        <translation>se esperaba date,advance,payment</translation>
    </message>
    <message>
        <source>the date is not a YYYY-MM-DD day</source>
        <translation>la fecha no es un día YYYY-MM-DD</translation>
    </message>
    <message>
        <source>give exactly one of advance and payment</source>
        <translation>indique solo uno de los dos: advance o payment</translation>
    </message>
    <message>
        <source>the amount is negative</source>
        <translation>el importe es negativo</translation>
    </message>
    <message>
        <source>the file holds no advance</source>
        <translation>el archivo no contiene ninguna disposición de fondos</translation>
    </message>
    <message>
        <source>a payment falls before the first advance</source>
        <translation>un pago vence antes de la primera disposición de fondos</translation>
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
        <translation>Diaria 365</translation>
    </message>
    <message>
        <source>Daily 360</source>
        <translation>Diaria 360</translation>
    </message>
    <message>
        <source>Weekly 52</source>
        <translation>Semanal 52</translation>
    </message>
    <message>
        <source>Biweekly 26</source>
        <translation>Catorcenal 26</translation>
    </message>
    <message>
        <source>Bimonthly 24</source>
        <translation>Quincenal 24</translation>
    </message>
    <message>
        <source>Monthly 12</source>
        <translation>Mensual 12</translation>
    </message>
    <message>
        <source>Quarterly 4</source>
        <translation>Trimestral 4</translation>
    </message>
    <message>
        <source>Biannually 2</source>
        <translation>Semestral 2</translation>
    </message>
    <message>
        <source>Annually 1</source>
        <translation>Anual 1</translation>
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
        <translation>Los números son decimales simples: «.» para los decimales, sin agrupación ni
exponente, sea cual sea la configuración regional; importes al céntimo, tasas
con hasta seis decimales.
Estado de salida: 0 hecho, 1 los números se rechazan, 2 la línea de órdenes no
se puede leer, 3 no se pudo escribir la salida.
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
        <translation>Uso: norvale-loan ORDEN [OPCIONES]
El cálculo de préstamos de %1, para scripts y terminales.

Órdenes:
  payment    la cuota por periodo, intereses totales, total pagado, plazo
  schedule   el cuadro de amortización como CSV, TSV, JSON o tabla
  solve      el número de cuotas, la tasa o el importe para una cuota
  apr        la TAE (EE. UU.) o TAE (UE) con puntos y comisiones, o de flujos
  compare    ofertas lado a lado y el punto de equilibrio de una refinanciación

  norvale-loan ORDEN --help     las opciones de una orden (o: help ORDEN)
  norvale-loan --version        la versión

</translation>
    </message>
    <message>
        <source>Usage: norvale-loan payment --amount A --rate R --count N [--frequency F]
         [--format text|json]
Prints the payment per period and the totals of its cent-exact schedule,
then the calculator window&apos;s totals (its unrounded payment times the count),
one &quot;name: value&quot; line each.
</source>
        <translation>Uso: norvale-loan payment --amount A --rate R --count N [--frequency F]
         [--format text|json]
Muestra la cuota por periodo y los totales de su cuadro exacto al céntimo,
luego los totales de la ventana de la calculadora (su cuota sin redondear por
el número de cuotas), una línea «nombre: valor» cada uno.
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
        <translation>Uso: norvale-loan schedule --amount A --rate R --count N [--frequency F]
         [--extra X] [--one-off K:AMOUNT]... [--first-date YYYY-MM-DD]
         [--rate-change K:RATE]... [--interest-only M]
         [--balloon-over N | --balloon-payment P] [--recast]
         [--accelerated-biweekly] [--summary | --by-year] [--format F]
Muestra el cuadro de amortización, al céntimo como lo lista su ventana.
</translation>
    </message>
    <message>
        <source>Usage: norvale-loan solve count|rate|amount --payment P [the other three of
         --amount A --rate R --count N] [--frequency F] [--format text|json]
Answers as the schedule window&apos;s &quot;Solve for&quot; does: the number of payments, the
annual rate or the amount that the payment P repays.
</source>
        <translation>Uso: norvale-loan solve count|rate|amount --payment P [las otras tres de
         --amount A --rate R --count N] [--frequency F] [--format text|json]
Responde como «Resolver» de la ventana del cuadro: el número de cuotas, la tasa
anual o el importe que amortiza la cuota P.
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
        <translation>Uso: norvale-loan apr --amount A --rate R --count N [--frequency F]
         [--points P] [--fees-paid X] [--fees-financed Y]
         [--loan-date YYYY-MM-DD --first-date YYYY-MM-DD]
         [--method us|eu] [--format text|json]
       norvale-loan apr --unit UNIT --flows FILE [--method us|eu] [--format text|json]
Muestra la tasa anual de las cuotas exactas al céntimo frente al importe
financiado (el importe menos los puntos y las comisiones pagadas al firmar),
por el método actuarial de EE. UU. o como TAE de la UE, redondeada a 1/100 de
punto.
</translation>
    </message>
    <message>
        <source>Usage: norvale-loan compare --offer TERMS --offer TERMS [--offer TERMS]...
         [--horizon-years H] [--current-loan] [--format csv|json]
Compares 2 to 4 offers by their cent-exact schedules: payment, totals, fees, APR,
APRC, payoff, and the cost if the loan is kept H years; one row per figure.
</source>
        <translation>Uso: norvale-loan compare --offer TERMS --offer TERMS [--offer TERMS]...
         [--horizon-years H] [--current-loan] [--format csv|json]
Compara de 2 a 4 ofertas por sus cuadros exactos al céntimo: cuota, totales,
comisiones, APR, TAE, plazo y el coste si el préstamo se mantiene H años; una
fila por cifra.
</translation>
    </message>
</context>
<context>
    <name>LenderConventions</name>
    <message>
        <source>A day count other than &quot;Per period&quot; needs payment dates: %1</source>
        <translation>Un cómputo de días distinto de «Por periodo» necesita fechas de pago: %1</translation>
    </message>
    <message>
        <source>Interest compounds 1 or more times a year, not %1.</source>
        <translation>Los intereses se capitalizan 1 o más veces al año, no %1.</translation>
    </message>
    <message>
        <source>Compounding goes with the &quot;Per period&quot; day count only; a day count charges simple interest for the days of each period.</source>
        <translation>La capitalización solo va con el cómputo «Por periodo»; un cómputo de días aplica interés simple a los días de cada periodo.</translation>
    </message>
    <message>
        <source>The Constant frequency has no payments a year to compound over.</source>
        <translation>La frecuencia Constant no tiene pagos al año sobre los que capitalizar.</translation>
    </message>
    <message>
        <source>The payment is rounded up to a multiple of an amount above 0.00.</source>
        <translation>El pago se redondea hacia arriba a un múltiplo de un importe mayor que 0.00.</translation>
    </message>
    <message>
        <source>Payments twice a month need the first payment date as well as the start date.</source>
        <translation>Los pagos dos veces al mes necesitan la fecha del primer pago además de la de inicio.</translation>
    </message>
    <message>
        <source>The loan starts on %1, not before its first payment on %2.</source>
        <translation>El préstamo empieza el %1, no antes de su primer pago el %2.</translation>
    </message>
    <message>
        <source>The payment rounded up is too large to list a schedule for.</source>
        <translation>El pago redondeado es demasiado grande para un cuadro de amortización.</translation>
    </message>
    <message>
        <source>The payment cannot be calculated for these values.</source>
        <translation>La cuota no se puede calcular con estos valores.</translation>
    </message>
    <message>
        <source>Per period</source>
        <translation>Por periodo</translation>
    </message>
    <message>
        <source>30/360</source>
        <translation>30/360</translation>
    </message>
    <message>
        <source>Actual/365</source>
        <translation>Real/365</translation>
    </message>
    <message>
        <source>Actual/360</source>
        <translation>Real/360</translation>
    </message>
    <message>
        <source>Actual/actual</source>
        <translation>Real/real</translation>
    </message>
    <message>
        <source>Half up</source>
        <translation>Mitad hacia arriba</translation>
    </message>
    <message>
        <source>Half even</source>
        <translation>Mitad al par</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Truncar</translation>
    </message>
    <message>
        <source>compounded %1 times a year</source>
        <translation>capitalizado %1 veces al año</translation>
    </message>
    <message>
        <source>payment rounded up to the cent</source>
        <translation>pago redondeado al céntimo superior</translation>
    </message>
    <message>
        <source>payment rounded up to %1</source>
        <translation>pago redondeado a un múltiplo de %1</translation>
    </message>
    <message>
        <source>interest rounded half even</source>
        <translation>intereses redondeados mitad al par</translation>
    </message>
    <message>
        <source>interest rounded down</source>
        <translation>intereses truncados</translation>
    </message>
</context>
<context>
    <name>LoanApr</name>
    <message>
        <source>Give both the loan date and the first payment date, or neither.</source>
        <translation>Indique la fecha del préstamo y la de la primera cuota, o ninguna de las dos.</translation>
    </message>
    <message>
        <source>The first payment must fall after the loan date.</source>
        <translation>La primera cuota debe vencer después de la fecha del préstamo.</translation>
    </message>
    <message>
        <source>The payment dates run past the calendar.</source>
        <translation>Las fechas de las cuotas se salen del calendario.</translation>
    </message>
    <message>
        <source>Points and fees may not be negative.</source>
        <translation>La comisión de apertura y los gastos no pueden ser negativos.</translation>
    </message>
    <message>
        <source>Points may not pass 100 % of the amount.</source>
        <translation>La comisión de apertura no puede superar el 100 % del importe.</translation>
    </message>
    <message>
        <source>The amount and the fees financed are too large.</source>
        <translation>El importe y los gastos financiados son demasiado grandes.</translation>
    </message>
    <message>
        <source>The points and fees paid at closing leave nothing financed.</source>
        <translation>La comisión de apertura y los gastos pagados a la firma no dejan nada financiado.</translation>
    </message>
    <message>
        <source>The payments come to too much to add up in cents.</source>
        <translation>Las cuotas suman un importe demasiado grande para calcularlo en céntimos.</translation>
    </message>
</context>
<context>
    <name>LoanOptions</name>
    <message>
        <source>--%1 is missing</source>
        <translation>falta --%1</translation>
    </message>
    <message>
        <source>--%1 %2 is above the limit of %3 payments</source>
        <translation>--%1 %2 supera el límite de %3 cuotas</translation>
    </message>
    <message>
        <source>--frequency &quot;%1&quot; is unknown; use one of %2</source>
        <translation>--frequency &quot;%1&quot; es desconocida; use una de %2</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not PAYMENT:AMOUNT (write it like 12:500.00)</source>
        <translation>--%1 &quot;%2&quot; no es CUOTA:IMPORTE (escríbalo así: 12:500.00)</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: the loan has payments 1 to %3</source>
        <translation>--%1 &quot;%2&quot;: el préstamo tiene las cuotas 1 a %3</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not a date (write it like 2025-01-31)</source>
        <translation>--%1 &quot;%2&quot; no es una fecha (escríbala así: 2025-01-31)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a plain decimal number (write it like %3)</source>
        <translation>%1 «%2» no es un número decimal simple (escríbalo como %3)</translation>
    </message>
    <message>
        <source>%1 must not be negative</source>
        <translation>%1 no puede ser negativo</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; has more than two decimals; amounts are to the cent</source>
        <translation>%1 «%2» tiene más de dos decimales; los importes son al céntimo</translation>
    </message>
    <message>
        <source>%1 %2 is above the limit of 1000000000000, up to which payments are exact to the cent</source>
        <translation>%1 %2 supera el límite de 1000000000000, hasta el que las cuotas son exactas al céntimo</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; has more than six decimals; rates and percentages take up to six decimals</source>
        <translation>%1 «%2» tiene más de seis decimales; las tasas y porcentajes admiten hasta seis decimales</translation>
    </message>
    <message>
        <source>%1 %2 is too high</source>
        <translation>%1 %2 es demasiado alto</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number</source>
        <translation>%1 «%2» no es un número entero</translation>
    </message>
    <message>
        <source>%1 %2 is below %3</source>
        <translation>%1 %2 es menor que %3</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot; is not AMOUNT:EVERY:FROM (write it like 1200:12:12)</source>
        <translation>--%1 «%2» no es AMOUNT:EVERY:FROM (escríbalo como 1200:12:12)</translation>
    </message>
</context>
<context>
    <name>LoanStructure</name>
    <message>
        <source>A rate change starts at payment 2 or later, not at payment %1; the rate of the first payment is the loan&apos;s.</source>
        <translation>Un cambio de tipo empieza en la cuota 2 o en una posterior, no en la cuota %1; la primera cuota lleva el tipo del préstamo.</translation>
    </message>
    <message numerus="yes">
        <source>Interest-only payments must be fewer than the loan&apos;s %n payments.</source>
        <translation>
            <numerusform>Las cuotas de carencia de capital deben ser menos que la %n cuota del préstamo.</numerusform>
            <numerusform>Las cuotas de carencia de capital deben ser menos que las %n cuotas del préstamo.</numerusform>
        </translation>
    </message>
    <message>
        <source>A balloon is set either by the payments it amortizes over or by a payment, not both.</source>
        <translation>La cuota final se fija o bien por el número de cuotas en que se calcula la amortización o bien por una cuota, no por ambos.</translation>
    </message>
    <message>
        <source>A balloon needs a positive number of payments or a positive payment.</source>
        <translation>La cuota final necesita un número de cuotas positivo o una cuota positiva.</translation>
    </message>
    <message>
        <source>A balloon amortizes over more payments than the loan&apos;s %1 and at most 1,000,000.</source>
        <translation>La cuota final se calcula a más cuotas que las %1 del préstamo y a 1.000.000 como máximo.</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments start from a monthly loan; choose Monthly in the main window.</source>
        <translation>Las cuotas catorcenales aceleradas parten de un préstamo mensual; elija la periodicidad mensual en la ventana principal.</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments go with extras only, not with rate changes, interest-only payments, a balloon or a lower payment after extras.</source>
        <translation>Las cuotas catorcenales aceleradas solo admiten amortizaciones extra, no cambios de tipo, carencia de capital, cuota final ni reducción de la cuota tras las amortizaciones extra.</translation>
    </message>
    <message>
        <source>The biweekly schedule would list more than 1,000,000 payments.</source>
        <translation>El cuadro catorcenal tendría más de 1.000.000 de cuotas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a rate; type a percentage with up to six decimals, e.g. %2.</source>
        <translation>«%1» no es una tasa; escriba un porcentaje con hasta seis decimales, p. ej. %2.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>an unexpected error ended the program</source>
        <translation>un error inesperado ha terminado el programa</translation>
    </message>
    <message>
        <source>a command is missing: payment, schedule, solve, apr or compare (norvale-loan --help)</source>
        <translation>falta un comando: payment, schedule, solve, apr o compare (norvale-loan --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; use payment, schedule, solve, apr or compare (norvale-loan --help)</source>
        <translation>comando desconocido &quot;%1&quot;; use payment, schedule, solve, apr o compare (norvale-loan --help)</translation>
    </message>
    <message>
        <source>unknown option %1; a command comes first: payment, schedule, solve, apr or compare (norvale-loan --help)</source>
        <translation>opción desconocida %1; primero va una orden: payment, schedule, solve, apr o compare (norvale-loan --help)</translation>
    </message>
</context>
<context>
    <name>MoneyReading</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large an amount.</source>
        <translation>«%1» es un importe demasiado grande.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount of money. Type %2.</source>
        <translation>«%1» no es un importe. Escriba %2.</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 year.</source>
        <translation>%1 año.</translation>
    </message>
    <message>
        <source>%1 years.</source>
        <translation>%1 años.</translation>
    </message>
</context>
<context>
    <name>OfferComparison</name>
    <message>
        <source>Both loans need figures first.</source>
        <translation>Primero hay que tener las cifras de los dos préstamos.</translation>
    </message>
    <message>
        <source>The two loans are paid at different frequencies, so their payments do not compare one to one.</source>
        <translation>Los dos préstamos tienen periodicidades distintas, así que sus cuotas no se comparan una a una.</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>Oferta %1</translation>
    </message>
    <message>
        <source>%1 becomes cheaper than %2 after payment %3 (%4 years).</source>
        <translation>Con %1 se paga menos que con %2 tras la cuota %3 (%4 años).</translation>
    </message>
    <message numerus="yes">
        <source>The cheaper of %1 and %2 changes %n times; from %3 years on, %4 stays cheaper.</source>
        <translation>
            <numerusform>La más barata entre %1 y %2 cambia %n vez; desde los %3 años, %4 sigue siendo más barata.</numerusform>
            <numerusform>La más barata entre %1 y %2 cambia %n veces; desde los %3 años, %4 sigue siendo más barata.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 becomes cheaper than %2 after %3 years.</source>
        <translation>%1 resulta más barata que %2 a partir de %3 años.</translation>
    </message>
</context>
<context>
    <name>OfferEntry</name>
    <message>
        <source>Type the amount borrowed.</source>
        <translation>Escriba el importe del préstamo.</translation>
    </message>
    <message>
        <source>The amount must be more than 0.</source>
        <translation>El importe debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The amount may be at most 1,000,000,000,000.</source>
        <translation>El importe puede ser como máximo 1.000.000.000.000.</translation>
    </message>
    <message>
        <source>Type the annual rate in percent.</source>
        <translation>Escriba el tipo anual en porcentaje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is more than 100 %.</source>
        <translation>«%1» es más del 100 %.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of payments; type a whole number from 1 to 1,000,000.</source>
        <translation>«%1» no es un número de pagos; escriba un número entero de 1 a 1.000.000.</translation>
    </message>
    <message>
        <source>The number of payments must be from 1 to 1,000,000.</source>
        <translation>El número de pagos debe estar entre 1 y 1.000.000.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date; type it like %2.</source>
        <translation>«%1» no es una fecha; escríbala como %2.</translation>
    </message>
</context>
<context>
    <name>OfferFigures</name>
    <message>
        <source>The extra payment may not be negative.</source>
        <translation>La amortización extra no puede ser negativa.</translation>
    </message>
</context>
<context>
    <name>OfferText</name>
    <message>
        <source>the offer is longer than %1 characters</source>
        <translation>la oferta tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not key=value</source>
        <translation>&quot;%1&quot; no tiene la forma clave=valor</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 aparece más de una vez</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is unknown; use one of %2</source>
        <translation>frequency &quot;%1&quot; es desconocida; use una de %2</translation>
    </message>
    <message>
        <source>points must be from 0 to 100</source>
        <translation>points debe estar entre 0 y 100</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; use amount, rate, count, frequency, points, fees-paid, fees-financed, extra or name</source>
        <translation>clave desconocida &quot;%1&quot;; use amount, rate, count, frequency, points, fees-paid, fees-financed, extra o name</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>count %1 is above the limit of %2 payments</source>
        <translation>count %1 supera el límite de %2 cuotas</translation>
    </message>
</context>
<context>
    <name>OptionTable</name>
    <message>
        <source>the amount borrowed, e.g. 100000 or 2500.50 (at most 1000000000000)</source>
        <translation>el importe prestado, p. ej. 100000 o 2500.50 (como máximo 1000000000000)</translation>
    </message>
    <message>
        <source>the annual interest rate in percent, up to six decimals, e.g. 6.8125</source>
        <translation>la tasa de interés anual en porcentaje, hasta seis decimales, p. ej. 6.8125</translation>
    </message>
    <message>
        <source>the number of payments</source>
        <translation>el número de cuotas</translation>
    </message>
    <message>
        <source>how often a payment is due (default: monthly):
%1,
%2,
or the calculator&apos;s list text, e.g. &quot;Monthly 12&quot;</source>
        <translation>cada cuánto vence una cuota (por defecto: monthly):
%1,
%2,
o el texto de la lista de la calculadora, p. ej. «Monthly 12»</translation>
    </message>
    <message>
        <source>text (default, &quot;name: value&quot; lines) or json</source>
        <translation>text (por defecto, líneas «nombre: valor») o json</translation>
    </message>
    <message>
        <source>an extra amount paid with every payment</source>
        <translation>un importe extra pagado con cada cuota</translation>
    </message>
    <message>
        <source>an extra amount paid with payment number K (repeatable)</source>
        <translation>un importe extra pagado con la cuota número K (repetible)</translation>
    </message>
    <message>
        <source>the due date of the first payment, YYYY-MM-DD; adds a Date
column (refused for daily-360, which has no calendar)</source>
        <translation>la fecha de vencimiento de la primera cuota, AAAA-MM-DD; añade una
columna Date (se rechaza para daily-360, que no tiene calendario)</translation>
    </message>
    <message>
        <source>from payment K (2 or more) on, the annual rate RATE;
the payment is recomputed there (repeatable)</source>
        <translation>desde la cuota K (2 o más), la tasa anual RATE;
la cuota se recalcula ahí (repetible)</translation>
    </message>
    <message>
        <source>the first M payments pay the interest only</source>
        <translation>las primeras M cuotas pagan solo los intereses</translation>
    </message>
    <message>
        <source>the payment amortizes over N payments (more than
--count); the last payment pays the rest</source>
        <translation>la cuota amortiza en N cuotas (más que
--count); la última cuota paga el resto</translation>
    </message>
    <message>
        <source>the payment is P; the last payment pays the rest</source>
        <translation>la cuota es P; la última cuota paga el resto</translation>
    </message>
    <message>
        <source>after a payment with an extra, lower the payment so
the loan still ends at payment --count</source>
        <translation>tras una cuota con extra, bajar la cuota para que
el préstamo siga terminando en la cuota --count</translation>
    </message>
    <message>
        <source>half the monthly payment every two weeks until
repaid (a monthly loan, with extras only)</source>
        <translation>la mitad de la cuota mensual cada dos semanas hasta
amortizar (un préstamo mensual, solo con extras)</translation>
    </message>
    <message>
        <source>csv (default, as the window&apos;s CSV export), tsv (as its copy),
json or table (aligned columns); with --summary text (default),
json or csv; with --by-year csv</source>
        <translation>csv (por defecto, como la exportación CSV de la ventana), tsv (como su copia),
json o table (columnas alineadas); con --summary text (por defecto),
json o csv; con --by-year csv</translation>
    </message>
    <message>
        <source>only the summary, one &quot;name: value&quot; line each</source>
        <translation>solo el resumen, una línea «nombre: valor» cada uno</translation>
    </message>
    <message>
        <source>the totals of each year, as the window&apos;s &quot;Totals by year&quot; CSV</source>
        <translation>los totales de cada año, como el CSV «Totales por año» de la ventana</translation>
    </message>
    <message>
        <source>the payment per period that can be afforded</source>
        <translation>la cuota por periodo que se puede pagar</translation>
    </message>
    <message>
        <source>text (default) or json</source>
        <translation>text (por defecto) o json</translation>
    </message>
    <message>
        <source>points, in percent of the amount, paid at closing</source>
        <translation>puntos, en porcentaje del importe, pagados al firmar</translation>
    </message>
    <message>
        <source>fees paid at closing</source>
        <translation>comisiones pagadas al firmar</translation>
    </message>
    <message>
        <source>fees added to the amount borrowed</source>
        <translation>comisiones añadidas al importe prestado</translation>
    </message>
    <message>
        <source>the day the loan is made; with --first-date the first</source>
        <translation>el día en que se concede el préstamo; con --first-date el primer</translation>
    </message>
    <message>
        <source>period counts its odd days (otherwise it is whole)</source>
        <translation>periodo cuenta sus días sueltos (si no, es entero)</translation>
    </message>
    <message>
        <source>us (default, the APR first) or eu (the APRC first)</source>
        <translation>us (por defecto, primero la APR) o eu (primero la TAE)</translation>
    </message>
    <message>
        <source>a CSV of date,advance,payment lines, one amount each;
&quot;-&quot; reads standard input</source>
        <translation>un CSV de líneas date,advance,payment, un importe en cada una;
«-» lee la entrada estándar</translation>
    </message>
    <message>
        <source>the flows&apos; unit-period: a frequency word, weeks:N,
months:N or days:N (a single payment&apos;s term in days)</source>
        <translation>el periodo unidad de los flujos: una palabra de frecuencia, weeks:N,
months:N o days:N (el plazo de un pago único en días)</translation>
    </message>
    <message>
        <source>amount=A,rate=R,count=N[,frequency=F][,points=P]
[,fees-paid=X][,fees-financed=Y][,extra=E][,name=NAME]</source>
        <translation>amount=A,rate=R,count=N[,frequency=F][,points=P]
[,fees-paid=X][,fees-financed=Y][,extra=E][,name=NAME]</translation>
    </message>
    <message>
        <source>the years the loan is kept (default 5)</source>
        <translation>los años que se mantiene el préstamo (por defecto 5)</translation>
    </message>
    <message>
        <source>the first offer is the loan to refinance (its balance
today and payments left); adds the break-even rows</source>
        <translation>la primera oferta es el préstamo a refinanciar (su saldo
hoy y las cuotas que quedan); añade las filas del punto de equilibrio</translation>
    </message>
    <message>
        <source>csv (default) or json</source>
        <translation>csv (por defecto) o json</translation>
    </message>
    <message>
        <source>an extra amount A paid with every EVERY-th payment
from payment FROM on, e.g. 1200:12:12</source>
        <translation>un importe extra A pagado con cada EVERY-ésima cuota
desde la cuota FROM, p. ej. 1200:12:12</translation>
    </message>
    <message>
        <source>a scenario saved by the calculator: its values are the
defaults of the options given here</source>
        <translation>un escenario guardado por la calculadora: sus valores son
los predeterminados de las opciones dadas aquí</translation>
    </message>
    <message>
        <source>the day the money is paid out, YYYY-MM-DD; alone,
the first payment is one period after it</source>
        <translation>el día en que se entrega el dinero, AAAA-MM-DD; sola,
el primer pago es un periodo después</translation>
    </message>
    <message>
        <source>how much of a year each period is: period (default,
1/payments a year), 30/360, actual/365, actual/360 or
actual/actual (needs --start-date or --first-date)</source>
        <translation>qué parte de un año es cada periodo: period (por defecto,
1/pagos al año), 30/360, actual/365, actual/360 o
actual/actual (requiere --start-date o --first-date)</translation>
    </message>
    <message>
        <source>interest compounds M times a year (2 for Canadian
mortgages); with --day-count period only</source>
        <translation>los intereses se capitalizan M veces al año (2 en las hipotecas
canadienses); solo con --day-count period</translation>
    </message>
    <message>
        <source>nearest (default, the nearest cent), up (up to the
cent) or up-to:S (up to a multiple of S, e.g. up-to:1.00);
the last payment settles the balance</source>
        <translation>nearest (por defecto, al céntimo más cercano), up (al céntimo
superior) o up-to:S (al múltiplo de S superior, p. ej. up-to:1.00);
el último pago liquida el saldo</translation>
    </message>
    <message>
        <source>each row&apos;s interest: half-up (default), half-even
or down</source>
        <translation>los intereses de cada fila: half-up (por defecto), half-even
o down</translation>
    </message>
    <message>
        <source>an extra amount paid on a date: with the payment due
then or next, or on its own date under an actual
day count (repeatable)</source>
        <translation>un importe extra pagado en una fecha: con el pago que vence
entonces o el siguiente, o en su propia fecha con un cómputo
de días reales (repetible)</translation>
    </message>
</context>
<context>
    <name>PaymentCommand</name>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>palabra inesperada &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>PaymentDates</name>
    <message>
        <source>The Constant frequency has no period in the calendar, so the payments have no dates.</source>
        <translation>La periodicidad Constante no tiene un periodo en el calendario, así que las cuotas no tienen fecha.</translation>
    </message>
    <message>
        <source>Daily 360 counts a year of 360 days, which no calendar has, so the payments have no dates.</source>
        <translation>Diaria 360 cuenta un año de 360 días, que ningún calendario tiene, así que las cuotas no tienen fecha.</translation>
    </message>
</context>
<context>
    <name>RateSolver</name>
    <message>
        <source>No rate up to a million per cent per period makes the payments worth the amount financed.</source>
        <translation>Ningún tipo de hasta un millón por ciento por periodo hace que el valor de las cuotas iguale el importe financiado.</translation>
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
        <translation>%1 no se ha guardado: %2</translation>
    </message>
</context>
<context>
    <name>ScenarioEdits</name>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Importe del préstamo</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Tipo de interés</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Número de cuotas</translation>
    </message>
    <message>
        <source>Payment Frequency</source>
        <translation>Periodicidad</translation>
    </message>
    <message>
        <source>Extra Payments</source>
        <translation>Amortizaciones extra</translation>
    </message>
    <message>
        <source>Extra per Payment</source>
        <translation>Amortización extra por cuota</translation>
    </message>
    <message>
        <source>One-off Extras</source>
        <translation>Amortizaciones extra puntuales</translation>
    </message>
    <message>
        <source>Recurring Extra</source>
        <translation>Amortización extra periódica</translation>
    </message>
    <message>
        <source>Rate Changes</source>
        <translation>Cambios de tipo</translation>
    </message>
    <message>
        <source>Interest-only Payments</source>
        <translation>Cuotas solo de intereses</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Pago final</translation>
    </message>
    <message>
        <source>What Extras Do</source>
        <translation>Efecto de las amortizaciones extra</translation>
    </message>
    <message>
        <source>Accelerated Biweekly</source>
        <translation>Quincenal acelerado</translation>
    </message>
    <message>
        <source>First Payment Date</source>
        <translation>Fecha de la primera cuota</translation>
    </message>
    <message>
        <source>Lender&apos;s Conventions</source>
        <translation>Convenciones del prestamista</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Ofertas</translation>
    </message>
</context>
<context>
    <name>ScenarioFile</name>
    <message>
        <source>an amount</source>
        <translation>un importe</translation>
    </message>
    <message>
        <source>a rate</source>
        <translation>un tipo de interés</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <source>a payment frequency</source>
        <translation>una periodicidad</translation>
    </message>
    <message>
        <source>a date (YYYY-MM-DD)</source>
        <translation>una fecha (AAAA-MM-DD)</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ni false</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texto</translation>
    </message>
    <message>
        <source>%1: %2 times a year is more than 366</source>
        <translation>%1: %2 veces al año es más de 366</translation>
    </message>
    <message>
        <source>a day count (period, 30/360, actual/365, actual/360, actual/actual)</source>
        <translation>un cómputo de días (period, 30/360, actual/365, actual/360, actual/actual)</translation>
    </message>
    <message>
        <source>an interest rounding (half-up, half-even, down)</source>
        <translation>un redondeo de intereses (half-up, half-even, down)</translation>
    </message>
    <message>
        <source>a payment rounding (nearest, up, up-to:AMOUNT above 0)</source>
        <translation>un redondeo de la cuota (nearest, up, up-to:IMPORTE mayor que 0)</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1: falta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 is not a list</source>
        <translation>%1: %2 no es una lista</translation>
    </message>
    <message>
        <source>%1: %2 is not an object</source>
        <translation>%1: %2 no es un objeto</translation>
    </message>
    <message>
        <source>format: %1 is not &quot;%2&quot;; this is not a scenario file</source>
        <translation>format: %1 no es «%2»; no es un archivo de escenario</translation>
    </message>
    <message>
        <source>format: missing; this is not a scenario file</source>
        <translation>format: falta; no es un archivo de escenario</translation>
    </message>
    <message>
        <source>version: %1 is not a version</source>
        <translation>version: %1 no es una versión</translation>
    </message>
    <message>
        <source>made by a newer version (%1); this program reads version %2</source>
        <translation>creado por una versión más reciente (%1); este programa lee la versión %2</translation>
    </message>
    <message>
        <source>extras: %1</source>
        <translation>amortizaciones extra: %1</translation>
    </message>
    <message>
        <source>structure: %1</source>
        <translation>estructura: %1</translation>
    </message>
    <message>
        <source>conventions: %1</source>
        <translation>convenciones: %1</translation>
    </message>
    <message>
        <source>offers: %1 offers; a comparison takes %2 to %3</source>
        <translation>offers: %1 ofertas; una comparación admite de %2 a %3</translation>
    </message>
    <message>
        <source>current-loan: true, but there are no offers</source>
        <translation>current-loan: true, pero no hay ofertas</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>no es JSON: %1 en el byte %2</translation>
    </message>
    <message>
        <source>not a scenario file: the file is not one JSON object</source>
        <translation>no es un archivo de escenario: el archivo no es un objeto JSON</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a scenario file</source>
        <translation>%1 es demasiado grande para ser un archivo de escenario</translation>
    </message>
    <message>
        <source>%1: %2 is not %3</source>
        <translation>%1: %2 no es %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1.%2: larger than a comparison takes</source>
        <translation>%1.%2: mayor de lo que admite una comparación</translation>
    </message>
</context>
<context>
    <name>ScheduleColumns</name>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Amortización</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Cumulative interest</source>
        <translation>Intereses acumulados</translation>
    </message>
</context>
<context>
    <name>ScheduleCommand</name>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>palabra inesperada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>--accelerated-biweekly starts from a monthly loan; give --frequency monthly</source>
        <translation>--accelerated-biweekly parte de un préstamo mensual; indique --frequency monthly</translation>
    </message>
    <message>
        <source>--first-date cannot date these payments: %1</source>
        <translation>--first-date no puede fechar estas cuotas: %1</translation>
    </message>
    <message>
        <source>--summary and --by-year are two outputs; give one</source>
        <translation>--summary y --by-year son dos salidas; indique una</translation>
    </message>
    <message>
        <source>--one-off-date needs the loan&apos;s dates; give --start-date or --first-date</source>
        <translation>--one-off-date requiere las fechas del préstamo; indique --start-date o --first-date</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>Year %1</source>
        <translation>Año %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Cuadro de amortización</translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>The schedule could not be saved as
%1

%2</source>
        <translation>No se pudo guardar el cuadro como
%1

%2</translation>
    </message>
    <message>
        <source>Writing the file failed.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <translation>CSV para hojas de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Totals by year, CSV for spreadsheets (*.csv)</source>
        <translation>Totales por año, CSV para hojas de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>Amortization schedule.pdf</source>
        <translation>Cuadro de amortización.pdf</translation>
    </message>
    <message>
        <source>Amortization schedule by year.csv</source>
        <translation>Cuadro de amortización por años.csv</translation>
    </message>
    <message>
        <source>Amortization schedule.csv</source>
        <translation>Cuadro de amortización.csv</translation>
    </message>
    <message>
        <source>There is no schedule to save.</source>
        <translation>No hay ningún cuadro que guardar.</translation>
    </message>
</context>
<context>
    <name>ScheduleMessages</name>
    <message>
        <source>An extra payment cannot be negative.</source>
        <translation>Una amortización extra no puede ser negativa.</translation>
    </message>
    <message>
        <source>There is no payment number %1; the loan has payments 1 to %2.</source>
        <translation>No existe la cuota n.º %1; el préstamo tiene las cuotas 1 a %2.</translation>
    </message>
    <message>
        <source>A recurring extra must come every 1 or more payments, not every %1.</source>
        <translation>Una amortización periódica debe llegar cada 1 o más cuotas, no cada %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a payment number.</source>
        <translation>«%1» no es un número de cuota.</translation>
    </message>
    <message>
        <source>A schedule needs at least one payment; the number of payments is %1.</source>
        <translation>Un cuadro necesita al menos una cuota; el número de cuotas es %1.</translation>
    </message>
    <message>
        <source>The schedule lists at most 1,000,000 payments; %1 payments are too many to show.</source>
        <translation>El cuadro muestra como máximo 1.000.000 de cuotas; %1 cuotas son demasiadas.</translation>
    </message>
    <message>
        <source>The amount borrowed is negative; a schedule needs an amount of 0 or more.</source>
        <translation>El importe del préstamo es negativo; un cuadro necesita un importe de 0 o más.</translation>
    </message>
    <message>
        <source>The interest rate is negative; a schedule needs a rate of 0 or more.</source>
        <translation>El tipo de interés es negativo; un cuadro necesita un tipo de 0 o más.</translation>
    </message>
    <message>
        <source>The interest rate is too high to list a schedule for.</source>
        <translation>El tipo de interés es demasiado alto para un cuadro.</translation>
    </message>
    <message>
        <source>The amount or the rate is not a number; there is no schedule.</source>
        <translation>El importe o el tipo no es un número; no hay cuadro.</translation>
    </message>
    <message>
        <source>The amount borrowed is too large to list a schedule for.</source>
        <translation>El importe del préstamo es demasiado grande para un cuadro.</translation>
    </message>
    <message>
        <source>There is no payment without payments.</source>
        <translation>Sin cuotas no hay cuota.</translation>
    </message>
    <message>
        <source>The payment cannot be calculated for these values.</source>
        <translation>La cuota no se puede calcular con estos valores.</translation>
    </message>
    <message>
        <source>The payment rounds to 0.00: the payments repay nothing, and the whole amount falls due with the last payment.</source>
        <translation>La cuota se redondea a 0,00: las cuotas no amortizan nada y todo el importe vence con la última.</translation>
    </message>
    <message>
        <source>Less than one cent of a payment goes to principal: the payments do not pay the loan down.</source>
        <translation>Menos de un céntimo de cada cuota va a amortización: las cuotas no reducen el préstamo.</translation>
    </message>
    <message>
        <source>The last payment of %1 is more than twice the regular payment of %2: a balloon payment.</source>
        <translation>La última cuota de %1 es más del doble de la cuota ordinaria de %2: una cuota final (globo).</translation>
    </message>
    <message>
        <source>Figures are in whole cents, rounded half-up. The regular payment is the calculator&apos;s payment rounded to the cent. Each period&apos;s interest is the balance times the periodic rate, rounded to the cent; the rest of the payment, and any extra, pays down the balance. The last payment is the balance left plus its interest, so the loan ends at exactly 0.00; the totals add up the rows.</source>
        <translation>Importes en céntimos enteros, redondeados al más próximo. La cuota ordinaria es la de la calculadora redondeada al céntimo. Los intereses de cada periodo son el capital pendiente por el tipo periódico, redondeados al céntimo; el resto de la cuota, y cualquier extra, es amortización. La última cuota es el capital pendiente más sus intereses, así que el préstamo termina exactamente en 0,00; los totales suman las filas.</translation>
    </message>
    <message>
        <source>The schedule&apos;s figures grow too large to compute in cents.</source>
        <translation>Las cifras del cuadro son demasiado grandes para calcularlas en céntimos.</translation>
    </message>
    <message>
        <source>There is not enough memory for a schedule of %1 payments.</source>
        <translation>No hay memoria suficiente para un cuadro de %1 cuotas.</translation>
    </message>
    <message>
        <source>A payment of %1 repays nothing.</source>
        <translation>Una cuota de %1 no amortiza nada.</translation>
    </message>
    <message>
        <source>The amount these payments repay is too large to compute in cents.</source>
        <translation>El importe que amortizan estas cuotas es demasiado grande para calcularlo en céntimos.</translation>
    </message>
    <message>
        <source>A payment of %1 would take more than 1,000,000 payments.</source>
        <translation>Una cuota de %1 necesitaría más de 1.000.000 de cuotas.</translation>
    </message>
    <message>
        <source>Nothing is borrowed, so there is nothing to repay.</source>
        <translation>No se presta nada, así que no hay nada que amortizar.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the first period&apos;s interest of %2: the loan is never repaid.</source>
        <translation>Una cuota de %1 no cubre los intereses del primer periodo, %2: el préstamo nunca se amortiza.</translation>
    </message>
    <message>
        <source>more</source>
        <comment>an interest too large to write</comment>
        <translation>más</translation>
    </message>
    <message>
        <source>Nothing is borrowed, so any rate gives that payment.</source>
        <translation>No se presta nada, así que cualquier tipo da esa cuota.</translation>
    </message>
    <message>
        <source>%1 payments of %2 repay less than the amount of %3: that would need a negative rate.</source>
        <translation>%1 cuotas de %2 amortizan menos que el importe de %3: haría falta un tipo negativo.</translation>
    </message>
    <message>
        <source>The rate that gives a payment of %1 is too high to use.</source>
        <translation>El tipo que da una cuota de %1 es demasiado alto.</translation>
    </message>
    <message>
        <source>At %1%, the payment cannot be calculated.</source>
        <translation>Al %1 %, la cuota no se puede calcular.</translation>
    </message>
    <message>
        <source>No rate with three decimals gives a payment of exactly %1; at %2% the payment is %3.</source>
        <translation>Ningún tipo con tres decimales da una cuota de exactamente %1; al %2 % la cuota es de %3.</translation>
    </message>
    <message>
        <source>An extra paid on a date needs a valid date.</source>
        <translation>Un pago extra en una fecha necesita una fecha válida.</translation>
    </message>
    <message>
        <source>A day count or an extra paid on a date needs the loan&apos;s dates: give the start date or the first payment date.</source>
        <translation>Un cómputo de días o un pago extra en una fecha necesita las fechas del préstamo: indique la fecha de inicio o la del primer pago.</translation>
    </message>
    <message>
        <source>An extra on %1 is not after the loan&apos;s start on %2.</source>
        <translation>Un pago extra el %1 no es posterior al inicio del préstamo el %2.</translation>
    </message>
    <message>
        <source>An extra on %1 comes after the last payment on %2.</source>
        <translation>Un pago extra el %1 llega después del último pago el %2.</translation>
    </message>
</context>
<context>
    <name>ScheduleSummary</name>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Periodicidad</translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Número de cuotas</translation>
    </message>
    <message>
        <source>Annual rate</source>
        <translation>Tipo anual</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Primera cuota</translation>
    </message>
    <message>
        <source>Extra per payment</source>
        <translation>Amortización extra por cuota</translation>
    </message>
    <message>
        <source>%1 with payment %2</source>
        <translation>%1 con la cuota %2</translation>
    </message>
    <message>
        <source>One-off extras</source>
        <translation>Amortizaciones puntuales</translation>
    </message>
    <message>
        <source>Recurring extra</source>
        <translation>Amortización periódica</translation>
    </message>
    <message numerus="yes">
        <source>%1 every %n payments from payment %2</source>
        <translation>
            <numerusform>%1 cada %n cuota desde la cuota %2</numerusform>
            <numerusform>%1 cada %n cuotas desde la cuota %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 + %2 extra</source>
        <translation>%1 + %2 extra</translation>
    </message>
    <message>
        <source>Regular payment</source>
        <translation>Cuota ordinaria</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Cuotas pagadas</translation>
    </message>
    <message>
        <source>Last payment</source>
        <translation>Última cuota</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total de intereses</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Amortizado en</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>Total extra</source>
        <translation>Total extra</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intereses ahorrados</translation>
    </message>
    <message>
        <source>Payments saved</source>
        <translation>Cuotas ahorradas</translation>
    </message>
    <message>
        <source>Paid off on</source>
        <translation>Amortizado el</translation>
    </message>
    <message>
        <source>The main window&apos;s total paid, %1, is its unrounded payment times %2; the schedule adds the payments a lender charges, each in whole cents with the last one settling the balance, so without the extras it comes to %3.</source>
        <translation>El total pagado de la ventana principal, %1, es la cuota sin redondear por %2; el cuadro suma las cuotas tal como las cobra un banco, cada una en céntimos enteros y la última saldando el capital pendiente. Sin amortizaciones extra da %3.</translation>
    </message>
    <message>
        <source>The main window&apos;s total paid, %1, is its unrounded payment times %2; the schedule adds the payments a lender charges, each in whole cents with the last one settling the balance, so it comes to %3.</source>
        <translation>El total pagado de la ventana principal, %1, es la cuota sin redondear por %2; el cuadro suma las cuotas tal como las cobra un banco, cada una en céntimos enteros y la última saldando el capital pendiente. Da %3.</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>half the monthly payment every two weeks (accelerated biweekly)</source>
        <translation>la mitad de la cuota mensual cada dos semanas (catorcenal acelerada)</translation>
    </message>
    <message>
        <source>Biweekly payments saved by the extras</source>
        <translation>Cuotas catorcenales ahorradas con los pagos extra</translation>
    </message>
</context>
<context>
    <name>SolveAnswer</name>
    <message>
        <source>1 payment</source>
        <translation>1 cuota</translation>
    </message>
    <message>
        <source>A payment of %1 repays %2 in %3 (%4 years); the last one is %5.</source>
        <translation>Una cuota de %1 amortiza %2 en %3 (%4 años); la última es de %5.</translation>
    </message>
    <message>
        <source> The rounded-up formula gives %1; the cents paid decide.</source>
        <translation> La fórmula redondeada al alza da %1; deciden los céntimos pagados.</translation>
    </message>
    <message>
        <source>%1 of %2 repays %3 at an annual rate of %4%.</source>
        <translation>%1 de %2 amortiza %3 a un tipo anual del %4 %.</translation>
    </message>
    <message>
        <source>%1 of %2 repay %3 at an annual rate of %4%.</source>
        <translation>%1 de %2 amortizan %3 a un tipo anual del %4 %.</translation>
    </message>
    <message>
        <source>%1 of %2 at an annual rate of %3% repays %4.</source>
        <translation>%1 de %2 a un tipo anual del %3 % amortiza %4.</translation>
    </message>
    <message>
        <source>%1 of %2 at an annual rate of %3% repay %4.</source>
        <translation>%1 de %2 a un tipo anual del %3 % amortizan %4.</translation>
    </message>
    <message>
        <source>There is nothing to solve for.</source>
        <translation>No hay nada que calcular.</translation>
    </message>
    <message numerus="yes">
        <source>%1 payments</source>
        <translation>
            <numerusform>%1 cuota</numerusform>
            <numerusform>%1 cuotas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveCommand</name>
    <message>
        <source>say what to solve for: count, rate or amount</source>
        <translation>indique qué calcular: count, rate o amount</translation>
    </message>
    <message>
        <source>unexpected word &quot;%1&quot;</source>
        <translation>palabra inesperada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot solve for &quot;%1&quot;; use count, rate or amount</source>
        <translation>no se puede calcular &quot;%1&quot;; use count, rate o amount</translation>
    </message>
    <message>
        <source>--%1 is what is solved for; leave it out</source>
        <translation>--%1 es lo que se calcula; no lo indique</translation>
    </message>
    <message>
        <source>--payment is missing</source>
        <translation>falta --payment</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
</context>
<context>
    <name>StructureOptions</name>
    <message>
        <source>--%1 &quot;%2&quot; is not PAYMENT:RATE (write it like 61:7.25)</source>
        <translation>--%1 &quot;%2&quot; no es CUOTA:TIPO (escríbalo así: 61:7.25)</translation>
    </message>
    <message>
        <source>--%1 and --%2 both set the balloon; give one</source>
        <translation>--%1 y --%2 fijan ambas la cuota final; indique solo una</translation>
    </message>
    <message>
        <source>--%1 must be more than 0</source>
        <translation>--%1 debe ser mayor que 0</translation>
    </message>
</context>
<context>
    <name>StructureSummary</name>
    <message>
        <source>%1 from payment %2</source>
        <translation>%1 desde la cuota %2</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Cambios de tipo</translation>
    </message>
    <message>
        <source>Interest only</source>
        <translation>Carencia de capital</translation>
    </message>
    <message numerus="yes">
        <source>the first %n payments</source>
        <translation>
            <numerusform>%n cuota inicial</numerusform>
            <numerusform>las primeras %n cuotas</numerusform>
        </translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Cuota final</translation>
    </message>
    <message numerus="yes">
        <source>amortized over %n payments</source>
        <translation>
            <numerusform>calculada a %n cuota</numerusform>
            <numerusform>calculada a %n cuotas</numerusform>
        </translation>
    </message>
    <message>
        <source>payment of %1</source>
        <translation>cuota de %1</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Amortizaciones extra</translation>
    </message>
    <message>
        <source>lower the payment</source>
        <translation>reducir la cuota</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>accelerated biweekly: half the monthly payment every two weeks</source>
        <translation>catorcenales aceleradas: media cuota mensual cada dos semanas</translation>
    </message>
    <message>
        <source>Payment at the end</source>
        <translation>Cuota al final</translation>
    </message>
    <message>
        <source>Balloon payment</source>
        <translation>Cuota final (globo)</translation>
    </message>
    <message>
        <source>none, repaid early</source>
        <translation>ninguna, saldado antes de tiempo</translation>
    </message>
    <message>
        <source>Monthly instead</source>
        <translation>Con cuotas mensuales</translation>
    </message>
    <message numerus="yes">
        <source>%n payments</source>
        <translation>
            <numerusform>%n cuota</numerusform>
            <numerusform>%n cuotas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>Interest saved against monthly</source>
        <translation>Intereses ahorrados frente a cuotas mensuales</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>%1 belongs to another version of this program.</source>
        <translation>%1 pertenece a otra versión de este programa.</translation>
    </message>
</context>
<context>
    <name>norvale::AboutBox</name>
    <message>
        <source>Click to visit our web site ...</source>
        <translation>Haga clic para visitar nuestro sitio web ...</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visitar %1</translation>
    </message>
    <message>
        <source>Click Here to Visit Our Web Site ...</source>
        <translation>Haga clic aquí para visitar nuestro sitio web ...</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;Aceptar</translation>
    </message>
    <message>
        <source>Close About Window</source>
        <translation>Cerrar la ventana Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source> About %1</source>
        <translation> Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Compiled %1</source>
        <translation>Compilado %1</translation>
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
        <translation>«%1» no es un importe: escriba %2 o %3</translation>
    </message>
</context>
<context>
    <name>norvale::CalculatorPanel</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Con los valores introducidos no se pueden
<byte value="xd"/>calcular resultados válidos.
<byte value="xd"/>
<byte value="xd"/>Inténtelo de nuevo con valores razonables.</translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <translation>Importe del préstamo</translation>
    </message>
    <message>
        <source>Payment Frequency</source>
        <translation>Periodicidad</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Número de cuotas</translation>
    </message>
    <message>
        <source>Annual Interest Rate</source>
        <translation>Tipo de interés anual</translation>
    </message>
    <message>
        <source>The term of this loan is</source>
        <translation>El plazo del préstamo es</translation>
    </message>
    <message>
        <source>Payment Amount</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Total Interest Paid</source>
        <translation>Total de intereses</translation>
    </message>
    <message>
        <source>Total Amount Paid</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation> Introduzca el importe del préstamo</translation>
    </message>
    <message>
        <source>Choose payment frequency</source>
        <translation>Elija la periodicidad</translation>
    </message>
    <message>
        <source>Enter the number of payment periods</source>
        <translation>Introduzca el número de cuotas</translation>
    </message>
    <message>
        <source> Enter the annual interest rate</source>
        <translation> Introduzca el tipo de interés anual</translation>
    </message>
    <message>
        <source>Calculated payment amount</source>
        <translation>Cuota calculada</translation>
    </message>
    <message>
        <source>Total interest paid over term of loan</source>
        <translation>Intereses pagados durante todo el plazo</translation>
    </message>
    <message>
        <source>Total amount paid over term of loan</source>
        <translation>Importe total pagado durante el plazo</translation>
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
        <translation>Se ha producido un error no identificado.<byte value="xd"/>
<byte value="xd"/>
Si lo desea, contacte con Brannick Software    <byte value="xd"/>
<byte value="xd"/>
en:  %1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>The update check is not available: %1</source>
        <translation>La búsqueda de actualizaciones no está disponible: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Amortization &amp;Schedule...</source>
        <translation>&amp;Cuadro de amortización...</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Norvale Online</source>
        <translation>&amp;Norvale en línea</translation>
    </message>
    <message>
        <source>&amp;Norvale on the Web</source>
        <translation>&amp;Norvale en la Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Página de inicio</translation>
    </message>
    <message>
        <source>Freeware Page</source>
        <translation>Página de software gratuito</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Buzón de sugerencias</translation>
    </message>
    <message>
        <source>&amp;Norvaleweb - Calculators for Your Website ...</source>
        <translation>&amp;Norvaleweb - Calculadoras para su web ...</translation>
    </message>
    <message>
        <source>&amp;Sablecrestweb - Promotional Software ...</source>
        <translation>&amp;Sablecrestweb - Software promocional ...</translation>
    </message>
    <message>
        <source>Brannick &amp;Blog ...</source>
        <translation>&amp;Blog de Brannick ...</translation>
    </message>
    <message>
        <source>Contact Brannick by &amp;Email</source>
        <translation>Contactar con Brannick por &amp;correo</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Enviar sugerencias</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>Contactar con el &amp;soporte técnico</translation>
    </message>
    <message>
        <source>&amp;Download Other Brannick Programs</source>
        <translation>&amp;Descargar otros programas de Brannick</translation>
    </message>
    <message>
        <source>Check for &amp;New Version ...</source>
        <translation>Buscar una &amp;nueva versión ...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Buscar en la ayuda...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Cómo usar la ayuda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Print Setup...</source>
        <translation>Configurar impresión...</translation>
    </message>
    <message>
        <source>Mortgage Calculator</source>
        <translation>Calculadora de hipoteca</translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Auto Loan Calculator</source>
        <translation>Calculadora de préstamo de coche</translation>
    </message>
    <message>
        <source>Savings Calculator</source>
        <translation>Calculadora de ahorro</translation>
    </message>
    <message>
        <source>Retirement Calculator</source>
        <translation>Calculadora de jubilación</translation>
    </message>
    <message>
        <source>Credit Card Payoff Calculator</source>
        <translation>Calculadora de deuda de tarjeta</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Cuadro de amortización</translation>
    </message>
    <message>
        <source>Lease Calculator</source>
        <translation>Calculadora de leasing</translation>
    </message>
    <message>
        <source>College Savings Calculator</source>
        <translation>Calculadora de ahorro para estudios</translation>
    </message>
    <message>
        <source>Investment Return Calculator</source>
        <translation>Calculadora de rentabilidad</translation>
    </message>
    <message>
        <source>Refinance Calculator</source>
        <translation>Calculadora de refinanciación</translation>
    </message>
    <message>
        <source>Click to go online and learn more about Norvale</source>
        <translation>Haga clic para saber más sobre Norvale en línea</translation>
    </message>
    <message>
        <source>Learn more about Norvale online</source>
        <translation>Saber más sobre Norvale en línea</translation>
    </message>
    <message>
        <source>Install Norvale Calculators on YOUR Web Site</source>
        <translation>Calculadoras Norvale en SU sitio web</translation>
    </message>
    <message>
        <source>It&apos;s easy to put financial calculators on your web site!&amp;nbsp; With a few lines of HTML and %1 online calculators you can quickly give your visitors useful financial tools and a reason to come back.</source>
        <translation>¡Poner calculadoras financieras en su web es fácil!&amp;nbsp; Con unas líneas de HTML y las calculadoras en línea de %1 ofrecerá a sus visitantes herramientas útiles y un motivo para volver.</translation>
    </message>
    <message>
        <source>Try Norvale live at %1</source>
        <translation>Pruebe Norvale en %1</translation>
    </message>
    <message>
        <source>Enhance YOUR Web Site!</source>
        <translation>¡Para SU web!</translation>
    </message>
    <message>
        <source>Visit %1 and choose these Norvale for YOUR Site!</source>
        <translation>¡Visite %1 y elija estas calculadoras para SU web!</translation>
    </message>
    <message>
        <source>Click to launch your web browser and visit Norvaleweb ...</source>
        <translation>Haga clic para abrir Norvaleweb en su navegador ...</translation>
    </message>
    <message>
        <source>$39.95 each or all for $179.95 USD  Prices valid until 1/1/2006</source>
        <translation>39,95 $ cada una o todas por 179,95 USD. Precios hasta el 1/1/2006</translation>
    </message>
    <message>
        <source>Install Norvale!</source>
        <translation>¡Instale Norvale!</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset| Reset Default Values ...</source>
        <translation>Restablecer| Restablecer los valores predeterminados ...</translation>
    </message>
    <message>
        <source>Check for New Version</source>
        <translation>Buscar una nueva versión</translation>
    </message>
    <message>
        <source> Check for New Version ...</source>
        <translation> Buscar una nueva versión ...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source> About ...</source>
        <translation> Acerca de ...</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Left: a link to Norvaleweb. Right: the hint of the control under the mouse.</source>
        <translation>Izquierda: un enlace a Norvaleweb. Derecha: la ayuda del control bajo el ratón.</translation>
    </message>
    <message>
        <source>Norvaleweb</source>
        <translation>Norvaleweb</translation>
    </message>
    <message>
        <source>Norvaleweb - Financial Calculators for YOUR Web Site!</source>
        <translation>Norvaleweb - ¡Calculadoras financieras para SU web!</translation>
    </message>
    <message>
        <source>Click to visit Norvaleweb</source>
        <translation>Haga clic para visitar Norvaleweb</translation>
    </message>
    <message>
        <source>Norvaleweb - Financial Calculators for YOUR Web site!</source>
        <translation>Norvaleweb - ¡Calculadoras financieras para SU web!</translation>
    </message>
    <message>
        <source>Compare &amp;Offers...</source>
        <translation>Comparar &amp;ofertas...</translation>
    </message>
    <message>
        <source>Loan scenarios (*.norvale-loan)</source>
        <translation>Escenarios de préstamo (*.norvale-loan)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>O&amp;pen...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>Open Rec&amp;ent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>the scenario</source>
        <translation>el escenario</translation>
    </message>
    <message>
        <source>Save the changes to %1 first?</source>
        <translation>¿Guardar primero los cambios de %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>The scenario could not be opened.

%1</source>
        <translation>No se ha podido abrir el escenario.

%1</translation>
    </message>
    <message>
        <source>Loan scenario</source>
        <translation>Escenario de préstamo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
</context>
<context>
    <name>norvale::UpdateDialog</name>
    <message>
        <source>Checking for a New Version ...</source>
        <translation>Buscando una nueva versión ...</translation>
    </message>
    <message>
        <source> Application Name</source>
        <translation> Aplicación</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Aplicación:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>New Version Compile Date:</source>
        <translation>Fecha nueva versión:</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Última versión:</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Info en línea:</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Versión</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Su versión:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Compilada el</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Compilada el:</translation>
    </message>
    <message>
        <source>Your Installed Version</source>
        <translation>Versión instalada</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Estado: desconocido</translation>
    </message>
    <message>
        <source>Update URL:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>Dirección de actualización</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation> Buscar una actualización ...</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> &amp;Descargar</translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation> Descargar la actualización ...</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;Aceptar</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
%1</source>
        <translation>La consulta ha fallado:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Sin actualización</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> Close Update Wizard</source>
        <translation> Cerrar el asistente de actualización</translation>
    </message>
</context>
<context>
    <name>norvale::offerswindow::CompareOffersWindow</name>
    <message>
        <source>Offer B</source>
        <translation>Oferta B</translation>
    </message>
    <message>
        <source>%1 (current loan)</source>
        <translation>%1 (préstamo actual)</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>The best of the offers</source>
        <translation>La mejor de las ofertas</translation>
    </message>
    <message>
        <source>No offer overtakes another: the cost lines do not cross.</source>
        <translation>Ninguna oferta pasa a ser más barata que otra: las líneas de coste no se cruzan.</translation>
    </message>
    <message>
        <source>Loan offers.csv</source>
        <translation>Ofertas de préstamo.csv</translation>
    </message>
    <message>
        <source>The comparison could not be printed on %1.</source>
        <translation>No se pudo imprimir la comparación en %1.</translation>
    </message>
    <message>
        <source>&amp;Offers:</source>
        <translation>&amp;Ofertas:</translation>
    </message>
    <message>
        <source>Number of offers</source>
        <translation>Número de ofertas</translation>
    </message>
    <message>
        <source>&amp;Keep the loan (years):</source>
        <translation>&amp;Mantener el préstamo (años):</translation>
    </message>
    <message>
        <source>Years the loan is kept</source>
        <translation>Años que se mantiene el préstamo</translation>
    </message>
    <message>
        <source>First offer is my &amp;current loan (refinance)</source>
        <translation>La primera oferta es mi préstamo a&amp;ctual (refinanciación)</translation>
    </message>
    <message>
        <source>First offer is my current loan</source>
        <translation>La primera oferta es mi préstamo actual</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>Im&amp;porte</translation>
    </message>
    <message>
        <source>Number of &amp;payments</source>
        <translation>Número de c&amp;uotas</translation>
    </message>
    <message>
        <source>Fre&amp;quency</source>
        <translation>Pe&amp;riodicidad</translation>
    </message>
    <message>
        <source>Fees paid at c&amp;losing</source>
        <translation>Gastos pagados a &amp;la firma</translation>
    </message>
    <message>
        <source>Fees &amp;financed</source>
        <translation>Gastos &amp;financiados</translation>
    </message>
    <message>
        <source>&amp;Extra per payment</source>
        <translation>Amortización &amp;extra por cuota</translation>
    </message>
    <message>
        <source>The offers&apos; figures; ★ marks the best of each row</source>
        <translation>Las cifras de las ofertas; ★ marca la mejor de cada fila</translation>
    </message>
    <message>
        <source>Where one offer becomes cheaper than another</source>
        <translation>Dónde una oferta pasa a ser más barata que otra</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Export the comparison</source>
        <translation>Exportar la comparación</translation>
    </message>
    <message>
        <source>Prin&amp;t...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print the comparison</source>
        <translation>Imprimir la comparación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the comparison</source>
        <translation>Cerrar la comparación</translation>
    </message>
    <message>
        <source>Entry to correct</source>
        <translation>Dato por corregir</translation>
    </message>
    <message>
        <source>Annual &amp;rate (%)</source>
        <translation>&amp;Tipo anual (%)</translation>
    </message>
    <message>
        <source>Po&amp;ints (%)</source>
        <translation>Comi&amp;sión de apertura (%)</translation>
    </message>
    <message>
        <source>Offers message</source>
        <translation>Mensaje sobre las ofertas</translation>
    </message>
    <message>
        <source>Where the cost lines cross shows once two offers have figures.</source>
        <translation>Dónde se cruzan las líneas de coste se muestra cuando dos ofertas tienen cifras.</translation>
    </message>
    <message>
        <source>The current loan follows the main window</source>
        <translation>El préstamo actual sigue la ventana principal</translation>
    </message>
    <message>
        <source>Offer A follows the main window</source>
        <translation>La oferta A sigue la ventana principal</translation>
    </message>
    <message>
        <source>Each offer&apos;s figures come from its schedule, cent by cent. Its cost at a time is what the loan would have cost had it been paid off then: the closing costs (points and fees paid), the payments so far and the balance still owed. The chart draws these costs over time.

One offer is cheaper than another after a time when its cost is lower from then on until both loans are paid off. For each pair of offers the sentences under the figures give that time, in years (and as a payment number when both are paid at one frequency); where the cheaper of the two changes more than once, they say how often and give the last change. The chart rings that point.

With &quot;First offer is my current loan&quot;, the break-even payment of a new offer is the same point against the current loan: from then on switching costs less than staying. &quot;Never&quot; says it does not end cheaper; the simple break-even divides the closing costs by the payment saving, where the payment is lower.

The first offer follows the main window&apos;s loan until you edit it; &quot;Follow the main window&quot; brings the main window&apos;s loan back into it.</source>
        <translation>Las cifras de cada oferta salen de su cuadro de amortización, al céntimo. Su coste en un momento es lo que el préstamo habría costado si se hubiera cancelado entonces: los gastos de formalización (comisión y gastos pagados), las cuotas pagadas hasta entonces y el saldo pendiente. El gráfico dibuja estos costes a lo largo del tiempo.

Una oferta es más barata que otra a partir de un momento cuando su coste es menor desde entonces hasta que ambos préstamos están pagados. Para cada par de ofertas, las frases bajo las cifras dan ese momento, en años (y como número de cuota cuando ambas se pagan con la misma periodicidad); cuando la más barata de las dos cambia más de una vez, dicen cuántas veces y dan el último cambio. El gráfico marca ese punto con un círculo.

Con «La primera oferta es mi préstamo actual», la cuota de equilibrio de una oferta nueva es ese mismo punto frente al préstamo actual: desde entonces cambiar cuesta menos que quedarse. «Nunca» indica que no termina siendo más barata; el equilibrio simple divide los gastos de formalización entre el ahorro por cuota, cuando la cuota es menor.

La primera oferta sigue el préstamo de la ventana principal hasta que usted la edita; «Seguir la ventana principal» vuelve a traer el préstamo de la ventana principal.</translation>
    </message>
    <message>
        <source>%1
(current loan)</source>
        <comment>column header</comment>
        <translation>%1
(préstamo actual)</translation>
    </message>
    <message>
        <source>Follow the main &amp;window</source>
        <translation>Se&amp;guir la ventana principal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>What the comparison&apos;s figures mean</source>
        <translation>Qué significan las cifras de la comparación</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Day count</source>
        <translation>Cómputo de días</translation>
    </message>
</context>
<context>
    <name>norvale::offerswindow::CostChart</name>
    <message>
        <source>Cost over time, one line per offer</source>
        <translation>Coste a lo largo del tiempo, una línea por oferta</translation>
    </message>
</context>
<context>
    <name>norvale::offerswindow::CrossingsView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
<context>
    <name>norvale::offerswindow::OfferColumn</name>
    <message>
        <source>Offer %1</source>
        <translation>Oferta %1</translation>
    </message>
    <message>
        <source>Current loan</source>
        <translation>Préstamo actual</translation>
    </message>
    <message>
        <source>%1: name</source>
        <translation>%1: nombre</translation>
    </message>
    <message>
        <source>%1: balance today</source>
        <translation>%1: capital pendiente hoy</translation>
    </message>
    <message>
        <source>%1: amount</source>
        <translation>%1: importe</translation>
    </message>
    <message>
        <source>%1: annual rate</source>
        <translation>%1: tipo anual</translation>
    </message>
    <message>
        <source>%1: payments left</source>
        <translation>%1: cuotas pendientes</translation>
    </message>
    <message>
        <source>%1: number of payments</source>
        <translation>%1: número de cuotas</translation>
    </message>
    <message>
        <source>%1: points</source>
        <translation>%1: comisión de apertura (%)</translation>
    </message>
    <message>
        <source>%1: fees paid at closing</source>
        <translation>%1: gastos pagados a la firma</translation>
    </message>
    <message>
        <source>%1: fees financed</source>
        <translation>%1: gastos financiados</translation>
    </message>
    <message>
        <source>%1: extra per payment</source>
        <translation>%1: amortización extra por cuota</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 payment frequency</source>
        <translation>%1: periodicidad de las cuotas</translation>
    </message>
    <message>
        <source>%1: start date</source>
        <translation>%1: inicio</translation>
    </message>
    <message>
        <source>%1 day count</source>
        <translation>%1 cómputo de días</translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleChart</name>
    <message>
        <source>Chart of the balance and the cumulative interest</source>
        <translation>Gráfico del capital pendiente y de los intereses acumulados</translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleTableModel</name>
    <message>
        <source>Year %1</source>
        <translation>Año %1</translation>
    </message>
    <message>
        <source>%1, collapsed: Right shows its payments</source>
        <translation>%1, contraído: Derecha muestra sus cuotas</translation>
    </message>
    <message>
        <source>%1, expanded: Left hides its payments</source>
        <translation>%1, expandido: Izquierda oculta sus cuotas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Balloon payment: the balance left and its interest</source>
        <translation>Cuota final (globo): el capital pendiente y sus intereses</translation>
    </message>
    <message>
        <source>From this payment the annual rate is %1%</source>
        <translation>Desde esta cuota el tipo anual es del %1 %</translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleTableView</name>
    <message>
        <source>Schedule table</source>
        <translation>Tabla del cuadro</translation>
    </message>
</context>
<context>
    <name>norvale::schedulewindow::ScheduleWindow</name>
    <message>
        <source>No calculation yet: the schedule follows the main window&apos;s next calculation.</source>
        <translation>Aún no hay cálculo: el cuadro seguirá el próximo cálculo de la ventana principal.</translation>
    </message>
    <message>
        <source>The schedule could not be printed on %1.</source>
        <translation>No se pudo imprimir el cuadro en %1.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Show &amp;What-if</source>
        <translation>Mostrar &amp;simulación</translation>
    </message>
    <message>
        <source>Hide &amp;What-if</source>
        <translation>Ocultar &amp;simulación</translation>
    </message>
    <message>
        <source>Show the what-if area</source>
        <translation>Mostrar la zona de simulación</translation>
    </message>
    <message>
        <source>Hide the what-if area</source>
        <translation>Ocultar la zona de simulación</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Export the schedule</source>
        <translation>Exportar el cuadro</translation>
    </message>
    <message>
        <source>Save the schedule as CSV for spreadsheets or as PDF</source>
        <translation>Guardar el cuadro como CSV para hojas de cálculo o como PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print the schedule</source>
        <translation>Imprimir el cuadro</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selected rows</source>
        <translation>Copiar las filas seleccionadas</translation>
    </message>
    <message>
        <source>Copy the selected rows, or all of them, as tab-separated text (Ctrl+C in the table)</source>
        <translation>Copiar las filas seleccionadas, o todas, como texto separado por tabuladores (Ctrl+C en la tabla)</translation>
    </message>
    <message>
        <source>Hide or show the what-if inputs; the schedule takes their room (Alt+W)</source>
        <translation>Ocultar o mostrar los datos de simulación; el cuadro ocupa su sitio (Alt+S)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the schedule window</source>
        <translation>Cerrar la ventana del cuadro</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>What-if inputs</source>
        <translation>Datos de simulación</translation>
    </message>
    <message>
        <source>%1; last payment %2</source>
        <translation>%1; último pago %2</translation>
    </message>
</context>
<context>
    <name>norvale::update::DownloadProgressDialog</name>
    <message>
        <source>Download Progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 de %2 bytes recibidos.</translation>
    </message>
</context>
<context>
    <name>norvale::update::UpdatePresenter</name>
    <message>
        <source>Error retrieving update information.<byte value="xd"/>Exception: %1.</source>
        <translation>Error al obtener la información de actualización.<byte value="xd"/>Excepción: %1.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Excepción</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>No se puede obtener la información de versión<byte value="xd"/>porque no se ha indicado ninguna dirección de inicio.</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Falta la dirección de inicio</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no tag information was provided.</source>
        <translation>No se puede obtener la información de versión<byte value="xd"/>porque no se ha indicado ninguna etiqueta.</translation>
    </message>
    <message>
        <source>Missing Tag Information</source>
        <translation>Falta la etiqueta</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.</source>
        <translation>La versión actual es %1.<byte value="xd"/>La versión %2 está disponible.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Error unknown.</source>
        <translation><byte value="xd"/>Error desconocido.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation><byte value="xd"/>Error: «%1.»</translation>
    </message>
    <message>
        <source>No file name in &quot;%1&quot;</source>
        <translation>No hay nombre de archivo en «%1»</translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation>No se puede iniciar el programa.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.</source>
        <translation>No se pudo obtener la información de versión de Internet.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>No hay ninguna actualización disponible.</translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>No se encontró ninguna actualización</translation>
    </message>
    <message>
        <source><byte value="xd"/>Download the update?</source>
        <translation><byte value="xd"/>¿Descargar la actualización?</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Application (*.EXE)</source>
        <translation>Aplicación (*.EXE)</translation>
    </message>
    <message>
        <source>Zipped File</source>
        <translation>Archivo ZIP</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.</source>
        <translation>Se produjo un error al descargar la actualización.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation>¿Desea instalar la actualización ahora?</translation>
    </message>
    <message>
        <source><byte value="xd"/>This will close %1.</source>
        <translation><byte value="xd"/>Esto cerrará %1.</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Descargando la actualización</translation>
    </message>
    <message>
        <source><byte value="xd"/>Would you like to view the ReadMe file?</source>
        <translation><byte value="xd"/>¿Desea ver el archivo Léame?</translation>
    </message>
    <message>
        <source>Downloading ReadMe</source>
        <translation>Descargando el Léame</translation>
    </message>
    <message>
        <source>Checking Signature...</source>
        <translation>Comprobando la firma...</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Obteniendo el Léame...</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>norvale::whatif::LenderConventionsPanel</name>
    <message>
        <source>Lender&apos;s conventions</source>
        <translation>Usos del prestamista</translation>
    </message>
    <message>
        <source>Loan starts on</source>
        <translation>Inicio el</translation>
    </message>
    <message>
        <source>Set the loan&apos;s start date</source>
        <translation>Fijar la fecha de inicio del préstamo</translation>
    </message>
    <message>
        <source>The day the money is paid out; without a first payment date the first payment is one period later</source>
        <translation>El día en que se entrega el dinero; sin fecha del primer pago, el primer pago es un periodo después</translation>
    </message>
    <message>
        <source>Loan start date</source>
        <translation>Fecha de inicio del préstamo</translation>
    </message>
    <message>
        <source>Day count</source>
        <translation>Cómputo de días</translation>
    </message>
    <message>
        <source>How much of a year each period is: Per period counts every period as one payment&apos;s share of the year; the others count the days between the dates</source>
        <translation>Qué parte de un año es cada periodo: Por periodo cuenta cada periodo como la parte de un pago en el año; los demás cuentan los días entre las fechas</translation>
    </message>
    <message>
        <source>Compounding per year</source>
        <translation>Capitalizaciones al año</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>Con cada pago</translation>
    </message>
    <message>
        <source>Times a year interest compounds (2 for Canadian mortgages); with the Per period day count</source>
        <translation>Veces al año que se capitalizan los intereses (2 en las hipotecas canadienses); con el cómputo Por periodo</translation>
    </message>
    <message>
        <source>Payment rounding</source>
        <translation>Redondeo del pago</translation>
    </message>
    <message>
        <source>Nearest cent</source>
        <translation>Al céntimo</translation>
    </message>
    <message>
        <source>Up to the cent</source>
        <translation>Céntimo superior</translation>
    </message>
    <message>
        <source>Up to a multiple of</source>
        <translation>Múltiplo superior</translation>
    </message>
    <message>
        <source>The last payment settles the balance and may be larger or smaller than the others</source>
        <translation>El último pago liquida el saldo y puede ser mayor o menor que los demás</translation>
    </message>
    <message>
        <source>Rounding multiple</source>
        <translation>Múltiplo de redondeo</translation>
    </message>
    <message>
        <source>Interest rounding</source>
        <translation>Redondeo de intereses</translation>
    </message>
    <message>
        <source>Lender&apos;s conventions message</source>
        <translation>Mensaje de las convenciones del prestamista</translation>
    </message>
    <message>
        <source>Day count:</source>
        <translation>Cómputo de días:</translation>
    </message>
    <message>
        <source>Compounding a year:</source>
        <translation>Capitalizaciones/año:</translation>
    </message>
    <message>
        <source>Payment rounded:</source>
        <translation>Pago redondeado:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Múltiplo:</translation>
    </message>
    <message>
        <source>Interest rounded:</source>
        <translation>Intereses redondeados:</translation>
    </message>
    <message>
        <source>Type a multiple above 0.</source>
        <translation>Escriba un múltiplo mayor que 0.</translation>
    </message>
    <message>
        <source>Left out until the entry is corrected.</source>
        <translation>Se omite hasta que se corrija la entrada.</translation>
    </message>
</context>
<context>
    <name>norvale::whatif::LoanStructurePanel</name>
    <message>
        <source>Loan structure</source>
        <translation>Estructura del préstamo</translation>
    </message>
    <message>
        <source>Interest-only payments</source>
        <translation>Cuotas con carencia de capital</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>The first payments pay the interest only; the rest repay the loan</source>
        <translation>Las primeras cuotas pagan solo intereses; el resto amortiza el préstamo</translation>
    </message>
    <message>
        <source>Interest-only payments message</source>
        <translation>Mensaje de la carencia de capital</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Cuota final</translation>
    </message>
    <message>
        <source>Over payments</source>
        <translation>Por n.º de cuotas</translation>
    </message>
    <message>
        <source>Payment of</source>
        <translation>Cuota de</translation>
    </message>
    <message>
        <source>Over payments: the payment amortizes over more payments than the loan has; payment of: the payment typed. The last payment pays the rest</source>
        <translation>Por n.º de cuotas: la cuota se calcula a más cuotas de las que tiene el préstamo; cuota de: la cuota escrita. La última cuota paga el resto</translation>
    </message>
    <message>
        <source>Balloon message</source>
        <translation>Mensaje de la cuota final</translation>
    </message>
    <message>
        <source>What extras do</source>
        <translation>Efecto de las amortizaciones extra</translation>
    </message>
    <message>
        <source>Shorten the term</source>
        <translation>Reducir el plazo</translation>
    </message>
    <message>
        <source>Lower the payment</source>
        <translation>Reducir la cuota</translation>
    </message>
    <message>
        <source>Lower the payment: after each payment with an extra the payment is recomputed, so the loan still ends on time</source>
        <translation>Reducir la cuota: tras cada cuota con amortización extra se recalcula la cuota, para que el préstamo termine en su plazo</translation>
    </message>
    <message>
        <source>Accelerated biweekly</source>
        <translation>Catorcenal acelerada</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments</source>
        <translation>Cuotas catorcenales aceleradas</translation>
    </message>
    <message>
        <source>Half the monthly payment every two weeks until repaid</source>
        <translation>Media cuota mensual cada dos semanas hasta saldar el préstamo</translation>
    </message>
    <message>
        <source>Accelerated biweekly note</source>
        <translation>Nota sobre las cuotas catorcenales aceleradas</translation>
    </message>
    <message>
        <source>Interest-only payments:</source>
        <translation>Cuotas de carencia:</translation>
    </message>
    <message>
        <source>Balloon:</source>
        <translation>Cuota final:</translation>
    </message>
    <message>
        <source>Extras:</source>
        <translation>Amortización extra:</translation>
    </message>
    <message>
        <source>Type a number of payments above the loan&apos;s %1 and at most %2.</source>
        <translation>Escriba un número de cuotas mayor que las %1 del préstamo y de %2 como máximo.</translation>
    </message>
    <message>
        <source>Type a payment above 0.</source>
        <translation>Escriba una cuota mayor que 0.</translation>
    </message>
    <message>
        <source>No balloon until the entry is corrected.</source>
        <translation>Sin cuota final hasta que se corrija el dato.</translation>
    </message>
    <message>
        <source>Interest-only payments must be fewer than the loan&apos;s %1 payments; none until the entry is corrected.</source>
        <translation>Las cuotas de carencia deben ser menos que las %1 cuotas del préstamo; ninguna hasta que se corrija el dato.</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments start from a monthly loan: choose Monthly in the main window.</source>
        <translation>Las cuotas catorcenales aceleradas parten de un préstamo mensual: elija la periodicidad mensual en la ventana principal.</translation>
    </message>
    <message>
        <source>Accelerated biweekly payments go with extras only: clear the rate changes, interest-only payments, balloon and &quot;Lower the payment&quot; to use them.</source>
        <translation>Las cuotas catorcenales aceleradas solo admiten amortizaciones extra: para usarlas, quite los cambios de tipo, la carencia de capital, la cuota final y «Reducir la cuota».</translation>
    </message>
    <message>
        <source>Regular payment:</source>
        <translation>Cuota ordinaria:</translation>
    </message>
    <message>
        <source>Amortized over (payments):</source>
        <translation>Amortizado en (cuotas):</translation>
    </message>
    <message>
        <source>Balloon: the regular payment</source>
        <translation>Cuota final: la cuota ordinaria</translation>
    </message>
    <message>
        <source>Balloon: payments to amortize over</source>
        <translation>Cuota final: cuotas en que se amortiza</translation>
    </message>
</context>
<context>
    <name>norvale::whatif::OneOffExtrasEditor</name>
    <message>
        <source>Payment number of a one-off extra</source>
        <translation>Número de cuota de una amortización puntual</translation>
    </message>
    <message>
        <source>Amount of a one-off extra</source>
        <translation>Importe de una amortización puntual</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Add the one-off extra</source>
        <translation>Añadir la amortización puntual</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>Change the selected one-off extra</source>
        <translation>Cambiar la amortización puntual seleccionada</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove the selected one-off extra</source>
        <translation>Quitar la amortización puntual seleccionada</translation>
    </message>
    <message>
        <source>One-off extra payments</source>
        <translation>Amortizaciones extra puntuales</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>One-off extras message</source>
        <translation>Mensaje de las amortizaciones puntuales</translation>
    </message>
    <message>
        <source>Payment nu&amp;mber:</source>
        <translation>N.º de c&amp;uota:</translation>
    </message>
    <message>
        <source>Amoun&amp;t:</source>
        <translation>Impor&amp;te:</translation>
    </message>
    <message>
        <source>&amp;List of one-off extras:</source>
        <translation>&amp;Lista de amortizaciones puntuales:</translation>
    </message>
    <message>
        <source>Type the number of the payment that carries the extra.</source>
        <translation>Escriba el número de la cuota que lleva la amortización extra.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a payment number. Type a whole number from 1 to %2.</source>
        <translation>«%1» no es un número de cuota. Escriba un número entero del 1 al %2.</translation>
    </message>
    <message>
        <source>There is no payment %1: the loan has payments 1 to %2.</source>
        <translation>No existe la cuota %1: el préstamo tiene las cuotas 1 a %2.</translation>
    </message>
    <message>
        <source>With these extras it is repaid at payment %1.</source>
        <translation>Con estas amortizaciones queda saldado en la cuota %1.</translation>
    </message>
    <message>
        <source>There is no loan to add an extra payment to.</source>
        <translation>No hay ningún préstamo al que añadir una amortización.</translation>
    </message>
    <message>
        <source>Type the amount of the extra payment.</source>
        <translation>Escriba el importe de la amortización extra.</translation>
    </message>
    <message>
        <source>Payment %1 already has a one-off extra of %2. Add %3 to it (%4 in all), or replace it with %3?</source>
        <translation>La cuota %1 ya tiene una amortización puntual de %2. ¿Añadirle %3 (%4 en total) o sustituirla por %3?</translation>
    </message>
    <message>
        <source>too much</source>
        <translation>demasiado</translation>
    </message>
    <message>
        <source>&amp;Add to It</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Replace It</source>
        <translation>&amp;Sustituir</translation>
    </message>
    <message>
        <source>Together the two extras are too large an amount.</source>
        <translation>Juntas, las dos amortizaciones suman un importe demasiado grande.</translation>
    </message>
    <message>
        <source>Left out: this loan has no payment %1.</source>
        <translation>Omitida: este préstamo no tiene la cuota %1.</translation>
    </message>
    <message>
        <source>Not reached: with these extras the loan is repaid at payment %1.</source>
        <translation>No se alcanza: con estas amortizaciones el préstamo queda saldado en la cuota %1.</translation>
    </message>
    <message>
        <source>Without a loan the one-off extras are left out.</source>
        <translation>Sin préstamo se omiten las amortizaciones puntuales.</translation>
    </message>
    <message>
        <source>This loan has %1 payments: the extras after payment %1 are left out.</source>
        <translation>Este préstamo tiene %1 cuotas: se omiten las amortizaciones posteriores a la cuota %1.</translation>
    </message>
    <message>
        <source>With these extras the loan is repaid at payment %1: the extras after it are not reached.</source>
        <translation>Con estas amortizaciones el préstamo queda saldado en la cuota %1: las posteriores no se alcanzan.</translation>
    </message>
    <message>
        <source>Left out: an extra on a date needs the first payment date or the loan&apos;s start date.</source>
        <translation>Omitido: un pago extra en una fecha necesita la fecha del primer pago o la de inicio del préstamo.</translation>
    </message>
    <message>
        <source>Left out: the loan starts on %1.</source>
        <translation>Omitido: el préstamo empieza el %1.</translation>
    </message>
    <message>
        <source>Left out: the last payment is on %1.</source>
        <translation>Omitido: el último pago es el %1.</translation>
    </message>
    <message>
        <source>A payment number, or a date: the extra then goes with the payment due that day or next, or under an actual day count is paid on that day</source>
        <translation>Un número de pago, o una fecha: el pago extra va entonces con el pago que vence ese día o el siguiente, o con un cómputo de días reales se paga ese día</translation>
    </message>
    <message>
        <source>Extras on dates outside the loan are left out.</source>
        <translation>Se omiten los pagos extra en fechas fuera del préstamo.</translation>
    </message>
</context>
<context>
    <name>norvale::whatif::RateChangesEditor</name>
    <message>
        <source>Payment number of a rate change</source>
        <translation>Número de cuota de un cambio de tipo</translation>
    </message>
    <message>
        <source>The first payment at the new rate, 2 or later</source>
        <translation>La primera cuota al nuevo tipo, la 2 o una posterior</translation>
    </message>
    <message>
        <source>New annual rate in percent</source>
        <translation>Nuevo tipo anual en porcentaje</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add the rate change</source>
        <translation>Añadir el cambio de tipo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Change the selected rate change</source>
        <translation>Modificar el cambio de tipo seleccionado</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove the selected rate change</source>
        <translation>Quitar el cambio de tipo seleccionado</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Cambios de tipo</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Tipo (%)</translation>
    </message>
    <message>
        <source>Rate changes message</source>
        <translation>Mensaje de los cambios de tipo</translation>
    </message>
    <message>
        <source>From payment:</source>
        <translation>Desde la cuota:</translation>
    </message>
    <message>
        <source>New rate (%):</source>
        <translation>Nuevo tipo (%):</translation>
    </message>
    <message>
        <source>Rate changes:</source>
        <translation>Cambios de tipo:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a payment number of 2 or more; the first payment is at the loan&apos;s rate.</source>
        <translation>«%1» no es un número de cuota de 2 o más; la primera cuota va al tipo del préstamo.</translation>
    </message>
    <message>
        <source>The rate from payment %1 was replaced.</source>
        <translation>Se ha sustituido el tipo desde la cuota %1.</translation>
    </message>
    <message>
        <source>Not applied: the loan has payments 1 to %1.</source>
        <translation>No se aplica: el préstamo tiene las cuotas 1 a %1.</translation>
    </message>
    <message>
        <source>Not reached: the loan is repaid with payment %1.</source>
        <translation>No se alcanza: el préstamo queda saldado con la cuota %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rate change(s) greyed: the schedule does not reach them.</source>
        <translation>
            <numerusform>%n cambio de tipo en gris: el cuadro no lo alcanza.</numerusform>
            <numerusform>%n cambios de tipo en gris: el cuadro no los alcanza.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>norvale::whatif::WhatIfPanel</name>
    <message>
        <source>%1 payments</source>
        <translation>%1 cuotas</translation>
    </message>
    <message>
        <source>an annual rate of %1%</source>
        <translation>un tipo anual del %1 %</translation>
    </message>
    <message>
        <source>an amount of %1</source>
        <translation>un importe de %1</translation>
    </message>
    <message>
        <source>Put in the main window: %1.</source>
        <translation>Pasado a la ventana principal: %1.</translation>
    </message>
    <message>
        <source>No extra is paid with each payment until the entry is corrected.</source>
        <translation>No se paga ninguna amortización por cuota hasta que se corrija el dato.</translation>
    </message>
    <message>
        <source>There is no payment number %1; the loan has payments 1 to %2.</source>
        <translation>No existe la cuota n.º %1; el préstamo tiene las cuotas 1 a %2.</translation>
    </message>
    <message>
        <source>No recurring extra is paid until the entry is corrected.</source>
        <translation>No se paga ninguna amortización periódica hasta que se corrija el dato.</translation>
    </message>
    <message>
        <source>Type the payment you can afford.</source>
        <translation>Escriba la cuota que puede pagar.</translation>
    </message>
    <message>
        <source>The answer is for the loan without the extra payments.</source>
        <translation>La respuesta es para el préstamo sin amortizaciones extra.</translation>
    </message>
    <message>
        <source>The payment is now %1.</source>
        <translation>La cuota es ahora de %1.</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>E&amp;xtra payments</source>
        <translation>Amortizaciones e&amp;xtra</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Amortizaciones extra</translation>
    </message>
    <message>
        <source>Extra per payment</source>
        <translation>Amortización extra por cuota</translation>
    </message>
    <message>
        <source>Paid toward the principal with every regular payment</source>
        <translation>Se paga al capital con cada cuota ordinaria</translation>
    </message>
    <message>
        <source>Extra per payment message</source>
        <translation>Mensaje de la amortización por cuota</translation>
    </message>
    <message>
        <source>Extra per pa&amp;yment:</source>
        <translation>E&amp;xtra por cuota:</translation>
    </message>
    <message>
        <source>Recurring extra</source>
        <translation>Amortización periódica</translation>
    </message>
    <message>
        <source>Paid toward the principal every so many payments</source>
        <translation>Se paga al capital cada cierto número de cuotas</translation>
    </message>
    <message>
        <source>Recurring extra every so many payments</source>
        <translation>Amortización periódica cada N cuotas</translation>
    </message>
    <message>
        <source>Recurring extra from payment number</source>
        <translation>Amortización periódica desde la cuota n.º</translation>
    </message>
    <message>
        <source>Recurring extra message</source>
        <translation>Mensaje de la amortización periódica</translation>
    </message>
    <message>
        <source>Recurrin&amp;g extra:</source>
        <translation>&amp;Periódica:</translation>
    </message>
    <message>
        <source>E&amp;very (payments):</source>
        <translation>Ca&amp;da (cuotas):</translation>
    </message>
    <message>
        <source>From &amp;payment:</source>
        <translation>Desde la cuo&amp;ta:</translation>
    </message>
    <message>
        <source>Payment dates</source>
        <translation>Fechas de las cuotas</translation>
    </message>
    <message>
        <source>&amp;First payment on</source>
        <translation>&amp;Primera cuota el</translation>
    </message>
    <message>
        <source>Set a first payment date</source>
        <translation>Fijar la fecha de la primera cuota</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Fecha de la primera cuota</translation>
    </message>
    <message>
        <source>Payment dates note</source>
        <translation>Nota sobre las fechas</translation>
    </message>
    <message>
        <source>&amp;Solve for</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Payment I can afford</source>
        <translation>Cuota que puedo pagar</translation>
    </message>
    <message>
        <source>&amp;Number of payments</source>
        <translation>&amp;Número de cuotas</translation>
    </message>
    <message>
        <source>Solve for the number of payments</source>
        <translation>Calcular el número de cuotas</translation>
    </message>
    <message>
        <source>&amp;Interest rate</source>
        <translation>Tipo de &amp;interés</translation>
    </message>
    <message>
        <source>Solve for the interest rate</source>
        <translation>Calcular el tipo de interés</translation>
    </message>
    <message>
        <source>Amount &amp;borrowed</source>
        <translation>Importe &amp;prestado</translation>
    </message>
    <message>
        <source>Solve for the amount borrowed</source>
        <translation>Calcular el importe prestado</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>Calc&amp;ular</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>&amp;Use these values</source>
        <translation>&amp;Usar estos valores</translation>
    </message>
    <message>
        <source>Use these values in the main window</source>
        <translation>Usar estos valores en la ventana principal</translation>
    </message>
    <message>
        <source>Payment I can affor&amp;d:</source>
        <translation>Cuota &amp;asumible:</translation>
    </message>
    <message>
        <source>It solves the plain loan: the loan structure is not part of it.</source>
        <translation>Se calcula el préstamo simple, sin tener en cuenta la estructura del préstamo.</translation>
    </message>
</context>
</TS>
