#include "extras/TZantor.h"

#include "app/TForm1.h"

TZantor* Zantor = nullptr;

TZantor::TZantor(QWidget* parent) : QDialog(parent) {}
void TZantor::FormShow() {}
void TZantor::FormClose() {}
void TZantor::Timer1Timer() {}
void TZantor::Timer2Timer() {}
bool TZantor::isFrameless() const {
    return true;
}
void TZantor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
}
void TZantor::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
}
void TZantor::setAlphaBlendValue(int value) {
    alpha = value;
}

void TForm1::Button5Click() {}
void TForm1::FormShow() {}
