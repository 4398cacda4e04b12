// Watches one HttpClient for a test: what onBodyData and onRequestDone reported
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
        client.onBodyData = [this](QObject *sender) {
            docDataSender = sender;
            const QIODevice *stream = this->client.receiveStream();
            docData.append({this->client.bytesReceived(), stream ? stream->size() : -1});
        };
        client.onRequestDone = [this](QObject *sender, int rqType, quint16 error) {
            ++doneCount;
            doneSender = sender;
            doneType = rqType;
            doneError = error;
            busyInDone = this->client.busy();
        };
    }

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
    QObject *docDataSender = nullptr;
    int doneCount = 0;
    QObject *doneSender = nullptr;
    int doneType = 0;
    quint16 doneError = 0xffff;
    bool busyInDone = true;
};

} // namespace norvale::test
