#pragma once

#include "study/Study.h"

#include <QHash>
#include <QString>

class QWidget;

// The window's side of a study: the control of every input a study holds, found by its name (the
// study's key) among the children of the window; edits and station labels hold their text, the
// study-mode and quantity boxes their current text.
using StudyControls = QHash<QString, QWidget*>;

// The window's controls of the study's inputs by key, found in one walk over its tree: a search
// by name per key would walk the whole tree for each of them.
StudyControls studyControls(const QWidget& window);

// The texts the inputs show now (the "Metric" box is no text).
StudyTexts shownStudyTexts(const StudyControls& controls);
StudyTexts shownStudyTexts(const QWidget& window);

// Writes `texts` into the inputs, as a user typing them would change them: the edits' change
// events run, and so withdraw results shown. The boxes are set without their change events;
// what follows from the study mode is the caller's to show.
void showStudyTexts(const StudyControls& controls, const StudyTexts& texts);
