#pragma once

#include "Preferences.h"

#include <QDialog>
#include <functional>
#include <map>
#include <string>

class CPrompt;
class QFormLayout;
class QWidget;

// The preferences window (Tools > Preferences): every user setting on five pages, each with
// its meaning as a tooltip. Apply and OK check every changed value first: a wrong one is
// named in a message and nothing is stored. What was stored goes out with Applied, so that
// the open windows follow at once.
class CDlgPreferences : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* Title = "Preferences";

    // registry and ports must outlive the window.
    CDlgPreferences(const CRegistry& registry, const CPortSource& ports, CPrompt& prompt,
                    QWidget* parent = nullptr);

    // Asked before "Advanced Mode" is stored; false keeps the mode and stores nothing.
    void SetModeSwitch(std::function<bool()> modeSwitch) { m_modeSwitch = std::move(modeSwitch); }
    // Reads every setting again and shows it, dropping what was typed.
    void Reload();
    // Stores what the controls show; false (after the message) when a value is wrong.
    bool Apply();

    // The object name of a setting's control ("prefGridColumns").
    static QString ControlName(const std::string& setting);

signals:
    void Applied(const CPreferences::Changes& changes);

public slots:
    void accept() override;

private:
    QWidget* MakeControl(const CPreferences::Item& item);
    void AddDataSources(QFormLayout* form);
    void ShowKind(const std::string& source);
    void TestConnection(const std::string& source);
    void ShowValues();
    void Collect();
    QString Read(const CPreferences::Item& item) const;
    void Show(const CPreferences::Item& item, const QString& value);
    template <typename Widget> Widget* Find(const QString& name) const;

    CPrompt& m_prompt;
    CPreferences m_logic;
    std::function<bool()> m_modeSwitch;
};
