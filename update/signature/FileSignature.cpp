/*
 * Verifies a file on disk against a minisign signature with libsodium. The public key and the
 * .minisig text are parsed first, and their key ids must agree. Then the file's bytes, or their
 * BLAKE2b-512 hash in the prehashed form, are checked with Ed25519, and last the global signature
 * over the signature and trusted comment is checked. The first step that fails ends the check and
 * becomes a SignatureCheck with valid false and its reason.
 */
#include "update/signature/FileSignature.h"

#include "BuildConfig.h"
#include "update/signature/MinisignFormat.h"

#include <QFile>

#include <sodium.h>

namespace norvale::update {

namespace {

bool sodiumReady()
{
    // The function-local static runs sodium_init once per process; a failed initialisation is
    // remembered and refuses every later check.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

SignatureCheck refuse(const QString &reason)
{
    return {false, reason};
}

// The BLAKE2b-512 hash of the file, read in blocks so that a large update
// never sits in memory as a whole.
bool hashFile(QFile &file, std::array<unsigned char, crypto_generichash_BYTES_MAX> &hash)
{
    crypto_generichash_state state;
    // hash.size() is crypto_generichash_BYTES_MAX, 64 bytes: the 512-bit hash that "ED" signatures
    // cover.
    crypto_generichash_init(&state, nullptr, 0, hash.size());
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(block.data(), block.size());
        // A negative read is a device error; 0 means the end of the file and ends the loop.
        if (read < 0)
            return false;
        if (read == 0)
            break;
        crypto_generichash_update(&state,
                                  reinterpret_cast<const unsigned char *>(block.constData()),
                                  static_cast<unsigned long long>(read));
    }
    crypto_generichash_final(&state, hash.data(), hash.size());
    return true;
}

// Returns an empty reason when the file's own signature holds.
QString checkFileBytes(QFile &file, const MinisignSignature &signature,
                       const MinisignPublicKey &key)
{
    if (signature.prehashed) {
        std::array<unsigned char, crypto_generichash_BYTES_MAX> hash;
        if (!hashFile(file, hash))
            return QStringLiteral("the file could not be read: %1").arg(file.errorString());
        // In the prehashed form the Ed25519 signature is checked over the 64-byte hash, not over
        // the file's bytes.
        if (crypto_sign_verify_detached(signature.signature.data(), hash.data(), hash.size(),
                                        key.key.data()) != 0)
            return QStringLiteral("the file does not match its signature");
        return {};
    }

    // The legacy form signs the raw bytes: map the file instead of copying it.
    const qint64 size = file.size();
    const uchar *bytes = nullptr;
    // An empty file is not mapped; its empty message is verified with a null pointer and length 0.
    if (size > 0) {
        bytes = file.map(0, size);
        if (!bytes)
            return QStringLiteral("the file could not be mapped: %1").arg(file.errorString());
    }
    const int result = crypto_sign_verify_detached(
        signature.signature.data(), bytes, static_cast<unsigned long long>(size), key.key.data());
    // The mapping is released before the result is looked at, so both outcomes leave the file
    // unmapped.
    if (bytes)
        file.unmap(const_cast<uchar *>(bytes));
    if (result != 0)
        return QStringLiteral("the file does not match its signature");
    return {};
}

bool globalSignatureHolds(const MinisignSignature &signature, const MinisignPublicKey &key)
{
    // The message is the 64 signature bytes followed by the trusted comment bytes, in that order.
    QByteArray signedText(reinterpret_cast<const char *>(signature.signature.data()),
                          qsizetype(signature.signature.size()));
    signedText += signature.trustedComment;
    return crypto_sign_verify_detached(
               signature.globalSignature.data(),
               reinterpret_cast<const unsigned char *>(signedText.constData()),
               static_cast<unsigned long long>(signedText.size()), key.key.data()) == 0;
}

} // namespace

SignatureCheck verifyFileSignature(const QString &filePath, const QByteArray &minisig,
                                   const QString &publicKeyBase64)
{
    if (!sodiumReady())
        return refuse(QStringLiteral("the crypto library could not be initialised"));

    QString error;
    const auto key = parsePublicKey(publicKeyBase64, &error);
    if (!key)
        return refuse(error);
    const auto signature = parseSignatureFile(minisig, &error);
    if (!signature)
        return refuse(error);
    // Comparing key ids first gives a reason that names both ids when the file was signed with
    // another key, before any cryptography runs.
    if (signature->keyId != key->keyId)
        return refuse(QStringLiteral("the signature was made with key id %1, not with key id %2")
                          .arg(keyIdText(signature->keyId), keyIdText(key->keyId)));

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("the file could not be opened: %1").arg(file.errorString()));
    error = checkFileBytes(file, *signature, *key);
    if (!error.isEmpty())
        return refuse(error);
    // Both signatures must hold. A file mismatch is reported before a trusted comment mismatch.
    if (!globalSignatureHolds(*signature, *key))
        return refuse(QStringLiteral("the trusted comment does not match its global signature"));
    return {true, {}};
}

QString makerUpdateKey()
{
    return QString::fromLatin1(build::updateKey);
}

} // namespace norvale::update
