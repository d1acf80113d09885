#include "tools/art/backgrounds.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "tools/art/drawing_kit.h"

namespace quillon::art {

namespace {

// Noise that repeats every `period` pixels in both directions, so tiles have no seams.
class TileNoise {
 public:
  TileNoise(int period, unsigned seed) : period_(period), seed_(seed) {}

  // Smooth value noise in [0,1] with `cells` lattice cells across the period.
  double Value(double x, double y, int cells) const { return Value(x, y, cells, cells); }

  // The same with different numbers of cells across and down (streaks, grain).
  double Value(double x, double y, int cellsX, int cellsY) const {
    const double fx = x * cellsX / period_, fy = y * cellsY / period_;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = Fade(fx - x0), ty = Fade(fy - y0);
    auto corner = [&](int cx, int cy) {
      return Hash(Wrap(cx, cellsX), Wrap(cy, cellsY), cellsX * 131 + cellsY);
    };
    const double a = corner(x0, y0), b = corner(x0 + 1, y0), c = corner(x0, y0 + 1),
                 d = corner(x0 + 1, y0 + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
  }

  // Several octaves, from `cells` cells up.
  double Fractal(double x, double y, int cells, int octaves) const {
    double sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
      sum += weight * Value(x, y, cells << i);
      total += weight;
      weight *= 0.5;
    }
    return sum / total;
  }

 private:
  static int Wrap(int v, int n) { return ((v % n) + n) % n; }
  static double Fade(double t) { return t * t * (3 - 2 * t); }
  double Hash(int x, int y, int cells) const {
    unsigned h = seed_ ^ (unsigned(x) * 374761393u) ^ (unsigned(y) * 668265263u) ^
                 (unsigned(cells) * 2246822519u);
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
  }
  int period_;
  unsigned seed_;
};

QRgb Mix(QColor a, QColor b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return qRgb(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
              int(a.blue() + (b.blue() - a.blue()) * t));
}

using PixelRule = std::function<QRgb(int x, int y)>;

QImage Fill(int w, int h, const PixelRule& rule) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) line[x] = rule(x, y);
  }
  return image;
}

// Geometric carpet of the few-colour displays: diamonds in a lattice.
QImage Moquette(int s) {
  return Fill(s, s, [s](int x, int y) {
    const int cell = s / 4;
    const int cx = x % cell - cell / 2, cy = y % cell - cell / 2;
    const int d = std::abs(cx) + std::abs(cy);
    if (d < cell / 6) return qRgb(200, 170, 60);
    if (d < cell / 3) return qRgb(110, 24, 36);
    if (d == cell / 2 - 1 || d == cell / 2) return qRgb(30, 70, 50);
    return qRgb(24, 96, 64);
  });
}

// Brushed gold: long horizontal streaks of many widths over broad, soft sheen.
QImage MetalGold(int s) {
  const TileNoise noise(s, 287);
  return Fill(s, s, [&](int x, int y) {
    const double sheen = noise.Value(x, y, 2, 4);
    const double streaks = 0.5 * noise.Value(x, y, 2, 128) + 0.3 * noise.Value(x, y, 4, 64) +
                           0.2 * noise.Value(x, y, 1, 256);
    const double tone = 0.3 * sheen + 0.7 * streaks;
    return Mix(QColor(122, 86, 26), QColor(252, 222, 140), (tone - 0.2) * 1.5);
  });
}

QImage Carpet(int s, QColor low, QColor high, unsigned seed) {
  const TileNoise noise(s, seed);
  return Fill(s, s, [&](int x, int y) {
    const double fibre = noise.Fractal(x, y, 32, 3);
    const double weave = ((x / 2 + y / 2) % 2) * 0.08;
    return Mix(low, high, fibre * 0.9 + weave);
  });
}

QImage BrickWall(int s) {
  const TileNoise noise(s, 304);
  const int bw = s / 4, bh = s / 8;
  return Fill(s, s, [&](int x, int y) {
    const int row = y / bh;
    const int shifted = (x + (row % 2) * bw / 2) % s;
    const int col = shifted / bw;
    const bool mortar = y % bh < 3 || shifted % bw < 3;
    const double grit = noise.Fractal(x, y, 64, 2);
    if (mortar) return Mix(QColor(150, 145, 135), QColor(200, 195, 185), grit);
    const TileNoise brick(1, unsigned(row * 31 + col * 7 + 304));
    const double tone = brick.Value(0.3, 0.6, 1);
    return Mix(QColor(120, 42, 28), QColor(185, 80, 52), tone * 0.6 + grit * 0.4);
  });
}

