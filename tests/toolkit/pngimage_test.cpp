// The icon's pictures as libpng reads them: pixel for pixel what Qt's own
// PNG reader gives, at every size the window's icon takes and at the ones
// it does not; anything that is not a whole PNG gives no picture.
#include "toolkit/pngimage.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

QByteArray iconBytes(int size)
{
    QFile file(QStringLiteral(ZEDAZUD_ICON_DIR "/zedazud-%1.png").arg(size));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << size;
    return file.readAll();
}

TEST(PngImage, TheIconsPixelsAreQtsOwn)
{
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QByteArray bytes = iconBytes(size);
        const QImage expected = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(expected.isNull()) << size;
        const QImage read = pngImage(bytes);
        EXPECT_EQ(read.size(), QSize(size, size));
        EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), expected) << size;
    }
}

TEST(PngImage, WhatIsNoWholePngGivesNoPicture)
{
    const QByteArray whole = iconBytes(32);
    for (const QByteArray &bytes : {QByteArray(), QByteArray("GIF89a"), whole.left(whole.size() / 2)})
        EXPECT_TRUE(pngImage(bytes).isNull()) << bytes.size() << " bytes";
}

} // namespace
