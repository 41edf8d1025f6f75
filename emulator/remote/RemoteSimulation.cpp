/*
 * Simulates the remote running a configuration. It picks the starting device and page, measures
 * the area between the system page's bars, routes touches and hard keys to buttons, keys and the
 * remote's built-in behaviour, and runs the resulting actions. All actions pass through one deque.
 * Enqueue puts a list at its front and starts RunQueue unless a run is already going. A delay
 * action stops the loop on a single-shot timer, and its timeout resumes RunQueue. Changes to what
 * is shown emit Changed, and each log line goes both to m_log and the Logged signal.
 */
#include "RemoteSimulation.h"

#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "ActionSet.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "ModelDocument.h"
#include "PageGeometry.h"
#include "PageLimits.h"
#include "WidgetButton.h"
#include "WidgetStatusField.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Zoom 1 gives screen pixels, which is what hit tests and the bar layout work in.
QRect WidgetRect(const CWidget& widget) {
    return CPageGeometry::WidgetRect(widget, 1.0);
}

// Ordinary and Home devices both count; the system device does not.
bool IsDeviceFolder(const CFolder* folder) {
    return folder && (folder->GetFolderType() == CFolder::TypeDevice ||
                      folder->GetFolderType() == CFolder::TypeHomeDevice);
}

} // namespace

CRemoteSimulation::CRemoteSimulation(CModelDocument& document, QObject* parent)
    : QObject(parent), m_document(document) {
    m_delay.setSingleShot(true);
    // Each delay fires once, and its timeout continues the paused queue.
    connect(&m_delay, &QTimer::timeout, this, &CRemoteSimulation::RunQueue);
    // FindStart must run first, because ComputeDeviceArea reads the m_systemPage it sets.
    FindStart();
    ComputeDeviceArea();
}

// The remote starts on the Home device's first page; without one, on the first device's.
void CRemoteSimulation::FindStart() {
    for (int i = 0; i < m_document.GetNrOfFolders(); ++i) {
        CFolder* folder = m_document.GetFolder(i);
        // The first system device found is kept.
        if (folder && folder->GetFolderType() == CFolder::TypeSystemDevice && !m_systemDevice)
            m_systemDevice = static_cast<CFolderDevice*>(folder);
    }
    if (m_systemDevice) {
        for (int i = 0; i < m_systemDevice->GetNrOfFolders(); ++i) {
            CFolder* page = m_systemDevice->GetFolder(i);
            // No break follows, so the last system page of the system device is kept.
            if (page && page->GetFolderType() == CFolder::TypeSystemPage)
                m_systemPage = static_cast<CFolderPage*>(page);
        }
    }
    const std::vector<CFolderDevice*> devices = Devices();
    const auto home = std::find_if(devices.begin(), devices.end(), [](const CFolderDevice* d) {
        return d->GetFolderType() == CFolder::TypeHomeDevice;
    });
    // For devices [TV, Home, DVD] this gives Home, for [TV, DVD] it gives TV, and with none both
    // m_device and m_page stay null.
    m_device = home != devices.end() ? *home : (devices.empty() ? nullptr : devices.front());
    m_page = FirstPage(m_device);
}

// The bars are the system page's widgets in the upper and the lower half of the screen.
void CRemoteSimulation::ComputeDeviceArea() {
    int top = 0;
    int bottom = CPageLimits::ScreenHeight;
    for (int i = 0; m_systemPage && i < m_systemPage->GetNrOfWidgets(); ++i) {
        const CWidget* widget = m_systemPage->GetWidget(i);
        if (!widget || widget->GetWidgetType() == CWidget::TypeFrame)
            continue;
        const QRect rect = WidgetRect(*widget);
        if (rect.isEmpty())
            continue;
        // For a 320-pixel screen (half is 160), a top bar spanning y 0..19 gives top = min(20,
        // 160) = 20, and a bottom bar spanning 290..319 gives bottom = max(290, 160) = 290. The
        // clamps keep top at or below the middle and bottom at or above it, so the height is never
        // negative.
        if (rect.center().y() < CPageLimits::ScreenHeight / 2)
            top = std::max(top, std::min(rect.bottom() + 1, CPageLimits::ScreenHeight / 2));
        else
            bottom = std::min(bottom, std::max(rect.top(), CPageLimits::ScreenHeight / 2));
    }
    // With no system page, or no bars, the area is the whole screen.
    m_deviceArea = QRect(0, top, CPageLimits::ScreenWidth, bottom - top);
}

