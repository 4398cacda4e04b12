#include "update/check/PageCheckJob.h"

#include "update/page/PageLines.h"
#include "update/page/PageParser.h"
#include "update/page/ProductDate.h"

#include <QBuffer>

namespace norvale::update {

namespace {

std::unique_ptr<QIODevice> pageBuffer()
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::ReadWrite);
    return buffer;
}

} // namespace

PageCheckJob::PageCheckJob(const QString &url, const PageTags &tags, PageDateFormat dateFormat,
                           const HttpSettings &settings, QObject *parent)
    : QObject(parent), m_tags(tags), m_dateFormat(dateFormat),
      m_get(new HttpGetJob(url, settings, pageBuffer(), this))
{
    connect(m_get, &HttpGetJob::finished, this, &PageCheckJob::fetched);
}

void PageCheckJob::start()
{
    m_get->start();
}

void PageCheckJob::abort()
{
    m_get->abort();
}

void PageCheckJob::fetched(const HttpGetResult &http)
{
    PageCheckResult result;
    result.http = http;
    if (http.succeeded()) {
        const auto *page = static_cast<const QBuffer *>(m_get->body());
        // The date reader's exception stays inside this job.
        try {
            parsePageInfo(splitPageLines(page->data()), m_tags, m_dateFormat, result.page);
        } catch (const PageDateError &error) {
            result.dateError = error.message();
        }
    }
    emit finished(result);
}

} // namespace norvale::update
