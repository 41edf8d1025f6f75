#pragma once

#include <QDialog>

// The about box: the product, the model, the program's version, the licence and the icon.
class CDlgAbout : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* ProductName = "Halvex Tessaro";
    static constexpr const char* ModelName = "ZT4700";

    explicit CDlgAbout(QWidget* parent = nullptr);

    static QString VersionText();
    static QString LicenceText();
};
