// The application-wide look: both stored skins load, every window and dialog takes the active
// one, and a widget tagged 9999 keeps the plain look.

#include "app/Skin.h"
#include "app/TForm1.h"
#include "support/ModalAnswerer.h"
#include "support/UiTestMain.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

// Checks the skin through the application's palette and style sheet and through pixels grabbed
// from shown widgets. The slots run in declaration order on one shared application object, so each
// starts with the skin the one before left on. The first applies none itself and relies on the
// skin set before the tests start.
class SkinTest : public QObject {
    Q_OBJECT

private slots:
    void activeSkinIsSetBeforeAnyWindow() {
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("QPushButton")));
        QCOMPARE(qApp->palette().color(QPalette::Window), QColor("#E4E9EF"));
    }

    void bothStoredSkinsLoad() {
        applySkin(*qApp, kAdditionalSkin);
        QCOMPARE(qApp->palette().color(QPalette::Window), QColor("#363B42"));
        const QString graphite = qApp->styleSheet();
        // Back to the active skin, which later slots count on: the message box must get #E4E9EF,
        // not #363B42.
        applySkin(*qApp, kActiveSkin);
        QVERIFY(!graphite.isEmpty());
        QVERIFY(graphite != qApp->styleSheet());
    }

    void windowsAndDialogsAreSkinned() {
        TForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The skin draws a white edit field with a blue-grey border over Fusion's.
        const QImage edit = window.egamac->grab().toImage();
        QCOMPARE(QColor(edit.pixel(edit.width() / 2, edit.height() / 2)), QColor(Qt::white));
        QMessageBox box(QMessageBox::Information, kApplicationTitle, QStringLiteral("x"));
        QCOMPARE(box.palette().color(QPalette::Window), QColor("#E4E9EF"));
    }

    void taggedWidgetKeepsThePlainLook() {
        QWidget holder;
        auto* plain = new QPushButton(QStringLiteral("plain"), &holder);
        plain->setProperty("tag", kUnskinnedTag);
        auto* skinned = new QPushButton(QStringLiteral("skinned"), &holder);
        skinned->move(0, 40);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        // Taken from a fresh style, since the application's own palette carries the skin's
        // colours.
        const QPalette fusion = QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
        const QImage plainLook = plain->grab().toImage();
        const QImage skinnedLook = skinned->grab().toImage();
        // Three pixels below the top edge at mid-width, to sample the button's face above its
        // caption.
        const QPoint inside(plainLook.width() / 2, 3);
        QCOMPARE(QColor(plainLook.pixel(inside)), fusion.color(QPalette::Button));
        QVERIFY(QColor(skinnedLook.pixel(inside)) != fusion.color(QPalette::Button));
        // No style sheet of its own, so the differing look comes from the application.
        QVERIFY(skinned->styleSheet().isEmpty());
    }
};

ORVAN_UI_TEST_MAIN(SkinTest)
#include "SkinTest.moc"
