#include "update/page/VersionCompare.h"

#include "update/page/WholeNumber.h"

#include <algorithm>

namespace norvale::update {

namespace {

// One version component; a text that is not a whole number counts as 0.
qint32 componentValue(QStringView text)
{
    const std::optional<QByteArray> bytes = pageBytes(text);
    if (!bytes)
        return 0;
    return readWholeNumber(*bytes).value_or(0);
}

// A dotted version read from the front. While the text has a dot, each step
// takes the component before it; after the last dot the rest stays the
// current component for every later step.
class ComponentReader {
public:
    explicit ComponentReader(QStringView text) : m_rest(text) {}

    // The current component's value; true in hasDot when a dot ended it.
    qint32 next(bool &hasDot)
    {
        const qsizetype dot = m_rest.indexOf(u'.');
        hasDot = dot >= 0;
        if (!hasDot) {
            // The last component is read once, however often it is compared.
            if (!m_lastRead) {
                m_last = componentValue(m_rest);
                m_lastRead = true;
            }
            return m_last;
        }
        const qint32 value = componentValue(m_rest.first(dot));
        m_rest = m_rest.sliced(dot + 1);
        return value;
    }

private:
    QStringView m_rest;
    bool m_lastRead = false;
    qint32 m_last = 0;
};

} // namespace

bool isNewerVersion(VersionFormat format, const QString &current, const QString &offered)
{
    if (format == VersionFormat::SimpleString) {
        return std::lexicographical_compare(
            current.cbegin(), current.cend(), offered.cbegin(), offered.cend(),
            [](QChar a, QChar b) { return a.unicode() < b.unicode(); });
    }

    ComponentReader installed(current);
    ComponentReader offer(offered);
    bool installedHasMore = true;
    while (installedHasMore) {
        bool offerHasMore = false;
        const qint32 a = installed.next(installedHasMore);
        const qint32 b = offer.next(offerHasMore);
        if (a < b)
            return true;
        if (a > b)
            return false;
    }
    return false;
}

} // namespace norvale::update
