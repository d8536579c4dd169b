#pragma once
// Colours that stay readable on the desktop's theme, light or dark. The
// window has a few colours of its own (the green of the pager model's
// caption, the black and white gauges) and the style's tool-bar icons;
// these helpers adapt them to the background they are drawn on.
#include <QColor>
#include <QIcon>

class QImage;
class QLabel;
class QToolBar;

namespace kpps {

// The contrast ratio of two colours by their relative luminance, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// Text of at least this contrast reads easily; bold captions and an icon's
// shape need less.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kBoldTextContrast = 3.0;
inline constexpr double kIconContrast = 3.0;

// `wanted`, made lighter or darker just enough to reach `minimum` against
// `background`.
QColor legibleOn(const QColor& wanted, const QColor& background, double minimum = kTextContrast);

// The average colour of an image's visible pixels, weighted by their opacity.
QColor meanVisibleColour(const QImage& image);

// The icon, with its lightness turned over when its shape would not stand
// out from `background`.
QIcon legibleIcon(const QIcon& icon, const QColor& background);

// Shows the label's text in `colour`, or the nearest colour that reaches
// `minimum` on the label's background, now and whenever the theme changes.
void keepTextColour(QLabel* label, const QColor& colour, double minimum = kTextContrast);

// Keeps the tool bar's icons legible on its background, now and whenever
// the theme changes; the icons are those of its actions as first set.
void keepIconsLegible(QToolBar* toolBar);

}  // namespace kpps
