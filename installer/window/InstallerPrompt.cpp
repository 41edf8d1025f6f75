#include "InstallerPrompt.h"

#include "InstallerState.h"

#include <QMessageBox>

CPrompt::Answer CInstallerPrompt::Ask(const std::string& text, const std::string& caption,
                                      Buttons buttons, Icon icon) {
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                              QMessageBox::Warning, QMessageBox::Question,
                                              QMessageBox::Critical};
    QMessageBox box(
        icons[static_cast<int>(icon)],
        QString::fromStdString(caption.empty() ? CInstallerState::ProgramTitle : caption),
        QString::fromStdString(text), QMessageBox::NoButton, m_window.data());
    box.setObjectName("installerMessage");
    const bool question = buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel;
    box.setStandardButtons(question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    if (buttons == Buttons::OkCancel || buttons == Buttons::RetryCancel)
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        // Escape or the close box: the question's safe answer.
        return question ? Answer::No : Answer::Cancel;
    }
}
