#include "extras/AboutGeometry.h"

QRect aboutPictureGeometry(QSize client) {
    // What the picture must reach from its top left corner.
    const int width = client.width() - kPicturePlace.left();
    const int height = client.height() - kPicturePlace.top();
    const int ownWidth = kPicturePlace.width(), ownHeight = kPicturePlace.height();
    if (width <= ownWidth && height <= ownHeight)
        return kPicturePlace;
    // The side that needs the larger scale sets it; the other follows, rounded up so that it
    // still covers (width / height compared as width * ownHeight against height * ownWidth).
    const QSize size = width * ownHeight >= height * ownWidth
                           ? QSize(width, (width * ownHeight + ownWidth - 1) / ownWidth)
                           : QSize((height * ownWidth + ownHeight - 1) / ownHeight, height);
    return {kPicturePlace.topLeft(), size};
}
