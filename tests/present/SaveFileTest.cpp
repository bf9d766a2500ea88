// A file the user names is written whole or not at all: a failure never leaves a half-written
// file, never destroys the file that stood there, and says why.

#include "present/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// An unopenable file yields "(missing)" rather than empty bytes, so a lost file and an emptied one
// fail a comparison differently.
QByteArray contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class SaveFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The local QFile closes when SetUp returns, which flushes the old text to disk before the
        // test body runs.
        QFile old(name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old contents");
    }

    QTemporaryDir folder;
    // Initialised from folder, so it must stay declared after it: members are built in declaration
    // order.
    const QString name = folder.filePath(QStringLiteral("results.csv"));
};

TEST_F(SaveFile, ReplacesTheFileOnceEverythingIsWritten) {
    // The writer's result reports success; write returns the number of bytes taken, 4 for "new\n".
    saveFileAtomically(name, [](QIODevice& device) { return device.write("new\n") == 4; });
    EXPECT_EQ(contents(name), QByteArray("new\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList("results.csv"));
}

TEST_F(SaveFile, AFailedWriteLeavesTheOldFileWhole) {
    try {
        saveFileAtomically(name, [](QIODevice& device) {
            device.write("half of it");
            return false;
        });
        // FAIL returns from the test at once, so the checks after the catch run only when the
        // error was thrown.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // The prefix up to and including the opening quote is 19 characters; the file name and
        // what follows are not compared.
        EXPECT_EQ(QString::fromUtf8(error.what()).left(19), QStringLiteral("Cannot write file \""));
    }
    EXPECT_EQ(contents(name), QByteArray("the old contents"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList("results.csv"));
}

TEST_F(SaveFile, AWriterThatThrowsLeavesTheOldFileWhole) {
    // The lambda has no return statement, so without "-> bool" its type would be deduced as void.
    EXPECT_THROW(saveFileAtomically(name,
                                    [](QIODevice& device) -> bool {
                                        device.write("half of it");
                                        throw std::runtime_error("out of figures");
                                    }),
                 std::runtime_error);
    EXPECT_EQ(contents(name), QByteArray("the old contents"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList("results.csv"));
}

TEST_F(SaveFile, AFolderThatDoesNotExistIsNamedWithTheReason) {
    const QString missing = folder.filePath(QStringLiteral("missing/results.csv"));
    try {
        // This writer reports success, so the error has to come from the missing folder.
        saveFileAtomically(missing, [](QIODevice&) { return true; });
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.startsWith("Cannot create file \"" + missing + "\": ")) << error.what();
        // A message longer than its prefix shows that some reason follows the colon, whatever its
        // system-dependent wording.
        EXPECT_GT(message.size(), QString("Cannot create file \"" + missing + "\": ").size());
    }
    EXPECT_FALSE(QFile::exists(missing));
}

// Names as long as a file system allows (255 bytes) and nearly so: the temporary file's name
// fits beside them, the file is replaced and nothing else is left.
TEST(SaveFileNames, AFileWhoseNameIsAsLongAsNamesGoIsReplaced) {
    // Against a 255-byte limit, 249 leaves six bytes for a suffix and 255 leaves none.
    for (const int length : {249, 255}) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // For 249 this is 245 letters plus the four characters of ".csv"; all are ASCII, so
        // characters equal bytes in UTF-8.
        const QString name = QString(length - 4, QLatin1Char('a')) + QStringLiteral(".csv");
        QFile old(folder.filePath(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly)) << length;
        old.write("the old contents");
        // Unlike in SetUp, old stays in scope during the save, so it is closed here to flush its
        // text and release the file first.
        old.close();
        saveTextAtomically(folder.filePath(name), "new\n");
        EXPECT_EQ(contents(folder.filePath(name)), QByteArray("new\n")) << length;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList(name)) << length;
    }
}

} // namespace
