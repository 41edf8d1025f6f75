#pragma once

#include "../properties/IrRemoteFixture.h"
#include "ActionIRCode.h"
#include "DlgAddIRCodeVorn.h"
#include "IrCodeEdit.h"
#include "ModalDialogDriver.h"
#include "ScriptedPrompt.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace irgui {

// A radio button takes a click on its indicator or its text, not anywhere in its cell.
inline void ClickRadio(QRadioButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->height() / 2, radio->height() / 2));
}

// Replaces the text of a line edit as a user does: select all, type.
inline void Retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Chooses a page by a click on its tab.
inline void ClickTab(QTabWidget* tabs, int index) {
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

} // namespace irgui

// The IR code dialog on a link to the virtual remote (port 1), with a scripted prompt; and a
// way to act in the modal windows it opens.
class IrCodeDialogFixture : public IrRemoteFixture {
protected:
    void TearDown() override {
        dialog.reset();
        link.reset();
        IrRemoteFixture::TearDown();
    }

    // Opens the dialog (shown, not modal) on the link; port is what the provider answers.
    void OpenDialog(int port = Port) {
        if (!link)
            link = MakeLink();
        dialog = std::make_unique<CDlgAddIRCodeVorn>(
            *link, [port] { return port; }, prompt);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    template <class T = QWidget> T* Child(const char* name) const {
        T* child = dialog->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    CIrCodeEdit* CodeField() const { return Child<CIrCodeEdit>("editIRCode"); }
    QString Code() const { return CodeField()->Text(); }
    QString Name() const { return Child<QLineEdit>("editName")->text(); }
    QString Result() const { return Child<QLineEdit>("editResult")->text(); }
    void Click(const char* button) {
        QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton);
    }

    CScriptedPrompt prompt;
    std::unique_ptr<CSerialDeviceLink> link;
    std::unique_ptr<CDlgAddIRCodeVorn> dialog;
};
