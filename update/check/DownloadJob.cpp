#include "update/check/DownloadJob.h"

#include "platform/files/AtomicFile.h"

#include <QDir>

namespace norvale::update {

DownloadJob::DownloadJob(const QString &url, const QString &fileName, const HttpSettings &settings,
                         QObject *parent)
    : QObject(parent), m_url(url), m_fileName(fileName), m_settings(settings)
{
}

void DownloadJob::start()
{
    if (m_get)
        return;
    auto file = std::make_unique<AtomicFile>(m_fileName);
    if (!file->open(QIODevice::WriteOnly)) {
        DownloadResult result;
        result.fileError = QStringLiteral("Cannot create file \"%1\". %2")
                               .arg(QDir::toNativeSeparators(m_fileName), file->errorString());
        emit finished(result);
        return;
    }
    m_get = new HttpGetJob(m_url, m_settings, std::move(file), this);
    connect(m_get, &HttpGetJob::progress, this, &DownloadJob::progress);
    connect(m_get, &HttpGetJob::finished, this, &DownloadJob::transferred);
    m_get->start();
}

void DownloadJob::abort()
{
    if (m_get)
        m_get->abort();
}

void DownloadJob::transferred(const HttpGetResult &http)
{
    DownloadResult result;
    result.http = http;
    // An uncommitted file takes its temporary with it when it goes.
    const std::unique_ptr<QIODevice> body = m_get->takeBody();
    auto *file = static_cast<AtomicFile *>(body.get());
    if (!http.succeeded())
        result.error = http.reasonPhrase;
    else if (!file->commit())
        result.error = file->errorString();
    else
        result.succeeded = true;
    emit finished(result);
}

} // namespace norvale::update
