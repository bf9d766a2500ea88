/*
 * Builds the window's controls and commands at fixed places rather than through Qt layouts, so
 * nothing here moves or resizes when its parent does. What a builder creates is handed a parent at
 * construction, and that parent deletes it; callers get a plain pointer they must not free. Object
 * names are set so that a control can be found by its name. Both kinds of glyph button start from
 * one helper and differ in where icon and tooltip come from.
 */
#include "app/WidgetFactory.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, const char* name) {
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    // Without a layout the label keeps this size: a longer text set later is cut off unless
    // adjustSize is called again.
    label->adjustSize();
    label->move(x, y);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(place);
    return edit;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        bool enabled) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, y, 75, 25);
    button->setEnabled(enabled);
    return button;
}

QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& caption,
                     const QRect& place) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(place);
    return group;
}

QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items,
                     const QString& text, const QRect& place) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The text typed is the text handled: no completion behind the user's back.
    combo->setCompleter(nullptr);
    combo->addItems(items);
    // Set after the items, since filling an empty combo selects its first entry and would
    // overwrite the text; being editable, it also takes a text not in the list.
    combo->setCurrentText(text);
    combo->setGeometry(place);
    return combo;
}

// Links neighbours front to back: for A, B, C it sets A to B, then B to C. An empty or one-item
// list changes nothing.
void chainTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void shareHelp(QLabel* label, const char* control) {
    label->setProperty(kHelpTarget, QString::fromLatin1(control));
}

namespace {

QToolButton* flatGlyphButton(QWidget* parent, const char* name, const QPoint& place) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(QRect(place, QSize(23, 22)));
    button->setAutoRaise(true);
    button->setIconSize(QSize(16, 16));
    return button;
}

} // namespace

QToolButton* makeGlyphButton(QWidget* parent, const char* name, const char* glyph,
                             const QPoint& place, const QString& toolTip) {
    QToolButton* button = flatGlyphButton(parent, name, place);
    button->setIcon(QIcon(QString::fromLatin1(glyph)));
    button->setToolTip(toolTip);
    return button;
}

QAction* windowAction(QWidget* window, const char* name, const QString& text,
                      const QKeySequence& key, const char* glyph) {
    auto* action = new QAction(QIcon(QString::fromLatin1(glyph)), text, window);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut fires only for an action added to some widget, so this makes it work even when no
    // button shows the command.
    window->addAction(action);
    return action;
}

// The accessible name is taken once, so a later change of the action's text leaves it as it was:
// "Copy (Ctrl+C)" gives "Copy", a text without " (" is kept whole.
QToolButton* makeActionButton(QWidget* parent, const char* name, QAction* action,
                              const QPoint& place) {
    QToolButton* button = flatGlyphButton(parent, name, place);
    button->setDefaultAction(action);
    // What a screen reader says: the command's words without the shortcut in brackets.
    button->setAccessibleName(action->text().section(QLatin1String(" ("), 0, 0));
    return button;
}
