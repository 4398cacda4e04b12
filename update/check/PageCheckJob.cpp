/*
 * Gives the GET job a fresh in-memory buffer. fetched() passes a failed GET through as it is;
 * otherwise it splits the buffered page into lines and reads them into m_page with the stored tags
 * and date format. The reader's Status becomes the job's result.
 */
#include "update/check/PageCheckJob.h"

#include "update/page/PageLines.h"
#include "update/page/PageParser.h"

#include <QBuffer>

namespace norvale::update {

namespace {

std::unique_ptr<QIODevice> pageBuffer()
{
    auto buffer = std::make_unique<QBuffer>();
    // Opened read-write, so the client can write into it and the page can be read back later.
    buffer->open(QIODevice::ReadWrite);
    return buffer;
}

} // namespace

PageCheckJob::PageCheckJob(const QString &url, const PageTags &tags, PageDateFormat dateFormat,
                           const HttpSettings &settings, QObject *parent)
    : Job(parent), m_tags(tags), m_dateFormat(dateFormat),
      m_get(new HttpGetJob(url, settings, pageBuffer(), this))
{
    connect(m_get, &Job::finished, this, &PageCheckJob::fetched);
}

void PageCheckJob::start()
{
    m_get->start();
}

void PageCheckJob::abort()
{
    m_get->abort();
}

void PageCheckJob::fetched()
{
    if (!m_get->ok()) {
        emitResult(m_get->status());
        return;
    }
    // The cast holds because the body is always the QBuffer made by pageBuffer().
    const auto *page = static_cast<const QBuffer *>(m_get->body());
    emitResult(parsePageInfo(splitPageLines(page->data()), m_tags, m_dateFormat, m_page));
}

} // namespace norvale::update
