/*
 * Turns prompt requests into Qt message boxes and file dialogs, and always runs them on the thread
 * this object lives on. Each public Ask method wraps its work in OnWindowThread. That helper calls
 * the work directly, or from another thread queues it and blocks until it returns. All file
 * dialogs share one remembered geometry, read from the registry while none is kept yet this run
 * and written back after every dialog closes.
 */
#include "MessageBoxPrompt.h"

#include "PlainFileIconProvider.h"
#include "Registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QThread>

CMessageBoxPrompt::CMessageBoxPrompt(QObject* parent) : QObject(parent) {}

void CMessageBoxPrompt::SetProgram(const std::string& caption, const QString& boxName) {
    m_caption = caption;
    m_boxName = boxName;
}

template <typename Result, typename Function>
Result CMessageBoxPrompt::OnWindowThread(Function function) {
    // On its own thread the call runs directly, because a blocking queued call to the same thread
    // would wait on itself for good.
    if (QThread::currentThread() == thread())
        return function();
    // Capturing result and function by reference is sound only because the caller stays blocked
    // until the lambda has finished.
    Result result{};
    QMetaObject::invokeMethod(
        this, [&result, &function] { result = function(); }, Qt::BlockingQueuedConnection);
    return result;
}

CPrompt::Answer CMessageBoxPrompt::Ask(const std::string& text, const std::string& caption,
                                       Buttons buttons, Icon icon) {
    // Every public request takes this route, so a worker thread waits here for the user's answer.
    return OnWindowThread<Answer>([&] { return AskHere(text, caption, buttons, icon); });
}

std::optional<std::string> CMessageBoxPrompt::AskOpenFile(const FileDialog& dialog) {
    return OnWindowThread<std::optional<std::string>>([&] { return AskFileHere(dialog, false); });
}

std::vector<std::string> CMessageBoxPrompt::AskOpenFiles(const FileDialog& dialog) {
    return OnWindowThread<std::vector<std::string>>(
        [&] { return AskFilesHere(dialog, QFileDialog::ExistingFiles); });
}

std::optional<std::string> CMessageBoxPrompt::AskSaveFile(const FileDialog& dialog) {
    return OnWindowThread<std::optional<std::string>>([&] { return AskFileHere(dialog, true); });
}

void CMessageBoxPrompt::ShowStatus(const std::string& text) {
    const QString status = QString::fromStdString(text);
    // The text is captured by value because, from a worker thread, the signal is emitted later on
    // the object's thread.
    QMetaObject::invokeMethod(this, [this, status] { emit StatusChanged(status); });
}

QMessageBox* CMessageBoxPrompt::MakeBox(const std::string& text, const std::string& caption,
                                        Buttons buttons, Icon icon, QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setObjectName("promptMessageBox");
    box->setWindowTitle(QString::fromStdString(caption.empty() ? DefaultCaption : caption));
    box->setText(QString::fromStdString(text));
    // The array is indexed by the Icon's value, so its order has to follow the enum's.
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                              QMessageBox::Warning, QMessageBox::Question,
                                              QMessageBox::Critical};
    box->setIcon(icons[static_cast<int>(icon)]);
    switch (buttons) {
    case Buttons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::RetryCancel:
        box->setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    case Buttons::MergeReplaceCancel:
        // Merge and Replace reuse the Yes and No buttons, so they answer Yes and No.
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->button(QMessageBox::Yes)->setText(QStringLiteral("Merge"));
        box->button(QMessageBox::No)->setText(QStringLiteral("Replace"));
        break;
    }
    return box;
}

// Cancel and every button not listed here map to Cancel.
CPrompt::Answer CMessageBoxPrompt::ToAnswer(int standardButton) {
    switch (standardButton) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        return Answer::Cancel;
    }
}

