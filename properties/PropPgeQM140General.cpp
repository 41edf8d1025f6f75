/*
 * Edits the configuration's comments and its protected flag through a CGeneralLogic that holds the
 * document. Comments are not stored on every key. CommitComments hands the field's text, passed
 * through the typing notice, to the logic when the field loses focus, on Ctrl+Return, before
 * another document is shown and before the protected flag is stored. m_committing guards against
 * re-entry, because storing can make the views refresh this page. While it is set, UpdatePage does
 * nothing, so the field is not rewritten mid-store. Each stored change emits changed().
 */
#include "PropPgeQM140General.h"

#include "Latin1Text.h"
#include "TypingNotice.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

CPropPgeQM140General::CPropPgeQM140General(QWidget* parent) : CPropertyPage(parent) {
    setObjectName("PropPgeQM140General");
    auto* label = new QLabel(tr("Comments:"), this);
    m_comments = new QPlainTextEdit(this);
    m_comments->setObjectName("editComments");
    m_comments->setToolTip(tr("Notes kept in the configuration file"));
    // The page watches the field's focus and keys through its own eventFilter.
    m_comments->installEventFilter(this);
    label->setBuddy(m_comments);
    m_protected = new QCheckBox(tr("Make the configuration file protected"), this);
    m_protected->setObjectName("checkProtected");
    m_protected->setToolTip(tr("Marks the configuration as protected"));
    m_notice = new CTypingNotice(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_comments, 1);
    layout->addWidget(m_notice);
    layout->addWidget(m_protected);

    connect(m_protected, &QCheckBox::toggled, this, &CPropPgeQM140General::OnProtectedToggled);
    // Reads the logic once, so the controls match it before any target is shown.
    UpdatePage();
}

CPropPgeQM140General::~CPropPgeQM140General() {
    // The field loses the focus while it is destroyed, after this page is gone.
    m_comments->removeEventFilter(this);
}

void CPropPgeQM140General::ShowTarget(const CPropertyTarget& target) {
    // What was typed belongs to the document shown until now.
    CommitComments();
    m_notice->Clear();
    m_logic.SetDocument(target.document);
    UpdatePage();
}

void CPropPgeQM140General::UpdatePage() {
    if (m_committing)
        return;
    // Setting the check box here must not fire OnProtectedToggled, which would store the value
    // back as a new change.
    const QSignalBlocker blockProtected(m_protected);
    const bool available = m_logic.GetDocument() != nullptr;
    const QString text = CLatin1Text::ToString(m_logic.GetComments());
    // The text is replaced only when it differs, so a refresh with the same text leaves the
    // field's cursor where it was.
    if (m_comments->toPlainText() != text)
        m_comments->setPlainText(text);
    m_protected->setChecked(m_logic.IsProtected());
    m_comments->setEnabled(available);
    m_protected->setEnabled(available);
}

bool CPropPgeQM140General::CommitComments() {
    // Storing tells the views, which may refresh this page while it stores.
    if (m_committing)
        return false;
    m_committing = true;
    // The flag is cleared before changed() is emitted, so listeners that refresh this page are not
    // ignored by UpdatePage.
    const bool done = m_logic.SetComments(m_notice->Take(*m_comments));
    m_committing = false;
    if (done)
        emit changed();
    return done;
}

bool CPropPgeQM140General::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_comments) {
        if (event->type() == QEvent::FocusOut)
            CommitComments();
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Ctrl+Return stores the text and is consumed, so it adds no line break; a plain
            // Return still inserts one.
            if (enter && key->modifiers().testFlag(Qt::ControlModifier)) {
                CommitComments();
                return true;
            }
        }
    }
    return CPropertyPage::eventFilter(watched, event);
}

void CPropPgeQM140General::OnProtectedToggled(bool checked) {
    // Pending comment text is stored first, as its own change before the flag's.
    CommitComments();
    const bool done = m_logic.SetProtected(checked);
    // Re-reads the model, so if the logic refused the change the box returns to the stored value.
    UpdatePage();
    if (done)
        emit changed();
}
