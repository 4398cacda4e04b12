// Minisign signatures made by the real tool, checked by verifyFileSignature.
#include "tests/update/signature/MinisignTool.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestMain.h"
#include "update/signature/FileSignature.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using norvale::test::MinisignTool;
using namespace norvale::update;
using norvale::test::writeFile;

namespace {

// Checks verifyFileSignature against signatures made by the real minisign tool. initTestCase makes
// two key pairs and five signatures once in a temporary folder, and skips the whole case when
// minisign is missing. The data slot builds rows from those signatures, many of them altered by
// helpers that split a .minisig into lines, swap one line, or change one byte inside a base64
// line. Each row expects either a valid result with an empty reason or a rejection whose reason
// contains a given phrase. The data slot reads member keys and signatures, so it depends on
// initTestCase having filled them.
QList<QByteArray> linesOf(const QByteArray &minisig)
{
    QList<QByteArray> lines = minisig.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray joinLines(const QList<QByteArray> &lines)
{
    // The output always ends with one '\n', like the tool's own files, so an edited signature
    // differs only in the changed line.
    return lines.join('\n') + '\n';
}

QByteArray withLine(const QByteArray &minisig, int index, const QByteArray &line)
{
    QList<QByteArray> lines = linesOf(minisig);
    // The index must name an existing line; QList's operator[] does not add missing lines.
    lines[index] = line;
    return joinLines(lines);
}

// Decodes a base64 line, changes one byte and encodes it again, so that the
// line stays well-formed and only the content is wrong.
QByteArray withChangedByte(const QByteArray &minisig, int lineIndex, int byteIndex, char value)
{
    QByteArray bytes = QByteArray::fromBase64(linesOf(minisig).at(lineIndex));
    bytes[byteIndex] = value;
    return withLine(minisig, lineIndex, bytes.toBase64());
}

QByteArray withFlippedByte(const QByteArray &minisig, int lineIndex, int byteIndex)
{
    const QByteArray bytes = QByteArray::fromBase64(linesOf(minisig).at(lineIndex));
    // XOR with 0x01 flips the lowest bit, so the byte always changes whatever its value.
    return withChangedByte(minisig, lineIndex, byteIndex, char(bytes.at(byteIndex) ^ 0x01));
}

// More than one read block, so a hash of the first block alone would differ.
QByteArray payload()
{
    QByteArray bytes;
    for (int i = 0; i < 200 * 1024 + 123; ++i)
        bytes += char((i * 131 + i / 7) & 0xFF);
    return bytes;
}

} // namespace

class TestFileSignature : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void verifiesMinisignSignatures_data();
    void verifiesMinisignSignatures();

private:
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // The temporary folder and every key and signature in it are removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    MinisignTool::KeyPair m_maker;
    MinisignTool::KeyPair m_other;
    QByteArray m_prehashed;
    QByteArray m_legacy;
    QByteArray m_byOther;
    QByteArray m_emptyPrehashed;
    QByteArray m_emptyLegacy;
};

void TestFileSignature::initTestCase()
{
    // QSKIP inside initTestCase skips every test function of this class, not only this slot.
    if (!MinisignTool::available())
        QSKIP("the minisign tool is not installed");
    QVERIFY(m_dir.isValid());
    MinisignTool tool(m_dir.path());
    m_maker = tool.generateKeyPair(QStringLiteral("maker"));
    QVERIFY2(!m_maker.publicKey.isEmpty(), qPrintable(tool.lastError()));
    m_other = tool.generateKeyPair(QStringLiteral("other"));
    QVERIFY2(!m_other.publicKey.isEmpty(), qPrintable(tool.lastError()));

    const QByteArray content = payload();
    QVERIFY(writeFile(path(QStringLiteral("update.bin")), content));
    QByteArray tampered = content;
    // Only the last byte changes, so the difference lies at the very end of the file, after the
    // first read block.
    tampered[tampered.size() - 1] = char(tampered.at(tampered.size() - 1) ^ 0x20);
    QVERIFY(writeFile(path(QStringLiteral("tampered.bin")), tampered));
    QVERIFY(writeFile(path(QStringLiteral("empty.bin")), {}));

    using Form = MinisignTool::Form;
    const QString update = path(QStringLiteral("update.bin"));
    const QString empty = path(QStringLiteral("empty.bin"));
    m_prehashed = tool.sign(m_maker, update, Form::Prehashed);
    m_legacy = tool.sign(m_maker, update, Form::Legacy);
    m_byOther = tool.sign(m_other, update, Form::Prehashed);
    m_emptyPrehashed = tool.sign(m_maker, empty, Form::Prehashed);
    m_emptyLegacy = tool.sign(m_maker, empty, Form::Legacy);
    // The loop runs over pointers so the same check and message cover all five signatures.
    for (const QByteArray *signature :
         {&m_prehashed, &m_legacy, &m_byOther, &m_emptyPrehashed, &m_emptyLegacy})
        QVERIFY2(!signature->isEmpty(), qPrintable(tool.lastError()));
}

