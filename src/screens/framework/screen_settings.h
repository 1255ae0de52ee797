#pragma once

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "model/allowance.h"
#include "model/chore_assignment.h"
#include "model/decimal.h"
#include "model/extra_account.h"
#include "platform/callback.h"

namespace kelvo {

class ExtraAccountOrderInfo;
class AllowanceEvent;
class LedgerInfo;

// What the opener of a screen hands it. Each screen that takes parameters has a record of its own, derived from this;
// results come back through the callbacks in it.
class BaseScreenSettings {
 public:
  virtual ~BaseScreenSettings() = default;

  static std::shared_ptr<BaseScreenSettings> Default() { return std::make_shared<BaseScreenSettings>(); }
};

using ScreenSettingsPtr = std::shared_ptr<BaseScreenSettings>;

// The alerts that a device can be told never to show again. The numbers are what the device stores.
enum class DontShowAgainKey {
  WARNING_ROTATE_SCHEDULE_TYPE = 1,
  WARNING_NO_ASSIGNEES_DELETE_CHORE = 2,
  ALERT_CHILD_PASSCODE_OPTIONS = 3,
  CHANGE_TIMEZONE_WARNING = 4,
  UPFORGRABS_CANT_ROTATE_MESSAGE = 5,
  ROTATE_CANT_BE_UPFORGRABS_MESSAGE = 6,
  AUTODEPOSIT_PERCENT_TOO_BIG = 7,
  LEDGER_ARCHIVED_ITEM = 8,
  LEDGER_UNEDITABLE_ITEM = 9,
  LEDGER_UNAPPROVE_PAYMENT = 10,
  USE_BIOMETRIC_FOR_PARENTAL_PASSCODE = 11,
  USE_BIOMETRIC_FOR_CHILD_PASSCODE = 12,
  FEEDBACK_QUESTION = 13,
};

// What the alerts share: what runs once the alert has gone, and what runs instead of an alert that the device has
// been told not to show again.
class AlertBaseScreenSettings : public BaseScreenSettings {
 public:
  enum class Type { Alert = 0, Confirm = 1 };

  Type AlertType() const { return m_alertType; }
  // Runs instead of a silenced alert.
  virtual void DoDefaultAction() const { PoppedAction(); }

  Callback<> PoppedAction;
  // 1 or more lets the user silence the alert; 0 or less can't be silenced.
  int DontShowAgainKey = -1;

 protected:
  explicit AlertBaseScreenSettings(Type type) : m_alertType(type) {}

 private:
  Type m_alertType;
};

// A message with one button.
class AlertScreenSettings : public AlertBaseScreenSettings {
 public:
  AlertScreenSettings() : AlertBaseScreenSettings(Type::Alert) {}

  void DoDefaultAction() const override {
    AcceptAction();
    PoppedAction();
  }

  QString Title;
  // Empty hides the message.
  QString Text;
  bool AlignTextLeft = false;
  Callback<> AcceptAction;
};

// A yes-or-no question. A silenced one is answered No.
class AlertConfirmationScreenSettings : public AlertBaseScreenSettings {
 public:
  AlertConfirmationScreenSettings() : AlertBaseScreenSettings(Type::Confirm) {}

  void DoDefaultAction() const override {
    AbortAction();
    PoppedAction();
  }

  QString Title;
  // Above the question; empty hides it.
  QString Info;
  QString Question;
  Callback<> ConfirmAction;
  Callback<> AbortAction;
};

// The passcode screen: which code it asks for, and what hears the outcome.
class PasscodeScreenSettings : public BaseScreenSettings {
 public:
  // Create and CreateChild set a new code, typed twice; Enter asks for the parental one, EnterChild for the child's
  // or the parental one.
  enum class PasscodeType { Create = 0, Enter = 1, CreateChild = 2, EnterChild = 3 };

  PasscodeType Type = PasscodeType::Create;
  // Empty rather than null, as a child's record gives them.
  QString ChildPin = QStringLiteral("");
  QString ChildName = QStringLiteral("");
  int ChildPK = -1;
  QString ExtraMessage;
  Callback<const QString&> SuccessAction;
  Callback<> FailureAction;
};

// The check of the account's password, with what it is for.
class PasswordVerifyScreenSettings : public BaseScreenSettings {
 public:
  QString Title;
  QString Message;
  Callback<bool> ResultAction;
};

// A text asked for in a dialog.
class TextEntryScreenSettings : public BaseScreenSettings {
 public:
  QString InitialText;
  QString Title;
  QString Message;
  QString InputFieldMark;
  // A TQ_RichInputField::ContentType; 0 is plain text.
  int ContentType = 0;
  bool ItsCurrency = false;
  int CharacterLimit = 0;
  Callback<bool, const QString&> ResultAction;
};

// The notice of a new version.
class NewVersionScreenSettings : public BaseScreenSettings {
 public:
  bool MustUpgrade = false;
  bool InstalledNewVersion = false;
};

// The feedback message screen: why the user writes, and whether it shows its own way back.
class FeedbackScreenSettings : public BaseScreenSettings {
 public:
  enum class ContextType { UNKNOWN = 0, ILIKEIT = 1, QUESTION = 2, NOTHAPPY = 3 };

