/*
 * Parses minisign public keys and .minisig files into fixed-size byte arrays. Every base64 part
 * goes through decodeExact, and its bytes are then split by offset: two algorithm bytes, eight
 * key-id bytes, then the key or the signature. Failures go through fail, which sets the optional
 * error text and returns nullopt.
 */
#include "update/signature/MinisignFormat.h"

#include <QList>

#include <algorithm>

namespace norvale::update {

namespace {

constexpr char untrustedPrefix[] = "untrusted comment: ";
constexpr char trustedPrefix[] = "trusted comment: ";

// Strict base64: only the canonical encoding of exactly `size` bytes passes,
// so stray characters, missing padding or trailing data are refused.
std::optional<QByteArray> decodeExact(const QByteArray &text, qsizetype size)
{
    const auto decoded = QByteArray::fromBase64Encoding(
        text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // Encoding the decoded bytes again and comparing them with the input refuses any text that is
    // not the one canonical encoding of those bytes.
    if (!decoded || decoded.decoded.size() != size || decoded.decoded.toBase64() != text)
        return std::nullopt;
    return decoded.decoded;
}

template <std::size_t N>
void copyBytes(std::array<unsigned char, N> &target, const QByteArray &source, qsizetype offset)
{
    // copy_n reads N bytes from offset, so offset + N must not pass the decoded size; each caller
    // passes sizes that decodeExact has checked, such as 10 + 32 = 42 for a key.
    std::copy_n(source.constData() + offset, N, reinterpret_cast<char *>(target.data()));
}

std::nullopt_t fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

} // namespace

std::optional<MinisignPublicKey> parsePublicKey(const QString &base64, QString *error)
{
    const QString trimmed = base64.trimmed();
    if (trimmed.isEmpty())
        return fail(error, QStringLiteral("no public key is set"));
    // 42 bytes: "Ed", the 8-byte key id and the 32-byte Ed25519 public key.
    const auto bytes = decodeExact(trimmed.toLatin1(), 2 + 8 + 32);
    if (!bytes)
        return fail(error, QStringLiteral("the public key is not a minisign public key"));
    if (!bytes->startsWith("Ed"))
        return fail(error, QStringLiteral("the public key is not an Ed25519 key"));
    MinisignPublicKey key;
    copyBytes(key.keyId, *bytes, 2);
    copyBytes(key.key, *bytes, 10);
    return key;
}

std::optional<MinisignSignature> parseSignatureFile(const QByteArray &minisig, QString *error)
{
    if (minisig.isEmpty())
        return fail(error, QStringLiteral("the signature file is empty"));
    if (minisig.size() > maxSignatureFileSize)
        return fail(error, QStringLiteral("the signature file is too large"));

    // Four lines; CRLF line ends and a missing final line end are fine.
    QByteArray text = minisig;
    // Only one final line end is dropped, so a trailing empty line makes five lines and is
    // refused.
    if (text.endsWith('\n'))
        text.chop(1);
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (lines.size() != 4)
        return fail(error, QStringLiteral("the signature file does not have four lines"));
    if (!lines[0].startsWith(untrustedPrefix))
        return fail(error, QStringLiteral("the signature file lacks its untrusted comment line"));
    if (!lines[2].startsWith(trustedPrefix))
        return fail(error, QStringLiteral("the signature file lacks its trusted comment line"));

    // 74 bytes: two algorithm bytes, the 8-byte key id and the 64-byte signature.
    const auto signatureLine = decodeExact(lines[1], 2 + 8 + 64);
    if (!signatureLine)
        return fail(error, QStringLiteral("the signature line is malformed"));
    const auto globalLine = decodeExact(lines[3], 64);
    if (!globalLine)
        return fail(error, QStringLiteral("the global signature line is malformed"));

    MinisignSignature signature;
    // The algorithm bytes are compared case by case: "ED" means prehashed, "Ed" the legacy form,
    // and anything else is refused.
    if (signatureLine->startsWith("ED"))
        signature.prehashed = true;
    else if (signatureLine->startsWith("Ed"))
        signature.prehashed = false;
    else
        return fail(error, QStringLiteral("the signature uses an unknown algorithm"));
    copyBytes(signature.keyId, *signatureLine, 2);
    copyBytes(signature.signature, *signatureLine, 10);
    // sizeof counts the terminating NUL, so subtracting 1 gives the prefix's 17 characters.
    signature.trustedComment = lines[2].mid(qsizetype(sizeof trustedPrefix) - 1);
    copyBytes(signature.globalSignature, *globalLine, 0);
    return signature;
}

QString keyIdText(const KeyId &keyId)
{
    QString text;
    // Walking the bytes from last to first prints them as a little-endian number; bytes 01 02 … 08
    // give "0807060504030201".
    for (auto byte = keyId.rbegin(); byte != keyId.rend(); ++byte)
        text += QStringLiteral("%1").arg(*byte, 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

} // namespace norvale::update
