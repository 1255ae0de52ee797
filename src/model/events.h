#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "model/chore_types.h"
#include "model/decimal.h"
#include "model/tq_date.h"
#include "model/uncopied.h"

namespace kelvo {

class JsonReader;

// What a ledger entry and a chore instance have in common. Dates are worked out on first use and then kept.
class BaseEvent {
 public:
  virtual ~BaseEvent() = default;

  virtual std::shared_ptr<BaseEvent> Clone() const = 0;
  // The day on which lists show the event.
  virtual std::optional<TQDate> GetDisplayDate() const = 0;
  virtual bool Equals(const BaseEvent* other) const;
  virtual void OnBeforeSerialize();
  virtual void OnAfterDeserialize();
  // How much the event has changed a balance.
  virtual Decimal GetAdjustment() const { return 0; }
  // Whether, and by how much, it could change one.
  virtual bool HasPossibleAdjustment() const { return false; }
  virtual Decimal GetPossibleAdjustment() const { return 0; }
  // The day on which the change counts.
  virtual std::optional<TQDate> GetAdjustmentDate() const { return Inserted(); }
  // The key of the event that caused this one, or -1.
  virtual int ParentEventPk() const { return -1; }

  // The day of `inserted` in the family's zone.
  TQDate Inserted() const;
  bool IsApproved() const { return approved == 1; }
  void SetIsApproved(bool isApproved) { approved = isApproved; }
  bool IsIgnored() const { return ignored == 1; }
  void SetIsIgnored(bool isIgnored) { ignored = isIgnored; }

  int pk = 0;
  int ignored = 0;
  qint64 inserted = 0;
  int approved = 0;
  Uncopied<QString> value;
  Decimal valueDV;

 protected:
  BaseEvent() = default;
  BaseEvent(const BaseEvent&) = default;
  BaseEvent& operator=(const BaseEvent&) = default;

  void ReadCommonFields(JsonReader& reader);

 private:
  FirstUse<TQDate> m_inserted;
};

// One entry of a child's ledger.
class AllowanceEvent final : public BaseEvent {
 public:
  enum class EventCodes {
    DAILY_ALLOWANCE = 0,
    WEEKLY_ALLOWANCE = 1,
    EDIT_TOTAL = 2,
    EDIT_DAILY = 3,
    EDIT_WEEKLY = 4,
    EDIT_LEVEL = 5,
    SPEND = 6,
    REWARD = 7,
    PUNISH_LEVEL = 8,
    PUNISH_TOTAL = 9,
    MONTHLY_ALLOWANCE = 10,
    EDIT_MONTHLY = 11,
    AUTO_TRANSFER = 12,
    MANUAL_TRANSFER = 13,
  };

  enum class AutoApproveType {
    NONE = -1,
    MANUAL = 0,
    AUTOMATIC = 1,
    AUTOMATIC_ALL_REQUIRED = 2,
    AUTOMATIC_PERCENTAGE = 3,
  };

  void Read(JsonReader& reader);

  std::shared_ptr<BaseEvent> Clone() const override;
  std::optional<TQDate> GetDisplayDate() const override;
  bool Equals(const BaseEvent* other) const override;
  void OnBeforeSerialize() override;
  void OnAfterDeserialize() override;
  Decimal GetAdjustment() const override;
  bool HasPossibleAdjustment() const override;
  Decimal GetPossibleAdjustment() const override;
  int ParentEventPk() const override;

  bool IsAllowancePayment() const;
  bool IsValueAdjustment() const;
  bool HasValue() const { return valueDV > 0 || wholeDV > 0; }

  EventCodes code{};
  int level = 0;
  QString desc;
  // A payment's full amount; `valueDV` is the part of it that moves.
  Uncopied<QString> whole;
  Decimal wholeDV;
  AutoApproveType approvetype{};
  int accountpk = 0;
  // The other side of a transfer.
  int otheraccountpk = 0;
  int parentallowanceeventpk = -1;
  int parentchoreeventpk = -1;
};

// One dated instance of a chore.
class ChoreEvent final : public BaseEvent {
 public:
  void Read(JsonReader& reader);

  std::shared_ptr<BaseEvent> Clone() const override;
  std::optional<TQDate> GetDisplayDate() const override { return EventDate(); }
  bool Equals(const BaseEvent* other) const override;
  Decimal GetAdjustment() const override;
  bool HasPossibleAdjustment() const override;
  Decimal GetPossibleAdjustment() const override;
  std::optional<TQDate> GetAdjustmentDate() const override;

  bool IsRewardOrUpForGrabs() const;
  // Reads `date` afresh.
  TQDate GetDate() const;
  TQDate Date() const;
  TQDate EndDate() const;
  // The day it was done, moved into its span.
  std::optional<TQDate> DoneDate() const;
  // The done date, else today moved into its span. None for an open instance while nobody is signed in.
  std::optional<TQDate> EventDate() const;

  QString image;
  int done = 0;
  ChoreTypes choretype{};
  QString date;
  QString enddate;
  QString choredesc;
  int choredefinitionpk = 0;
  int choreassignmentpk = 0;
  int allowancepk = 0;
  QString chorename;
  int order = 0;
  int theme = 0;
  QString donedate;
  int donebypk = 0;
  // The photo taken when it was done.
  QString imageDone;
  int groupid = 0;

 private:
  TQDate IntoSpan(const TQDate& day) const;

  IsoDateField m_date;
  IsoDateField m_endDate;
  FirstUse<std::optional<TQDate>> m_doneDate;
  FirstUse<TQDate> m_openDate;
};

// The balance of one account at the start and at the end of one day.
class AllowanceDayTotal {
 public:
  void Read(JsonReader& reader);
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  TQDate Date() const;

  int pk = 0;
  int accountpk = 0;
  QString date;
  Uncopied<QString> start;
  Decimal startDV;
  Uncopied<QString> total;
  Decimal totalDV;

 private:
  IsoDateField m_date;
};

using BaseEventPtr = std::shared_ptr<BaseEvent>;
using AllowanceEventPtr = std::shared_ptr<AllowanceEvent>;
using ChoreEventPtr = std::shared_ptr<ChoreEvent>;
using AllowanceDayTotalPtr = std::shared_ptr<AllowanceDayTotal>;

}  // namespace kelvo
