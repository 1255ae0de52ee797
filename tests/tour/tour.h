#pragma once

#include <gtest/gtest.h>

#include "platform/text_table.h"
#include "support/finger.h"

namespace kelvo {

class HelpScreen;

// The base of the tour's stops. Each runs once as a phone and once as a tablet. They are ordinary tests; scripts/tour
// runs them with a folder to save their pictures in and a language to show.
class Tour : public testing::TestWithParam<DeviceKind> {
 protected:
  // Every app of the stop, and the texts of a stop without one, speak the tour's language.
  void SetUp() override;
  void TearDown() override;
  static QString Language();
  // Draws the window afresh and saves it as <device>/<name>.png.
  static void Save(Finger& finger, const QString& name);
  static void Save(const QImage& picture, const QString& name);
  // The help overlay's tip on show stands clear of the lit control and of the screen's edges, and so does its arrow.
  static void ExpectHelpTipClear(HelpScreen* help, const QString& state);
};

}  // namespace kelvo
