/*
 * Filters typed text through CLatin1Text and, when a character is refused, rewrites the field and
 * shows this label and a tool tip saying why. The label starts hidden and only Clear hides it
 * again.
 */
#include "TypingNotice.h"

#include "Latin1Text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolTip>

CTypingNotice::CTypingNotice(QWidget* parent) : QLabel(parent) {
    setObjectName("labelNotice");
    setWordWrap(true);
    setStyleSheet("color: palette(link);");
    hide();
}

CTypingNotice::Kept CTypingNotice::Keep(const QString& typed, int caret) {
    Kept kept;
    kept.bytes = CLatin1Text::Keep(typed, &kept.refused);
    // The caret stays after the last character kept before it.
    kept.caret =
        static_cast<int>(CLatin1Text::ToString(CLatin1Text::Keep(typed.left(caret))).size());
    return kept;
}

std::string CTypingNotice::Take(QLineEdit& field) {
    const Kept kept = Keep(field.text(), field.cursorPosition());
    // When nothing was refused the field is left alone, so its text, caret and selection stay as
    // they are.
    if (!kept.refused.isEmpty()) {
        field.setText(CLatin1Text::ToString(kept.bytes));
        field.setCursorPosition(kept.caret);
        Refused(field, kept.refused);
    }
    return kept.bytes;
}

std::string CTypingNotice::Take(QPlainTextEdit& field) {
    const Kept kept = Keep(field.toPlainText(), field.textCursor().position());
    if (!kept.refused.isEmpty()) {
        field.setPlainText(CLatin1Text::ToString(kept.bytes));
        QTextCursor cursor = field.textCursor();
        cursor.setPosition(kept.caret);
        field.setTextCursor(cursor);
        Refused(field, kept.refused);
    }
    return kept.bytes;
}

void CTypingNotice::Refused(QWidget& field, const QString& character) {
    Tell(field, tr("The remote cannot show %1; it was left out.").arg(character));
}

void CTypingNotice::Tell(QWidget& field, const QString& why) {
    setText(why);
    show();
    // The tool tip is shown only for a visible field, at its bottom-left corner in screen
    // coordinates.
    if (field.isVisible())
        QToolTip::showText(field.mapToGlobal(QPoint(0, field.height())), why, &field);
}

void CTypingNotice::Clear() {
    // Returning while hidden keeps Clear from hiding a tool tip that this notice did not show.
    if (isHidden())
        return;
    hide();
    QToolTip::hideText();
}
