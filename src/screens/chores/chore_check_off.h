#pragma once

#include <QImage>
#include <QObject>
#include <optional>

#include "model/events.h"
#include "model/forms.h"
#include "screens/chores/chore_event_info.h"
#include "service/error_response.h"

namespace kelvo {

// What a view of one chore occurrence lends to its check-off: its record, its tick box and its photo mark.
class ChoreCheckView {
 public:
  virtual ~ChoreCheckView() = default;
  virtual std::shared_ptr<ChoreEventInfo> CheckInfo() const = 0;
  // Sets the tick box without running the check-off.
  virtual void SetChecked(bool done) = 0;
  virtual bool IsChecked() const = 0;
  virtual void SetCameraShown(bool shown) = 0;
  // Callbacks are dropped once this is gone.
  virtual QObject* CheckReceiver() = 0;
};

// Ticking a chore done, or clearing it, from the moment the box changes until the service has stored it: the family's
// refusals, the parental passcode for what only parents may change, the detour through the photo check, and the save.
// The chores of a day, the chart and the next-chore card each hold one; they differ only where Kind says.
class ChoreCheckOff {
 public:
  enum class Kind {
    // A row of a child's chores by day.
    DayRow,
    // A cell of the family chart: an up-for-grabs chore that another child did can't be taken, and a save keeps the
    // state that was asked for.
    ChartCell,
    // The next chore on a child's screen: past and future are refused even with the lock open, neither the
    // required-first nor the up-for-grabs test applies, and a save keeps the state of the box.
    NextChoreCard,
  };

  ChoreCheckOff(ChoreCheckView& view, Kind kind) : m_view(view), m_kind(kind) {}

  // The box changed to `isDone`.
  void OnDone(bool isDone);
  void SetChoreEvent(bool isDone, const std::optional<QString>& photoPath, const QImage& picture);
  // The box back to the record, and the photo mark with it.
  void ResetView();
  void ApplyCamera();

  // Whether the photo mark shows: the family uses chore photos and this one has a done photo.
  static bool DataShowCamera(const ChoreEventInfo& info);
  // The form of a save.
  static ChoreEventDetails MakeDetails(const ChoreEventInfo& info, bool isDone,
                                       const std::optional<QString>& photoPath);
  // What a tick or untick of this occurrence is refused with, as a text key; empty when it may go on.
  static QString Refusal(const ChoreEventInfo& info, bool isDone, bool locked, Kind kind);
  // Whether the lock is closed on a device that uses passcodes.
  static bool IsLocked();

 private:
  // The check-off of `info`, which the view may no longer show by the time a passcode has been given.
  void Check(const std::shared_ptr<ChoreEventInfo>& info, bool isDone);
  void Refuse(const QString& key);
  void OpenCheckScreen(const std::shared_ptr<ChoreEventInfo>& record);
  void Save(const std::shared_ptr<ChoreEventInfo>& info, bool isDone, const std::optional<QString>& photoPath,
            const QImage& picture);
  // Whether the view still shows `record`.
  bool Shows(const std::shared_ptr<ChoreEventInfo>& record) const;
  void OnSaved(const std::shared_ptr<ChoreEventInfo>& record, bool isDone, const ChoreEventPtr& instance);
  void OnSaveFailed(const std::shared_ptr<ChoreEventInfo>& record, const ErrorResponsePtr& error);

  ChoreCheckView& m_view;
  Kind m_kind;
};

}  // namespace kelvo
