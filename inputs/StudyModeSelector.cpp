#include "inputs/StudyModeSelector.h"

#include "inputs/Captions.h"
#include "widgets/NumberEdits.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace {

// What a study mode puts on the page: the quantity each range row holds (it names the row's
// captions), the rows' default ranges, the quantity on the horizontal axis of the two line
// charts (none for the surface, whose axes are fixed), and whether the surface applies.
struct StudyModeLayout {
    const char* upperRowQuantity;
    const char* lowerRowQuantity;
    std::array<double, 6> ranges; // upper start, end, step, then lower start, end, step
    const char* chartAxisQuantity;
    bool surface;
};

constexpr StudyModeLayout kMachStudy{"Alpha", "Mo", {0.7, 2.1, 0.2, 0, 1, 0.05}, "Mo", false};
constexpr StudyModeLayout kBypassRatioStudy{
    "Mo", "Alpha", {0, 1, 0.2, 0.7, 2.1, 0.05}, "Alpha", false};
// Any text other than "Mo" and "Alpha" is taken for "Both", also a partial text being typed.
constexpr StudyModeLayout kSurfaceStudy{"Alpha", "Mo", {0.7, 2.1, 0.05, 0, 1, 0.05}, nullptr, true};

const StudyModeLayout& layoutOf(const QString& mode) {
    if (mode == QLatin1String("Alpha"))
        return kBypassRatioStudy;
    if (mode == QLatin1String("Mo"))
        return kMachStudy;
    return kSurfaceStudy;
}

void captionRow(const std::array<QLabel*, 3>& captions, const char* quantity) {
    const QString name = QString::fromLatin1(quantity);
    setCaption(captions[0], QStringLiteral("min ") + name);
    setCaption(captions[1], QStringLiteral("max ") + name);
    setCaption(captions[2], QStringLiteral("step ") + name);
}

} // namespace

void showStudyMode(const StudyModeControls& controls, const QString& mode) {
    const StudyModeLayout& layout = layoutOf(mode);
    captionRow(controls.upperRowCaptions, layout.upperRowQuantity);
    captionRow(controls.lowerRowCaptions, layout.lowerRowQuantity);
    if (layout.chartAxisQuantity) {
        setCaption(controls.chart1AxisCaption, QString::fromLatin1(layout.chartAxisQuantity));
        setCaption(controls.chart2AxisCaption, QString::fromLatin1(layout.chartAxisQuantity));
    }
    controls.chart1Quantity->setEnabled(!layout.surface);
    controls.chart2Quantity->setEnabled(!layout.surface);
    controls.surfaceQuantity->setEnabled(layout.surface);
}

void writeStudyModeRanges(const StudyModeControls& controls, const QString& mode) {
    const StudyModeLayout& layout = layoutOf(mode);
    for (std::size_t i = 0; i < controls.rangeEdits.size(); ++i)
        writeNumber(controls.rangeEdits[i], layout.ranges[i]);
}
