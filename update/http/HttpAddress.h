// An "http://" address taken apart into what a GET request needs, and the
// request bytes built from it. Pure: no sockets, no event loop.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace norvale::update {

struct HttpAddress {
    QString host; // lower case; IPv6 literals without brackets
    quint16 port = 80;
    QByteArray target; // path and query, never empty ("/" at least)

    // Null when the text is not an http address with a host.
    static std::optional<HttpAddress> parse(const QString &url);

    // A relocation target, relative or absolute, resolved against the
    // address that answered with it.
    static QString resolve(const QString &base, const QString &location);

    // "host" or "host:port" (the port only when it is not 80).
    QByteArray hostHeader() const;
    // The whole address, as a proxy wants it on the request line.
    QByteArray absoluteForm() const;

    // The one request this client ever sends: a plain HTTP/1.0 GET with a Host
    // header and nothing else.
    QByteArray getRequest(bool viaProxy) const;
};

} // namespace norvale::update
