#pragma once

#include <QKeySequence>
#include <QRect>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QWidget;
class QComboBox;
class QToolButton;
class QAction;
class QPoint;

// Small builders for the window's layout: places and sizes are logical pixels at 96 dpi.

// A label sized to its text, its top-left corner at (x, y).
QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, const char* name = nullptr);
QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& text, const QRect& place);
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        bool enabled);
QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& caption, const QRect& place);
// An editable combo box that inserts nothing on its own.
QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items,
                     const QString& text, const QRect& place);

// A flat button showing a 16 x 16 glyph (an SVG resource), 23 x 22 with its top-left corner at
// `place`, explained by its tooltip.
QToolButton* makeGlyphButton(QWidget* parent, const char* name, const char* glyph,
                             const QPoint& place, const QString& toolTip);

// A command of the window with its glyph (an SVG resource), its text (the tooltip of a button
// showing it) and its shortcut anywhere in the window.
QAction* windowAction(QWidget* window, const char* name, const QString& text,
                      const QKeySequence& key, const char* glyph);

// The same showing an action: its glyph, its text as tooltip; a click triggers it.
QToolButton* makeActionButton(QWidget* parent, const char* name, QAction* action,
                              const QPoint& place);

// The property of a label that names the control whose help it shares (a unit or caption beside
// an edit); a label's buddy does the same for its name label.
inline constexpr char kHelpTarget[] = "helpTarget";
void shareHelp(QLabel* label, const char* control);

// Puts the controls in this order in the keyboard's tab chain.
void chainTabOrder(std::initializer_list<QWidget*> controls);