CFolderPage* CRemoteSimulation::FirstPage(const CFolderDevice* device) const {
    for (int i = 0; device && i < device->GetNrOfFolders(); ++i) {
        // The dynamic_cast skips children that are not pages.
        auto* page = dynamic_cast<CFolderPage*>(device->GetFolder(i));
        if (page && !page->IsHidden())
            return page;
    }
    // When every page is hidden, this falls back to the first child. That child may be a hidden
    // page, or null when it is not a page or the device has no children.
    return device ? dynamic_cast<CFolderPage*>(device->GetFolder(0)) : nullptr;
}

std::vector<CFolderDevice*> CRemoteSimulation::Devices() const {
    std::vector<CFolderDevice*> devices;
    for (int i = 0; i < m_document.GetNrOfFolders(); ++i) {
        CFolder* folder = m_document.GetFolder(i);
        if (!IsDeviceFolder(folder))
            continue;
        auto* device = static_cast<CFolderDevice*>(folder);
        if (!device->IsHidden())
            devices.push_back(device);
    }
    return devices;
}

CWidgetButton* CRemoteSimulation::ButtonOn(const CFolderPage* page, QPoint point) const {
    // The topmost widget under the point takes the touch; a panel above a button hides it.
    for (int i = page ? page->GetNrOfWidgets() - 1 : -1; i >= 0; --i) {
        CWidget* widget = page->GetWidget(i);
        if (!widget || widget->GetWidgetType() == CWidget::TypeFrame ||
            !WidgetRect(*widget).contains(point))
            continue;
        // A non-button widget on top gives null instead of a button lying lower down.
        return widget->GetWidgetType() == CWidget::TypeButton ? static_cast<CWidgetButton*>(widget)
                                                              : nullptr;
    }
    return nullptr;
}

CWidgetButton* CRemoteSimulation::ButtonAt(QPoint point) const {
    // Points in the bar rows go to the system page. A null m_page finds no button.
    if (m_deviceArea.contains(point))
        return ButtonOn(m_page, point);
    return ButtonOn(m_systemPage, point);
}

void CRemoteSimulation::Press(QPoint point) {
    // Changed is emitted only when a button is now held.
    m_held = ButtonAt(point);
    if (m_held)
        emit Changed();
}

void CRemoteSimulation::Release(QPoint point) {
    CWidgetButton* button = m_held;
    // The held button is cleared first, so the screen redraws released even when the release
    // misses.
    m_held = nullptr;
    if (!button)
        return;
    emit Changed();
    // Releasing over another spot cancels the touch: nothing is logged and nothing runs.
    if (ButtonAt(point) != button)
        return;
    const std::string label = button->GetLabel().empty() ? "button" : button->GetLabel();
    Write("Touch: " + label);
    // When RunSystemButton answers true, the button's own list is not queued. It answers false for
    // ordinary buttons and for the set-up buttons that have actions.
    if (RunSystemButton(*button))
        return;
    Enqueue(button->GetActionSet());
}

void CRemoteSimulation::Touch(QPoint point) {
    Press(point);
    Release(point);
}

// The system buttons do what the remote built them for; their own actions run after.
bool CRemoteSimulation::RunSystemButton(const CWidgetButton& button) {
    switch (button.GetButtonType()) {
    case CWidgetButton::DeviceLeft:
        StepDevice(-1);
        return true;
    case CWidgetButton::DeviceRight:
        StepDevice(1);
        return true;
    case CWidgetButton::FirmKey1:
        // The firm key ids have names, so PressKey answers true here and the key's actions take
        // the place of the button's.
        return PressKey(KeyFirm1);
    case CWidgetButton::FirmKey2:
        return PressKey(KeyFirm2);
    case CWidgetButton::Settings:
    case CWidgetButton::Tools:
    case CWidgetButton::NavigationToggle:
        // They open the remote's own set-up pages, which hold nothing of the configuration.
        if (button.GetNrOfActions() > 0)
            return false;
        Write("  (the remote's own page: not emulated)");
        return true;
    default:
        return false;
    }
}

