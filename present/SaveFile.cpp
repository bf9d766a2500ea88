#include "present/SaveFile.h"

#include <QSaveFile>

#include <stdexcept>

namespace {

std::runtime_error fileError(const char* what, const QString& fileName, const QString& reason) {
    return std::runtime_error(
        QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(what), fileName, reason).toStdString());
}

} // namespace

void saveFileAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw fileError("Cannot create file", fileName, file.errorString());
    // Unless committed, the temporary file is removed and the old file left as it was.
    if (!write(file))
        throw fileError("Cannot write file", fileName, file.errorString());
    if (!file.commit())
        throw fileError("Cannot write file", fileName, file.errorString());
}

void saveTextAtomically(const QString& fileName, std::string_view text) {
    saveFileAtomically(fileName, [text](QIODevice& device) {
        return device.write(text.data(), qint64(text.size())) == qint64(text.size());
    });
}
