// Watches one THttpCli for a test: what OnDocData and OnRequestDone reported
// and when, and a wait for the end of the request.
#pragma once

#include "THttpCli.h"

#include <QDeadlineTimer>
#include <QTest>

namespace norvale::test {

struct RequestWatch {
    struct DocData {
        qint64 rcvdCount;
        qint64 streamSize;
    };

    explicit RequestWatch(update::THttpCli &client) : client(client)
    {
        client.OnDocData = [this](QObject *sender) {
            docDataSender = sender;
            const QIODevice *stream = this->client.RcvdStream();
            docData.append({this->client.RcvdCount(), stream ? stream->size() : -1});
        };
        client.OnRequestDone = [this](QObject *sender, int rqType, quint16 error) {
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

    update::THttpCli &client;
    QList<DocData> docData;
    QObject *docDataSender = nullptr;
    int doneCount = 0;
    QObject *doneSender = nullptr;
    int doneType = 0;
    quint16 doneError = 0xffff;
    bool busyInDone = true;
};

} // namespace norvale::test
