#pragma once

#include <QString>
#include <QWidget>

// The remote as the hard keys page shows it, drawn in code from CHardkeyLayout: the body, the
// screen with the two firm keys' labels at its foot, and every key of the body with its
// caption. The page
// lays its key buttons over the keys; the picture itself takes no input.
class CRemotePicture : public QWidget {
public:
    explicit CRemotePicture(QWidget* parent = nullptr);

    // The labels the screen shows above the first and the second firm key.
    void SetFirmLabels(const QString& first, const QString& second);

    // The fill of a key, which the key buttons leave visible.
    static QColor KeyFill();
    static QColor BodyFill();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBody(QPainter& painter) const;
    void PaintScreen(QPainter& painter) const;
    void PaintKeys(QPainter& painter) const;

    QString m_firstLabel;
    QString m_secondLabel;
};
