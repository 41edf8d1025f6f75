#pragma once

#include <QPlainTextEdit>

// The "IR Code" field: several lines, so that a long code is seen whole, wrapped between its
// groups. Tab moves the focus on and Return presses the dialog's default button, as in a
// one-line field. UserEdited comes for the user's changes only, not for ShowText.
class CIrCodeEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CIrCodeEdit(QWidget* parent = nullptr);

    QString Text() const { return toPlainText(); }
    int SelectionStart() const { return textCursor().selectionStart(); }
    int SelectionEnd() const { return textCursor().selectionEnd(); }
    // Shows the text with the selection from start to end (the caret at end).
    void ShowText(const QString& text, int start, int end);

    QSize sizeHint() const override;

signals:
    void UserEdited();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_showing = false;
};
