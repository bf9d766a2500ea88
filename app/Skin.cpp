/*
 * Dresses the application in a skin read from two resources, a palette and a style sheet, on top
 * of Qt's Fusion style. applySkin() sets the style first, because the palette file only overrides
 * colours of that style's standard palette. An event filter on the application then gives widgets
 * tagged kUnskinnedTag a plain look as they are polished. The filter is made once, so a further
 * call changes palette and sheet without adding another.
 */
#include "app/Skin.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {

// A file that cannot be opened gives an empty text, not an error. The skin then falls back to the
// plain Fusion palette or to no style sheet.
QString resourceText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A palette file holds lines "Role=#rrggbb" (Window, WindowText, Base, Text, Button, ...).
QPalette paletteFrom(const QString& text, QPalette palette) {
    static const QHash<QString, QPalette::ColorRole> roles = {
        {"Window", QPalette::Window},
        {"WindowText", QPalette::WindowText},
        {"Base", QPalette::Base},
        {"AlternateBase", QPalette::AlternateBase},
        {"Text", QPalette::Text},
        {"Button", QPalette::Button},
        {"ButtonText", QPalette::ButtonText},
        {"Highlight", QPalette::Highlight},
        {"HighlightedText", QPalette::HighlightedText},
        {"ToolTipBase", QPalette::ToolTipBase},
        {"ToolTipText", QPalette::ToolTipText},
        {"Light", QPalette::Light},
        {"Midlight", QPalette::Midlight},
        {"Mid", QPalette::Mid},
        {"Dark", QPalette::Dark},
        {"Shadow", QPalette::Shadow},
    };
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString role = line.section(QLatin1Char('='), 0, 0).trimmed();
        const QColor colour(line.section(QLatin1Char('='), 1).trimmed());
        // Lines with an unknown role or an unreadable colour are skipped, so that role keeps its
        // standard colour. An accepted line sets the role for the active, inactive and disabled
        // states alike.
        if (roles.contains(role) && colour.isValid())
            palette.setColor(roles.value(role), colour);
    }
    return palette;
}

// Qt style sheets cannot leave one widget out of an application-wide sheet, so a tagged widget
// is given the plain Fusion palette and a sheet of its own that restores the plain drawing.
class UnskinnedTagFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends Polish before a widget is first shown, so the tag must be set before then to
        // take effect.
        if (event->type() == QEvent::Polish && watched->isWidgetType() &&
            watched->property("tag").toInt() == kUnskinnedTag) {
            auto* widget = static_cast<QWidget*>(watched);
            // A widget that already has a sheet is left alone, which also keeps a repeated Polish
            // from doing the work again.
            if (widget->styleSheet().isEmpty()) {
                static const QPalette plain =
                    QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
                widget->setPalette(plain);
                widget->setStyleSheet(
                    QStringLiteral("* { background: %1; color: %2; border: 1px solid %3; "
                                   "border-image: none; }")
                        .arg(plain.color(QPalette::Button).name(),
                             plain.color(QPalette::ButtonText).name(),
                             plain.color(QPalette::Mid).name()));
            }
        }
        // The base filter returns false, so the widget still receives its Polish event.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void applySkin(QApplication& application, const QString& skin) {
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString base = QStringLiteral(":/assets/skins/") + skin;
    application.setPalette(paletteFrom(resourceText(base + QStringLiteral(".palette")),
                                       application.style()->standardPalette()));
    application.setStyleSheet(resourceText(base + QStringLiteral(".qss")));
    static UnskinnedTagFilter* filter = nullptr;
    if (!filter) {
        filter = new UnskinnedTagFilter(&application);
        application.installEventFilter(filter);
    }
}
