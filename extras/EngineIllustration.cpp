#include "app/TForm1.h"

void TForm1::FanMouseMove() {}
void TForm1::FrontMouseMove() {}
void TForm1::RearMouseMove() {}
void TForm1::DefuserMouseMove() {}
void TForm1::CombusionMouseMove() {}
void TForm1::TurbineMouseMove() {}
void TForm1::Notebook1MouseMove() {}
void TForm1::CheckBox1Click() {}