void TestFileSignature::verifiesMinisignSignatures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("minisig");
    QTest::addColumn<QString>("publicKey");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("reasonPart");

    const QString update = path(QStringLiteral("update.bin"));
    const QString tampered = path(QStringLiteral("tampered.bin"));
    const QString empty = path(QStringLiteral("empty.bin"));
    const QString key = m_maker.publicKey;
    const QString fileMismatch = QStringLiteral("does not match its signature");
    const QString commentMismatch = QStringLiteral("trusted comment does not match");
    // The split lines of the prehashed signature feed the CRLF, no-final-line-end and truncation
    // rows.
    const QList<QByteArray> lines = linesOf(m_prehashed);

    // Accepted.
    QTest::newRow("prehashed signature of the maker") << update << m_prehashed << key << true << "";
    QTest::newRow("legacy signature of the maker") << update << m_legacy << key << true << "";
    QTest::newRow("prehashed signature of an empty file")
        << empty << m_emptyPrehashed << key << true << "";
    QTest::newRow("legacy signature of an empty file")
        << empty << m_emptyLegacy << key << true << "";
    QTest::newRow("signature file with CRLF line ends")
        << update << QByteArray(lines.join("\r\n") + "\r\n") << key << true << "";
    QTest::newRow("signature file without final line end")
        << update << lines.join('\n') << key << true << "";
    // The row expects surrounding blanks and line ends around the key to be ignored.
    QTest::newRow("key with surrounding whitespace")
        << update << m_prehashed << (QStringLiteral(" ") + key + QStringLiteral("\n")) << true
        << "";

    // The key.
    QTest::newRow("empty key") << update << m_prehashed << QString() << false << "no public key";
    QTest::newRow("key that is not base64") << update << m_prehashed << QStringLiteral("not*a*key")
                                            << false << "not a minisign public key";
    QTest::newRow("key of the wrong length")
        << update << m_prehashed << QString::fromLatin1(QByteArray(30, 'k').toBase64()) << false
        << "not a minisign public key";
    // Byte 1 of the decoded key is changed, and the row expects the key to be rejected as not
    // Ed25519.
    QByteArray otherAlgorithmKey = QByteArray::fromBase64(key.toLatin1());
    otherAlgorithmKey[1] = 'x';
    QTest::newRow("key of another algorithm")
        << update << m_prehashed << QString::fromLatin1(otherAlgorithmKey.toBase64()) << false
        << "not an Ed25519 key";
    QTest::newRow("signature made with another key")
        << update << m_byOther << key << false << "key id";
    // Same key id, other key bytes: the id alone must not decide.
    const QByteArray otherKeyBytes = QByteArray::fromBase64(m_other.publicKey.toLatin1());
    const QByteArray makerKeyBytes = QByteArray::fromBase64(key.toLatin1());
    // The first ten bytes come from the maker's key and the rest from the other key, so the key id
    // matches and the key bytes do not. The row expects the file check to fail, not a key-id
    // error.
    const QByteArray impostor = makerKeyBytes.left(10) + otherKeyBytes.mid(10);
    QTest::newRow("other key carrying the maker's key id")
        << update << m_prehashed << QString::fromLatin1(impostor.toBase64()) << false
        << fileMismatch;

    // The file.
    QTest::newRow("tampered file, prehashed signature")
        << tampered << m_prehashed << key << false << fileMismatch;
    QTest::newRow("tampered file, legacy signature")
        << tampered << m_legacy << key << false << fileMismatch;
    QTest::newRow("missing file") << path(QStringLiteral("absent.bin")) << m_prehashed << key
                                  << false << "could not be opened";
    // A valid signature of empty.bin is checked against update.bin, so only the content differs.
    QTest::newRow("signature of another file")
        << update << m_emptyPrehashed << key << false << fileMismatch;

    // The signature line.
    QTest::newRow("prehashed signature relabelled as legacy")
        << update << withChangedByte(m_prehashed, 1, 1, 'd') << key << false << fileMismatch;
    QTest::newRow("legacy signature relabelled as prehashed")
        << update << withChangedByte(m_legacy, 1, 1, 'D') << key << false << fileMismatch;
    QTest::newRow("unknown signature algorithm")
        << update << withChangedByte(m_prehashed, 1, 1, 'x') << key << false << "unknown algorithm";
    // Byte 40 lies inside the signature itself, so the line's layout is kept and only the
    // verification fails.
    QTest::newRow("tampered file signature")
        << update << withFlippedByte(m_prehashed, 1, 40) << key << false << fileMismatch;
    // '!' is not a base64 character, so the line cannot be decoded.
    QTest::newRow("signature line that is not base64")
        << update << withLine(m_prehashed, 1, "R!Q" + lines.at(1).mid(3)) << key << false
        << "signature line is malformed";
    // "AAAA" decodes to three extra bytes, which makes the decoded line the wrong length.
    QTest::newRow("signature line with trailing data")
        << update << withLine(m_prehashed, 1, lines.at(1) + "AAAA") << key << false
        << "signature line is malformed";

    // The trusted comment and its global signature.
    QTest::newRow("tampered trusted comment")
        << update << withLine(m_prehashed, 2, "trusted comment: release 9.99") << key << false
        << commentMismatch;
    QTest::newRow("tampered global signature")
        << update << withFlippedByte(m_prehashed, 3, 10) << key << false << commentMismatch;
    // Byte 63 is the last byte of the global signature in the legacy form.
    QTest::newRow("global signature of the legacy form tampered")
        << update << withFlippedByte(m_legacy, 3, 63) << key << false << commentMismatch;

    // The file's layout.
    QTest::newRow("empty signature file") << update << QByteArray() << key << false << "empty";
    QTest::newRow("truncated after two lines")
        << update << joinLines(lines.mid(0, 2)) << key << false << "four lines";
    // Cutting 20 bytes off the end leaves four lines, but the last one is too short.
    QTest::newRow("truncated within the global signature")
        << update << m_prehashed.left(m_prehashed.size() - 20) << key << false
        << "global signature line is malformed";
    QTest::newRow("extra line after the global signature")
        << update << (m_prehashed + "untrusted comment: more\n") << key << false << "four lines";
    // Text without line breaks fails the line count before any content is examined.
    QTest::newRow("garbage") << update << QByteArray("\x01\x02 not a signature at all") << key
                             << false << "four lines";
    // Four lines pass the count, so the first error reported is the missing untrusted comment
    // prefix.
    QTest::newRow("four lines of garbage")
        << update << QByteArray("a\nb\nc\nd\n") << key << false << "untrusted comment";
    QTest::newRow("missing untrusted comment prefix")
        << update << withLine(m_prehashed, 0, "signature from minisign secret key") << key << false
        << "untrusted comment";
    QTest::newRow("missing trusted comment prefix")
        << update << withLine(m_prehashed, 2, "release 1.01") << key << false
        << "trusted comment line";
    // A 70 KiB comment line makes the whole signature file too large, and the row expects it to be
    // rejected for size.
    QTest::newRow("oversized signature file")
        << update << withLine(m_prehashed, 0, "untrusted comment: " + QByteArray(70 * 1024, 'x'))
        << key << false << "too large";
}

void TestFileSignature::verifiesMinisignSignatures()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, minisig);
    QFETCH(QString, publicKey);
    QFETCH(bool, valid);
    QFETCH(QString, reasonPart);

    const SignatureCheck check = verifyFileSignature(file, minisig, publicKey);
    // The reason is printed on failure, which shows why a row was accepted or rejected when it
    // should not have been.
    QVERIFY2(check.valid == valid, qPrintable(check.reason));
    if (valid)
        QVERIFY(check.reason.isEmpty());
    else
        QVERIFY2(check.reason.contains(reasonPart), qPrintable(check.reason));
}

NORVALE_TEST_MAIN(TestFileSignature)

#include "tst_FileSignature.moc"