// Basket-weave parquet: squares of four planks, turned a quarter in every other square.
QImage Parquet(int s) {
  const TileNoise noise(s, 311);
  const int square = s / 4, plank = square / 4;
  return Fill(s, s, [&](int x, int y) {
    const bool turned = ((x / square) + (y / square)) % 2;
    const int along = turned ? y : x, across = turned ? x : y;
    const int index = (across % square) / plank + 4 * (x / square) + 16 * (y / square);
    // Grain runs along the plank: few noise cells along it, many across.
    const double grain = turned ? 0.6 * noise.Value(x, y, 64, 4) + 0.4 * noise.Value(x, y, 128, 8)
                                : 0.6 * noise.Value(x, y, 4, 64) + 0.4 * noise.Value(x, y, 8, 128);
    const double rings = 0.5 + 0.5 * std::sin((across % plank + grain * 40 + index * 13) * 0.9);
    const bool joint = across % plank == 0 || along % square == 0;
    const double tone = (index * 37 % 10) / 10.0;
    if (joint) return qRgb(70, 42, 22);
    return Mix(QColor(150, 96, 50), QColor(205, 150, 90), tone * 0.5 + rings * 0.25 + grain * 0.25);
  });
}

QImage Meadow(int s) {
  const TileNoise noise(s, 324);
  const TileNoise flowers(s, 9324);
  return Fill(s, s, [&](int x, int y) {
    const double grass = noise.Fractal(x, y, 16, 4);
    const double blades = noise.Value(x, y * 0.5, 128);
    const double bloom = flowers.Value(x, y, 64);
    if (bloom > 0.93) return qRgb(250, 240, 130);
    if (bloom < 0.035) return qRgb(250, 250, 250);
    return Mix(QColor(40, 100, 30), QColor(120, 180, 60), grass * 0.7 + blades * 0.3);
  });
}

QImage Marble(int s) {
  const TileNoise noise(s, 777);
  return Fill(s, s, [&](int x, int y) {
    const double turbulence = noise.Fractal(x, y, 4, 5);
    const double veins = std::abs(std::sin((x + 2 * y) * 2 * M_PI / s + turbulence * 14));
    const double cloud = noise.Fractal(x, y, 8, 3);
    return Mix(QColor(96, 100, 112), QColor(240, 238, 232),
               std::pow(veins, 0.22) * (0.8 + 0.2 * cloud));
  });
}

// Cork: pressed granules, light and dark, over a warm brown.
QImage Cork(int s) {
  const TileNoise noise(s, 44);
  return Fill(s, s, [&](int x, int y) {
    const double tone = noise.Fractal(x, y, 16, 2);
    const double granule = noise.Value(x, y, 96);
    const double fleck = noise.Value(x, y, 48, 48);
    double t = 0.45 * tone + 0.55 * granule;
    if (fleck > 0.82) t -= 0.45;
    if (fleck < 0.1) t += 0.3;
    return Mix(QColor(110, 66, 30), QColor(222, 170, 108), t);
  });
}

// Screen-sized pictures: soft light on cloth, bright in the middle and darker to the edges.
QImage Spotlit(int w, int h, QColor centre, QColor edge) {
  const TileNoise noise(256, unsigned(centre.rgb()));
  return Fill(w, h, [&](int x, int y) {
    const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h * 0.45) / (h / 2.0);
    const double light = std::clamp(1.0 - 0.55 * (dx * dx + dy * dy), 0.0, 1.0);
    const double cloth = noise.Value(x % 256, y % 256, 128) * 0.06;
    return Mix(edge, centre, light + cloth - 0.03);
  });
}

struct Background {
  const char* name;
  const char* displayName;  // add-on pictures only
  std::function<QImage(int w, int h)> make;
};

const std::vector<Background>& Backgrounds() {
  static const std::vector<Background> all = {
      {"B102", "", [](int w, int) { return Moquette(w); }},
      {"B287", "", [](int w, int) { return MetalGold(w); }},
      {"B296", "",
       [](int w, int) { return Carpet(w, QColor(90, 20, 30), QColor(170, 50, 60), 296); }},
      {"B304", "", [](int w, int) { return BrickWall(w); }},
      {"B311", "", [](int w, int) { return Parquet(w); }},
      {"B324", "", [](int w, int) { return Meadow(w); }},
      {"B500", "",
       [](int w, int h) { return Spotlit(w, h, QColor(30, 140, 60), QColor(4, 52, 22)); }},
      {"B501", "",
       [](int w, int h) { return Spotlit(w, h, QColor(40, 80, 150), QColor(8, 18, 48)); }},
      {"BG_SLATE", "Slate",
       [](int w, int) { return Carpet(w, QColor(44, 52, 60), QColor(92, 104, 112), 41); }},
      {"BG_BLUE_FELT", "Blue felt",
       [](int w, int) { return Carpet(w, QColor(14, 50, 110), QColor(40, 90, 160), 42); }},
      {"BG_MARBLE", "Marble", [](int w, int) { return Marble(w); }},
      {"BG_CORK", "Cork", [](int w, int) { return Cork(w); }},
  };
  return all;
}

}  // namespace

std::optional<Picture> MakeBackground(const ManifestRow& row, const ArtSources&) {
  for (const auto& background : Backgrounds())
    if (row.name == background.name) return Picture{background.make(row.width, row.height), {}};
  return std::nullopt;
}

QStringList BackgroundListLines() {
  QStringList lines;
  for (const auto& background : Backgrounds())
    if (*background.displayName)
      lines << QString("%1=%2").arg(background.name, background.displayName);
  return lines;
}

}  // namespace quillon::art