  ContextType Context = ContextType::UNKNOWN;
  bool ShowBackButton = false;
};

// The picture screens: the avatar grid, the viewer, the crop editor, the chooser and the web search.
class AvatarScreenSettings : public BaseScreenSettings {
 public:
  // Hears the tapped avatar's number.
  Callback<int> SelectAction;
};

// One of the two is set: the stored picture's address, or a picture already loaded.
class ImageScreenSettings : public BaseScreenSettings {
 public:
  QString ImagePath;
  QImage ImageSprite;
};

class ImageEditorScreenSettings : public BaseScreenSettings {
 public:
  QImage Image;
  // Hears what lies inside the frame.
  Callback<const QImage&> DoneAction;
  Callback<> CancelAction;
};

class PhotoSelectScreenSettings : public BaseScreenSettings {
 public:
  // A new picture with 0; no picture with the chosen avatar's number; no picture with 0 when it is removed.
  Callback<const QImage&, int> SuccessAction;
  Callback<> FailureAction;
  // The child whose picture is chosen, -1 for none.
  int AllowancePk = -1;
  bool ShowAvatarSelect = true;
  bool ShowRemovePhoto = false;
  // The size of the picture delivered.
  int MaxImageWidth = 512;
  int MaxImageHeight = 512;
};

class ImageSearchScreenSettings : public BaseScreenSettings {
 public:
  // Hears the chosen picture's address and the picture.
  Callback<const QString&, const QImage&> SuccessAction;
};

// The check-off of one chore, with its photo. Nothing is sent before Apply.
class ChoreItemCheckScreenSettings : public BaseScreenSettings {
 public:
  int AllowancePk = -1;
  int ChoreEventPk = -1;
  QString ChoreName;
  // The stored photo of the done chore.
  std::optional<QString> PhotoPath;
  // Whether Done differs from what is stored.
  bool Changes = false;
  // The done state asked for.
  bool Done = false;
  Callback<bool> DoneClickedAction;
  // Hears the done state, the photo's path and the photo just taken, which may be null.
  Callback<bool, const std::optional<QString>&, const QImage&> ApplyAction;
  Callback<> CancelAction;
};

// Money a child spends, or a reward a parent gives.
class SpendRewardScreenSettings : public BaseScreenSettings {
 public:
  enum class ImpactScreenType { Spend = 0, Reward = 1 };
  ImpactScreenType Type = ImpactScreenType::Spend;
};

// A move of money out of one of a child's extra accounts.
class AllowanceAccountsTransferScreenSettings : public BaseScreenSettings {
 public:
  // The position among the child's extra accounts.
  int FromAccountIndex = 0;
  // -1 for the main account.
  int ToAccountIndex = -1;
};

// The menu of one account row on the accounts screen.
class AdditionalAccountEditPopupMenuScreenSettings : public BaseScreenSettings {
 public:
  // The row's position.
  int Index = -1;
  // Where the row stands on the screen.
  QRectF ScreenRect;
  Callback<int> EditAction;
  Callback<int> TransferAction;
  Callback<int> DeleteAction;
};

// The message of a chore reminder to a child's devices.
class SendChoreReminderScreenSettings : public BaseScreenSettings {
 public:
  // The child's name, for the message offered.
  QString name;
  Callback<const QString&> ResultAction;
};

// The share panel's message, and a shorter one for a short post.
class ShareItScreenSettings : public BaseScreenSettings {
 public:
  QString Message;
  QString TwitterMsg;
};

// The pictures of the app for the store's pages, with where and when they were taken.
class ScreenShotScreenSettings : public BaseScreenSettings {
 public:
  QString ScreenShotPath;
  std::vector<QImage> Textures;
  QDateTime SSTime;
};

class ChoreDefinition;

// The family's library of chores, to pick one from.
class ChoreDefinitionScreenSetting : public BaseScreenSettings {
 public:
  Callback<const std::shared_ptr<ChoreDefinition>&> OnDefinitionSelect;
};

// The editor of one of a child's extra accounts, opened from the accounts screen for a new account or for a row.
class AdditionalAccountUpdateScreenSettings : public BaseScreenSettings {
 public:
  // The row's position, -1 for a new account.
  int AccountIndex = -1;
  // None for a new account.
  std::optional<ExtraAccount> Account;
  // The accounts screen's rows, shared with it: the editor checks names and shares of earnings against them.
  std::shared_ptr<std::vector<std::shared_ptr<ExtraAccountOrderInfo>>> ExtraAccountsInfos;
  Callback<int> DeleteAction;
  // Hears the position, the edited account, a newly picked picture (null for none) and what hears whether the
  // service took the change.
  Callback<int, const ExtraAccount&, const QImage&, Callback<bool>> SaveAction;
};

// How much of one allowance payment to approve, asked over the approval list or the ledger.
class ApprovePartialAllowanceScreenSettings : public BaseScreenSettings {
 public:
  // What is approved so far, and the payment's full amount.
  Decimal value;
  Decimal whole;
  // The payment's required chores: how many, how many are done, and their weights.
  int donechores = 0;
  int totalchores = 0;
  Decimal donepoints;
  Decimal totalpoints;
  // The dialog opens at `value` when it is an approval already made, else at what the chores suggest.
  bool approved = false;
  // The ledger edits a payment; the approval list approves one.
  bool useeditlanguage = false;
  Callback<const Decimal&> ResultAction;
};

// The menu of one ledger row, centred on the rectangle it was opened from. An action left empty has no button.
class LedgerPopupMenuScreenSettings : public BaseScreenSettings {
 public:
  std::shared_ptr<const LedgerInfo> Info;
  QRectF ScreenRect;
  Callback<const LedgerInfo&> EditAction;
  Callback<const LedgerInfo&> ApproveAction;
  Callback<const LedgerInfo&> UnapproveAction;
  Callback<const LedgerInfo&> DeleteAction;
};

// The amount and description of one ledger entry. The result hears whether OK was pressed, the amount and the
// description.
class LedgerAllowanceEventEditorScreenSettings : public BaseScreenSettings {
 public:
  std::shared_ptr<const AllowanceEvent> Allowance_Event;
  Callback<bool, const Decimal&, const QString&> ResultAction;
};

// The editor of one chore group: the group's assignments, one for each child, or none for a new chore.
class MultiChoreEditScreenSettings : public BaseScreenSettings {
 public:
  // `loadAllAssignmentsAndEvents` reloads every child's chores after a save, for openers that show them all.
  MultiChoreEditScreenSettings(std::vector<ChoreAssignmentPtr> assignments, bool loadAllAssignmentsAndEvents)
      : m_assignments(std::move(assignments)), m_loadAllAssignmentsAndEvents(loadAllAssignmentsAndEvents) {}