std::string CRemoteSimulation::KeyName(int keyId) {
    // This is a linear search. Ids without an entry, such as 6, 7 or 16, give an empty name, and
    // PressKey rejects them.
    static const std::vector<std::pair<int, const char*>> names = {{KeyContrast, "Contrast"},
                                                                   {KeyPageUp, "Page Up"},
                                                                   {KeyPageDown, "Page Down"},
                                                                   {KeyFirm1, "Firm1"},
                                                                   {KeyFirm2, "Firm2"},
                                                                   {KeyVolumeUp, "Volume +"},
                                                                   {KeyVolumeDown, "Volume -"},
                                                                   {KeyChannelUp, "Channel +"},
                                                                   {KeyChannelDown, "Channel -"},
                                                                   {KeyUp, "Up"},
                                                                   {KeyDown, "Down"},
                                                                   {KeyLeft, "Left"},
                                                                   {KeyRight, "Right"},
                                                                   {KeyEnter, "Enter"},
                                                                   {KeyMute, "Mute"},
                                                                   {KeyMenu, "Menu"},
                                                                   {KeyExit, "Exit"},
                                                                   {KeyHome, "Home"}};
    for (const auto& [id, name] : names) {
        if (id == keyId)
            return name;
    }
    return {};
}

bool CRemoteSimulation::PressKey(int keyId) {
    const std::string name = KeyName(keyId);
    if (name.empty())
        return false;
    Write("Key: " + name);
    // These three always act as built in, whatever actions a device gives them.
    if (keyId == KeyContrast || keyId == KeyPageUp || keyId == KeyPageDown)
        RunBuiltInKey(keyId);
    else
        RunDeviceKey(keyId);
    return true;
}

void CRemoteSimulation::RunDeviceKey(int keyId) {
    // The current device is searched first, then the system device. Only the first key with that
    // id and actions has its list queued, and a null device is skipped.
    for (const CFolderDevice* device : {m_device, m_systemDevice}) {
        for (int i = 0; device && i < device->GetNrOfHardkeys(); ++i) {
            const CHardkey* key = device->GetHardkey(i);
            if (key && key->GetHardkeyID() == keyId && key->GetNrOfActions() > 0) {
                Enqueue(key->GetActionSet());
                return;
            }
        }
    }
    // When no key has actions, the built-in behaviour runs: Home goes home, and Up, for example,
    // logs "(no actions)".
    RunBuiltInKey(keyId);
}

// What a key without actions does: the page keys step through the pages, Home goes to the
// Home device; the others do nothing.
void CRemoteSimulation::RunBuiltInKey(int keyId) {
    if (keyId == KeyPageUp)
        StepPage(-1);
    else if (keyId == KeyPageDown)
        StepPage(1);
    else if (keyId == KeyHome) {
        // Devices() leaves out hidden devices, so with no visible Home device the Home key neither
        // moves nor logs anything.
        for (CFolderDevice* device : Devices()) {
            if (device->GetFolderType() == CFolder::TypeHomeDevice) {
                ShowPage(device, FirstPage(device));
                return;
            }
        }
    } else
        Write("  (no actions)");
}

void CRemoteSimulation::StepPage(int step) {
    std::vector<CFolderPage*> pages;
    for (int i = 0; m_device && i < m_device->GetNrOfFolders(); ++i) {
        auto* page = dynamic_cast<CFolderPage*>(m_device->GetFolder(i));
        // The current page is kept even when hidden, so the step can start from it; other hidden
        // pages are skipped.
        if (page && (!page->IsHidden() || page == m_page))
            pages.push_back(page);
    }
    const auto at = std::find(pages.begin(), pages.end(), m_page);
    if (at == pages.end())
        return;
    // With pages [A, B, C] and B shown, step -1 gives index 0, which is A. From A, step -1 gives
    // -1, which is ignored, so there is no wrap.
    const long index = (at - pages.begin()) + step;
    if (index >= 0 && index < static_cast<long>(pages.size()))
        ShowPage(m_device, pages[static_cast<std::size_t>(index)]);
}

