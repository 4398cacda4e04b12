// The two texts of a minisign signature check: the maker's public key (the
// base64 line of a minisign .pub file) and a .minisig signature file. Only
// parsing here; the cryptography is in FileSignature.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace norvale::update {

// A signature file is a few lines; anything larger is not one.
inline constexpr qsizetype maxSignatureFileSize = 64 * 1024;

using KeyId = std::array<unsigned char, 8>;

struct MinisignPublicKey {
    KeyId keyId{};
    std::array<unsigned char, 32> key{};
};

struct MinisignSignature {
    // "ED": the signature covers the BLAKE2b-512 hash of the file;
    // "Ed" (legacy): it covers the file's bytes themselves.
    bool prehashed = true;
    KeyId keyId{};
    std::array<unsigned char, 64> signature{};
    // The bytes after "trusted comment: ", without the line end.
    QByteArray trustedComment;
    // Covers signature || trustedComment.
    std::array<unsigned char, 64> globalSignature{};
};

// Both return nothing when the text is malformed and then set *error.
std::optional<MinisignPublicKey> parsePublicKey(const QString &base64, QString *error);
std::optional<MinisignSignature> parseSignatureFile(const QByteArray &minisig, QString *error);

// The key id as minisign prints it (the 8 bytes as a little-endian number).
QString keyIdText(const KeyId &keyId);

} // namespace norvale::update
