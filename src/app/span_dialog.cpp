/*
 * Lets the user pick the samples that become the signal, and keeps the strip, the two spin boxes
 * and the duration text in step. The spin boxes hold the span, and nothing else here stores it.
 * Drags, the fit and the initial choice go through SetSpan, which clamps both values and writes
 * them to the boxes. An edit in a box goes straight to ShowSpan, where both routes end and the
 * strip and text are refreshed.
 */
#include "app/span_dialog.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dsp/period_fit.hpp"
#include "dsp/period_signal.hpp"

namespace fourier {

SpanDialog::SpanDialog(const Recording& recording, const QString& name, QWidget* parent)
    : QDialog(parent), recording_(recording) {
  setWindowTitle(tr("Odcinek nagrania „%1”").arg(name));
  // The recording needs at least one sample and a rate above zero: the clamps below need an upper
  // bound of at least 1, and the duration is divided by the rate.
  const auto total = static_cast<qint64>(recording.Samples.size());
  const QLocale locale;

  auto* about = new QLabel(tr("%1 s, %2 Hz, kanałów: %3 (sygnałem jest ich średnia). Wybrany odcinek staje się "
                              "jednym okresem sygnału: jego próbki są przeliczane na 256.")
                               .arg(locale.toString(static_cast<double>(total) / recording.Rate, 'f', 3))
                               .arg(recording.Rate)
                               .arg(recording.Channels),
                           this);
  about->setWordWrap(true);
  Strip = new RecordingStrip(recording.Samples, this);
  Strip->setAccessibleName(tr("Nagranie z zaznaczonym odcinkiem"));

  Start = new QSpinBox(this);
  Start->setRange(0, static_cast<int>(total - 1));
  Length = new QSpinBox(this);
  Length->setRange(1, static_cast<int>(std::min<qint64>(total, kMaxPeriodSamples)));
  Start->setSuffix(tr(" próbek"));
  Length->setSuffix(tr(" próbek"));
  SpanInfo = new QLabel(this);
  auto* form = new QFormLayout;
  form->addRow(tr("&Początek:"), Start);
  form->addRow(tr("&Długość:"), Length);
  form->addRow(QString(), SpanInfo);

  Fit = new QPushButton(tr("Dopasuj do &okresów"), this);
  FitNote = new QLabel(tr("„Dopasuj do okresów” zmienia długość odcinka na najbliższą całkowitą liczbę okresów "
                          "jego najsilniejszej składowej. Odcinek bez ułamka okresu łączy się bez skoku, więc "
                          "widmo pokazuje ostre prążki zamiast przecieku."),
                       this);
  FitNote->setWordWrap(true);
  auto* fitRow = new QHBoxLayout;
  fitRow->addWidget(Fit, 0, Qt::AlignTop);
  fitRow->addWidget(FitNote, 1);

  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->button(QDialogButtonBox::Ok)->setText(tr("Otwórz"));
  Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Anuluj"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(about);
  layout->addWidget(Strip);
  layout->addLayout(form);
  layout->addLayout(fitRow);
  layout->addWidget(Buttons);

  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Fit, &QPushButton::clicked, this, &SpanDialog::FitToPeriods);
  connect(Start, &QSpinBox::valueChanged, this, [this] { ShowSpan(); });
  connect(Length, &QSpinBox::valueChanged, this, [this] { ShowSpan(); });
  connect(Strip, &RecordingStrip::spanDragged, this, [this](qint64 from, qint64 to) {
    // Both ends of a drag belong to the span, in either direction: from 300 to 100 gives start 100
    // and length 201.
    SetSpan(std::min(from, to), std::abs(to - from) + 1);
  });

  // 20 ms from the middle, where a held sound is steadiest: a few periods of a voice.
  const qint64 length = std::clamp<qint64>(std::llround(recording.Rate * 0.02), 1, std::min<qint64>(total, kMaxPeriodSamples));
  // One second at 44100 Hz gives length 882 and start 21609. A recording shorter than 20 ms is
  // taken whole, from 0.
  SetSpan((total - length) / 2, length);
}

void SpanDialog::SetSpan(qint64 start, qint64 length) {
  const auto total = static_cast<qint64>(recording_.Samples.size());
  // The length is settled first because the highest start depends on it: in 1000 samples, start
  // 900 with length 300 becomes start 700.
  length = std::clamp<qint64>(length, 1, std::min<qint64>(total, kMaxPeriodSamples));
  start = std::clamp<qint64>(start, 0, total - length);
  // With signals on, the first setValue would run ShowSpan on the new start and the old length,
  // which could move the start back. Blocked, the boxes change as one step and ShowSpan is called
  // once by hand.
  Start->blockSignals(true);
  Length->blockSignals(true);
  Start->setValue(static_cast<int>(start));
  Length->setValue(static_cast<int>(length));
  Start->blockSignals(false);
  Length->blockSignals(false);
  ShowSpan();
}

void SpanDialog::ShowSpan() {
  const auto total = static_cast<qint64>(recording_.Samples.size());
  // A span never runs past the end: the start moves back for a longer one.
  if (Start->value() + Length->value() > total) {
    // Blocked so that the correction does not call ShowSpan again from inside itself.
    Start->blockSignals(true);
    Start->setValue(static_cast<int>(total - Length->value()));
    Start->blockSignals(false);
  }
  Strip->SetSpan(Start->value(), Length->value());
  const QLocale locale;
  // The span is one period, so harmonic 1 is the inverse of its duration: 882 samples at 44100 Hz
  // last 20 ms, hence 50 Hz. The length box starts at 1, so the duration is not zero.
  const double seconds = static_cast<double>(Length->value()) / recording_.Rate;
  SpanInfo->setText(tr("%1 ms; harmoniczna 1 to %2 Hz")
                        .arg(locale.toString(seconds * 1000, 'f', 2))
                        .arg(locale.toString(1 / seconds, 'f', 2)));
}

bool SpanDialog::FitToPeriods() {
  // The namespace is spelled out because the bare name would find this method. When no component
  // is found, the span stays and only the note changes.
  const std::optional<PeriodFit> fit = fourier::FitToPeriods(recording_.Samples, SpanStart(), SpanLength());
  if (!fit) {
    FitNote->setText(tr("W tym odcinku nie ma składowej, do której można by go dopasować (cisza albo za mało "
                        "próbek)."));
    return false;
  }
  SetSpan(fit->Start, fit->Length);
  const QLocale locale;
  // The period is in samples, so the rate divided by it is the frequency: 100 samples at 44100 Hz
  // show as 441 Hz.
  FitNote->setText(tr("Dopasowano: %1 okr. najsilniejszej składowej, %2 Hz (%3 próbek na okres).")
                       .arg(fit->Periods)
                       .arg(locale.toString(recording_.Rate / fit->Period, 'f', 2))
                       .arg(locale.toString(fit->Period, 'f', 2)));
  return true;
}

}  // namespace fourier