  const std::vector<ChoreAssignmentPtr>& ChoreAssignments() const { return m_assignments; }
  bool LoadAllAssignmentsAndEvents() const { return m_loadAllAssignmentsAndEvents; }
  // None means a new chore.
  ChoreAssignmentPtr FirstAssignment() const { return m_assignments.empty() ? nullptr : m_assignments.front(); }

 private:
  std::vector<ChoreAssignmentPtr> m_assignments;
  bool m_loadAllAssignmentsAndEvents = false;
};

// The reward of one child of a chore group.
class MultiChoreRewardEditScreenSettings : public BaseScreenSettings {
 public:
  int index = -1;
  QString allowancename;
  Decimal reward;
  Callback<const Decimal&> ResultAction;
};

// The children who share a chore group.
class MultiChoreSelectAssigneesScreenSettings : public BaseScreenSettings {
 public:
  std::vector<AllowancePtr> Allowances;
  // The keys chosen so far; the dialog edits them.
  std::set<int> Selected;
  Callback<const std::set<int>&> ResultAction;
};

// One child's chores, to put in the order the child sees them.
class AssignChoreScreenSettings : public BaseScreenSettings {
 public:
  AllowancePtr Allowance;
};

// The menu of a chore group's row on the chart or the grid.
class ChoreEditPopupMenuScreenSettings : public BaseScreenSettings {
 public:
  // The opener's index of the row.
  int Index = -1;
  // Where the row's edit button stands on the screen.
  QRectF ScreenRect;
  Callback<int> EditAction;
  Callback<int> DuplicateAction;
  Callback<int> DeleteAction;
};

}  // namespace kelvo
