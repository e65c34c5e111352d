#pragma once

// The harmonic table beside the lesson's window: one row per harmonic 1..127 with its period,
// amplitude and phase in the readout's units, sortable and filterable to the harmonics that
// are there. Typing an amplitude or a phase sets that harmonic exactly (one undo step); below
// the table, an empty spectrum, the first N terms kept, and the series of the square,
// sawtooth and triangle waves built term by term.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>

#include "session/session.hpp"

namespace fourier {

class HarmonicTable : public QWidget {
  Q_OBJECT

 public:
  HarmonicTable(Session& session, QWidget* parent);

  enum Column { kHarmonic, kPeriod, kAmplitude, kPhase, kColumnCount };

  QTableWidget* Table = nullptr;
  QCheckBox* OnlyPresent = nullptr;  // hide the harmonics that are not there
  QPushButton* Clear = nullptr;
  QSpinBox* Terms = nullptr;  // how many terms to keep, or to build a series of
  QPushButton* Keep = nullptr;
  QComboBox* SeriesChoice = nullptr;
  QPushButton* Build = nullptr;
  QLabel* ScaleNote = nullptr;  // whether clicks and keys rescale the signal

  // Shows the document's harmonics and the normalising in force.
  void Refresh();
  // Every text in the language chosen.
  void Retranslate();

 private:
  void Edited(QTableWidgetItem* item);
  void ShowOnlyPresent();

  Session& session_;
  bool refreshing_ = false;
};

}  // namespace fourier
