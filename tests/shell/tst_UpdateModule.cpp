// The update component as the program loads it: from the built module,
// sharing one copy of the base (application object, desktop, dialog frame)
// with the program, refused when it belongs to another build, and a clear
// message when it cannot be had at all.
#include "tests/shell/ShellFixture.h"

#include "platform/ArialFont.h"
#include "platform/CentredDialog.h"
#include "shell/UpdateModule.h"
#include "update/ui/UpdatePresenter.h"
#include "update/ui/UpdateComponent.h"
#include "update/ui/UpdateDialog.h"

#include "InstallLocation.h"
#include "ProductInfo.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryDir>

using namespace norvale;
using norvale::test::ShellFixture;

namespace {

const QString builtModule = QStringLiteral(NORVALE_UPDATE_MODULE_PATH);

using ComponentEntry = const update::UpdateComponent *(*)(int, const char *);

} // namespace

// Each slot loads the update module in its own way, through the program's loader, through QLibrary
// or not at all, and checks what the module hands back or what the user is told.
class TestUpdateModule : public QObject {
    Q_OBJECT

private slots:
    void builtModuleMakesTheProgramsChecker()
    {
        QString error;
        // The loader returns the module's component or null; on null it fills error, which
        // QVERIFY2 prints if the check fails.
        const update::UpdateComponent *component = loadUpdateModule(builtModule, &error);
        QVERIFY2(component, qPrintable(error));
        // The update code is the module's own, not this binary's copy.
        QVERIFY(component != &update::linkedUpdateComponent());

        QObject owner;
        QObject *made = component->createChecker(&owner, arialFont(12));
        QCOMPARE(made->parent(), &owner);
        QCOMPARE(made->objectName(), QStringLiteral("WebFileInfo"));
        // QCOMPARE on two C strings compares their characters, not their addresses.
        QCOMPARE(made->metaObject()->className(), "norvale::update::UpdatePresenter");
        QCOMPARE(made->property("homeUrl").toString(), UpdateDialog::updatePageAddress());
        QCOMPARE(made->property("uiFont").value<QFont>().pixelSize(), 12);

        QWidget parent;
        // The dialog is declared after parent so that it is destroyed first and leaves parent's
        // children. If it outlived parent, parent would delete it and the unique_ptr would delete
        // it a second time.
        std::unique_ptr<QDialog> dialog(
            component->createDialog(&parent, made, QStringLiteral("?ref=x"), {}));
        QCOMPARE(dialog->objectName(), QStringLiteral("frmUpdate"));
        QCOMPARE(dialog->parentWidget(), &parent);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Checking for a New Version ..."));
        // The base is one copy for both: the module's dialog is a dialog
        // frame of the shared platform library, the one this binary knows.
        QCOMPARE(dialog->metaObject()->superClass(), &CentredDialog::staticMetaObject);
        QVERIFY(qobject_cast<CentredDialog *>(dialog.get()));
    }

    void moduleOfAnotherBuildIsRefused_data()
    {
        QTest::addColumn<int>("interfaceVersion");
        QTest::addColumn<QByteArray>("programTitle");
        // Each row changes at most one of the two inputs from this build's values. Only "this
        // build" changes neither.
        const int current = update::UpdateComponent::interfaceVersion;
        const QByteArray title(product::title);
        QTest::newRow("this build") << current << title;
        QTest::newRow("older interface") << current - 1 << title;
        QTest::newRow("newer interface") << current + 1 << title;
        QTest::newRow("another version") << current << QByteArray("Norvale Free Loan Calculator, 0.99");
        QTest::newRow("no title") << current << QByteArray();
    }

    void moduleOfAnotherBuildIsRefused()
    {
        QFETCH(int, interfaceVersion);
        QFETCH(QByteArray, programTitle);
        // The module is loaded directly, without the program's loader, so that its exported entry
        // can be called with any interface version and title.
        QLibrary module(builtModule);
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        const auto entry = reinterpret_cast<ComponentEntry>(module.resolve("norvale_update_component"));
        QVERIFY(entry);
        // The entry must answer with a component exactly when both the interface version and the
        // title equal this build's values.
        const bool same = interfaceVersion == update::UpdateComponent::interfaceVersion
                          && programTitle == QByteArray(product::title);
        const update::UpdateComponent *component =
            entry(interfaceVersion, programTitle.isNull() ? nullptr : programTitle.constData());
        QCOMPARE(component != nullptr, same);
    }

    void missingModuleSaysWhere()
    {
        QTemporaryDir folder;
        // The path lies in a new, empty temporary folder, so the first load fails for a file that
        // does not exist. Its error must name the path.
        const QString path = folder.filePath(QStringLiteral("norvale-update.so"));
        QString error;
        QVERIFY(!loadUpdateModule(path, &error));
        QVERIFY2(error.contains(path), qPrintable(error));

        // A file that is no module at all.
        QFile junk(path);
        // The same path now holds plain text, so the load fails for another reason. Only a
        // non-empty error is required.
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a library");
        junk.close();
        error.clear();
        QVERIFY(!loadUpdateModule(path, &error));
        QVERIFY(!error.isEmpty());
    }

    void modulePathFollowsTheCopy()
    {
        QTemporaryDir folder;
        // For an arbitrary folder, the module path is the module file inside that folder.
        QCOMPARE(updateModulePath(folder.path()), folder.filePath(QStringLiteral("norvale-update.so")));
        const QString installed = QString::fromUtf8(build::installedProgramFolder);
        // For the installed program folder, the path comes from the build's module folder instead.
        // This is checked only where that folder exists.
        if (QFileInfo(installed).isDir())
            QCOMPARE(updateModulePath(installed),
                     QString::fromUtf8(build::installedModuleFolder) + QStringLiteral("/norvale-update.so"));
    }

    void updateCheckWithoutModuleSaysWhy()
    {
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        // As a program whose module is missing: none lies beside this test.
        useLinkedUpdateComponent(nullptr);
        window->findChild<QAction *>(QStringLiteral("mnuInternetUpdate"))->trigger();
        QCOMPARE(f.desktop.messages.size(), 1);
        const MessageRequest &message = f.desktop.messages.first();
        QVERIFY2(message.text.startsWith(QStringLiteral("The update check is not available: "))
                     && message.text.contains(QStringLiteral("norvale-update.so")),
                 qPrintable(message.text));
        QCOMPARE(message.icon, MessageIcon::Warning);
        QVERIFY(!window->findChild<QDialog *>(QStringLiteral("frmUpdate")));
        // No checker is created either, not only no dialog.
        QVERIFY(!window->updateChecker());
        useLinkedUpdateComponent(&update::linkedUpdateComponent());
    }
};

NORVALE_TEST_MAIN(TestUpdateModule)
#include "tst_UpdateModule.moc"
