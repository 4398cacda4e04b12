// A main window in a temporary program folder, with the scripted desktop.
#pragma once

#include "Application.h"
#include "FakeDesktop.h"
#include "MainWindow.h"
#include "SettingsLocation.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace norvale::test {

struct ShellFixture {
    QTemporaryDir folder;
    FakeDesktop desktop;
    std::unique_ptr<TfrmMain> window;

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

    TfrmMain *create()
    {
        window = std::make_unique<TfrmMain>(folder.path());
        return window.get();
    }

    TfrmMain *createAndShow()
    {
        create();
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("main window did not become active");
        return window.get();
    }
};

} // namespace norvale::test
