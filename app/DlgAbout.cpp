/*
 * Builds the about box as a fixed-size grid. The 64-pixel program icon spans the first column's
 * four rows. The second column holds the product name in an enlarged bold font, then the model
 * line, the version and the word-wrapped licence. An OK button runs across both columns in a fifth
 * row. Every text label can be selected with the mouse and carries its own object name, so each
 * text can be looked up by that name.
 */
#include "DlgAbout.h"

#include "CommandIcons.h"
#include "Version.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The label is created without a parent; adding it to the grid layout reparents it to the dialog,
// which then owns it.
QLabel* MakeLabel(const QString& text, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

QString CDlgAbout::VersionText() {
    // %1 takes the build's version macro, so the text always matches the version the build
    // defines.
    return QStringLiteral("Version %1").arg(TESSARO_PRODUCT_VERSION);
}

QString CDlgAbout::LicenceText() {
    return QStringLiteral("Copyright \u00a9 Halvex. All rights reserved.\n"
                          "This program is provided as is, without warranty of any kind.");
}

CDlgAbout::CDlgAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("aboutDialog");
    setWindowTitle(QStringLiteral("About %1").arg(ProductName));
    auto* layout = new QGridLayout(this);

    auto* icon = new QLabel;
    icon->setObjectName("aboutIcon");
    icon->setPixmap(CCommandIcons::Pixmap("tessaro", 64));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->addWidget(icon, 0, 0, 4, 1);
    layout->setColumnMinimumWidth(0, 80);

    auto* product = MakeLabel(QString(ProductName), "productLabel");
    QFont big = product->font();
    // Scales the label's inherited size by 1.4: a 9-point default becomes 12.6 points.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    product->setFont(big);
    layout->addWidget(product, 0, 1);
    layout->addWidget(
        MakeLabel(QStringLiteral("Configuration editor for the model %1").arg(ModelName),
                  "modelLabel"),
        1, 1);
    layout->addWidget(MakeLabel(VersionText(), "versionLabel"), 2, 1);
    auto* licence = MakeLabel(LicenceText(), "licenceLabel");
    licence->setWordWrap(true);
    // The minimum width gives the wrapped licence a line length, so the fixed-size layout cannot
    // squeeze it into a narrow, tall column.
    licence->setMinimumWidth(340);
    layout->addWidget(licence, 3, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 4, 0, 1, 2);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
