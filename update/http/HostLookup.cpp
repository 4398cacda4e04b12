/*
 * Uses the system resolver through QHostInfo::lookupHost and hands done an empty list whenever the
 * lookup reports any error.
 */
#include "update/http/HostLookup.h"

#include <QHostInfo>

namespace norvale::update {

HostLookup systemHostLookup()
{
    return [](const QString &host, QObject *context, HostLookupDone done) {
        QHostInfo::lookupHost(host, context, [done = std::move(done)](const QHostInfo &info) {
            done(info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>{});
        });
    };
}

} // namespace norvale::update
