#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

class CModelDocument;
class CDocBase;
class CRemoteBody;
class CRemoteScreen;
class CRemoteSimulation;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QScrollArea;

// The emulator's window: the remote's body with its screen and keys, the log of the actions
// run, the zoom (1x, 2x) and a status line naming the device and page shown. The status
// fields follow the clock every second.
class CEmulatorWindow : public QWidget {
    Q_OBJECT

public:
    // The document is the one the window runs; it must outlive the window.
    CEmulatorWindow(CDocBase& document, const QString& fileName, QWidget* parent = nullptr);
    ~CEmulatorWindow() override;

    CRemoteSimulation& Simulation() { return *m_simulation; }
    CRemoteBody& Body() { return *m_body; }
    QString StatusText() const;

private:
    void OnChanged();
    void OnLogged(const QString& line);
    void OnClock();
    void OnZoom(int index);
    void FitRemote();

    std::unique_ptr<CRemoteSimulation> m_simulation;
    std::unique_ptr<CRemoteScreen> m_screen;
    CRemoteBody* m_body = nullptr;
    QPlainTextEdit* m_log = nullptr;
    QScrollArea* m_scroll = nullptr;
    QComboBox* m_zoom = nullptr;
    QLabel* m_status = nullptr;
    QTimer m_clock;
};
