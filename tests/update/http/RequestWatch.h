// Watches one HttpClient for a test: what bodyReceived and requestDone reported
// and when, and a wait for the end of the request.
#pragma once

#include "update/http/HttpClient.h"

#include <QDeadlineTimer>
#include <QTest>

namespace norvale::test {

struct RequestWatch {
    struct DocData {
        qint64 rcvdCount;
        qint64 streamSize;
    };

    explicit RequestWatch(update::HttpClient &client) : client(client)
    {
        QObject::connect(&client, &update::HttpClient::bodyReceived, &client, [this] {
            const QIODevice *stream = this->client.receiveStream();
            docData.append({this->client.bytesReceived(), stream ? stream->size() : -1});
        });
        QObject::connect(&client, &update::HttpClient::requestDone, &client, [this](quint16 error) {
            ++doneCount;
            doneError = error;
            busyInDone = this->client.busy();
        });
    }
    ~RequestWatch() { QObject::disconnect(&client, nullptr, &client, nullptr); }

    // Runs the event loop until the request has been reported ended; false
    // when it was not within `ms`.
    bool waitForDone(int ms = 15000)
    {
        QDeadlineTimer deadline(ms);
        while (doneCount == 0 && !deadline.hasExpired())
            QTest::qWait(5);
        return doneCount > 0;
    }

    update::HttpClient &client;
    QList<DocData> docData;
    int doneCount = 0;
    quint16 doneError = 0xffff;
    bool busyInDone = true;
};

} // namespace norvale::test
