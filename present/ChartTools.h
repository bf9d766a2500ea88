#pragma once

#include <functional>
#include <string>

class LineChart;
class SurfacePlot;
class QWidget;

// The text of a drawing's data, made only when the user asks for it. An empty function offers
// no data.
using DataText = std::function<std::string()>;

// Prints the chart on one page once the user confirms the print dialog; repainted either way.
void printChart(LineChart& chart, QWidget* dialogParent);

// Saves the chart under the name and as the kind of file the user chooses (a bitmap by
// default; PNG, SVG, PDF, or the curve data as CSV from `curveCsv`); repainted either way.
// Throws with the system's reason when the file cannot be written, leaving any file of that name
// as it was.
void saveChart(LineChart& chart, QWidget* dialogParent, const DataText& curveCsv);

// Puts the chart on the clipboard both as a picture and as its curve data in text.
void copyChart(LineChart& chart, const std::string& curveText);

// The surface: printed as its picture on one page; saved as a PNG picture at the view's size
// times the device pixel ratio or as the grid's data in CSV; copied as picture and data.
void printSurface(SurfacePlot& plot, QWidget* dialogParent);
void saveSurface(SurfacePlot& plot, QWidget* dialogParent, const DataText& surfaceCsv);
void copySurface(SurfacePlot& plot, const std::string& surfaceText);
