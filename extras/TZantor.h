#pragma once

#include <QDialog>
#include <QMargins>
#include <QPoint>

class QTimer;
class SvgPicture;

// The about window. Its first showing is a splash: frameless, fading in, closed by itself after
// seven seconds. Every later showing is an ordinary framed dialog, opaque at once. Either opens
// wholly within the screen's available area, frame and caption bar included, and its picture
// covers it.
class TZantor : public QDialog {
    Q_OBJECT

public:
    explicit TZantor(QWidget* parent = nullptr);
    ~TZantor() override;

    void FormShow();
    void FormClose();
    void Timer1Timer();
    void Timer2Timer();

    // The fade's state, 0 (transparent) to 255 (opaque).
    int alphaBlendValue() const { return alpha; }
    // True until the first close: no frame and no caption bar.
    bool isFrameless() const;

    SvgPicture* Image1 = nullptr;
    QTimer* Timer1 = nullptr; // ends the splash
    QTimer* Timer2 = nullptr; // steps the fade

signals:
    // The splash's fade has reached opaque: from here until it closes itself the splash stands
    // still and the main window takes no input.
    void fadeEnded();

public slots:
    // Every way of closing the window ends here: its close box, Escape, Timer1.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setAlphaBlendValue(int value);
    void fitFramedDialog();
    int alpha = 0;
    QMargins fittedFrame; // the frame the framed dialog's place and size allow for
    QPoint place;         // of the frame's top left corner, where the next showing opens
};

extern TZantor* Zantor;
