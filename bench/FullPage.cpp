/*
 * Builds a one-device, one-page document with the given number of generated pictures. It then lays
 * Widgets buttons on a grid of Columns per row, each labelled and given a picture in turn.
 */
#include "FullPage.h"

#include "CeBitmap.h"
#include "ModelBuilder.h"
#include "WidgetButton.h"

#include <QImage>
#include <string>

CFullPage::CFullPage(int pictures) {
    CModelBuilder build(m_document);
    m_page = build.AddPage(build.AddDevice("Bench"), "Full page");
    std::vector<int> indexes;
    for (int p = 0; p < pictures; ++p)
        indexes.push_back(AddPicture(p));
    for (int i = 0; i < Widgets; ++i) {
        CWidgetButton* button = build.AddButton(m_page, "B" + std::to_string(i));
        // The picture cycles by i % pictures, so pictures must be positive: with 3 pictures,
        // button 4 takes indexes[1].
        button->SetBitmap(0, indexes[std::size_t(i % pictures)], CDimension(18, 16));
        // Row-major placement: with 15 columns, button 17 is at column 2, row 1, that is x 32, y
        // 18.
        button->SetPosition(i % Columns * 16, i / Columns * 18);
        button->SetFontSize(8);
        m_buttons.push_back(button);
    }
}

int CFullPage::AddPicture(int seed) {
    QImage picture(16, 18, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(
                x, y,
                qRgb((x * 16 + seed * 7) % 256, (y * 14 + seed) % 256, (x + y) % 2 ? 0x55 : 0xAA));
    }
    CCeBitmap bitmap;
    bitmap.SetBitmap(picture);
    // The index the document returns for the bitmap is what buttons pass to SetBitmap.
    return m_document.SetBitmap(&bitmap);
}
