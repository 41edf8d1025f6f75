/*
 * Sets up an editable combo box whose completer pops up the entries containing the typed text, in
 * any case, and reports the user's choices through Chosen. ShowList refills it under m_filling so
 * that its own index changes are not reported.
 */
#include "IrListCombo.h"

#include "IrChoiceList.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>

CIrListCombo::CIrListCombo(const QString& objectName, QWidget* parent) : QComboBox(parent) {
    setObjectName(objectName);
    setEditable(true);
    // Typed text never becomes a new entry.
    setInsertPolicy(QComboBox::NoInsert);
    setMinimumWidth(220);
    setMaxVisibleItems(15);
    lineEdit()->setObjectName(objectName + "Text");
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setFilterMode(Qt::MatchContains);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    completer()->popup()->setObjectName(objectName + "Matches");
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Clearing reports index -1, and refilling reports indexes while m_filling is set; neither
        // counts as a choice.
        if (!m_filling && index >= 0)
            emit Chosen(index);
    });
    connect(lineEdit(), &QLineEdit::editingFinished, this, &CIrListCombo::RestoreText);
}

void CIrListCombo::ShowList(const CIrChoiceList& list) {
    m_filling = true;
    clear();
    for (const auto& entry : list.GetEntries())
        addItem(QString::fromLatin1(entry.text.data(), qsizetype(entry.text.size())), entry.value);
    setCurrentIndex(list.GetSelection());
    m_filling = false;
}

void CIrListCombo::RestoreText() {
    const QString chosen = currentIndex() >= 0 ? itemText(currentIndex()) : QString();
    if (currentText() != chosen)
        setEditText(chosen);
}
