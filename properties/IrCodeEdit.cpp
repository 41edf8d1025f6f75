/*
 * Makes a multi-line code field behave like a one-line field: Tab moves the focus on, Return and
 * Enter go to the dialog, and its size hint fits a fixed block of digits. ShowText sets the text
 * and the selection under the m_showing flag, which the textChanged connection checks, so that
 * only the user's own changes raise UserEdited.
 */
#include "IrCodeEdit.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

namespace {

// Room for eight groups of four digits on a line, and six lines.
constexpr int LineChars = 40;
constexpr int Lines = 6;

} // namespace

CIrCodeEdit::CIrCodeEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            emit UserEdited();
    });
}

void CIrCodeEdit::ShowText(const QString& text, int start, int end) {
    m_showing = true;
    // Setting text that is already shown would reset the caret and emit textChanged for nothing.
    if (toPlainText() != text)
        setPlainText(text);
    QTextCursor cursor = textCursor();
    const int length = static_cast<int>(text.size());
    // Both ends are clamped into the text: for a text of 10 characters, a start of -2 becomes 0
    // and an end of 15 becomes 10.
    cursor.setPosition(std::clamp(start, 0, length));
    cursor.setPosition(std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    m_showing = false;
}

QSize CIrCodeEdit::sizeHint() const {
    const QFontMetrics metrics(font());
    const int frame = 2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin());
    return {metrics.horizontalAdvance(QString(LineChars, '0')) + frame +
                verticalScrollBar()->sizeHint().width(),
            metrics.lineSpacing() * Lines + frame};
}

void CIrCodeEdit::keyPressEvent(QKeyEvent* event) {
    // Return and Enter go to the dialog (its default button), not into the code.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