void CRemoteSimulation::StepDevice(int step) {
    const std::vector<CFolderDevice*> devices = Devices();
    if (devices.empty())
        return;
    const auto at = std::find(devices.begin(), devices.end(), m_device);
    const long count = static_cast<long>(devices.size());
    // Adding count keeps the left operand non-negative before %: with 3 devices at index 0, step
    // -1 gives (0 - 1 + 3) % 3 = 2. A current device not in the list starts at the first device.
    const long index = at == devices.end() ? 0 : ((at - devices.begin()) + step + count) % count;
    CFolderDevice* device = devices[static_cast<std::size_t>(index)];
    ShowPage(device, FirstPage(device));
}

void CRemoteSimulation::ShowPage(CFolderDevice* device, CFolderPage* page) {
    if (!device || !page)
        return;
    // This is worked out before m_device is overwritten.
    const bool newDevice = device != m_device;
    m_device = device;
    m_page = page;
    Write("Page: " + device->GetFolderName() + " / " + page->GetFolderName());
    emit Changed();
    // The device's own actions run only on a change of device; a jump within one device runs none.
    // Changed is emitted first, so the new page is on screen before its actions start.
    if (newDevice)
        Enqueue(device->GetActionSet());
}

std::string CRemoteSimulation::PageNumberText() const {
    int number = 0;
    int count = 0;
    for (int i = 0; m_device && i < m_device->GetNrOfFolders(); ++i) {
        auto* page = dynamic_cast<CFolderPage*>(m_device->GetFolder(i));
        if (!page || page->IsHidden())
            continue;
        ++count;
        if (page == m_page)
            number = count;
    }
    // The third of five visible pages gives "3/5". A hidden or missing current page gives "-/5".
    return number == 0 ? "-/" + std::to_string(count)
                       : std::to_string(number) + "/" + std::to_string(count);
}

std::string CRemoteSimulation::StatusText(const CWidgetStatusField& field,
                                          const QDateTime& now) const {
    const QLocale c = QLocale::c();
    switch (field.GetStatusFieldType()) {
    case CWidgetStatusField::Time:
        // The C locale gives English am/pm and day and month names whatever the system language
        // is.
        return c.toString(now.time(), "h:mmap").toStdString();
    case CWidgetStatusField::Date:
        return c.toString(now.date(), "ddd MMM dd").toStdString();
    case CWidgetStatusField::PageNumber:
        return PageNumberText();
    case CWidgetStatusField::ModuleName:
        return m_device ? m_device->GetFolderName() : std::string();
    default:
        // Other field types show their stored label unchanged.
        return field.GetLabel();
    }
}

void CRemoteSimulation::UpdateStatusFields(const QDateTime& now) {
    for (CFolderPage* page : {m_systemPage, m_page}) {
        for (int i = 0; page && i < page->GetNrOfWidgets(); ++i) {
            auto* field = dynamic_cast<CWidgetStatusField*>(page->GetWidget(i));
            if (field && field->GetWidgetType() == CWidget::TypeStatusField)
                field->SetLabel(StatusText(*field, now));
        }
    }
}

void CRemoteSimulation::Enqueue(const CActionSet& actions) {
    // A new run starts the count of its actions; a link within a run counts on.
    if (!m_inQueue && !IsRunning())
        m_runCount = 0;
    // In front of what waits, in their own order: a link runs its target's list in place.
    for (int i = actions.GetNrOfActions() - 1; i >= 0; --i) {
        if (const CAction* action = actions.GetAction(i))
            m_queue.push_front(action);
    }
    // Inside RunQueue the running loop picks up the new actions; during a delay the timeout will.
    // Otherwise the list runs now, before Enqueue returns.
    if (!m_inQueue && !m_delay.isActive())
        RunQueue();
}

