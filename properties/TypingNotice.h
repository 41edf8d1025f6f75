#pragma once

#include <QLabel>
#include <string>

class QLineEdit;
class QPlainTextEdit;

// Takes what the user types into a text field as the remote's bytes. A character the remote
// cannot hold is left out of the field at once, and this line beside the field (and a tool
// tip at the field) says why; no message box takes the keys typed after it. The line stays
// until the page shows another object, so that a fast typist still reads it.
class CTypingNotice : public QLabel {
    Q_OBJECT

public:
    explicit CTypingNotice(QWidget* parent = nullptr);

    // The field's text as the remote's bytes, the field showing exactly those.
    std::string Take(QLineEdit& field);
    std::string Take(QPlainTextEdit& field);
    // Says why the field does not show what was typed.
    void Tell(QWidget& field, const QString& why);
    // Another object is shown: the notice goes.
    void Clear();

private:
    // What is kept of a text typed with the caret at a place: its bytes, the first character
    // left out (Describe's form; empty when none) and where the caret goes.
    struct Kept {
        std::string bytes;
        QString refused;
        int caret = 0;
    };
    static Kept Keep(const QString& typed, int caret);
    void Refused(QWidget& field, const QString& character);
};
