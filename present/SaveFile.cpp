/*
 * Gathers a save's whole contents in a memory buffer and hands them over in one commit, so the
 * caller's writer never touches the disk. System errors from either stage become runtime errors
 * naming the file and the reason.
 */
#include "present/SaveFile.h"

#include "study/FileReplace.h"

#include <QBuffer>
#include <QFile>

#include <optional>
#include <stdexcept>
#include <system_error>

namespace {

std::runtime_error fileError(const char* what, const QString& fileName, const QString& reason) {
    return std::runtime_error(
        QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(what), fileName, reason).toStdString());
}

QString reasonOf(const std::system_error& error) {
    return QString::fromStdString(error.code().message());
}

} // namespace

void saveFileAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write) {
    // Declared outside the try so that it outlives it: creation and commit each have their own
    // handler and message. An exception that is no system_error, such as one thrown by `write`,
    // passes through unchanged.
    std::optional<FileReplacement> replacement;
    try {
        replacement.emplace(QFile::encodeName(fileName).toStdString());
    } catch (const std::system_error& error) {
        throw fileError("Cannot create file", fileName, reasonOf(error));
    }
    // The contents are whole in memory before the temporary file gets any of them; unless
    // committed, the temporary file is removed and the old file left as it was.
    QBuffer contents;
    contents.open(QIODevice::WriteOnly);
    if (!write(contents))
        throw fileError("Cannot write file", fileName, contents.errorString());
    try {
        replacement->commit(std::string_view(contents.data().constData(),
                                             static_cast<std::size_t>(contents.data().size())));
    } catch (const std::system_error& error) {
        throw fileError("Cannot write file", fileName, reasonOf(error));
    }
}

void saveTextAtomically(const QString& fileName, std::string_view text) {
    saveFileAtomically(fileName, [text](QIODevice& device) {
        // QIODevice::write returns the bytes taken or -1, so a short write counts as failure too.
        return device.write(text.data(), qint64(text.size())) == qint64(text.size());
    });
}
