#pragma once

#include "AppContext.h"
#include "Clipboard.h"
#include "DocVorn.h"
#include "FolderEditor.h"
#include "ModelBuilder.h"
#include "NoFileDocumentIO.h"
#include "ScriptedPrompt.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// A configuration as the tree edits it, with links between its devices:
//   0 System (type 0): Setup
//   1 Home (type 10): Start
//   2 TV: Main (Play), Extra (Link, which links to Play)
//   3 Radio: Tuner (Jump, which jumps to TV's Extra; Power, which links to the TV device)
//   4 DVD: Disc (Eject)
// and a second configuration (Other, with the device Amp and its page Amp page) for copies
// between documents. Every document shares the one clipboard and prompt.
class CFolderScene : public testing::Test {
public: // the tests' case tables reach the scene through lambdas
    void SetUp() override;
    // The documents close as their windows close them: the undo history lets go of what
    // it holds.
    void TearDown() override;

    // The whole document as text.
    std::string Dump() const;
    std::string DumpOther() const;
    // The type of the newest undo element; -1 when there is none.
    int NewestUndoType();
    int NrOfUndoElements();
    // Undoes the newest edit and expects the document as it was before it, then redoes it and
    // expects the document as it was after it.
    void ExpectUndoAndRedo(const std::string& before, const std::string& after);

    CScriptedPrompt m_prompt;
    CNoFileDocumentIO m_io;
    CAppContext m_app{m_prompt, nullptr, m_io};
    CClipboard m_clipboard;
    std::unique_ptr<CDocVorn> m_document;
    std::unique_ptr<CDocVorn> m_other;
    std::unique_ptr<CFolderEditor> m_editor;

    CFolderDevice* m_system = nullptr;
    CFolderPage* m_setup = nullptr;
    CFolderDevice* m_home = nullptr;
    CFolderPage* m_start = nullptr;
    CFolderDevice* m_tv = nullptr;
    CFolderPage* m_main = nullptr;
    CFolderPage* m_extra = nullptr;
    CWidgetButton* m_play = nullptr;
    CWidgetButton* m_link = nullptr;
    CFolderDevice* m_radio = nullptr;
    CFolderPage* m_tuner = nullptr;
    CWidgetButton* m_power = nullptr;
    CFolderDevice* m_dvd = nullptr;
    CFolderPage* m_disc = nullptr;
    CFolderDevice* m_amp = nullptr;
    CFolderPage* m_ampPage = nullptr;
};
