/*
 * Runs the modeless properties dialog: a tab widget whose pages are made on first use and then
 * kept in m_pages for the sheet's lifetime. The plan of the current target decides which pages are
 * tabs and which one is in front. SetSelection rebuilds the tabs only when that set or the
 * system-folder flag changes, then passes the target to every planned page. Pages ask for
 * refreshes through refreshRequested, which OwnMessageHandler sends on to that code's pages that
 * are still on a tab. The window's position is restored from the registry on the first show and
 * saved when the dialog finishes.
 */
#include "PropShtProperties.h"

#include "PropPgeReadOnly.h"
#include "PropertyPage.h"
#include "WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Registry names under which the window's last position is kept.
constexpr const char* XSetting = "Properties_X";
constexpr const char* YSetting = "Properties_Y";

} // namespace

CPropShtProperties::CPropShtProperties(CRegistry* registry, PageFactory factory, QWidget* owner)
    : QDialog(owner), m_registry(registry), m_factory(std::move(factory)) {
    setObjectName("PropShtProperties");
    setModal(false);
    setWindowTitle(QString::fromStdString(m_plan.title));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("tabsProperties");
    m_tabs->setDocumentMode(false);
    layout->addWidget(m_tabs);
    resize(440, 420);
    BuildTabs(std::nullopt);
}

CPropertyPage* CPropShtProperties::PageObject(Page page) {
    if (auto found = m_pages.find(page); found != m_pages.end())
        return found->second;
    // With no factory, or when the factory returns null for a page, a read-only summary page
    // stands in.
    CPropertyPage* made = m_factory ? m_factory(page, this) : nullptr;
    if (made == nullptr)
        made = new CPropPgeReadOnly(page, this);
    // Hidden until a tab shows it, so it does not appear loose in the dialog.
    made->hide();
    // Connected once, when the page is made, so a page reused across rebuilds is never connected
    // twice.
    connect(made, &CPropertyPage::refreshRequested, this,
            [this](int code) { OwnMessageHandler(code); });
    m_pages[page] = made;
    return made;
}

CPropertyPage* CPropShtProperties::FindPage(Page page) const {
    const auto found = m_pages.find(page);
    return found == m_pages.end() ? nullptr : found->second;
}

void CPropShtProperties::BuildTabs(std::optional<Page> before) {
    // Taking the tabs away keeps the page objects: they belong to the sheet.
    while (m_tabs->count() > 0) {
        QWidget* shown = m_tabs->widget(0);
        m_tabs->removeTab(0);
        shown->hide();
        shown->setParent(this);
        shown->hide();
    }
    for (Page page : m_plan.pages) {
        const std::string title = page == Page::Placeholder ? std::string("Properties")
                                                            : CPropertySheetPlan::TabTitle(page);
        m_tabs->addTab(PageObject(page), QString::fromStdString(title));
    }
    // The plan picks the front page from the page shown before and the system-folder flag.
    const Page front =
        CPropertySheetPlan::ActivePage(m_plan, before, m_target.viewReportsSystemFolder);
    m_tabs->setCurrentWidget(PageObject(front));
}

void CPropShtProperties::SetSelection(const CPropertyTarget& target) {
    if (target.IsEmpty()) {
        ClearSelection();
        return;
    }
    if (target == m_target) {
        // The model changed under the same object: the pages read it again.
        for (Page page : m_plan.pages)
            PageObject(page)->UpdatePage();
        return;
    }
    const CPropertySheetPlan::Plan plan = target.Plan();
    // With the same page set and flag the tabs stay as they are, so the user's current tab is
    // kept.
    const bool rebuild = !CPropertySheetPlan::SamePageSet(plan, m_plan) ||
                         target.viewReportsSystemFolder != m_target.viewReportsSystemFolder;
    // Read before any rebuild removes the tabs, since it reads the current tab.
    const std::optional<Page> before = ActivePage();
    m_target = target;
    m_plan = plan;
    if (rebuild)
        BuildTabs(before);
    setWindowTitle(QString::fromStdString(m_plan.title));
    for (Page page : m_plan.pages)
        PageObject(page)->ShowTarget(m_target);
}

void CPropShtProperties::ClearSelection(bool keep) {
    // keep only empties the tab widget; target, plan and page objects stay as they were.
    if (keep) {
        while (m_tabs->count() > 0)
            m_tabs->removeTab(0);
        return;
    }
    m_target = CPropertyTarget{};
    m_plan = CPropertySheetPlan::None();
    BuildTabs(std::nullopt);
    setWindowTitle(QString::fromStdString(m_plan.title));
    // Hidden pages let go of the objects they showed, which may be about to leave.
    for (const auto& [page, object] : m_pages)
        object->ShowTarget(m_target);
}

// Maps the current tab back to its Page; with no tab or an unknown widget it gives Placeholder.
CPropShtProperties::Page CPropShtProperties::ActivePage() const {
    for (const auto& [page, object] : m_pages)
        if (object == m_tabs->currentWidget())
            return page;
    return Page::Placeholder;
}

void CPropShtProperties::SetActiveTab(int tab) {
    // A tab number means a page only within the current plan's kind; a number without a page is
    // ignored.
    const std::optional<Page> page = CPropertySheetPlan::PageOfTab(tab, m_plan.kind);
    if (!page)
        return;
    // Only a page already made and currently on a tab is brought to the front.
    if (CPropertyPage* object = FindPage(*page); object && m_tabs->indexOf(object) >= 0)
        m_tabs->setCurrentWidget(object);
}

bool CPropShtProperties::ShowPage(Page page) {
    CPropertyPage* object = FindPage(page);
    if (!object || m_tabs->indexOf(object) < 0)
        return false;
    m_tabs->setCurrentWidget(object);
    // Walks the focus chain from the page to its first child that takes Tab focus and is enabled
    // and visible, so keyboard input lands inside the page.
    for (QWidget* next = object->nextInFocusChain(); next && next != object;
         next = next->nextInFocusChain()) {
        if (object->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) &&
            next->isEnabled() && next->isVisibleTo(object)) {
            next->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return true;
}

int CPropShtProperties::OwnMessageHandler(int code) {
    // Code 1 closes the sheet; any other code refreshes that code's pages that are on a tab. The
    // result is 1 either way.
    if (code == 1) {
        close();
        return 1;
    }
    for (Page page : CPropertySheetPlan::PagesOfRefresh(code))
        if (CPropertyPage* object = FindPage(page); object && m_tabs->indexOf(object) >= 0)
            object->UpdatePage();
    return 1;
}

void CPropShtProperties::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The position is restored on the first show only, and never without a registry.
    if (m_placed || m_registry == nullptr)
        return;
    m_placed = true;
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // Restore gets the frame size and the screen's free area; with no value returned, the dialog
    // stays where Qt placed it.
    if (const auto place = CWindowPlace(*m_registry, XSetting, YSetting)
                               .Restore(frameGeometry().size(), screen->availableGeometry()))
        move(*place);
}

void CPropShtProperties::done(int result) {
    // The position is saved before closing, on accept and on reject alike.
    if (m_registry != nullptr)
        CWindowPlace(*m_registry, XSetting, YSetting).Save(pos());
    QDialog::done(result);
    // Closed is emitted after QDialog::done, so listeners see a dialog that has already finished.
    emit Closed();
}
