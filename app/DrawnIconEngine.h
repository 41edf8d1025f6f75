#pragma once

#include <QHash>
#include <QIconEngine>
#include <QPixmap>
#include <QString>

// An icon of the editor's own drawings, painted at a size only when a window first shows it
// there: a start draws the few pictures its toolbars show, not every size of every command.
class CDrawnIconEngine : public QIconEngine {
public:
    explicit CDrawnIconEngine(QString name) : m_name(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new CDrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("tessaro-drawn"); }

private:
    QString m_name;
    QHash<qint64, QPixmap> m_drawn;
};
