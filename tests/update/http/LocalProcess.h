// A server program a test starts on 127.0.0.1 and stops again: started on a
// port that was free a moment before, ready once that port takes
// connections, ended when the object goes.
#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace norvale::test {

inline quint16 freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class LocalProcess {
public:
    ~LocalProcess() { stop(); }

    // False, with the reason in error(), when the program did not start or
    // did not listen on `port` within the time given.
    bool start(const QString &program, const QStringList &arguments, quint16 port, int ms = 15000)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, arguments);
        if (!m_process.waitForStarted(ms)) {
            m_error = m_process.errorString();
            return false;
        }
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            if (m_process.state() != QProcess::Running) {
                m_error =
                    QStringLiteral("ended early: ") + QString::fromLocal8Bit(m_process.readAll());
                return false;
            }
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            if (probe.waitForConnected(200))
                return true;
            QTest::qWait(50);
        }
        m_error = QStringLiteral("not listening: ") + QString::fromLocal8Bit(m_process.readAll());
        return false;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString error() const { return m_error; }
    QByteArray output() { return m_process.readAll(); }

private:
    QProcess m_process;
    QString m_error;
};

} // namespace norvale::test