CPrompt::Answer CMessageBoxPrompt::AskHere(const std::string& text, const std::string& caption,
                                           Buttons buttons, Icon icon) {
    // The QPointer reads null once the set window is destroyed; the active window is then used as
    // the parent.
    QWidget* parent = m_window ? m_window.data() : QApplication::activeWindow();
    std::unique_ptr<QMessageBox> box(
        MakeBox(text, caption.empty() ? m_caption : caption, buttons, icon, parent));
    // Replaces the fixed name that MakeBox gave the box.
    box->setObjectName(m_boxName);
    const int pressed = box->exec();
    // Closing the box with Escape or its close box answers its cancel button; a box with Ok
    // alone answers Ok.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // On a Yes/No box every result except Yes counts as No.
    if (buttons == Buttons::YesNo && pressed != QMessageBox::Yes)
        return Answer::No;
    return ToAnswer(pressed);
}

QString CMessageBoxPrompt::ToDialogFilter(const std::string& filter) {
    // "Name (*.zcf)|*.zcf|Other|*.x|" splits into five parts; the loop takes the pairs at 0 and 2
    // and drops the trailing empty part.
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        if (name.isEmpty() && pattern.isEmpty())
            continue;
        // The file dialog takes the patterns from the brackets at the end of the name.
        if (!name.endsWith("(" + pattern + ")"))
            name += " (" + pattern + ")";
        // "Other" with "*.x" becomes "Other (*.x)"; "Name (*.zcf)" stays as it is.
        entries << name;
    }
    // Qt separates filter entries with double semicolons.
    return entries.join(";;");
}

std::optional<std::string> CMessageBoxPrompt::AskFileHere(const FileDialog& request, bool save) {
    const std::vector<std::string> files =
        AskFilesHere(request, save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (files.empty())
        return std::nullopt;
    return files.front();
}

std::vector<std::string> CMessageBoxPrompt::AskFilesHere(const FileDialog& request,
                                                         QFileDialog::FileMode mode) {
    const bool save = mode == QFileDialog::AnyFile;
    QWidget* parent = m_window ? m_window.data() : QApplication::activeWindow();
    // Outlives the dialog, whose file system model asks it until the end. The dialog opens on
    // an ordinary folder and goes to the start folder once the provider is in place.
    CPlainFileIconProvider icons;
    QFileDialog dialog(parent, QString::fromStdString(request.title), QDir::homePath(),
                       ToDialogFilter(request.filter));
    dialog.setIconProvider(&icons);
    if (!request.startFolder.empty())
        dialog.setDirectory(QString::fromStdString(request.startFolder));
    dialog.setObjectName(save ? "promptSaveFileDialog" : "promptOpenFileDialog");
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension).remove('.'));
    if (!request.proposedName.empty())
        dialog.selectFile(QString::fromStdString(request.proposedName));
    std::vector<std::string> files;
    // The place is restored before exec and kept after it whatever the result, so a cancelled
    // dialog's size is remembered too.
    RestorePlace(dialog);
    const int result = dialog.exec();
    KeepPlace(dialog);
    if (result != QDialog::Accepted)
        return files;
    for (const QString& file : dialog.selectedFiles())
        files.push_back(QFileInfo(file).absoluteFilePath().toStdString());
    return files;
}

// The file dialogs open where the user left the last one, with its size: one place for every
// file dialog, as a user resizes a dialog once to see long names.
void CMessageBoxPrompt::RestorePlace(QWidget& dialog) const {
    // The place kept this run wins; the registry is read only while none is kept yet.
    QByteArray place = m_place;
    if (place.isEmpty() && m_registry)
        place = QByteArray::fromBase64(
            QByteArray::fromStdString(m_registry->GetRegistryText(FileDialogPlaceSetting)));
    if (!place.isEmpty())
        dialog.restoreGeometry(place);
}

void CMessageBoxPrompt::KeepPlace(const QWidget& dialog) {
    // Kept in memory for the run and, when there is a registry, also stored as base64 text.
    m_place = dialog.saveGeometry();
    if (m_registry)
        m_registry->SaveRegistryText(FileDialogPlaceSetting, m_place.toBase64().toStdString());
}
