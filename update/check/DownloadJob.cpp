/*
 * Writes the download through an AtomicFile that the child HttpGetJob owns as its body device.
 * When the GET finishes, transferred() takes the file back and commits it only after a successful
 * transfer. Progress is forwarded from the child unchanged.
 */
#include "update/check/DownloadJob.h"

#include "platform/files/AtomicFile.h"

#include <QDir>

namespace norvale::update {

DownloadJob::DownloadJob(const QString &url, const QString &fileName, const HttpSettings &settings,
                         QObject *parent)
    : Job(parent), m_url(url), m_fileName(fileName), m_settings(settings)
{
}

void DownloadJob::start()
{
    // Once a GET exists, a second start() does nothing.
    if (m_get)
        return;
    auto file = std::make_unique<AtomicFile>(m_fileName);
    // On failure no GET is made, so m_get stays null: reply() is empty and abort() does nothing.
    if (!file->open(QIODevice::WriteOnly)) {
        emitResult(
            Status::failure(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(m_fileName), file->errorString()),
                            ErrorKind::File));
        return;
    }
    m_get = new HttpGetJob(m_url, m_settings, std::move(file), this);
    connect(m_get, &HttpGetJob::progress, this, &DownloadJob::progress);
    // The child's finished signal is the single place where this job ends.
    connect(m_get, &Job::finished, this, &DownloadJob::transferred);
    m_get->start();
}

void DownloadJob::abort()
{
    if (m_get)
        m_get->abort();
}

void DownloadJob::transferred()
{
    // An uncommitted file takes its temporary with it when it goes.
    const std::unique_ptr<QIODevice> body = m_get->takeBody();
    // The cast holds because the only body ever given is the AtomicFile made in start().
    auto *file = static_cast<AtomicFile *>(body.get());
    // A transfer failure is reported before any commit, and commit is tried only when the transfer
    // was ok.
    if (!m_get->ok())
        emitResult(m_get->status());
    else if (!file->commit())
        emitResult(Status::failure(file->errorString(), ErrorKind::Refused));
    else
        emitResult({});
}

} // namespace norvale::update
