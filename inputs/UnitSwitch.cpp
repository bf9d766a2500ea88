#include "app/TForm1.h"

void TForm1::unitsClick() {}
void TForm1::eloop1minChange() {}
void TForm1::ResetOnInputChange() {}
