#pragma once

#include "ProgressController.h"
#include "ProgressType.h"

#include <QDialog>
#include <memory>
#include <string>

class CDeviceLink;
class CProgressAnimation;
class CWorkerThread;
class QLabel;
class QProgressBar;
class QPushButton;

// The modal window of a long operation: its title and text, a progress bar and a Cancel
// button, with a looping animation for the transfers to and from the remote. The job runs on
// its worker thread; the window only follows it (CProgressController), so it stays
// responsive and repaints all along.
//
// The dialog ends Accepted when the job succeeded and Rejected otherwise. Cancel (the
// button, Escape or the window's close box) does what the job allows: a save cannot be
// cancelled and the window stays; a load cancelled leaves its document half-built, which the
// caller must close; any other job is abandoned and the window closes at once.
class CDlgProgress : public QDialog {
    Q_OBJECT

public:
    struct Result {
        bool ok = false;
        bool cancelled = false;
        // A load was cancelled: the caller must close its half-loaded document.
        bool closeDocument = false;
    };
    // What a save writes: its file name for the first text, and whether it only writes the
    // configuration document instead of packing a ZCF file.
    struct SaveFile {
        std::string fileName;
        bool documentOnly;
    };

    // link: where the transfers read their progress; null for the other types.
    CDlgProgress(CProgressType::Type type, CDeviceLink* link, QWidget* parent = nullptr);
    ~CDlgProgress() override;

    void SetSaveFile(const SaveFile& save);
    // Starts the worker and the polling; false (nothing started) when it cannot run.
    bool Start(std::unique_ptr<CWorkerThread> worker);
    Result GetResult() const;

    // Runs the job under the dialog and answers when it has ended.
    static Result Run(QWidget* parent, CProgressType::Type type,
                      std::unique_ptr<CWorkerThread> worker, CDeviceLink* link = nullptr,
                      const SaveFile& save = {});
    // The transfers show the animation.
    static bool IsTransfer(CProgressType::Type type);

    const CProgressController& Controller() const { return m_controller; }

public slots:
    // The Cancel button, Escape and the close box.
    void reject() override;

private:
    void OnProgress(int value, const QString& text);
    void OnFinished(bool ok);
    void ShowText(const QString& text);

    static constexpr int TextWidth = 360;

    CProgressController m_controller;
    CProgressAnimation* m_animation = nullptr;
    QLabel* m_text;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    bool m_cancelled = false;
    bool m_closeDocument = false;
};
