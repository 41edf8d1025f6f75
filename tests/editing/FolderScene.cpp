/*
 * Builds the test scene's two documents and gives the tests helpers to dump them and to inspect
 * undo. SetUp can run again in the middle of a test: it tears down first, then builds the main
 * document with its links, then Other, and last the editor bound to the main document.
 * NewestUndoType, ExpectUndoAndRedo and NrOfUndoElements all work on the main document.
 */
#include "FolderScene.h"

#include "ModelDump.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"

void CFolderScene::SetUp() {
    // Tests call SetUp again between cases, so the previous scene's editor and documents are
    // released first.
    TearDown();
    m_app.SetClipboard(&m_clipboard);
    m_document = std::make_unique<CDocVorn>(m_app);
    CModelBuilder build(*m_document);
    m_system = build.AddDevice("System", CFolder::TypeSystemDevice);
    m_setup = build.AddPage(m_system, "Setup");
    m_setup->SetFolderType(CFolder::TypeSystemPage);
    m_home = build.AddDevice("Home", CFolder::TypeHomeDevice);
    m_start = build.AddPage(m_home, "Start");
    m_start->SetFolderType(CFolder::TypeHomePage);
    m_tv = build.AddDevice("TV");
    m_main = build.AddPage(m_tv, "Main");
    m_play = build.AddButton(m_main, "Play");
    m_extra = build.AddPage(m_tv, "Extra");
    m_link = build.AddButton(m_extra, "Link");
    // Link's action targets Play on Main, so Play starts with one link. Jump targets Extra, and
    // Power targets the TV device.
    m_link->AddAction(CModelBuilder::ButtonLink(m_tv, m_main, m_play));
    m_radio = build.AddDevice("Radio");
    m_tuner = build.AddPage(m_radio, "Tuner");
    build.AddButton(m_tuner, "Jump")->AddAction(CModelBuilder::Jump(m_tv, m_extra));
    m_power = build.AddButton(m_tuner, "Power");
    m_power->AddAction(CModelBuilder::DeviceLink(m_tv));
    m_dvd = build.AddDevice("DVD");
    m_disc = build.AddPage(m_dvd, "Disc");
    build.AddButton(m_disc, "Eject");

    m_other = std::make_unique<CDocVorn>(m_app);
    CModelBuilder otherBuild(*m_other);
    otherBuild.AddDevice("System", CFolder::TypeSystemDevice);
    otherBuild.AddDevice("Home", CFolder::TypeHomeDevice);
    m_amp = otherBuild.AddDevice("Amp");
    m_ampPage = otherBuild.AddPage(m_amp, "Amp page");

    // The editor is made last, on the finished main document. TearDown resets it before the
    // documents.
    m_editor = std::make_unique<CFolderEditor>(*m_document);
}

void CFolderScene::TearDown() {
    for (CDocVorn* document : {m_document.get(), m_other.get()}) {
        if (document)
            document->SetWindowClosing(true);
    }
    m_editor.reset();
    m_document.reset();
    m_other.reset();
}

std::string CFolderScene::Dump() const {
    return CModelDump::Of(*m_document);
}

std::string CFolderScene::DumpOther() const {
    return CModelDump::Of(*m_other);
}

int CFolderScene::NewestUndoType() {
    CUndoRedo& lists = m_document->GetUndoRedo();
    CUndoRedoElement* element = lists.GetElement(CUndoRedo::UndoList);
    if (!element)
        return -1;
    const int type = element->GetElementType();
    // GetElement hands out the newest element. AddElement with true returns it to the undo list,
    // so a later undo still finds it.
    lists.AddElement(element, CUndoRedo::UndoList, true);
    return type;
}

void CFolderScene::ExpectUndoAndRedo(const std::string& before, const std::string& after) {
    m_document->OnEditUndo();
    EXPECT_EQ(Dump(), before) << "undo";
    m_document->OnEditRedo();
    EXPECT_EQ(Dump(), after) << "redo";
}

int CFolderScene::NrOfUndoElements() {
    return m_document->GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList);
}
