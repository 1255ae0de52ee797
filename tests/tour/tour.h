#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/text_table.h"
#include "support/finger.h"

namespace kelvo {

class HelpScreen;
struct RunningApp;

// The base of the tour's stops. Each runs once as a phone and once as a tablet. They are ordinary tests; scripts/tour
// runs them with a folder to save their pictures in and a language to show.
class Tour : public testing::TestWithParam<DeviceKind> {
 public:
  // Taps the child on the home list and waits until the robot has walked in and the card has risen.
  static void OpenChild(RunningApp& app, const QString& name);
  // Taps the child, then the child's Chores.
  static void OpenChores(RunningApp& app, const QString& name);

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
  // Opens the help overlay on the screens shown and taps through its entries, checking each tip as above, and saves
  // the overlay as <name> on the first entry that explains a control `lit` picks. Says whether one did.
  static bool SaveHelpOn(Finger& finger, const std::function<void()>& settle,
                         const std::function<bool(const QQuickItem*)>& lit, const QString& name);
};

}  // namespace kelvo
