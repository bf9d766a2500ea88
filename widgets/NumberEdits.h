#pragma once

#include <QString>

#include <string>

class QLineEdit;

// Numbers the program writes into edits read as the user would type them: the shortest general
// form with the user's decimal separator ("0,8" where the separator is a comma), whole numbers
// without a separator ("30").
QString numberText(double value);
void writeNumber(QLineEdit* edit, double value);

// An edit's text as the number checks read it.
std::string editText(const QLineEdit* edit);
