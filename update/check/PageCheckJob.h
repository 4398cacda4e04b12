// One fetch of the update page as a job: the page is read into memory and
// its values taken out as the tags name them. A redirect tag is reported,
// not followed: the checker decides whether to fetch the next page. Ends as
// the GET ended, or with the date reader's ErrorKind::Format error when the
// page's date does not read.
#pragma once

#include "update/check/HttpGetJob.h"
#include "update/page/PageInfo.h"

#include <QString>

namespace norvale::update {

class PageCheckJob : public Job {
    Q_OBJECT
public:
    PageCheckJob(const QString &url, const PageTags &tags, PageDateFormat dateFormat,
                 const HttpSettings &settings, QObject *parent = nullptr);

    void start() override;
    void abort() override;

    const HttpReply &reply() const { return m_get->reply(); }
    // What the page said; empty when the fetch failed, and holding what was
    // read before the date when the date did not read.
    const PageInfo &page() const { return m_page; }

private:
    void fetched();

    PageTags m_tags;
    PageDateFormat m_dateFormat;
    HttpGetJob *m_get; // a child of the job
    PageInfo m_page;
};

} // namespace norvale::update
