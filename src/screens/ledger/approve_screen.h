/*
 * Declares the screen where decisions on a child's entries are collected before they are sent. QML
 * supplies the controls, and the base screen drives loading and building through the protected
 * overrides. Two row lists share the same row objects: the full one is what gets counted and sent,
 * the visible one is what the filter lets through. A null child copy marks the data as out of
 * date.
 */
#pragma once

#include <vector>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "screens/framework/base_screen.h"
#include "screens/ledger/approve_info.h"
#include "screens/ledger/approve_item.h"
#include "screens/ledger/filter_popup.h"

namespace kelvo {

// Where a parent goes through one child's payments and money chores, approves them wholly or in part, ignores them or
// takes an earlier decision back, and sends every decision at once with Apply.
class ApproveScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ApproveScreenBase)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(QQuickItem* changeBackground MEMBER ChangeBackground REQUIRED)
  Q_PROPERTY(kelvo::Label* changeText MEMBER ChangeText REQUIRED)
  Q_PROPERTY(kelvo::Button* filterShade MEMBER FilterShade REQUIRED)
  Q_PROPERTY(kelvo::ApproveScrollList* approveScroll MEMBER ApproveScroll REQUIRED)
  Q_PROPERTY(kelvo::Button* apply MEMBER Apply REQUIRED)
  Q_PROPERTY(kelvo::Label* filterHidden MEMBER FilterHidden REQUIRED)
  Q_PROPERTY(kelvo::Label* approveCaption MEMBER Approve REQUIRED)
  Q_PROPERTY(kelvo::Label* ignoreCaption MEMBER Ignore REQUIRED)
  Q_PROPERTY(kelvo::Label* emptyMessage MEMBER EmptyMessage REQUIRED)
  Q_PROPERTY(kelvo::Button* filter MEMBER Filter REQUIRED)
  Q_PROPERTY(kelvo::Button* options MEMBER Options REQUIRED)
  Q_PROPERTY(kelvo::Label* filterTitle MEMBER FilterTitle REQUIRED)
  Q_PROPERTY(kelvo::Label* optionsTitle MEMBER OptionsTitle REQUIRED)
  Q_PROPERTY(QQuickItem* filterPanelParent MEMBER FilterPanelParent REQUIRED)
  Q_PROPERTY(QQuickItem* filterPanel MEMBER FilterPanel REQUIRED)
  Q_PROPERTY(QQuickItem* optionsPanelParent MEMBER OptionsPanelParent REQUIRED)
  Q_PROPERTY(QQuickItem* optionsPanel MEMBER OptionsPanel REQUIRED)
  Q_PROPERTY(kelvo::Toggle* hideApprovedToggle MEMBER HideApprovedToggle REQUIRED)
  Q_PROPERTY(kelvo::Toggle* hideIgnoredToggle MEMBER HideIgnoredToggle REQUIRED)
  Q_PROPERTY(kelvo::Toggle* hideNotDoneToggle MEMBER HideNotDoneToggle REQUIRED)
  Q_PROPERTY(kelvo::Toggle* usePartialAllowanceDialog MEMBER UsePartialAllowanceDialog REQUIRED)
  Q_PROPERTY(kelvo::Toggle* approveAllAllowance MEMBER ApproveAllAllowance REQUIRED)

 public:
  explicit ApproveScreen(QQuickItem* parent = nullptr);
  ~ApproveScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::Approve; }
  bool IsEditScreen() const override { return true; }
  // Returns whether a popup was closed, so the caller can tell whether there was one to deal with.
  bool ClosePopup() override;
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  std::vector<HelpInfo> GetHelpInfos() override;
  // Asks for permission before sending. onSaved runs only after a successful send, not after a
  // failure or when the list had to be reloaded.
  void SaveChanges(Callback<> onSaved) override;

  void OnApplyClick();
  // Each button toggles its own popup. Closing through the shade goes to ClosePopup, which covers
  // both.
  void OnFilterTapped() { m_filter.Toggle(); }
  void OnOptionsTapped() { m_options.Toggle(); }
  void OnFilterShadeTapped();
  void OnFilterToggleChanged();
  void OnApproveAllowanceOptionChanged(bool on);
  // Runs when the manager reports new allowance or event data. It only marks the copy as out of
  // date and doesn't rebuild the rows.
  void CheckUpdateView(int allowancePk);
  void RefreshedProfile();

  // All rows regardless of the filter, in the order in which they were built.
  const std::vector<ApproveInfoPtr>& AllRows() const { return m_listAllApproveInfos; }
  // Points to the same row objects as AllRows, so a decision made through one list shows in the
  // other.
  const std::vector<ApproveInfoPtr>& VisibleRows() const { return m_listVisibleApproveInfos; }
  // Null before data is set and again after an update has cleared it.
  const AllowancePtr& Child() const { return _allowance; }
  bool FilterVisible() const { return m_filter.IsOpen(); }
  bool OptionsVisible() const { return m_options.IsOpen(); }

  // QML has to assign these pointers before Init runs, as it uses many of them without a check.
  Label* Name = nullptr;
  QQuickItem* ChangeBackground = nullptr;
  Label* ChangeText = nullptr;
  Button* FilterShade = nullptr;
  ApproveScrollList* ApproveScroll = nullptr;
  Button* Apply = nullptr;
  Label* FilterHidden = nullptr;
  // These two are the column captions, not buttons. The rows have controls of the same names.
  Label* Approve = nullptr;
  Label* Ignore = nullptr;
  Label* EmptyMessage = nullptr;
  Button* Filter = nullptr;
  Button* Options = nullptr;
  Label* FilterTitle = nullptr;
  Label* OptionsTitle = nullptr;
  QQuickItem* FilterPanelParent = nullptr;
  QQuickItem* FilterPanel = nullptr;
  QQuickItem* OptionsPanelParent = nullptr;
  QQuickItem* OptionsPanel = nullptr;
  Toggle* HideApprovedToggle = nullptr;
  Toggle* HideIgnoredToggle = nullptr;
  Toggle* HideNotDoneToggle = nullptr;
  Toggle* UsePartialAllowanceDialog = nullptr;
  Toggle* ApproveAllAllowance = nullptr;

 protected:
  void Init() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void SetLocalization() override;
  void OnStart() override;
  void ClearViewData() override;
  void SetViewData() override;
  void CreateView() override;
  // False after ClearViewData even though the old rows may still be on show.
  bool ViewHasData() const override { return static_cast<bool>(_allowance); }
  bool AppHasDataForView() const override;
  void LoadData(bool background, Callback<bool> callback) override;

 private:
  // Refills the visible list from the full one without building any rows, so decisions already
  // made survive a filter change.
  void ApplyFilter();
  void UpdateFilterText();
  void UpdateChangedState();
  void UpdateFlashTotal(const QString& text);
  // Leaves the filter alone, so a row doesn't vanish under the parent's finger when its state
  // changes.
  void OnItemChanged() { UpdateChangedState(); }
  // Expects permission to have been given, which is why SaveChanges is the way in.
  void Send(Callback<> onSaved);

  AllowancePtr _allowance;
  std::vector<ApproveInfoPtr> m_listAllApproveInfos;
  std::vector<ApproveInfoPtr> m_listVisibleApproveInfos;
  // Kept from the last ApplyFilter, so a language change can redo the hidden count without
  // filtering again.
  int m_visible_count = 0;
  int m_hidden_count = 0;
  // Goes up by one with each building of the rows, which is what sets new rows apart from earlier
  // ones.
  int m_build = 0;
  // True from the start of a send until its reply, whether that is a success or an error.
  bool m_sending = false;
  // The translated text with its placeholder still open, so a new count needs no new lookup.
  QString _hidden_fmt;
  FilterPopup m_filter;
  FilterPopup m_options;
  std::vector<QMetaObject::Connection> m_subscriptions;
};

}  // namespace kelvo
