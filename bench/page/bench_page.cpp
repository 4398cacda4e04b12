// Splitting and reading an update page of 1 MiB and of 10 MiB: a realistic
// HTML page with the META lines spread through it. The time per byte should
// stay the same, so the 10 MiB page takes about ten times as long.
#include "update/page/PageLines.h"
#include "update/page/PageParser.h"
#include "update/page/ProgramTags.h"

#include <benchmark/benchmark.h>

using namespace norvale::update;

namespace {

QByteArray metaLine(const QByteArray &name, const QByteArray &value)
{
    return "<meta http-equiv=\"" + name + "\" CONTENT=\"" + value + "\">\r\n";
}

// Ordinary markup with one META line of the program's tags every forty
// lines, and now and then a very long line of inline script.
QByteArray makePage(qsizetype size)
{
    const QByteArray metas[] = {
        metaLine("name", "Norvale Free Loan Calculator"),
        metaLine("version", "1.01"),
        metaLine("date", "September 26, 2004"),
        metaLine("readme", "http://www.brannick.example/readme.txt"),
        metaLine("url", "http://www.brannick.example/dl/kelvo101.exe"),
        metaLine("author", "Brannick"),
        metaLine("email", "support@brannick.example"),
        metaLine("runparams", "/silent"),
        metaLine("Content-Type", "text/html; charset=windows-1252"),
    };
    const QByteArray body[] = {
        "<p class=\"text\">Calculate the payment of a loan with the frequency you need.</p>\r\n",
        "  <td align=\"left\" valign=\"top\"><a href=\"/calc/mortgage.htm\">Mortgage</a></td>\n",
        "<div id=\"nav\"><ul><li><a href=\"/\">Home</a></li><li>Calculators</li></ul></div>\r\n",
        "\r\n",
        "<!-- META HTTP-EQUIV lines above tell the update check what is new -->\r\n",
    };
    const QByteArray script = "<script>var s=\"" + QByteArray(64 * 1024, 'x') + "\";</script>\n";

    QByteArray page;
    page.reserve(size + 128 * 1024);
    page += "<html><head><title>Norvale Free Loan Calculator</title>\r\n";
    for (qsizetype line = 0; page.size() < size; ++line) {
        if (line % 40 == 0)
            page += metas[(line / 40) % std::size(metas)];
        else if (line % 5000 == 0)
            page += script;
        else
            page += body[line % std::size(body)];
    }
    page.truncate(size);
    return page;
}

// Reads `page` as the program reads an update page, once an iteration.
void parseEachIteration(benchmark::State &state, const QByteArray &page)
{
    const PageTags tags = programPageTags();
    for (auto _ : state) {
        PageInfo info;
        parsePageInfo(splitPageLines(page), tags, PageDateFormat::MonthDayYear, info);
        benchmark::DoNotOptimize(info);
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}

void BM_ParsePage(benchmark::State &state)
{
    parseEachIteration(state, makePage(state.range(0)));
}

// The same page with every line end taken out: one line of megabytes.
void BM_ParseOneLinePage(benchmark::State &state)
{
    QByteArray page = makePage(state.range(0));
    page.replace('\r', ' ').replace('\n', ' ');
    parseEachIteration(state, page);
}

} // namespace

BENCHMARK(BM_ParsePage)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseOneLinePage)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
