// An update of 8 MiB and of 64 MiB downloaded from a server on 127.0.0.1:
// once through the update checker's downloadUpdate (progress window,
// progress text for every block, AtomicFile committed at the end), once by
// the HTTP client alone
// into a plain file. The two should stay close and grow with the size:
// the progress display and the safe replace must not cost per byte.
#include "platform/Application.h"
#include "tests/update/http/ScriptedHttpServer.h"
#include "update/http/HttpClient.h"
#include "update/ui/ProgramConfiguration.h"
#include "update/ui/UpdatePresenter.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <benchmark/benchmark.h>

using norvale::test::ScriptedHttpServer;
using norvale::update::HttpClient;
using norvale::update::UpdatePresenter;

namespace {

// A loopback server with two routes: the update body of the given size, all 'u' bytes, and an
// update page whose version and url META lines point at that body. Each benchmark run makes one,
// so the server, the temporary folder and the target path last through all its iterations.
struct Served {
    ScriptedHttpServer server;
    QTemporaryDir dir;
    QString url;
    QString target;

    explicit Served(qsizetype size)
    {
        // The server listens before any route or url is taken, and the page route is added after
        // the body's because its text embeds the body's url.
        server.listen();
        server.route("/setup.bin", ScriptedHttpServer::answer(200, "OK", QByteArray(size, 'u')));
        url = server.url(QStringLiteral("/setup.bin"));
        server.route("/page.htm",
                     ScriptedHttpServer::answer(200, "OK",
                                                "<META HTTP-EQUIV=\"version\" CONTENT=\"1.01\">\r\n"
                                                "<META HTTP-EQUIV=\"url\" CONTENT=\"" +
                                                    url.toLatin1() + "\">\r\n"));
        // Every iteration writes to this same path inside the temporary folder, which goes away
        // with Served.
        target = dir.filePath(QStringLiteral("setup.bin"));
    }
};

void BM_DownloadFile(benchmark::State &state)
{
    // range(0) is the size given by Arg: 8 or 64 MiB.
    Served served(state.range(0));
    UpdatePresenter info;
    norvale::update::configureAsProgram(info.checker());
    // The home url points at the page served here, so getInfo reads that page.
    info.checker().setHomeUrl(served.server.url(QStringLiteral("/page.htm")));
    // The presenter's end, waited for here as the event loop would.
    const auto run = [&info](const std::function<void()> &start) {
        QEventLoop loop;
        norvale::Status end;
        QObject::connect(&info, &UpdatePresenter::finished, &loop,
                         [&](const norvale::Status &status) {
                             end = status;
                             loop.quit();
                         });
        start();
        if (info.isBusy())
            loop.exec();
        return end;
    };
    // The page is read once, outside the timed loop, so only the download is timed. A failed read
    // skips the whole run with the presenter's message.
    if (const auto page = run([&] { info.getInfo(); }); !page.ok()) {
        state.SkipWithError(qPrintable(page.message()));
        return;
    }
    for (auto _ : state) {
        if (const auto result = run([&] { info.downloadUpdate(served.target); }); !result.ok()) {
            state.SkipWithError(qPrintable(result.message()));
            break;
        }
    }
    // One whole body per iteration, for the bytes-per-second figure.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_ClientOnly(benchmark::State &state)
{
    Served served(state.range(0));
    HttpClient client;
    client.setUrl(served.url);
    QEventLoop loop;
    quint16 error = 0;
    QObject::connect(&client, &HttpClient::requestDone, &loop, [&](quint16 e) {
        error = e;
        loop.quit();
    });
    for (auto _ : state) {
        // A fresh QFile each iteration. WriteOnly truncates, so every download starts from an
        // empty file.
        QFile file(served.target);
        file.open(QIODevice::WriteOnly);
        client.setReceiveStream(&file);
        client.startGet();
        loop.exec();
        // Cleared before the QFile is destroyed at the end of the iteration, so the client keeps
        // no pointer to it.
        client.setReceiveStream(nullptr);
        if (error != 0 || client.statusCode() != 200) {
            state.SkipWithError(qPrintable(client.reasonPhrase()));
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

constexpr int64_t mebibyte = 1024 * 1024;
// Real time, because most of each iteration is spent waiting in the event loop on the socket.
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
    // Offscreen unless a platform is already set, so the progress window needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    norvale::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
