#pragma once

#include "study/Study.h"

class QWidget;

// The window's side of a study: the texts of every input a study holds, found by control name
// among the children of `window` (edits and station labels by their text, the study-mode and
// quantity boxes by their current text).

// The texts the inputs show now.
StudyTexts shownStudyTexts(const QWidget& window);

// Writes `texts` into the inputs, as a user typing them would change them: the edits' change
// events run, and so withdraw results shown. The boxes are set without their change events;
// what follows from the study mode is the caller's to show.
void showStudyTexts(QWidget& window, const StudyTexts& texts);
