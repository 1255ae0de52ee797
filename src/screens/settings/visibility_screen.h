/*
 * Declares a row with a name and a toggle, and the edit screen that makes such rows from a QML
 * template. A row keeps no copy of its state and reports changes through a callback; the screen
 * decides what a change means for the other rows and stores the result.
 */
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <vector>

#include "controls/button.h"
#include "controls/component_ext.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "platform/callback.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// A child whom this device shows or not, or all of them at once (key 0).
class VisibilityItem : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(VisibilityItemBase)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Toggle* visibleToggle MEMBER visibleToggle REQUIRED)

 public:
  using ComponentExt::ComponentExt;

  // Sets the row up in silence before it listens to its toggle.
  void Setup(const QString& name, int allowancePk, bool visible, Callback<VisibilityItem*, bool> onVisible);
  int AllowancePk() const { return m_allowancePk; }
  // Read straight from the toggle, so it also follows changes that the screen makes without a
  // report.
  bool IsOn() const { return visibleToggle->IsOn(); }

  Label* Name = nullptr;
  Toggle* visibleToggle = nullptr;

 private:
  void OnToggle(bool on);

  int m_allowancePk = 0;
  // Must be filled before the toggle can report, which is why Setup assigns it before connecting.
  Callback<VisibilityItem*, bool> onVisibleAction;
};

// Which children this device shows. The choice is stored on Save.
class VisibilityScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(VisibilityScreenBase)
  Q_PROPERTY(kelvo::Label* childListInfoLabel MEMBER childListInfoLabel REQUIRED)
  Q_PROPERTY(kelvo::Button* saveButton MEMBER SaveButton REQUIRED)
  Q_PROPERTY(QQuickItem* content MEMBER Content REQUIRED)
  Q_PROPERTY(QQmlComponent* rowTemplate MEMBER RowTemplate REQUIRED)

 public:
  explicit VisibilityScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Visibility; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  bool IsEditScreen() const override { return true; }
  // Calls onSaved only after the choice is stored; the caller decides there what comes next, such
  // as closing the panel.
  void SaveChanges(Callback<> onSaved) override;
  Q_INVOKABLE void OnSavePressed();

  VisibilityItem* AllRow() const { return m_all; }
  // Leaves out rows that have been destroyed. The pointers are plain ones, so don't keep them
  // across a CreateView, which replaces the rows.
  std::vector<VisibilityItem*> ChildRows() const;

  Label* childListInfoLabel = nullptr;
  Button* SaveButton = nullptr;
  QQuickItem* Content = nullptr;
  QQmlComponent* RowTemplate = nullptr;

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;
  bool ViewHasData() const override { return m_built; }
  void ClearViewData() override;
  void CreateView() override;

 private:
  VisibilityItem* MakeRow();
  void OnAllChanged(bool on);
  void OnChildChanged();
  // Uses m_all without a test, so it may run only once CreateView has made that row.
  void MarkAll();

  // Turns null by itself when the row is destroyed.
  QPointer<VisibilityItem> m_all;
  // In the order of SortedAllowances; the row for all is kept apart, so saving never stores a
  // child with key 0.
  std::vector<QPointer<VisibilityItem>> m_rows;
  // Tells whether the view counts as filled, not whether rows exist: ClearViewData lowers it and
  // leaves the rows.
  bool m_built = false;
};

}  // namespace kelvo
