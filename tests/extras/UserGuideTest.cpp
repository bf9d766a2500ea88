// The user guide: every link and picture of its pages resolves in the program's resources, and
// each section the main window opens is shown in view.

#include "extras/UserGuide.h"
#include "widgets/WindowPlace.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// The sections the main window may open directly, by the names it gives them.
const QStringList kTopics = {
    "getting-started", "constants",   "main-inputs", "result",     "others",      "charts",
    "surface",         "carpet",      "units",       "quantities", "study-files", "orvan-study",
    "compare",         "engine-data", "what-if",     "keyboard",   "errors"};

QString resourcePath(const QUrl& url) {
    return QLatin1Char(':') + url.path();
}

// What a page of the guide names: its anchors, the targets of its links and its pictures.
struct PageContents {
    QSet<QString> anchors;
    QList<QUrl> links;
    QList<QUrl> pictures;
};

PageContents contentsOf(const QUrl& page) {
    QFile file(resourcePath(page));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    PageContents contents;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                contents.anchors.insert(name);
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                contents.links << page.resolved(QUrl(format.anchorHref()));
            if (format.isImageFormat())
                contents.pictures << page.resolved(QUrl(format.toImageFormat().name()));
        }
    return contents;
}

// The block that holds `anchor` in the browser's document; an invalid block when none does.
QTextBlock anchorBlock(const QTextDocument& document, const QString& anchor) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorNames().contains(anchor))
                return block;
    return {};
}

} // namespace

class UserGuideTest : public QObject {
    Q_OBJECT

private slots:
    void linksAndPicturesResolve();
    void showTopicBringsTheSectionIntoView_data();
    void showTopicBringsTheSectionIntoView();
    void emptyTopicShowsTheTop();
    void clientStaysWithinTheScreen_data();
    void clientStaysWithinTheScreen();
    void guideOpensWithinTheScreen();
};

// Follows every link from the first page to the pages it reaches: each page and each picture
// must be in the resources and each anchor named by a link must exist on its page.
void UserGuideTest::linksAndPicturesResolve() {
    QList<QUrl> pending = {UserGuide::homePage()};
    QSet<QString> visited;
    QList<QUrl> anchored;
    QHash<QString, QSet<QString>> anchorsOfPage;
    while (!pending.isEmpty()) {
        QUrl page = pending.takeFirst();
        page.setFragment({});
        if (visited.contains(page.path()))
            continue;
        visited.insert(page.path());
        QVERIFY2(QFile::exists(resourcePath(page)), qPrintable(page.toString()));
        const PageContents contents = contentsOf(page);
        anchorsOfPage.insert(page.path(), contents.anchors);
        for (const QUrl& picture : contents.pictures)
            QVERIFY2(QImageReader(resourcePath(picture)).canRead(), qPrintable(picture.toString()));
        for (const QUrl& link : contents.links) {
            if (link.scheme() != QLatin1String("qrc"))
                continue; // the desktop's browser opens it
            pending << link;
            if (link.hasFragment())
                anchored << link;
        }
    }
    for (const QUrl& link : anchored)
        QVERIFY2(anchorsOfPage.value(link.path()).contains(link.fragment()),
                 qPrintable(link.toString()));
}

void UserGuideTest::showTopicBringsTheSectionIntoView_data() {
    QTest::addColumn<QString>("topic");
    for (const QString& topic : kTopics)
        QTest::newRow(qPrintable(topic)) << topic;
}
void UserGuideTest::showTopicBringsTheSectionIntoView() {
    QFETCH(QString, topic);
    QWidget owner;
    auto* guide = new UserGuide(&owner);
    guide->showTopic(topic);
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    QVERIFY(guide->isWindow());

    auto* browser = guide->findChild<QTextBrowser*>();
    QVERIFY(browser);
    const QTextBlock block = anchorBlock(*browser->document(), topic);
    QVERIFY(block.isValid());
    const QRectF place = browser->document()->documentLayout()->blockBoundingRect(block);
    const int top = int(place.top()) - browser->verticalScrollBar()->value();
    QVERIFY2(top >= 0 && top < browser->viewport()->height(),
             qPrintable(QStringLiteral("the section stands at %1").arg(top)));
}

void UserGuideTest::emptyTopicShowsTheTop() {
    QWidget owner;
    auto* guide = new UserGuide(&owner);
    guide->showTopic(QStringLiteral("commands"));
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    auto* browser = guide->findChild<QTextBrowser*>();
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    guide->showTopic(QString());
    QCOMPARE(browser->source(), UserGuide::homePage());
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
}

void UserGuideTest::clientStaysWithinTheScreen_data() {
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QRect>("placed");
    // A screen of 1280 x 1024 with a panel of 40 pixels at its foot, a frame of 4 pixels with a
    // caption bar of 30.
    QTest::newRow("fits where it is") << QRect(100, 100, 760, 820) << QRect(100, 100, 760, 820);
    QTest::newRow("runs off the foot: moved up")
        << QRect(100, 200, 760, 820) << QRect(100, 160, 760, 820);
    QTest::newRow("caption bar above the top: moved down")
        << QRect(100, 10, 760, 820) << QRect(100, 30, 760, 820);
    QTest::newRow("runs off the right: moved left")
        << QRect(700, 100, 760, 820) << QRect(516, 100, 760, 820);
    QTest::newRow("taller than the screen: shrunk")
        << QRect(100, 100, 760, 1000) << QRect(100, 30, 760, 950);
}

void UserGuideTest::clientStaysWithinTheScreen() {
    QFETCH(QRect, client);
    QFETCH(QRect, placed);
    const QRect available(0, 0, 1280, 984);
    const QMargins frame(4, 30, 4, 4);
    const QRect result = clientInside(client, frame, available);
    QCOMPARE(result, placed);
    QVERIFY(available.contains(result.marginsAdded(frame)));
}

// Over a window low on the screen, the guide still opens wholly within the screen's area.
void UserGuideTest::guideOpensWithinTheScreen() {
    QWidget owner;
    const QRect available = owner.screen()->availableGeometry();
    owner.setGeometry(available.right() - 300, available.bottom() - 200, 280, 180);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    auto* guide = new UserGuide(&owner);
    guide->showTopic(QStringLiteral("charts"));
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    QVERIFY2(available.contains(guide->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                            .arg(guide->frameGeometry().x())
                            .arg(guide->frameGeometry().y())
                            .arg(guide->frameGeometry().width())
                            .arg(guide->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
}

QTEST_MAIN(UserGuideTest)
#include "UserGuideTest.moc"
