#pragma once

// The real window, shown on the offscreen platform, with the error box replaced by a recorder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "app/error_box.hpp"
#include "app/tf_fft.hpp"
#include "state/state_printers.hpp"

namespace fourier::testing_support {

class WindowTest : public testing::Test {
 public:
  // Lets the queued events (repaints, activation, queued error boxes) run.
  static void Settle() {
    for (int n = 0; n < 3; ++n) QApplication::processEvents();
  }

 protected:
  void SetUp() override {
    SetErrorPresenter([this](const QString&, const QString& text) { errors.push_back(text); });
    window = std::make_unique<TF_FFT>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Settle();
  }
  void TearDown() override {
    window.reset();
    SetErrorPresenter(nullptr);
  }

  void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }

  // A press in Ramka at (x, y) of its own pixels.
  void ClickRamka(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window->Ramka, button, {}, QPoint(x, y));
    Settle();
  }

  const FormState& State() const { return window->State(); }

  std::unique_ptr<TF_FFT> window;
  std::vector<QString> errors;
};

}  // namespace fourier::testing_support
