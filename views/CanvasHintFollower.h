#pragma once

class CFolderPage;
class CScrollViewVorn;
class CViewHint;

// Keeps a canvas's open pages in step with what its document tells after an edit: the
// widgets of changed pages are built again, removed pages and devices close their open
// pages, a zoom, a load or a border or grid change reaches every page.
class CCanvasHintFollower {
public:
    explicit CCanvasHintFollower(CScrollViewVorn& canvas) : m_canvas(canvas) {}

    void Follow(const CViewHint& hint);

private:
    void RebuildPage(CFolderPage* page);
    void RebuildFirmKeyPages();
    void CloseRemoved(const CViewHint& hint);
    void OnEverything();
    void OnZoomed();

    CScrollViewVorn& m_canvas;
};
