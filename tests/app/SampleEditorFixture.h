#pragma once

#include "EditorFixture.h"

#include <QPoint>
#include <QString>
#include <string>

class CDocVorn;
class CFolderPage;
class CFrameVorn;
class CScrollViewVorn;
class CTreeViewVorn;
class QAction;

// The editor with a copy of the sample configuration open and the TV page on the canvas, for
// tests that work as a user does: clicks on the canvas and the tree, then commands.
class CSampleEditorFixture : public CEditorFixture {
public: // case tables reach the fixture through lambdas
    void SetUp() override;

    CScrollViewVorn& Canvas() const;
    CTreeViewVorn& Tree() const;
    QAction* Action(const char* name) const;

    // The saved configuration: every file of the saved archive, name and bytes (the
    // container's own time stamps left out).
    std::string Saved();

    QPoint CentreOfWidget(int index) const;
    void ClickWidget(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void ClickPageBackground();
    void ClickTreeItem(const QString& text);

    CDocVorn* document = nullptr;
    CFrameVorn* frame = nullptr;
    CFolderPage* tv = nullptr;
    int saves = 0;
};
