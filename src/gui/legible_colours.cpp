/*
 * Adapts fixed colours and style icons to the theme's background by sRGB relative luminance and
 * contrast ratio. legibleOn walks a colour's HSL lightness away from the background, and
 * legibleIcon does the same to every visible pixel of an icon. keepTextColour and keepIconsLegible
 * attach a ThemeWatcher to a widget, so the adjustment runs at once and again on each palette or
 * style change.
 */
#include "legible_colours.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QAction>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QToolBar>

namespace kpps {
namespace {

double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(const QColor& c) {
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Below 0.18 the background counts as dark, and colours are then made lighter rather than darker.
bool isDark(const QColor& c) { return luminance(c) < 0.18; }

// The pixel size the icons are checked at; tool bars show them at about it.
constexpr int kIconSize = 24;

// Re-applies `apply` whenever the widget's palette changes with the theme.
class ThemeWatcher : public QObject {
 public:
  // Parented to the widget, so it is deleted with it; apply runs once here, so colours are right
  // before any theme change.
  ThemeWatcher(QWidget* widget, std::function<void()> apply) : QObject(widget), apply_(std::move(apply)) {
    widget->installEventFilter(this);
    apply_();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if ((type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange || type == QEvent::StyleChange) &&
        !applying_) {
      applying_ = true;  // applying sets a palette, which is a change again
      apply_();
      applying_ = false;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> apply_;
  bool applying_ = false;
};

// The icon with every pixel's lightness moved by `lightness`.
QIcon relit(const QIcon& icon, const std::function<float(float)>& lightness) {
  QIcon result;
  // Each size is rebuilt separately, so the icon looks the same at 16, 24 and 32 pixels; hue,
  // saturation and alpha are kept.
  for (const int size : {16, kIconSize, 32}) {
    QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.alpha() == 0) continue;
        image.setPixelColor(x, y, QColor::fromHslF(c.hslHueF(), c.hslSaturationF(), lightness(c.lightnessF()), c.alphaF()));
      }
    result.addPixmap(QPixmap::fromImage(image));
  }
  return result;
}

double iconContrast(const QIcon& icon, const QColor& background) {
  const QColor shape = meanVisibleColour(icon.pixmap(kIconSize, kIconSize).toImage());
  // An icon with no visible pixel scores 21, the highest ratio, so legibleIcon leaves it
  // unchanged.
  return shape.isValid() ? contrastRatio(shape, background) : 21.0;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  // The 0.05 keeps the ratio finite: white on black gives (1 + 0.05) / (0 + 0.05) = 21, and
  // identical colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleOn(const QColor& wanted, const QColor& background, double minimum) {
  QColor c = wanted;
  const bool lighten = isDark(background);
  // Each step moves lightness by 0.03; 40 steps cover 1.2, more than the whole 0 to 1 range, so
  // the clamp is reached at the latest.
  for (int step = 0; step < 40 && contrastRatio(c, background) < minimum; ++step) {
    const double l = c.lightnessF();
    c = QColor::fromHslF(c.hslHueF(), c.hslSaturationF(), lighten ? std::min(1.0, l + 0.03) : std::max(0.0, l - 0.03));
  }
  // Even full lightness or darkness in the colour's hue can fall short; white or black is then the
  // answer.
  if (contrastRatio(c, background) < minimum) c = lighten ? QColor(Qt::white) : QColor(Qt::black);
  return c;
}

QColor meanVisibleColour(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  double r = 0, g = 0, b = 0, weight = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const double a = c.alphaF();
      r += c.redF() * a;
      g += c.greenF() * a;
      b += c.blueF() * a;
      weight += a;
    }
  // With no visible pixel an invalid colour comes back, which iconContrast treats as legible.
  if (weight == 0) return {};
  // Example: an opaque red pixel and a half-transparent blue one give red 1 / 1.5 ≈ 0.67 and blue
  // 0.5 / 1.5 ≈ 0.33.
  return QColor::fromRgbF(float(r / weight), float(g / weight), float(b / weight));
}

QIcon legibleIcon(const QIcon& icon, const QColor& background) {
  if (iconContrast(icon, background) >= kIconContrast) return icon;
  // Dark shapes on a dark bar are turned light first; then the shape is
  // moved away from the background's lightness until it stands out.
  QIcon base = icon;
  const bool darkBar = isDark(background);
  if (darkBar) {
    const QIcon turned = relit(icon, [](float l) { return 1.0f - l; });
    if (iconContrast(turned, background) > iconContrast(icon, background)) base = turned;
  }
  QIcon shown = base;
  // Every pass relights `base` afresh with a smaller keep, not the previous result; on a dark bar
  // lightness is pulled toward 1, otherwise toward 0.
  for (float keep = 0.8f; keep >= 0.0f && iconContrast(shown, background) < kIconContrast; keep -= 0.2f)
    shown = relit(base, [keep, darkBar](float l) { return darkBar ? 1.0f - (1.0f - l) * keep : l * keep; });
  return shown;
}

void keepTextColour(QLabel* label, const QColor& colour, double minimum) {
  new ThemeWatcher(label, [label, colour, minimum] {
    QPalette palette = label->palette();
    const QColor background = label->parentWidget() ? label->parentWidget()->palette().color(QPalette::Window)
                                                    : palette.color(QPalette::Window);
    const QColor shown = legibleOn(colour, background, minimum);
    // Leaving a palette that is already right alone avoids a palette change that would wake the
    // watcher again.
    if (palette.color(QPalette::WindowText) == shown) return;
    palette.setColor(QPalette::WindowText, shown);
    label->setPalette(palette);
  });
}

void keepIconsLegible(QToolBar* toolBar) {
  // The icons as the style gave them, before any was turned.
  auto originals = std::make_shared<std::vector<std::pair<QAction*, QIcon>>>();
  for (QAction* action : toolBar->actions())
    if (!action->icon().isNull()) originals->emplace_back(action, action->icon());
  new ThemeWatcher(toolBar, [toolBar, originals] {
    const QColor background = toolBar->palette().color(QPalette::Window);
    for (auto& [action, icon] : *originals) action->setIcon(legibleIcon(icon, background));
  });
}

}  // namespace kpps
