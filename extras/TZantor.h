#pragma once

#include <QDialog>

class QTimer;
class SvgPicture;

// The about window. Its first showing is a splash: frameless, fading in, closed by itself after
// seven seconds. Every later showing is an ordinary framed dialog, opaque at once.
class TZantor : public QDialog {
    Q_OBJECT

public:
    explicit TZantor(QWidget* parent = nullptr);

    void FormShow();
    void FormClose();
    void Timer1Timer();
    void Timer2Timer();

    // The fade's state, 0 (transparent) to 255 (opaque).
    int alphaBlendValue() const { return alpha; }
    // True until the first close: no frame and no caption bar.
    bool isFrameless() const;

    SvgPicture* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setAlphaBlendValue(int value);
    int alpha = 0;
};

extern TZantor* Zantor;
