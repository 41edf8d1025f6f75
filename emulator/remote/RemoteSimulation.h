#pragma once

#include <QDateTime>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class CAction;
class CActionBeep;
class CActionIRCode;
class CActionSet;
class CFolderDevice;
class CFolderPage;
class CHardkey;
class CModelDocument;
class CWidgetButton;
class CWidgetStatusField;

// The remote running a configuration, without windows: what it shows (the current device and
// page under the system page's bars), what a touch or a hard key does, and the log of what it
// did. The screen is the system page with the current device page showing between its top and
// bottom bars; a touch there reaches the device page, elsewhere the system page.
//
// A button runs its action list when it is released where it was pressed. Actions run in
// order from one queue: a link puts the linked object's actions at the front, a delay waits on
// a timer (the window keeps working), an IR code is logged and handed to the sender if one is
// set, a beep is logged and handed to the beeper.
class CRemoteSimulation : public QObject {
    Q_OBJECT

public:
    // The ids of the standard hard keys.
    enum Key {
        KeyContrast = 1,
        KeyPageUp = 2,
        KeyPageDown = 3,
        KeyFirm1 = 4,
        KeyFirm2 = 5,
        KeyVolumeUp = 8,
        KeyVolumeDown = 9,
        KeyChannelUp = 10,
        KeyChannelDown = 11,
        KeyUp = 12,
        KeyDown = 13,
        KeyLeft = 14,
        KeyRight = 15,
        KeyMute = 17,
        KeyMenu = 22,
        KeyExit = 23,
        KeyEnter = 24,
        KeyHome = 25
    };
    // More actions than this in one run means links that call each other forever.
    static constexpr int MaxActionsPerRun = 1000;

    // The document must outlive the simulation; the simulation changes only what the remote
    // fills in at run time (the status fields' texts).
    explicit CRemoteSimulation(CModelDocument& document, QObject* parent = nullptr);

    CFolderDevice* CurrentDevice() const { return m_device; }
    CFolderPage* CurrentPage() const { return m_page; }
    // The page whose bars frame every device page; null when the configuration has none.
    CFolderPage* SystemPage() const { return m_systemPage; }
    // Where the device page shows, in screen pixels: between the system page's bars.
    QRect DeviceArea() const { return m_deviceArea; }
    CModelDocument& Document() const { return m_document; }

    // A touch at a screen point: the button there is held (its pressed look) until the
    // release; releasing on the same button runs its actions.
    void Press(QPoint point);
    void Release(QPoint point);
    void Touch(QPoint point);
    const CWidgetButton* HeldButton() const { return m_held; }
    // The button a touch at the point reaches, if any.
    CWidgetButton* ButtonAt(QPoint point) const;

    // A hard key by its id: the current device's key with actions, else the system device's;
    // Contrast, Page Up and Page Down belong to the remote itself. False for an unknown id.
    bool PressKey(int keyId);
    static std::string KeyName(int keyId);

    // Goes to a page of a device (a jump); the device's actions run when the device changes.
    void ShowPage(CFolderDevice* device, CFolderPage* page);
    // The devices the device buttons step through: the top-level devices but the system
    // device and the hidden ones.
    std::vector<CFolderDevice*> Devices() const;
    // "n/m": the current page among the device's pages that are not hidden.
    std::string PageNumberText() const;

    // Writes the live values into the status fields of the system page and the current page
    // (time, date, page number, device name).
    void UpdateStatusFields(const QDateTime& now);
    std::string StatusText(const CWidgetStatusField& field, const QDateTime& now) const;

    bool IsRunning() const { return !m_queue.empty() || m_delay.isActive(); }
    const std::vector<std::string>& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }

    // Sends an IR code through a connected remote; answers an error text, empty when sent.
    using IrSender = std::function<std::string(const CActionIRCode&)>;
    void SetIrSender(IrSender sender) { m_irSender = std::move(sender); }
    void SetBeeper(std::function<void(const CActionBeep&)> beeper) { m_beeper = std::move(beeper); }

signals:
    // The screen must be drawn anew (page, device or held button changed).
    void Changed();
    void Logged(const QString& line);

private:
    void FindStart();
    void ComputeDeviceArea();
    CWidgetButton* ButtonOn(const CFolderPage* page, QPoint point) const;
    void RunDeviceKey(int keyId);
    void RunBuiltInKey(int keyId);
    void StepPage(int step);
    void StepDevice(int step);
    bool RunSystemButton(const CWidgetButton& button);
    void Enqueue(const CActionSet& actions);
    void RunQueue();
    void RunOne(const CAction& action);
    void RunAlias(const CAction& action);
    void RunIrCode(const CActionIRCode& code);
    void Write(const std::string& line);
    CFolderPage* FirstPage(const CFolderDevice* device) const;

    CModelDocument& m_document;
    CFolderDevice* m_device = nullptr;
    CFolderPage* m_page = nullptr;
    CFolderDevice* m_systemDevice = nullptr;
    CFolderPage* m_systemPage = nullptr;
    QRect m_deviceArea;
    CWidgetButton* m_held = nullptr;
    std::deque<const CAction*> m_queue;
    int m_runCount = 0;
    bool m_inQueue = false;
    QTimer m_delay;
    std::vector<std::string> m_log;
    IrSender m_irSender;
    std::function<void(const CActionBeep&)> m_beeper;
};
