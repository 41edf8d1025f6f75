#pragma once

#include <QListWidget>
#include <functional>

// The list of an action list page. A key goes to the page first (which may take it, such as
// Delete) and, when the list has handled it itself, the page hears of it again (to wrap the
// selection round at the ends).
class CActionListView : public QListWidget {
public:
    using BeforeKey = std::function<bool(int key)>;
    using AfterKey = std::function<void()>;

    explicit CActionListView(QWidget* parent = nullptr) : QListWidget(parent) {}
    void SetKeyHandlers(BeforeKey before, AfterKey after) {
        m_before = std::move(before);
        m_after = std::move(after);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    BeforeKey m_before;
    AfterKey m_after;
};
