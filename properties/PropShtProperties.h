#pragma once

#include "PropertySheetPlan.h"
#include "PropertyTarget.h"

#include <QDialog>
#include <functional>
#include <map>
#include <optional>

class CPropertyPage;
class CRegistry;
class QTabWidget;

// The modeless properties sheet: one tab per page of the selection's page set, rebuilt when
// the kind of selection changes; another object of the same kind only refreshes the pages.
// Its pages are made once, on first need, and live as long as the sheet. It reopens where it
// was closed ("Properties_X", "Properties_Y").
class CPropShtProperties : public QDialog {
    Q_OBJECT

public:
    using Page = CPropertySheetPlan::Page;
    // Makes the page object of a page class; pages it does not make show their values only.
    using PageFactory = std::function<CPropertyPage*(Page page, QWidget* parent)>;

    CPropShtProperties(CRegistry* registry, PageFactory factory, QWidget* owner = nullptr);

    // Shows the target: rebuilds the tabs when its page set differs from the one shown, sets
    // the title and lets every shown page read its object. The same target again only
    // refreshes the pages.
    void SetSelection(const CPropertyTarget& target);
    // Removes every page; unless keep, forgets the selection and shows the placeholder.
    void ClearSelection(bool keep = false);
    // The selection kind of the sheet (0 when nothing is selected).
    int GetSelection() const { return m_plan.kind; }
    const CPropertyTarget& GetTarget() const { return m_target; }
    // Brings the page of a tab number to the front (see CPropertySheetPlan::PageOfTab).
    void SetActiveTab(int tab);
    // Brings the page to the front, when the sheet shows it, with the keyboard focus on its
    // first field; false when it does not show it.
    bool ShowPage(Page page);
    // A refresh request from elsewhere: 1 closes the sheet, 2 to 13 refresh their pages.
    // Answers 1.
    int OwnMessageHandler(int code);
    // The page in front, or the placeholder.
    Page ActivePage() const;
    // The page object of a class, when the sheet made it already.
    CPropertyPage* FindPage(Page page) const;

signals:
    // The sheet was closed (the owner forgets it).
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void BuildTabs(std::optional<Page> before);
    CPropertyPage* PageObject(Page page);

    CRegistry* m_registry;
    PageFactory m_factory;
    QTabWidget* m_tabs = nullptr;
    std::map<Page, CPropertyPage*> m_pages;
    CPropertySheetPlan::Plan m_plan;
    CPropertyTarget m_target;
    bool m_placed = false;
};
