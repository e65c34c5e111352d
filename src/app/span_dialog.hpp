#pragma once

// The span of a recording that becomes the lesson's signal: the recording in a strip with the
// span marked (a drag on it chooses another), the span's start and length in samples, and "fit
// to periods", which makes the span the nearest whole number of periods of its strongest
// component (dsp/period_fit.hpp) and says what it found. Its samples become one period of 256.

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "app/recording_file.hpp"
#include "app/recording_strip.hpp"

namespace fourier {

class SpanDialog : public QDialog {
  Q_OBJECT

 public:
  // `recording` must outlive the dialog; `name` is what the title calls it.
  SpanDialog(const Recording& recording, const QString& name, QWidget* parent = nullptr);

  RecordingStrip* Strip = nullptr;
  QSpinBox* Start = nullptr;   // the span's first sample, from 0
  QSpinBox* Length = nullptr;  // its samples, 1..65536
  QLabel* SpanInfo = nullptr;  // its duration and the frequency of its harmonic 1
  QPushButton* Fit = nullptr;
  QLabel* FitNote = nullptr;   // what fitting does, then what it found
  QDialogButtonBox* Buttons = nullptr;

  // The span chosen: samples [SpanStart(), SpanStart() + SpanLength()) of the recording.
  qint64 SpanStart() const { return Start->value(); }
  qint64 SpanLength() const { return Length->value(); }
  void SetSpan(qint64 start, qint64 length);
  // Fits the span to whole periods; returns whether a component was found.
  bool FitToPeriods();

 private:
  void ShowSpan();

  const Recording& recording_;
};

}  // namespace fourier
