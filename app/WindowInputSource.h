#pragma once

#include "engine/InputSource.h"

#include <QHash>
#include <QString>

class QWidget;

// Calculate's view of the window: the text of a label, an edit or a combo box by its name, the
// "Metric" box and the user's decimal separator.
class WindowInputSource : public InputSource {
public:
    WindowInputSource(const QHash<QString, QWidget*>& controls, bool metric);

    std::string text(std::string_view control) const override;
    bool metric() const override { return isMetric; }
    std::string decimalSeparator() const override;

private:
    const QHash<QString, QWidget*>& controls;
    bool isMetric;
};
