// How the HTTP client turns a host name into addresses. The program uses the
// system resolver; tests put in a lookup of their own, so that no test ever
// sends a name query out of the machine.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace norvale::update {

using HostLookupDone = std::function<void(const QList<QHostAddress> &addresses)>;

// Starts resolving `host` and calls `done` later, on the event loop of
// `context`'s thread, with the addresses found (none when it failed). A call
// that arrives after `context` is gone is dropped.
using HostLookup = std::function<void(const QString &host, QObject *context, HostLookupDone done)>;

HostLookup systemHostLookup();

} // namespace norvale::update
