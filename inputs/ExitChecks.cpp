#include "app/TForm1.h"

void TForm1::emoExit() {}
void TForm1::etoExit() {}
void TForm1::ealphaExit() {}
void TForm1::eettamExit() {}
void TForm1::eettabExit() {}
void TForm1::epdExit() {}
void TForm1::epnExit() {}
void TForm1::epfnExit() {}
void TForm1::eloop1minExit() {}
void TForm1::eloop1maxExit() {}
void TForm1::eloop1stepExit() {}
void TForm1::eloop2minExit() {}
void TForm1::eloop2maxExit() {}
void TForm1::eloop2stepExit() {}
