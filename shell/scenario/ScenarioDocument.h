// The open scenario: the model every window shows, its undo stack, and the
// file it was opened from or saved to. Saved is the undo stack's clean
// state, so undoing back to what was saved is not a change.
#pragma once

#include "loan/scenario/ScenarioModel.h"
#include "platform/Result.h"
#include "shell/scenario/ScenarioEdits.h"

#include <QObject>
#include <QUndoStack>

namespace norvale::scenario {

class ScenarioDocument : public QObject {
    Q_OBJECT
public:
    explicit ScenarioDocument(QObject *parent = nullptr);
    ~ScenarioDocument() override;

    ScenarioModel *model() { return &m_model; }
    ScenarioEdits *edits() { return &m_edits; }
    QUndoStack *undoStack() { return &m_undo; }

    // Empty for a scenario not saved yet.
    const QString &filePath() const { return m_path; }
    bool isModified() const { return !m_undo.isClean(); }

    // A new scenario: the default loan, nothing else, no file.
    void startNew();
    // Reads the file whole; on a refusal nothing changes.
    Status open(const QString &path);
    // Writes the file through the atomic writer: a write that fails leaves
    // the old file byte for byte, and the scenario stays modified.
    Status saveAs(const QString &path);

    // The extension a scenario file carries, with the dot.
    static QString fileSuffix() { return QStringLiteral(".norvale-loan"); }

signals:
    // The file's name or the modified state changed.
    void stateChanged();

private:
    void setPath(const QString &path);

    ScenarioModel m_model;
    QUndoStack m_undo;
    ScenarioEdits m_edits;
    QString m_path;
};

} // namespace norvale::scenario
