// An update of 8 MiB and of 64 MiB downloaded from a server on 127.0.0.1:
// once through DownloadFile (progress window, progress text for every
// block, QSaveFile committed at the end), once by the HTTP client alone
// into a plain file. The two should stay close and grow with the size:
// the progress display and the safe replace must not cost per byte.
#include "Application.h"
#include "ScriptedHttpServer.h"
#include "THttpCli.h"
#include "WebFileInfo.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using norvale::test::ScriptedHttpServer;
using norvale::update::THttpCli;
using norvale::update::TWebFileInfo;

namespace {

struct Served {
    ScriptedHttpServer server;
    QTemporaryDir dir;
    QString url;
    QString target;

    explicit Served(qsizetype size)
    {
        server.listen();
        server.route("/setup.bin", ScriptedHttpServer::answer(200, "OK", QByteArray(size, 'u')));
        url = server.url(QStringLiteral("/setup.bin"));
        target = dir.filePath(QStringLiteral("setup.bin"));
    }
};

void BM_DownloadFile(benchmark::State &state)
{
    Served served(state.range(0));
    TWebFileInfo info;
    for (auto _ : state) {
        if (!info.DownloadFile(served.url, served.target, QStringLiteral("Downloading Update"))) {
            state.SkipWithError(qPrintable(info.LastError()));
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_ClientOnly(benchmark::State &state)
{
    Served served(state.range(0));
    THttpCli client;
    client.setURL(served.url);
    QEventLoop loop;
    quint16 error = 0;
    client.OnRequestDone = [&](QObject *, int, quint16 e) {
        error = e;
        loop.quit();
    };
    for (auto _ : state) {
        QFile file(served.target);
        file.open(QIODevice::WriteOnly);
        client.setRcvdStream(&file);
        client.GetASync();
        loop.exec();
        client.setRcvdStream(nullptr);
        if (error != 0 || client.StatusCode() != 200) {
            state.SkipWithError(qPrintable(client.ReasonPhrase()));
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

constexpr int64_t mebibyte = 1024 * 1024;
BENCHMARK(BM_DownloadFile)
    ->Arg(8 * mebibyte)
    ->Arg(64 * mebibyte)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ClientOnly)
    ->Arg(8 * mebibyte)
    ->Arg(64 * mebibyte)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    norvale::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
