// Checks that a file on disk carries the maker's minisign signature.
#pragma once

#include <QByteArray>
#include <QString>

namespace norvale::update {

struct SignatureCheck {
    bool valid = false;
    // Why the file was refused, for tests and logs; empty when valid.
    QString reason;
};

// Verifies `filePath` as it lies on disk against the .minisig text `minisig`
// and the public key `publicKeyBase64` (the base64 line of a minisign .pub
// file). Every failure, an empty key included, gives valid == false.
SignatureCheck verifyFileSignature(const QString &filePath, const QByteArray &minisig,
                                   const QString &publicKeyBase64);

// The key of this build that signs update files; empty when none was set.
QString makerUpdateKey();

} // namespace norvale::update
