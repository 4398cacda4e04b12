// Drives the real minisign tool for tests: makes password-less key pairs and
// signs files with them, all inside a folder the test owns.
#pragma once

#include <QByteArray>
#include <QString>

namespace norvale::test {

class MinisignTool {
public:
    struct KeyPair {
        QString publicKey;     // the base64 line of the .pub file
        QString secretKeyPath; // the .key file
    };

    static bool available();

    explicit MinisignTool(QString folder);

    // Both give an empty result when the tool fails; lastError() says why.
    KeyPair generateKeyPair(const QString &name);
    enum class Form { Prehashed, Legacy };
    QByteArray sign(const KeyPair &keyPair, const QString &filePath, Form form,
                    const QString &trustedComment = QStringLiteral("release 1.01"));

    QString lastError() const { return m_lastError; }

private:
    bool run(const QStringList &arguments);

    QString m_folder;
    QString m_lastError;
    int m_signatures = 0;
};

} // namespace norvale::test
