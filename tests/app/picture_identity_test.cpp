// Every picture the paint cycle draws stays bit for bit what it was when the speed work began:
// a fixed sequence of requests, on the raster canvas, at sizes from 140 x 120 to 3840 x 2160 and
// display scales from 1 to 2, with each picture's hash compared against the recorded table in
// picture_hashes.txt. Faster drawing code must draw the same pixels.
//
// To record the table anew (only when a picture is meant to change), run with
// FOURIER_WRITE_PICTURE_HASHES=1 and commit the file with the reason.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cmath>
#include <map>
#include <string>

#include "pass/paint_cycle.hpp"
#include "platform/qt/qt_canvas.hpp"
#include "platform/random.hpp"

namespace fourier {
namespace {

const char* const kTable = FOURIER_TESTS_DIR "/app/picture_hashes.txt";

uint64_t tick = 0;
uint64_t Tick() { return ++tick; }

// FNV-1a over the picture's pixels, row by row, padding excluded.
uint64_t HashOf(const QImage& picture) {
  uint64_t hash = 1469598103934665603ULL;
  const auto rowBytes = static_cast<std::size_t>(picture.width()) * 4;
  for (int y = 0; y < picture.height(); ++y) {
    const uchar* row = picture.constScanLine(y);
    for (std::size_t i = 0; i < rowBytes; ++i) {
      hash ^= row[i];
      hash *= 1099511628211ULL;
    }
  }
  return hash;
}

struct Request {
  const char* name;
  PaintMode mode;
  GeneratorControls controls;
  double clickX, clickY;  // as fractions of the paint box, for edits
  bool zero;              // "&Zeruj" sets Zeroed before its restart
};

// A lesson's worth of requests, each mode more than once.
const Request kRequests[] = {
    {"restart", ModeRestart, {50, true, false, false}, 0, 0, false},
    {"square", ModeWaveform, {100, false, true, false}, 0, 0, false},
    {"add", ModeAdd, {100, false, true, false}, 0, 0, false},
    {"edit-top", ModeEdit, {100, false, true, false}, 0.16, 0.02, false},
    {"edit-base", ModeEdit, {100, false, true, false}, 0.31, 0.946, false},
    {"noise", ModeNoise, {20, false, false, true}, 0, 0, false},
    {"zeruj", ModeRestart, {20, false, false, true}, 0, 0, true},
    {"impulses", ModeAdd, {20, false, false, true}, 0, 0, false},
    {"edit-mid", ModeEdit, {7, true, false, false}, 0.5, 0.8, false},
    {"relayout", ModeRelayout, {7, true, false, false}, 0, 0, false},
    {"sine", ModeWaveform, {0, true, false, false}, 0, 0, false},
};

struct Size {
  int width, height;
  qreal ratio;
};

const Size kSizes[] = {{513, 480, 1},   {513, 480, 1.25},  {513, 480, 1.5}, {513, 480, 2},
                       {1920, 1080, 1}, {1920, 1080, 1.5}, {3840, 2160, 1}, {140, 120, 1},
                       {140, 120, 2},   {300, 700, 1.25},  {1000, 200, 1}};

std::string KeyOf(const Size& s, const Request& r) {
  return std::to_string(s.width) + "x" + std::to_string(s.height) + "@" + QString::number(s.ratio).toStdString() + " " +
         r.name;
}

std::map<std::string, uint64_t> Draw() {
  std::map<std::string, uint64_t> hashes;
  for (const Size& s : kSizes) {
    tick = 0;
    SetRandomizeClock(Tick);
    QImage picture(static_cast<int>(std::ceil(s.width * s.ratio)), static_cast<int>(std::ceil(s.height * s.ratio)),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(s.ratio);
    picture.fill(qRgb(240, 240, 240));
    QtCanvas canvas;
    canvas.Begin(&picture);
    FormState form;
    for (const Request& r : kRequests) {
      const Document before = form;
      if (r.zero) form.Zeroed = true;
      form.Mode = r.mode;
      form.ClickX = static_cast<int32_t>(r.clickX * s.width);
      form.ClickY = static_cast<int32_t>(r.clickY * s.height);
      RunPaintPass(form, before, canvas, s.width, s.height, r.controls);
      canvas.End();  // settles what the canvas defers, as the window does before showing
      hashes[KeyOf(s, r)] = HashOf(picture);
      canvas.Begin(&picture);
    }
    canvas.End();
  }
  SetRandomizeClock(nullptr);
  return hashes;
}

TEST(PictureIdentity, EveryPictureIsBitForBitAsRecorded) {
  const std::map<std::string, uint64_t> drawn = Draw();

  if (qEnvironmentVariableIsSet("FOURIER_WRITE_PICTURE_HASHES")) {
    QFile out(QString::fromUtf8(kTable));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream stream(&out);
    stream << "# size@ratio request hash: the pictures of tests/app/picture_identity_test.cpp\n";
    for (const auto& [key, hash] : drawn) stream << QString::fromStdString(key) << ' ' << Qt::hex << hash << '\n';
    GTEST_SKIP() << "recorded " << drawn.size() << " pictures in " << kTable;
  }

  QFile in(QString::fromUtf8(kTable));
  ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text)) << kTable;
  std::map<std::string, uint64_t> recorded;
  QTextStream stream(&in);
  while (!stream.atEnd()) {
    const QString line = stream.readLine();
    if (line.startsWith('#') || line.isEmpty()) continue;
    const int cut = line.lastIndexOf(' ');
    recorded[line.left(cut).toStdString()] = line.mid(cut + 1).toULongLong(nullptr, 16);
  }
  ASSERT_EQ(recorded.size(), drawn.size());
  for (const auto& [key, hash] : drawn) {
    const auto found = recorded.find(key);
    ASSERT_NE(found, recorded.end()) << key;
    EXPECT_EQ(hash, found->second) << "the picture after " << key << " changed";
  }
}

}  // namespace
}  // namespace fourier
