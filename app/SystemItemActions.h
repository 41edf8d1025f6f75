#pragma once

#include <QObject>
#include <functional>

class CDocVorn;
class QMenu;

// The Insert menu's "&System Item" sub-menu: the items the remote keeps on its system page
// (status fields, system buttons, the cursor navigation), each copied from the system page
// template. They are offered in advanced mode while the system page or one of its objects is
// selected, each only while the page lacks it.
class CSystemItemActions : public QObject {
    Q_OBJECT
public:
    using ActiveDocument = std::function<CDocVorn*()>;

    CSystemItemActions(QMenu& insertMenu, ActiveDocument active, QObject* parent);

    void Update();
    QMenu& GetMenu() const { return *m_menu; }

signals:
    void Done();

private:
    QMenu* m_menu;
    ActiveDocument m_active;
};
