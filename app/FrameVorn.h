#pragma once

#include <QPointer>
#include <QWidget>

class CDocVorn;
class CScrollViewVorn;
class CTreeViewVorn;
class QSplitter;

// The window of one configuration inside the main window: the configuration tree beside the
// page canvas. Closing it asks the document's closing questions first; No keeps it open.
class CFrameVorn : public QWidget {
    Q_OBJECT

public:
    explicit CFrameVorn(CDocVorn& document, QWidget* parent = nullptr);

    CDocVorn& GetDocument() const { return m_document; }
    CScrollViewVorn& GetCanvas() const { return *m_canvas; }
    CTreeViewVorn& GetTree() const { return *m_tree; }
    // Fills the tree from the configuration (once the window is up: it tells its progress).
    void Populate();
    // The window title: the document's title ("ZT4700 - [name]", " *" when modified).
    void UpdateTitle();
    // Closes without asking (the questions were asked, or the document must go).
    void CloseWithoutAsking();

signals:
    // The window is about to close; the document may be destroyed once it has.
    void Closing(CFrameVorn* frame);
    // Filling the tree went through done of total top-level folders.
    void PopulateProgress(int done, int total);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectTreeAndCanvas();

    CDocVorn& m_document;
    QSplitter* m_splitter;
    CTreeViewVorn* m_tree;
    CScrollViewVorn* m_canvas;
    bool m_closeWithoutAsking = false;
};
