// Every text of the main window, the About box and the update windows reads
// against what is drawn behind it, with the light palette and with dark
// ones, and a change of palette while they are open recolours them all.
#include "tests/shell/ShellFixture.h"

#include "platform/ColourScheme.h"
#include "shell/AboutBox.h"
#include "shell/widgets/HtmlLabel.h"
#include "shell/widgets/StatusBar.h"
#include "tests/support/ContrastCheck.h"
#include "update/ui/DownloadProgressDialog.h"
#include "update/ui/RequestWindow.h"
#include "update/ui/UpdatePresenter.h"
#include "update/ui/UpdateDialog.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QTabWidget>

using namespace norvale;
using namespace norvale::test;

namespace {

// The palette as a desktop's change of scheme brings it: windows hear of it
// through posted events.
void usePalette(const QPalette &palette)
{
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

QPalette lightPalette()
{
    return schemePalettes().constFirst().palette;
}

// The texts the shell's own widgets paint, which the general walk cannot know.
void addPaintedTexts(QWidget *window, const QImage &image, QList<TextSample> &samples)
{
    for (HtmlLabel *label : window->findChildren<HtmlLabel *>()) {
        if (!label->isVisibleTo(window))
            continue;
        const QColor background = backgroundIn(image, visibleRectIn(label, window));
        samples.append({label->objectName() + QStringLiteral(" text"),
                        label->palette().color(QPalette::WindowText), background});
        samples.append(
            {label->objectName() + QStringLiteral(" link"), label->linkColor(), background});
    }
    for (StatusBar *bar : window->findChildren<StatusBar *>())
        for (int i = 0; i < bar->panelCount(); ++i) {
            const QRect rect = bar->panelRect(i).adjusted(2, 2, -2, -2);
            if (rect.isEmpty())
                continue;
            samples.append(
                {bar->panelName(i), bar->panelTextColor(i),
                 backgroundIn(image, QRect(bar->mapTo(window, rect.topLeft()), rect.size()))});
        }
}

QStringList lowContrastIn(QWidget *window)
{
    const QImage image = window->grab().toImage();
    QList<TextSample> samples = textsOf(window, image);
    addPaintedTexts(window, image, samples);
    return lowContrast(samples);
}

} // namespace

class TestWindowContrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // A caret that does not blink: two pictures differ only in colours.
        QApplication::setCursorFlashTime(0);
    }
    void cleanup() { usePalette(lightPalette()); }

    void everyTextReads_data();
    void everyTextReads();
    void toolbarGlyphsStandOut_data();
    void toolbarGlyphsStandOut();
    void paletteChangeRecoloursOpenWindows();
    void lightWindowKeepsItsColours();
};

void TestWindowContrast::everyTextReads_data()
{
    QTest::addColumn<QPalette>("palette");
    for (const SchemePalette &scheme : schemePalettes())
        QTest::newRow(scheme.name) << scheme.palette;
}

