// A main window in a temporary program folder, with the scripted desktop.
#pragma once

#include "platform/Application.h"
#include "shell/MainWindow.h"
#include "shell/UpdateModule.h"
#include "shell/settings/SettingsLocation.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/TestMain.h"
#include "update/ui/UpdatePresenter.h"
#include "update/ui/UpdateComponent.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace norvale::test {

struct ShellFixture {
    QTemporaryDir folder;
    FakeDesktop desktop;
    std::unique_ptr<MainWindow> window;

    QString settingsPath() const
    {
        return findFileIgnoringCase(folder.path(), QStringLiteral("Kelvo.ini"));
    }

    void writeSettings(const QByteArray &content, const QString &name = QStringLiteral("kelvo.Ini"))
    {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The settings file, whatever the case of its name.
    QByteArray readSettings() const
    {
        QFile file(findFileIgnoringCase(folder.path(), QStringLiteral("Kelvo.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    MainWindow *create()
    {
        // The update component is linked into the tests, not loaded.
        useLinkedUpdateComponent(&update::linkedUpdateComponent());
        window = std::make_unique<MainWindow>(folder.path());
        return window.get();
    }

    MainWindow *createAndShow()
    {
        create();
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("main window did not become active");
        return window.get();
    }

    // Sends the window's update checks through a proxy on a loopback port
    // where nothing listens, so they fail at once and reach no other host;
    // false when no port could be had.
    bool sendUpdateChecksNowhere()
    {
        QTcpServer closed;
        if (!closed.listen(QHostAddress::LocalHost))
            return false;
        const quint16 port = closed.serverPort();
        closed.close();
        auto *presenter = qobject_cast<update::UpdatePresenter *>(window->updateChecker());
        if (!presenter)
            return false;
        presenter->checker().setProxyHost(QStringLiteral("127.0.0.1"));
        presenter->checker().setProxyPort(port);
        return true;
    }
};

} // namespace norvale::test
