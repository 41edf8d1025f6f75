#include "EmulatorPrompt.h"

#include <QMessageBox>

CPrompt::Answer CEmulatorPrompt::Ask(const std::string& text, const std::string& caption,
                                     Buttons buttons, Icon icon) {
    QMessageBox box(icon == Icon::Stop      ? QMessageBox::Critical
                    : icon == Icon::Warning ? QMessageBox::Warning
                                            : QMessageBox::Information,
                    QString::fromStdString(caption.empty() ? "Emulator" : caption),
                    QString::fromStdString(text));
    box.setObjectName("EmulatorMessage");
    const bool question = buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel;
    box.setStandardButtons(question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes)
        return Answer::Yes;
    return answer == QMessageBox::No ? Answer::No : Answer::Ok;
}
