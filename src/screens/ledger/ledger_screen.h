/*
 * Declares the ledger screen, whose state hangs on `_allowance`: while it is null there is nothing
 * to filter or change, and the view has to be loaded again. The book holds the records of the
 * chosen account, and each filtering puts the rows to show in `m_listVisibleLedgerInfos` and
 * refreshes the two counts. The protected overrides are the steps of the screen's life, where
 * SetViewData has to come before CreateView. Handlers for the controls and the row menu are
 * public, while the answers to requests are private.
 */
#pragma once

#include <vector>

#include "controls/button.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "model/forms.h"
#include "platform/frame_loop.h"
#include "screens/framework/base_screen.h"
#include "screens/ledger/extra_account_drop_down.h"
#include "screens/ledger/filter_popup.h"
#include "screens/ledger/ledger_book.h"
#include "screens/ledger/ledger_item.h"
#include "service/error_response.h"

namespace kelvo {

// The money history of the selected child, newest first, for one account or all of them: what each entry did and the
// balance after it, filtered by options and keywords, with older pages fetched as the list reaches them. A row can be
// edited, approved, unapproved or deleted behind the parental passcode.
class LedgerScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(LedgerScreenBase)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Label* titleSelectAccount MEMBER TitleSelectAccount REQUIRED)
  Q_PROPERTY(kelvo::ExtraAccountDropDown* selectAccount MEMBER SelectAccount REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* filterKeywords MEMBER FilterKeywords REQUIRED)
  Q_PROPERTY(kelvo::Button* filterShade MEMBER FilterShade REQUIRED)
  Q_PROPERTY(kelvo::LedgerScrollList* ledgerScroll MEMBER LedgerScroll REQUIRED)
  Q_PROPERTY(kelvo::Label* amountHeader MEMBER AmountHeader REQUIRED)
  Q_PROPERTY(kelvo::Label* totalHeader MEMBER TotalHeader REQUIRED)
  Q_PROPERTY(kelvo::Label* filterHidden MEMBER FilterHidden REQUIRED)
  Q_PROPERTY(kelvo::Label* emptyMessage MEMBER EmptyMessage REQUIRED)
  Q_PROPERTY(kelvo::Button* filterButton MEMBER FilterButton REQUIRED)
  Q_PROPERTY(kelvo::Label* filterTitle MEMBER FilterTitle REQUIRED)
  Q_PROPERTY(QQuickItem* filterPanelParent MEMBER FilterPanelParent REQUIRED)
  Q_PROPERTY(QQuickItem* filterPanel MEMBER FilterPanel REQUIRED)
  Q_PROPERTY(kelvo::Toggle* hideUnapprovedToggle MEMBER HideUnapprovedToggle REQUIRED)
  Q_PROPERTY(kelvo::Toggle* hideIgnoredToggle MEMBER HideIgnoredToggle REQUIRED)
  Q_PROPERTY(QQuickItem* hideIgnoredFader MEMBER HideIgnoredFader REQUIRED)
  Q_PROPERTY(kelvo::Toggle* hideNotDoneToggle MEMBER HideNotDoneToggle REQUIRED)
  Q_PROPERTY(QQuickItem* hideNotDoneFader MEMBER HideNotDoneFader REQUIRED)
  Q_PROPERTY(kelvo::Toggle* allKeywordsToggle MEMBER AllKeywordsToggle REQUIRED)

 public:
  explicit LedgerScreen(QQuickItem* parent = nullptr);
  ~LedgerScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::Ledger; }
  bool IsEditScreen() const override { return true; }
  bool ClosePopup() override { return m_filter.CloseIfOpen(); }
  std::vector<HelpInfo> GetHelpInfos() override;

  // `index` is a place in the account options, not an account's pk. The index already loaded is
  // ignored.
  void OnSelectAccountChanged(int index);
  // Returns before the rows exist: they are built on the next frame.
  void LoadSelectedAccount();
  int GetSelectedAccountPK();
  void UpdateAccountOptions();
  void OnOptionsTapped() { m_filter.Toggle(); }
  void OnFilterShadeTapped();
  void UpdateFilterControls();
  void UpdateInfoSourceOptionsControls();
  void OnInfoSourceOptionsChanged();
  void OnOptionsToggleChanged();
  void OnFilterKeywordsValueChanged(const QString& text);
  void CheckUpdateView(int allowancePk);
  void RefreshedProfile();
  // True when the view had to be built again first.
  bool ReloadIfCleared();
  void ApplyFilter();
  // Passed to the book as a row callback; the page arrives later through OnHistoryDataLoaded.
  void onHistoryDataLoad(const LedgerInfo& row);

  // What a tap on a row does.
  void PopupMenuEvent(const LedgerInfo& row, const QRectF& screenRect);
  void OnEditAction(const LedgerInfo& row);
  void OnApproveAction(const LedgerInfo& row);
  void OnUnapproveAction(const LedgerInfo& row);
  void OnDeleteAction(const LedgerInfo& row);
  void ApproveChoreEvent(const ChoreEvent& chore);
  void ApproveAllowancePayment(const LedgerInfo& row);
  void EditEventAmount(const AllowanceEvent& event);
  // Also saves an edited amount, so it is used for entries that are approved already. Without a
  // `description` the text is left out of the request.
  void ApproveValueEvent(const AllowanceEvent& event, const Decimal& value, const std::optional<QString>& description);
  void UnapproveLedgerInfo(const LedgerInfo& row);
  void DeleteAllowanceEvent(const AllowanceEvent& event);

  const LedgerBook& Book() const { return m_book; }
  // The rows of the last filtering. They outlast ClearViewData, so they can be there while Child()
  // is null.
  const std::vector<LedgerInfoPtr>& VisibleRows() const { return m_listVisibleLedgerInfos; }
  // Null before the first SetViewData, after ClearViewData, and when there is no current child.
  const AllowancePtr& Child() const { return _allowance; }
  bool FilterVisible() const { return m_filter.IsOpen(); }

  // These pointers are filled from QML through the REQUIRED properties above, and the screen uses
  // them without testing for null.
  Label* Name = nullptr;
  Label* TitleSelectAccount = nullptr;
  ExtraAccountDropDown* SelectAccount = nullptr;
  TQ_RichInputField* FilterKeywords = nullptr;
  Button* FilterShade = nullptr;
  LedgerScrollList* LedgerScroll = nullptr;
  Label* AmountHeader = nullptr;
  Label* TotalHeader = nullptr;
  Label* FilterHidden = nullptr;
  Label* EmptyMessage = nullptr;
  Button* FilterButton = nullptr;
  Label* FilterTitle = nullptr;
  QQuickItem* FilterPanelParent = nullptr;
  QQuickItem* FilterPanel = nullptr;
  Toggle* HideUnapprovedToggle = nullptr;
  Toggle* HideIgnoredToggle = nullptr;
  QQuickItem* HideIgnoredFader = nullptr;
  Toggle* HideNotDoneToggle = nullptr;
  QQuickItem* HideNotDoneFader = nullptr;
  Toggle* AllKeywordsToggle = nullptr;

 protected:
  void Init() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void SetLocalization() override;
  void OnStart() override;
  void ClearViewData() override;
  void SetViewData() override;
  void CreateView() override;
  // Dropping the child is thus enough to mark the view as having no data.
  bool ViewHasData() const override { return static_cast<bool>(_allowance); }
  bool AppHasDataForView() const override;
  void LoadData(bool background, Callback<bool> callback) override;

 private:
  void OnHistoryDataLoaded(int index, const HistoryDataPtr& page);
  void OnScrolled();
  void UpdateFilterText();
  // Runs `action` behind the parental passcode, once the screen holds the child again.
  void WithPermission(std::function<void()> action);
  // Sends one change of the child's entries.
  void Send(const EventsApprovalDetails& details);
  void Succeeded();
  void Failed(const ErrorResponsePtr& error);
  void ShowErrorMessage(const QString& text);
  LedgerFilter Filter() const;

  // The screen's own object, made anew by SetViewData, so it does not follow the manager's by
  // itself; the update signals drop it instead.
  AllowancePtr _allowance;
  LedgerBook m_book;
  // Shared ownership lets an open row menu keep its record after this list has been replaced.
  std::vector<LedgerInfoPtr> m_listVisibleLedgerInfos;
  std::vector<ExtraAccountDropDownOption> m_listOptions;
  QStringList m_listFilterKeywords;
  QString _hidden_fmt;
  int m_visible_count = 0;
  // Records in the book less the visible ones, as of the last UpdateFilterText; it can be below 0
  // between a reload and the next filtering.
  int m_hidden_count = 0;
  // The account for the first view; CreateView sets it to -1 once it has been used.
  int m_initSelectedAccountIndex = 0;
  // The index loaded last, or -1 before the first load, so that choosing index 0 then still counts
  // as a change.
  int m_lastSelectedAccount = -1;
  // Where the list stood when a page failed; it asks again once the user has moved it.
  std::optional<double> m_failedAt;
  // Given its items in Init, because the QML pointers are still null when this member is
  // constructed.
  FilterPopup m_filter;
  // The rebuild that waits for the next frame. There is at most one, since the old one is
  // cancelled before another is scheduled.
  Routine m_load;
  // The connections of SubscribeEvents only; those made in OnStart are not listed here and stay
  // when these are undone.
  std::vector<QMetaObject::Connection> m_subscriptions;
};

}  // namespace kelvo
