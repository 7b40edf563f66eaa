/*
 * Decodes a PNG held in memory in two steps, its header first and then the pixels straight into
 * the QImage's own buffer; without libpng, Qt's reader does it all.
 */
#include "toolkit/pngimage.h"

#ifdef ZEDAZUD_HAVE_LIBPNG
#include <png.h>

#include <QSysInfo>

QImage pngImage(const QByteArray &bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), static_cast<std::size_t>(bytes.size())))
        return {};
    // QImage's ARGB32 is a word 0xAARRGGBB a pixel, not premultiplied.
    png.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    const auto stride = static_cast<png_int_32>(image.bytesPerLine());
    // An image too large to allocate is null and stops here before bits() is used, with libpng's
    // state still to be freed.
    if (image.isNull() || !png_image_finish_read(&png, nullptr, image.bits(), stride, nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}
#else
QImage pngImage(const QByteArray &bytes)
{
    return QImage::fromData(bytes, "PNG");
}
#endif