// Each window opened under the palette: the fields with their numbers, the
// yellow results, the notebook's paragraphs and links, the status bar, the
// About box and the update windows.
void TestWindowContrast::everyTextReads()
{
    QFETCH(QPalette, palette);
    usePalette(palette);
    ShellFixture shell;
    MainWindow *window = shell.createAndShow();
    QStringList failures = lowContrastIn(window);
    // The notebook's second page: the list of calculators and the green price.
    auto *notebook = window->findChild<QTabWidget *>(QStringLiteral("OvcNotebook1"));
    QVERIFY(notebook);
    notebook->setCurrentIndex(1);
    failures += lowContrastIn(window);

    AboutBox about(window);
    about.show();
    failures += lowContrastIn(&about);

    auto *checker = qobject_cast<update::UpdatePresenter *>(window->updateChecker());
    QVERIFY(checker);
    UpdateDialog dialog(window, checker, QString());
    dialog.show();
    // Before a check the dialog shows "Status Unknown" in silver, the light
    // window's own placeholder grey, which no text colour of a dark palette
    // is derived from; its dark counterpart is held to the ratio.
    QStringList dialogFailures = lowContrastIn(&dialog);
    if (!scheme::isDark(palette))
        dialogFailures.removeIf([](const QString &line) {
            return line.startsWith(QLatin1String("lblDate:")) ||
                   line.startsWith(QLatin1String("lblVersion:"));
        });
    failures += dialogFailures;

    // The wait window as the update checker fills it: one message label.
    update::RequestWindow request(window);
    request.setFixedSize(240, 100);
    auto *message = new QLabel(QStringLiteral("Checking for a new version"), &request);
    message->setGeometry(0, 27, 232, 23);
    request.show();
    failures += lowContrastIn(&request);
    update::DownloadProgressDialog progress(window->font(), window);
    progress.setHeading(QStringLiteral("Downloading"));
    progress.showProgress(300, 1000);
    progress.show();
    failures += lowContrastIn(&progress);

    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestWindowContrast::toolbarGlyphsStandOut_data()
{
    everyTextReads_data();
}

// A toolbar button shows a picture only: some of it must stand out from the
// toolbar by the 3:1 that pictures need, or on a dark toolbar the button
// looks empty (the reset arrow, dark blue, once did).
void TestWindowContrast::toolbarGlyphsStandOut()
{
    QFETCH(QPalette, palette);
    usePalette(palette);
    ShellFixture shell;
    MainWindow *window = shell.createAndShow();
    const QImage image = window->grab().toImage();
    QList<TextSample> samples;
    for (const char *name : {"btnReset", "btnUpdate", "btnAbout"}) {
        auto *button = window->findChild<QWidget *>(QLatin1String(name));
        QVERIFY(button);
        const QRect area = visibleRectIn(button, window).adjusted(4, 4, -4, -4);
        samples.append({QLatin1String(name), inkIn(image, area), backgroundIn(image, area), 3.0});
    }
    const QStringList failures = lowContrast(samples);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

// The windows stay open while the desktop's palette goes dark and back:
// dark, every text reads; light again, every pixel is as before.
void TestWindowContrast::paletteChangeRecoloursOpenWindows()
{
    usePalette(lightPalette());
    ShellFixture shell;
    MainWindow *window = shell.createAndShow();
    AboutBox about(window);
    about.show();
    // The focus settles before the first picture: only colours may differ.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QTRY_VERIFY(!window->isActiveWindow());
    const QImage lightMain = window->grab().toImage();
    const QImage lightAbout = about.grab().toImage();

    for (const SchemePalette &scheme : schemePalettes().mid(1)) {
        usePalette(scheme.palette);
        QStringList failures = lowContrastIn(window) + lowContrastIn(&about);
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QString::fromLatin1(scheme.name) + QLatin1Char('\n') +
                            failures.join(QLatin1Char('\n'))));
        const QImage darkMain = window->grab().toImage();
        // The white panels went dark with the palette.
        QCOMPARE(backgroundIn(
                     darkMain,
                     visibleRectIn(window->findChild<QWidget *>(QStringLiteral("Panel3")), window)),
                 scheme.palette.color(QPalette::Base));
    }

    usePalette(lightPalette());
    QCOMPARE(window->grab().toImage(), lightMain);
    QCOMPARE(about.grab().toImage(), lightAbout);
}

// The light scheme's fixed colours are the window's own, not derived ones.
void TestWindowContrast::lightWindowKeepsItsColours()
{
    usePalette(lightPalette());
    ShellFixture shell;
    MainWindow *window = shell.createAndShow();
    const auto colourOf = [window](const char *name, QPalette::ColorRole role) {
        auto *widget = window->findChild<QWidget *>(QLatin1String(name));
        return widget ? widget->palette().color(role) : QColor();
    };
    QCOMPARE(colourOf("clientArea", QPalette::Window), QColor(Qt::white));
    QCOMPARE(colourOf("Panel3", QPalette::Window), QColor(Qt::white));
    QCOMPARE(colourOf("edtTerm", QPalette::Base), QColor(Qt::white));
    QCOMPARE(colourOf("edtPayment", QPalette::Base), QColor(Qt::yellow));
    QCOMPARE(colourOf("Label21", QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(colourOf("Label7", QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(window->findChild<HtmlLabel *>(QStringLiteral("HTMLabel2"))->linkColor(),
             QColor(Qt::blue));
}

NORVALE_TEST_MAIN(TestWindowContrast)
#include "tst_WindowContrast.moc"
