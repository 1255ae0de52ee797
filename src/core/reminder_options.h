#pragma once

#include <QString>
#include <vector>

namespace kelvo {

class JsonReader;

// Which reminders and notices this device wants, when, and about which children. The service gets it as JSON with
// every push registration.
class ReminderOptions {
 public:
  enum class NotifyType {
    NONE = -1,
    TYPE_CHORE_TODAY = 0,
    TYPE_CHORE_DONE = 1,
    TYPE_PAYMENTS_WAITING = 2,
    TYPE_CHILD_SPENT = 3,
    TYPE_DEPOSIT = 4,
    TYPE_DEDUCTION = 5,
    TYPE_WITHHOLDING = 6,
    TYPE_PAYMENT_APPROVED = 7,
    TYPE_RAW_MESSAGE = 8,
    TYPE_SAVINGS_GOAL_REACHED = 9,
  };

  struct TimeOfDay {
    void Read(JsonReader& reader);
    bool operator==(const TimeOfDay&) const = default;

    int hour = 0;
    int minute = 0;
  };

  // One kind that is switched on.
  struct Notification {
    Notification() = default;
    explicit Notification(NotifyType type, std::vector<TimeOfDay> times = {});

    void Read(JsonReader& reader);
    bool canHaveTime() const;
    // Gives a timed kind at least one time, and any other kind none.
    void ensureDefaultTime();

    NotifyType type{};
    std::vector<TimeOfDay> times;
  };

  struct Receiver {
    void Read(JsonReader& reader);

    int pk = 0;
  };

  struct NotifyOption {
    Notification notification;
    bool isOn = false;
  };

  // Every kind, for all children.
  static ReminderOptions GetDefaultReminderOptions();

  void Read(JsonReader& reader);
  // The same content always gives the same text, which is how changes are noticed.
  QString ToJson() const;

  void SetNotifyOption(const Notification& notification) { notifications.push_back(notification); }
  // For a kind that is off, what it would start as.
  NotifyOption GetNotifyOption(NotifyType type);
  bool IsNotifyOptionSet(NotifyType type) const;

  void SetNotified(const std::vector<int>& allowancePks);
  bool IsNotifiedSet(int allowancePk) const;
  // Brings the receivers in line with the children that the app holds now.
  void FixAllowances();

  std::vector<Notification> notifications;
  // Silences the notice banner.
  bool nosound = false;
  // False until children have been picked; till then all of them count.
  bool receiversset = false;

 private:
  void SetReceivers(const std::vector<int>& allowancePks);

  std::vector<Receiver> m_receivers;
};

}  // namespace kelvo
