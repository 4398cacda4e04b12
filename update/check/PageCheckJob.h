// One fetch of the update page as a job: the page is read into memory and
// its values taken out as the tags name them. A redirect tag is reported,
// not followed: the caller decides whether to fetch the next page.
#pragma once

#include "update/check/HttpGetJob.h"
#include "update/page/PageInfo.h"

#include <QObject>
#include <QString>

#include <optional>

namespace norvale::update {

struct PageCheckResult {
    HttpGetResult http;
    // What the page said; empty when the fetch failed, and holding what was
    // read before the date when the date did not read.
    PageInfo page;
    // Set when the page's date did not read: the reader's message.
    std::optional<QString> dateError;
};

class PageCheckJob : public QObject {
    Q_OBJECT
public:
    PageCheckJob(const QString &url, const PageTags &tags, PageDateFormat dateFormat,
                 const HttpSettings &settings, QObject *parent = nullptr);

    void start();
    void abort();

signals:
    void finished(const norvale::update::PageCheckResult &result);

private:
    void fetched(const HttpGetResult &http);

    PageTags m_tags;
    PageDateFormat m_dateFormat;
    HttpGetJob *m_get; // a child of the job
};

} // namespace norvale::update
