#include "app/TForm1.h"

void TForm1::Button3Click() {}
void TForm1::chart1yChange() {}
void TForm1::SpeedButton1Click() {}
void TForm1::SpeedButton2Click() {}
void TForm1::SpeedButton3Click() {}
void TForm1::SpeedButton4Click() {}
void TForm1::FormClose() {}
