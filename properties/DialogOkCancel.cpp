#include "DialogOkCancel.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* CDialogOkCancel::Make(QDialog& dialog, const std::function<void()>& onOk) {
    // In the dialog from the start: a default button only counts for the dialog it is in.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName("buttonOk");
    ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("buttonCancel");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, onOk);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}
