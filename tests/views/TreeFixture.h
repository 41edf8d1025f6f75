#pragma once

#include "AppContext.h"
#include "DocVorn.h"
#include "NoFileDocumentIO.h"
#include "ScriptedPrompt.h"
#include "TreeViewVorn.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class CFolderDevice;
class CTreeItem;
class QTreeWidgetItem;

// A generated configuration (the System device with its three pages, the Home device with
// two home pages, a device, a hidden device and a template device of two pages each, the
// second page hidden) and its tree, populated and shown.
class CTreeFixture : public testing::Test {
protected:
    // The generated configuration's top-level folders.
    static constexpr int SystemFolder = 0;
    static constexpr int HomeFolder = 1;
    static constexpr int PlainDevice = 2;
    static constexpr int HiddenDevice = 3;
    static constexpr int TemplateDevice = 4;

    void SetUp() override;

    // The tree made anew (after the mode or the protection changed).
    void Rebuild();
    // Each item as "<indent><label> #<image>", in order from the top, two spaces a level.
    std::vector<std::string> Rows() const;
    // The item of a top-level folder, or of a page given by its device and index.
    CTreeItem* Item(int folder) const;
    CTreeItem* Item(int folder, int page) const;
    CFolderDevice* Device(int folder) const;
    CFolderPage* Page(int folder, int page) const;

    static int ImageOf(const CTreeItem* item);
    // The middle of the item, scrolled into view, in the viewport's coordinates.
    QPoint CentreOf(QTreeWidgetItem* item) const;
    void Click(QTreeWidgetItem* item);

    QTemporaryDir m_pictures;
    CScriptedPrompt m_prompt;
    CNoFileDocumentIO m_io;
    CAppContext m_app{m_prompt, nullptr, m_io};
    std::unique_ptr<CDocVorn> m_document;
    std::unique_ptr<CTreeViewVorn> m_tree;
};
