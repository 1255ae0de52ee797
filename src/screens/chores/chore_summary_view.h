#pragma once

#include <QString>
#include <functional>

#include "controls/expander_dots.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "model/chore_assignment.h"
#include "robot/pictures/remote_picture.h"

namespace kelvo {

// The controls with which a chore group's row shows the chore: its theme's thumbnail, its name, description and photo,
// its status and schedule lines, the icon of its kind, and the dots that open its details. The rows of the assignment
// grid, of a child's chore order and of the chart show a chore with these, and open and close the same way.
struct ChoreSummaryView {
  static constexpr double kUnfoldSeconds = 0.3;
  // A photo opens the details at least this far, to show it whole.
  static constexpr double kMinPhotoDetails = 180;

  ExpanderDots* Expander = nullptr;
  kelvo::Picture* Thumb = nullptr;
  // Null in a row that makes its photo only for a chore that has one.
  RemotePicture* Picture = nullptr;
  Label* Name = nullptr;
  // Null in a row that makes its description only when it first opens, and fills it then.
  Label* Description = nullptr;
  Label* Status = nullptr;
  Label* Schedule = nullptr;
  // Null in a row that marks the kind with one icon of its own.
  QQuickItem* IconRequired = nullptr;
  QQuickItem* IconReward = nullptr;
  QQuickItem* IconUpForGrabs = nullptr;

  // Fills the controls from the group's first assignment and its two lines, with the dots as `open` says, at once.
  void Show(const ChoreAssignment& chore, const QString& status, const QString& schedule, bool open) const;
  void Clear() const;
  bool GotPicture() const { return Picture && Picture->HasPhoto(); }
  // How far a details panel opens: its own height, or more to show the photo whole.
  double OpenHeight(const QQuickItem* details) const;

  // Turns the dots and eases the row's openness from `from` to `to`, with an overshoot when it opens; `set` takes each
  // value. A new unfolding of the row ends the one before.
  void Unfold(QQuickItem* row, bool opening, double from, double to, std::function<void(double)> set) const;
  // The same for a row whose details panel sets its height: laid out first, it opens as far as OpenHeight says.
  void UnfoldDetails(QQuickItem* row, bool opening, QQuickItem* details, double from,
                     std::function<void(double)> set) const;

  // Shows the photo over the screen, when there is one.
  void OpenPhoto(const QString& image) const;
};

}  // namespace kelvo
