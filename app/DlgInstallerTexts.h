#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QPlainTextEdit;

// The texts an installer shows the person who runs it: who hands the configuration out
// (distributor) and what it is for (comments). Asked before the installer's file name.
class CDlgInstallerTexts : public QDialog {
    Q_OBJECT

public:
    CDlgInstallerTexts(const QString& title, QWidget* parent = nullptr);

    std::string Distributor() const;
    std::string Comments() const;

private:
    QLineEdit* m_distributor;
    QPlainTextEdit* m_comments;
};
