#include "CommandIcons.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The share of pixels that are not fully transparent.
double Coverage(const QImage& image) {
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return double(painted) / (image.width() * image.height());
}

} // namespace

// Every command has a drawn icon at every toolbar size, none of them empty or a filled
// square, and no two commands share a picture.
TEST(CommandIconsTest, EveryCommandHasItsOwnDrawnIcon) {
    const QStringList names = CCommandIcons::Names();
    EXPECT_EQ(names.size(), 45);
    std::map<QByteArray, QString> seen;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(CCommandIcons::Has(name));
        EXPECT_FALSE(CCommandIcons::Icon(name).isNull());
        for (const int size : {16, 24, 32}) {
            const QImage image = CCommandIcons::Pixmap(name, size).toImage();
            ASSERT_EQ(image.size(), QSize(size, size));
            const double coverage = Coverage(image);
            EXPECT_GT(coverage, 0.1);
            EXPECT_LT(coverage, 0.995);
        }
        const QImage big = CCommandIcons::Pixmap(name, 32).toImage();
        const QByteArray bytes(reinterpret_cast<const char*>(big.constBits()),
                               static_cast<int>(big.sizeInBytes()));
        const auto [place, added] = seen.emplace(bytes, name);
        EXPECT_TRUE(added) << "same picture as " << place->second.toStdString();
    }
    EXPECT_FALSE(CCommandIcons::Has("noSuchCommand"));
    EXPECT_TRUE(CCommandIcons::Icon("noSuchCommand").isNull());
    EXPECT_TRUE(CCommandIcons::Pixmap("noSuchCommand", 16).isNull());
}
