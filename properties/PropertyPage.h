#pragma once

#include "PropertyTarget.h"

#include <QWidget>

// One page of the properties sheet. The sheet hands every page it shows the current target
// and asks it to read the model again when the model changed under it.
class CPropertyPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The object the page shows from now on (empty: nothing selected).
    virtual void ShowTarget(const CPropertyTarget& target) = 0;
    // Reads the model again for the same target.
    virtual void UpdatePage() = 0;

signals:
    // After a change: the sheet refreshes the pages of the refresh code (4 and 5 dimension,
    // 6 colour, ...; see CPropShtProperties::OwnMessageHandler).
    void refreshRequested(int code);
};
