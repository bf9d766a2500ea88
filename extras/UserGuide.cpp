#include "extras/UserGuide.h"

#include "widgets/WindowPlace.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Wide enough for the pictures of the window at the size the pages give them (640 pixels) with
// the text beside the margins, and tall enough for a picture and its paragraph.
constexpr QSize kInitialSize(760, 820);

// The page of each section the main window opens directly, by the section's anchor. The guide is
// split into pages so that the first showing of a section lays out a page, not the whole guide.
struct Section {
    const char* anchor;
    const char* page;
};
constexpr Section kSections[] = {
    {"getting-started", "index.html"}, {"constants", "window.html"},
    {"main-inputs", "window.html"},    {"result", "window.html"},
    {"others", "window.html"},         {"commands", "window.html"},
    {"charts", "drawings.html"},       {"surface", "drawings.html"},
    {"carpet", "drawings.html"},       {"engine", "drawings.html"},
    {"units", "quantities.html"},      {"quantities", "quantities.html"},
    {"study-files", "files.html"},     {"orvan-study", "files.html"},
    {"compare", "tools.html"},         {"engine-data", "tools.html"},
    {"what-if", "tools.html"},         {"keyboard", "keyboard.html"},
    {"errors", "errors.html"},
};

// The section's place in the guide: its page and anchor; the contents for an unknown anchor.
QUrl sectionUrl(const QString& anchor) {
    for (const Section& section : kSections)
        if (anchor == QLatin1String(section.anchor)) {
            QUrl url = UserGuide::homePage().resolved(QUrl(QLatin1String(section.page)));
            url.setFragment(anchor);
            return url;
        }
    return UserGuide::homePage();
}

QToolButton* navigationButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& text,
                              const QString& toolTip) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setText(text);
    button->setToolTip(toolTip);
    button->setAccessibleName(text);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

UserGuide::UserGuide(QWidget* parent)
    : QWidget(parent, Qt::Window), browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("UserGuide"));
    setWindowTitle(tr("Orvan Analysis - User guide"));
    setAccessibleName(tr("User guide"));
    resize(kInitialSize);

    browser->setObjectName(QStringLiteral("UserGuideText"));
    browser->setAccessibleName(tr("User guide text"));
    browser->setOpenExternalLinks(true);

    QToolButton* back =
        navigationButton(this, QStyle::SP_ArrowBack, tr("Back"), tr("Back (Alt+Left)"));
    QToolButton* forward =
        navigationButton(this, QStyle::SP_ArrowForward, tr("Forward"), tr("Forward (Alt+Right)"));
    QToolButton* contents = navigationButton(this, QStyle::SP_DirHomeIcon, tr("Contents"),
                                             tr("The guide's contents, at its top"));
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(contents, &QToolButton::clicked, this, [this] { browser->setSource(homePage()); });
    connect(browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);

    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(browser);
    browser->setFocus();
}

QUrl UserGuide::homePage() {
    return QUrl(QStringLiteral("qrc:/docs/guide/index.html"));
}

void UserGuide::showTopic(const QString& anchor) {
    // Over the main window and within the screen: a window manager left to itself may let the
    // guide's height run off the bottom of a small screen.
    if (!isVisible())
        placeWithinScreen(*this, parentWidget() ? parentWidget()->window() : nullptr);
    show();
    raise();
    activateWindow();
    // A page is read when first asked for; a later section of the page on show only scrolls.
    browser->setSource(sectionUrl(anchor));
}
