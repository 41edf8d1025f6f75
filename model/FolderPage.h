#pragma once

#include "Folder.h"
#include "Rect.h"
#include "WidgetSet.h"

#include <vector>

class CFolderDevice;
class CKeptAliases;
class CWidget;
class CWidgetFrame;

// A page of a device: its widgets in stacking order (first at the back) and its frames
// (groups of widgets that move and stack together). It owns both.
class CFolderPage : public CFolder {
    DECLARE_MODEL_CLASS(CFolderPage)
public:
    CFolderPage() = default;
    ~CFolderPage() override;

    // Widgets. Adding, setting and inserting give the widget the page's document and make
    // the page its parent.
    int GetNrOfWidgets() const { return m_widgets.GetNrOfWidgets(); }
    // Appends; -1 for null.
    int AddWidget(CWidget* widget);
    // Null clears the entry; false out of range.
    bool SetWidget(int index, CWidget* widget);
    CWidget* GetWidget(int index) const { return m_widgets.GetWidget(index); }
    // The widget's index, -1 if absent.
    int GetWidget(const CWidget* widget) const { return m_widgets.GetWidgetIndex(widget); }
    // Destroys (or only takes out) the widget; false out of range.
    bool RemoveWidget(int index, RemoveMode mode = RemoveMode::Destroy);
    // Destroying form: all frames and all widgets; detaching form: empties the list only.
    void RemoveAllWidgets(RemoveMode mode = RemoveMode::Destroy);
    void InsertElement(int index, CWidget* widget);
    // Takes the entry out without destroying it; false out of range.
    bool RemoveElement(int index) { return m_widgets.RemoveElement(index); }
    // Takes over the widgets of another list, position by position; the old entries are
    // forgotten, not destroyed.
    void SetWidgetSet(const CWidgetSet& set);
    const CWidgetSet& GetWidgetSet() const { return m_widgets; }
    // Moves the widget to the bottom of the stack (index 0).
    bool SetFirstWidget(CWidget* widget);
    // Moves the widget to the top of the stack (the last index).
    bool SetLastWidget(CWidget* widget);
    // Restacks a (or a's whole group) right behind b (or b's whole group); see the source.
    bool MoveWidgetBehind(CWidget* a, CWidget* b);
    // Clears every selection flag and frees every widget that is not a group member.
    void ResetAllWidgetsToUnSelectedState();

    // Frames.
    int GetNrOfWidgetFrames() const { return static_cast<int>(m_frames.size()); }
    CWidgetFrame* GetWidgetFrame(int index) const;
    // Appends and makes the page the frame's parent; -1 for null.
    int AddWidgetFrame(CWidgetFrame* frame);
    // Puts the frame at the index of the frame list (appends past the end); -1 for null.
    int InsertWidgetFrame(int index, CWidgetFrame* frame);
    // The frame that has the widget among its members, or null.
    CWidgetFrame* FindIndex(const CWidget* widget) const;
    // Ungroups: every member gets group state 1 and the frame leaves the list, not destroyed.
    bool DeleteFromGroup(CWidgetFrame* frame);
    // Takes the frame out of the list without destroying it; false out of range.
    bool DeleteWidgetFrame(int index);
    // Destroys the frame and takes it out; false out of range. Members whose entries were
    // not cleared go with it, so a caller keeping them on the page clears them first.
    bool RemoveWidgetFrame(int index);
    // Destroys every frame, leaving the member widgets on the page.
    void RemoveAllWidgetSets();

    std::int32_t GetMaxSizeKB() const { return m_nMaxSizeKB; }
    void SetMaxSizeKB(std::int32_t kilobytes) { m_nMaxSizeKB = kilobytes; }
    std::int32_t GetMaxNrOfWidgets() const { return m_nMaxNrOfWidgets; }
    void SetMaxNrOfWidgets(std::int32_t count) { m_nMaxNrOfWidgets = count; }
    void SetHidden(bool hidden) { m_bHidden = hidden; }
    bool IsHidden() const override { return m_bHidden; }

    // The cached bounding rectangle of the widgets; empty after any widget moved.
    const CRect& GetBoundingRect() const { return m_boundingRect; }
    void SetBoundingRect(const CRect& rect) { m_boundingRect = rect; }
    void ResetBoundingRect() { m_boundingRect = CRect{}; }

    // Where the last button was inserted, (0, 0, right, top of the new button): the next
    // insert's search for a free place starts from there. A paste resets it to
    // (0, 0, -1, -1). Not saved.
    const CRect& GetLastInsertRect() const { return m_lastInsertRect; }
    void SetLastInsertRect(const CRect& rect) { m_lastInsertRect = rect; }

    // Removes every button link to this page's buttons and every jump to this page (on the
    // given device) from the document's action lists, stopping once the page is no longer
    // linked.
    // Given a keeper, the removed aliases go into it (for undo) instead of being destroyed.
    void ClearLinks(CFolderDevice* device, CKeptAliases* kept = nullptr);

    void ReleaseActions() override;

private:
    void Adopt(CWidget* widget);
    // Takes the widget, or its frame's whole block when it is grouped, out of the list and
    // answers what was taken, in member order.
    std::vector<CWidget*> TakeOutBlock(CWidget* widget);
    // The index right after the block of the widget's frame, or after the widget itself.
    int IndexAfterBlock(CWidget* widget) const;
    void InsertBlock(int index, const std::vector<CWidget*>& block);

    CWidgetSet m_widgets;
    std::vector<CWidgetFrame*> m_frames;
    std::int32_t m_nMaxSizeKB = 0;
    std::int32_t m_nMaxNrOfWidgets = 0;
    bool m_bHidden = false;
    CRect m_boundingRect;
    CRect m_lastInsertRect;
};