void CRemoteSimulation::RunQueue() {
    // The flag stops links and jumps that enqueue from starting a nested RunQueue.
    m_inQueue = true;
    // The loop stops as soon as a delay starts the timer.
    while (!m_queue.empty() && !m_delay.isActive()) {
        const CAction* action = m_queue.front();
        m_queue.pop_front();
        // The 1001st action of one run clears the queue, so links that call each other stop
        // instead of running forever.
        if (++m_runCount > MaxActionsPerRun) {
            m_queue.clear();
            Write("Stopped: the links run each other forever");
            break;
        }
        RunOne(*action);
    }
    m_inQueue = false;
}

void CRemoteSimulation::RunOne(const CAction& action) {
    switch (action.GetActionType()) {
    case CAction::TypeIRCode:
        RunIrCode(static_cast<const CActionIRCode&>(action));
        break;
    case CAction::TypeAlias:
        RunAlias(action);
        break;
    case CAction::TypeBeep: {
        const auto& beep = static_cast<const CActionBeep&>(action);
        Write("Beep: " + std::to_string(beep.GetFrequency()) + " Hz, " +
              QString::number(beep.GetDuration()).toStdString() + " s");
        if (m_beeper)
            m_beeper(beep);
        break;
    }
    case CAction::TypeDelay: {
        const float seconds = static_cast<const CActionDelay&>(action).GetDelay();
        Write("Delay: " + QString::number(seconds).toStdString() + " s");
        // The delay is clamped to 0..3600 seconds, then rounded to milliseconds: 2.5 gives 2500,
        // and 0.0004 or a negative value gives 0.
        const int ms = static_cast<int>(std::lround(std::clamp(seconds, 0.0f, 3600.0f) * 1000));
        // A zero delay starts no timer, so the loop goes straight on.
        if (ms > 0)
            m_delay.start(ms);
        break;
    }
    default:
        Write("Unknown action");
    }
}

void CRemoteSimulation::RunAlias(const CAction& action) {
    const auto& alias = static_cast<const CActionAlias&>(action);
    switch (alias.GetAliasType()) {
    case CActionAlias::AliasJump:
        Write("Jump");
        // ShowPage ignores a null device or page, so a jump without a target is only logged.
        ShowPage(alias.GetFolderDevice(), alias.GetFolderPage());
        break;
    case CActionAlias::AliasButton:
        if (const CWidgetButton* button = alias.GetWidgetButton()) {
            Write("Link: button " + button->GetLabel());
            // The linked list goes in front of what waits, and the running loop takes it next.
            Enqueue(button->GetActionSet());
        }
        break;
    case CActionAlias::AliasKey:
        if (const CHardkey* key = alias.GetHardkey()) {
            Write("Link: key " + key->GetHardkeyName());
            Enqueue(key->GetActionSet());
        }
        break;
    case CActionAlias::AliasDevice:
        if (const CFolderDevice* device = alias.GetFolderDevice()) {
            Write("Link: device " + device->GetFolderName());
            Enqueue(device->GetActionSet());
        }
        break;
    default:
        Write("Unknown link");
    }
}

void CRemoteSimulation::RunIrCode(const CActionIRCode& code) {
    const std::string name = code.GetLabel().empty() ? "IR code" : code.GetLabel();
    // Codes from the IR code database carry no bytes here and log as 0 bytes.
    const int bytes = code.GetCode().GetNrOfCodeElements();
    std::string line = "IR: " + name + " (" + std::to_string(bytes) + " bytes)";
    if (m_irSender) {
        const std::string error = m_irSender(code);
        // Without a sender the line is only logged, with neither "sent" nor "not sent".
        line += error.empty() ? " sent" : " not sent: " + error;
    }
    Write(line);
}

void CRemoteSimulation::Write(const std::string& line) {
    // The log grows until ClearLog is called.
    m_log.push_back(line);
    emit Logged(QString::fromStdString(line));
}
