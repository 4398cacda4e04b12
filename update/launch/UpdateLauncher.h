// Starts a downloaded update file: a program is run directly, any other file
// goes to the desktop's "open". Paths are used as given; nothing passes
// through a shell.
#pragma once

#include <QByteArray>
#include <QString>

namespace norvale::update {

// True when the file begins like something the system can execute: the ELF
// magic or a "#!" interpreter line.
bool isProgramFile(const QString &path);

// A program file gets its owner-execute bit and is started detached with the
// split `runParams`; any other file is opened through the desktop. False when
// the file is missing or the start failed.
bool startFile(const QString &path, const QString &runParams);

// Checks the file's minisign signature against `publicKey` and starts it only
// when the check holds. False when refused or when the start failed.
bool verifyThenStart(const QString &path, const QByteArray &minisig, const QString &publicKey,
                     const QString &runParams);

} // namespace norvale::update
