/*
 * Turns plain text into rich text, its markup characters escaped to show literally.
 */
#include "widgets/WhatsThisText.h"

#include <QTextDocument>

QString whatsThisRichText(const std::string& plainUtf8) {
    return Qt::convertFromPlainText(QString::fromStdString(plainUtf8), Qt::WhiteSpaceNormal);
}
