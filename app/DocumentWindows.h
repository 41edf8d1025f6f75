#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class CAppContext;
class CDocVorn;
class CFrameVorn;
class QMdiArea;
class QMdiSubWindow;

// The open configurations and their windows in the main window's document area. Owns each
// document until its window has closed.
class CDocumentWindows : public QObject {
    Q_OBJECT

public:
    CDocumentWindows(CAppContext& app, QMdiArea& area, QObject* parent = nullptr);
    ~CDocumentWindows() override;

    // A document of its own, not yet shown (a load fills it first); Show or Discard it.
    std::unique_ptr<CDocVorn> MakeDocument() const;
    // Shows the document in a window of its own and takes it over.
    CFrameVorn* Show(std::unique_ptr<CDocVorn> document);

    int GetCount() const { return static_cast<int>(m_open.size()); }
    CDocVorn* GetDocument(int index) const;
    CDocVorn* GetActiveDocument() const;
    CFrameVorn* FindFrame(const CDocVorn* document) const;
    // The open document of this file (names compared as the file system does), or null.
    CDocVorn* FindByFileName(const std::string& path) const;
    void Activate(CDocVorn* document);
    // Closes the document's window after its questions; false when the user kept it.
    bool Close(CDocVorn* document);
    // Closes without asking.
    void CloseWithoutAsking(CDocVorn* document);
    // Closes every window after its questions; false when the user kept one.
    bool CloseAll();
    void CloseAllWithoutAsking();

signals:
    // The active document changed, a document opened or closed, or a title changed.
    void DocumentsChanged();
    // A new window's tree is being filled: done of total top-level folders.
    void PopulateProgress(int done, int total);
    // A right click on a canvas asks for its pop-up menu at a screen point.
    void ContextMenuRequested(const QString& name, const QPoint& global);
    // A double click on an object or its " Properties" item asks for the properties sheet.
    void PropertiesRequested();
    // A tree's pop-up asks for the properties sheet on the label or the device settings.
    void LabelRequested();
    void DeviceSettingsRequested();
    // A tree is about to delete or cut a device or page: the properties sheet closes first.
    void PropertiesCloseRequested();
    // An undo step of a document asks for a tab of the properties sheet.
    void PropertiesTabRequested(int tab);
    // A document was saved.
    void DocumentSaved(const CDocVorn* document);
    // The user closed a document's window (after its questions); it is about to go.
    void DocumentClosed(const CDocVorn* document);

private:
    struct Open {
        std::unique_ptr<CDocVorn> document;
        CFrameVorn* frame = nullptr;
        QMdiSubWindow* window = nullptr;
    };

    void Forget(CFrameVorn* frame);

    CAppContext& m_app;
    QMdiArea& m_area;
    std::vector<Open> m_open;
    // Documents whose windows have closed, destroyed once the window's events are done.
    std::vector<std::unique_ptr<CDocVorn>> m_closed;
};
