/*
 * Names, tooltips and enables the Undo and Redo actions from the document's undo history, using
 * the step each one would take.
 */
#include "UndoCommandNames.h"

#include "DocVorn.h"
#include "UndoApplier.h"

#include <QAction>
#include <string>

namespace {

void Name(QAction& action, const char* text, const std::string& step, bool enabled) {
    const QString name = QString::fromStdString(step);
    // The tooltip drops the mnemonic and adds the shortcut. "&Undo" with step "Move" and Ctrl+Z
    // gives text "&Undo Move" and tooltip "Undo Move (Ctrl+Z)", and an empty step leaves plain
    // "Undo".
    const QString plain = QString(text).remove('&') + (name.isEmpty() ? "" : " " + name);
    action.setText(QString(text) + (name.isEmpty() ? "" : " " + name));
    const QString shortcut = action.shortcut().toString();
    action.setToolTip(plain + (shortcut.isEmpty() ? "" : " (" + shortcut + ")"));
    action.setEnabled(enabled);
}

} // namespace

void CUndoCommandNames::Update(QAction& undo, QAction& redo, CDocVorn* document) {
    using Direction = CUndoApplier::Direction;
    // Without a document both names are empty and both actions are disabled.
    const auto step = [document](Direction direction) {
        return document ? CUndoApplier::NextStepName(document->GetUndoRedo(), direction)
                        : std::string();
    };
    Name(undo, "&Undo", step(Direction::Undo), document && document->CanUndo());
    Name(redo, "&Redo", step(Direction::Redo), document && document->CanRedo());
}
