// Addresses taken apart, relocations resolved, and the exact bytes of the one
// request the client sends.
#include "update/http/HttpAddress.h"

#include "tests/support/TestMain.h"

#include <QTest>

using norvale::update::HttpAddress;

// Checks HttpAddress on its own, without a network: parse(), getRequest() and resolve().
class TestHttpAddress : public QObject {
    Q_OBJECT
private slots:
    void request_data();
    void request();
    void refusesWhatIsNoHttpAddress_data();
    void refusesWhatIsNoHttpAddress();
    void resolvesRelocations_data();
    void resolvesRelocations();
};

// Each row gives an address, the request sent straight to its server, and the request sent to a
// proxy. Both are HTTP/1.0 with a Host line only, ended by a blank line.
void TestHttpAddress::request_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("direct");
    QTest::addColumn<QByteArray>("viaProxy");

    // The query goes out unchanged, and the proxy form carries the whole address on the request
    // line.
    QTest::newRow("update page with referral query")
        << "http://www.brannick.example/kelvomo.htm?ref=kelvo100FreefrmUpdate"
        << QByteArray("GET /kelvomo.htm?ref=kelvo100FreefrmUpdate HTTP/1.0\r\n"
                      "Host: www.brannick.example\r\n\r\n")
        << QByteArray("GET http://www.brannick.example/kelvomo.htm?ref=kelvo100FreefrmUpdate "
                      "HTTP/1.0\r\nHost: www.brannick.example\r\n\r\n");
    // An empty path becomes "/" in both forms.
    QTest::newRow("missing path is the root")
        << "http://www.brannick.example"
        << QByteArray("GET / HTTP/1.0\r\nHost: www.brannick.example\r\n\r\n")
        << QByteArray(
               "GET http://www.brannick.example/ HTTP/1.0\r\nHost: www.brannick.example\r\n\r\n");
    // "/" goes in before the "?", so the target is "/?x=1".
    QTest::newRow("query without a path")
        << "http://host.example?x=1"
        << QByteArray("GET /?x=1 HTTP/1.0\r\nHost: host.example\r\n\r\n")
        << QByteArray("GET http://host.example/?x=1 HTTP/1.0\r\nHost: host.example\r\n\r\n");
    // The Host line and the proxy request line keep any port that is not 80.
    QTest::newRow("port other than 80 is named")
        << "http://127.0.0.1:8080/files/update.exe"
        << QByteArray("GET /files/update.exe HTTP/1.0\r\nHost: 127.0.0.1:8080\r\n\r\n")
        << QByteArray("GET http://127.0.0.1:8080/files/update.exe HTTP/1.0\r\nHost: "
                      "127.0.0.1:8080\r\n\r\n");
    // An explicit :80 is dropped from both Host and the proxy line.
    QTest::newRow("port 80 is left out")
        << "http://host.example:80/a" << QByteArray("GET /a HTTP/1.0\r\nHost: host.example\r\n\r\n")
        << QByteArray("GET http://host.example/a HTTP/1.0\r\nHost: host.example\r\n\r\n");
    // Scheme and host come out in lower case, while the path keeps its capitals.
    QTest::newRow("scheme and host in capitals")
        << "HTTP://WWW.Brannick.Example/Kelvomo.htm"
        << QByteArray("GET /Kelvomo.htm HTTP/1.0\r\nHost: www.brannick.example\r\n\r\n")
        << QByteArray("GET http://www.brannick.example/Kelvomo.htm HTTP/1.0\r\nHost: "
                      "www.brannick.example\r\n\r\n");
    // The fragment is never sent, in either form.
    QTest::newRow("fragment stays home")
        << "http://host.example/page.htm#top"
        << QByteArray("GET /page.htm HTTP/1.0\r\nHost: host.example\r\n\r\n")
        << QByteArray("GET http://host.example/page.htm HTTP/1.0\r\nHost: host.example\r\n\r\n");
    // The space is sent as %20.
    QTest::newRow("space in the path goes out encoded")
        << "http://host.example/read me.txt"
        << QByteArray("GET /read%20me.txt HTTP/1.0\r\nHost: host.example\r\n\r\n")
        << QByteArray(
               "GET http://host.example/read%20me.txt HTTP/1.0\r\nHost: host.example\r\n\r\n");
    // The brackets stay around the IPv6 address, in Host as well as on the proxy line.
    QTest::newRow("IPv6 literal in brackets")
        << "http://[::1]:8000/x" << QByteArray("GET /x HTTP/1.0\r\nHost: [::1]:8000\r\n\r\n")
        << QByteArray("GET http://[::1]:8000/x HTTP/1.0\r\nHost: [::1]:8000\r\n\r\n");
}

void TestHttpAddress::request()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, direct);
    QFETCH(QByteArray, viaProxy);
    // An empty optional means the address was refused.
    const std::optional<HttpAddress> address = HttpAddress::parse(url);
    QVERIFY(address);
    // false asks for the direct form, true for the proxy form.
    QCOMPARE(address->getRequest(false), direct);
    QCOMPARE(address->getRequest(true), viaProxy);
}

// Refused: schemes other than http, no scheme, an empty host, an empty string, and a port above
// 65535.
void TestHttpAddress::refusesWhatIsNoHttpAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("secure scheme") << "https://host.example/x";
    QTest::newRow("file scheme") << "file:///etc/passwd";
    QTest::newRow("no scheme") << "host.example/x";
    QTest::newRow("no host") << "http:///x";
    QTest::newRow("empty") << "";
    QTest::newRow("port out of range") << "http://host.example:70000/";
}

void TestHttpAddress::refusesWhatIsNoHttpAddress()
{
    QFETCH(QString, url);
    QVERIFY(!HttpAddress::parse(url));
}

// Each row gives a base address, a Location value and the address that resolve() returns.
void TestHttpAddress::resolvesRelocations_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("resolved");

    QTest::newRow("absolute address") << "http://a.example/x/page.htm"
                                      << "http://b.example:81/y"
                                      << "http://b.example:81/y";
    // A path starting with "/" replaces the whole path but keeps the host and port 8080.
    QTest::newRow("absolute path keeps host and port") << "http://a.example:8080/x/page.htm"
                                                       << "/new/page.htm"
                                                       << "http://a.example:8080/new/page.htm";
    // A relative path replaces the last segment of the base path, so /x/page.htm gives
    // /x/other.htm.
    QTest::newRow("relative path against the folder") << "http://a.example/x/page.htm"
                                                      << "other.htm"
                                                      << "http://a.example/x/other.htm";
    // ".." climbs from the folder /x/y/ to /x/.
    QTest::newRow("parent folder") << "http://a.example/x/y/page.htm"
                                   << "../z.htm"
                                   << "http://a.example/x/z.htm";
    // A Location that is only a query replaces the query and keeps the path.
    QTest::newRow("query only") << "http://a.example/x/page.htm?a=1"
                                << "?b=2"
                                << "http://a.example/x/page.htm?b=2";
    // "//c.example/d" takes the base's scheme, http, and its own host.
    QTest::newRow("scheme-relative") << "http://a.example/x"
                                     << "//c.example/d"
                                     << "http://c.example/d";
}

void TestHttpAddress::resolvesRelocations()
{
    QFETCH(QString, base);
    QFETCH(QString, location);
    QFETCH(QString, resolved);
    QCOMPARE(HttpAddress::resolve(base, location), resolved);
}

NORVALE_TEST_MAIN(TestHttpAddress)
#include "tst_HttpAddress.moc"
