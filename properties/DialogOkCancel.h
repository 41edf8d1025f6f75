#pragma once

#include <functional>

class QDialog;
class QDialogButtonBox;

// The OK and Cancel buttons of the action dialogs: OK is the default button and runs the
// dialog's check, Cancel (and Escape) rejects.
class CDialogOkCancel {
public:
    static QDialogButtonBox* Make(QDialog& dialog, const std::function<void()>& onOk);
};
