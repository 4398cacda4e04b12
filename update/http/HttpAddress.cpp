/*
 * Takes an http address apart into host, port and request target, resolves relocation targets
 * against the address that sent them, and builds the Host header and the HTTP/1.0 GET bytes, in
 * proxy form when asked.
 */
#include "update/http/HttpAddress.h"

#include <QUrl>

namespace norvale::update {

std::optional<HttpAddress> HttpAddress::parse(const QString &url)
{
    const QUrl parsed(url.trimmed(), QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.scheme() != QLatin1String("http") || parsed.host().isEmpty())
        return std::nullopt;
    // port(80) yields 80 when the address names no port.
    const int port = parsed.port(80);
    if (port <= 0 || port > 65535)
        return std::nullopt;

    HttpAddress address;
    address.host = parsed.host(QUrl::FullyEncoded); // ACE form for names with accents
    address.port = quint16(port);
    // The fragment stays on this side; everything from the path on goes out.
    address.target =
        parsed.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!address.target.startsWith('/'))
        address.target.prepend('/');
    return address;
}

QString HttpAddress::resolve(const QString &base, const QString &location)
{
    const QUrl relative(location.trimmed(), QUrl::TolerantMode);
    return QUrl(base, QUrl::TolerantMode).resolved(relative).toString(QUrl::FullyEncoded);
}

QByteArray HttpAddress::hostHeader() const
{
    QByteArray text = host.toUtf8();
    // A colon marks an IPv6 literal: ::1 on port 8080 gives "[::1]:8080".
    if (host.contains(u':'))
        text = '[' + text + ']';
    if (port != 80)
        text += ':' + QByteArray::number(port);
    return text;
}

QByteArray HttpAddress::absoluteForm() const
{
    return "http://" + hostHeader() + target;
}

QByteArray HttpAddress::getRequest(bool viaProxy) const
{
    return "GET " + (viaProxy ? absoluteForm() : target) + " HTTP/1.0\r\nHost: " + hostHeader() +
           "\r\n\r\n";
}

} // namespace norvale::update
