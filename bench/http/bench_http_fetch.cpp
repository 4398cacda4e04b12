// One page fetched over loopback: the program's HTTP client, in process,
// against curl's own timing of the same fetch (curl's time_total, which
// leaves out its start-up), from the same server. NORVALE_BENCH_URL names
// the page; run.sh serves it with nginx.
#include "update/http/HttpClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>

using norvale::update::HttpClient;

namespace {

QString pageUrl()
{
    return QString::fromLocal8Bit(qgetenv("NORVALE_BENCH_URL"));
}

void BM_HttpClientFetch(benchmark::State &state)
{
    HttpClient client;
    QFile sink(QStringLiteral("/dev/null"));
    sink.open(QIODevice::WriteOnly);
    client.setReceiveStream(&sink);
    client.setUrl(pageUrl());
    QEventLoop loop;
    quint16 error = 0;
    QObject::connect(&client, &HttpClient::requestDone, &loop, [&](quint16 e) {
        error = e;
        loop.quit();
    });
    qint64 bytes = 0;
    for (auto _ : state) {
        client.startGet();
        loop.exec();
        if (error != 0 || client.statusCode() != 200) {
            state.SkipWithError(qPrintable(client.reasonPhrase()));
            break;
        }
        bytes += client.bytesReceived();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_HttpClientFetch)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

// curl fetches the page a batch at a time, one connection per fetch
// (HTTP/1.0, as the client does), and reports each fetch's own time.
void BM_CurlFetch(benchmark::State &state)
{
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty()) {
        state.SkipWithError("curl is not installed");
        return;
    }
    std::deque<double> times;
    auto batch = [&] {
        QStringList args{QStringLiteral("--http1.0"), QStringLiteral("-s"), QStringLiteral("-w"),
                         QStringLiteral("%{http_code} %{time_total}\\n")};
        for (int i = 0; i < 50; ++i)
            args << QStringLiteral("-o") << QStringLiteral("/dev/null") << pageUrl();
        QProcess process;
        process.start(curl, args);
        process.waitForFinished(120000);
        for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 2 && fields[0] == "200")
                times.push_back(fields[1].toDouble());
        }
    };
    for (auto _ : state) {
        if (times.empty())
            batch();
        if (times.empty()) {
            state.SkipWithError("curl fetched nothing");
            break;
        }
        state.SetIterationTime(times.front());
        times.pop_front();
    }
}
BENCHMARK(BM_CurlFetch)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (pageUrl().isEmpty()) {
        std::fprintf(stderr, "NORVALE_BENCH_URL must name the page to fetch\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
