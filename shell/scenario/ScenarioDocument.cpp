#include "shell/scenario/ScenarioDocument.h"

#include "loan/scenario/ScenarioFile.h"
#include "platform/files/AtomicFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace norvale::scenario {

ScenarioDocument::ScenarioDocument(QObject *parent)
    : QObject(parent), m_edits(&m_model, &m_undo)
{
    connect(&m_undo, &QUndoStack::cleanChanged, this, &ScenarioDocument::stateChanged);
}

ScenarioDocument::~ScenarioDocument()
{
    // The stack clears itself as it goes, and tells of it: by then this
    // document's own members are gone, so no one may hear it through here.
    m_undo.disconnect(this);
    disconnect();
}

void ScenarioDocument::startNew()
{
    m_undo.clear();
    m_model.replace(Scenario());
    setPath({});
}

Status ScenarioDocument::open(const QString &path)
{
    const Result<Scenario> read = loadScenarioFile(path);
    if (!read)
        return read.error();
    m_undo.clear();
    m_model.replace(*read);
    setPath(QFileInfo(path).absoluteFilePath());
    return {};
}

Status ScenarioDocument::saveAs(const QString &path)
{
    QString error;
    if (!writeFileAtomically(path, scenarioFileBytes(m_model.scenario()), &error))
        return Status::failure(
            QCoreApplication::translate("ScenarioDocument", "%1 was not saved: %2").arg(path, error),
            ErrorKind::File);
    m_undo.setClean();
    setPath(QFileInfo(path).absoluteFilePath());
    return {};
}

void ScenarioDocument::setPath(const QString &path)
{
    m_path = path;
    // clear() leaves the stack clean; a replaced scenario is not modified.
    m_undo.setClean();
    emit stateChanged();
}

} // namespace norvale::scenario
