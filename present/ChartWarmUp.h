#pragma once

#include <QSize>

// The first line-chart drawing of a session costs about twice a later one: the memory its curves
// take is new to the process (each page of it faults in on first use), and the code, text layout
// and glyphs it runs through are cold. Drawing as many curves once into a chart that is never
// shown, while the user is between Calculate and Draw, takes that cost off the click.
//
// When the event loop is next idle, draws `curveCount` curves of `pointCount` points into a
// scratch chart of `chartSize` and throws it away; nothing when an earlier warm-up of the session
// drew as many points already.
void warmUpLineCharts(int curveCount, int pointCount, QSize chartSize);
