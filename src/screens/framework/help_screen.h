#pragma once

#include <QPointer>
#include <vector>

#include "controls/button.h"
#include "controls/label.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/help_ghost_view.h"
#include "screens/framework/help_info.h"
#include "screens/framework/help_placement.h"

namespace kelvo {

// The help overlay: it dims the whole app and explains the open screens one entry at a time, each with an arrow at
// the control it is about and a lit-up picture of that control. Every tap moves on; after the last entry, or on close,
// it fades away. Links in the texts open the web help in the in-app web view. Only the screen manager opens it.
class HelpScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(HelpScreenBase)
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)
  Q_PROPERTY(kelvo::Label* helpArrow MEMBER HelpArrow REQUIRED)
  Q_PROPERTY(kelvo::Label* helpText MEMBER HelpText REQUIRED)
  Q_PROPERTY(QQuickItem* helpTextFader MEMBER HelpTextFader REQUIRED)
  // Holds the text at its natural width, up to `horizontalMaxSize`.
  Q_PROPERTY(QQuickItem* helpTextFitter MEMBER HelpTextFitter REQUIRED)
  Q_PROPERTY(double horizontalMaxSize READ HorizontalMaxSize NOTIFY horizontalMaxSizeChanged)
  Q_PROPERTY(kelvo::Button* closeButton MEMBER CloseButton REQUIRED)
  // How long the arrow is drawn, so that it ends before its text.
  Q_PROPERTY(double arrowSize READ ArrowSize CONSTANT)

 public:
  static constexpr double kFadeTime = 0.3;

  explicit HelpScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Help; }
  // Collects the entries of the screens on top, in the screen manager's order.
  void InitializeHelp();

  const std::vector<HelpInfo>& Entries() const { return m_listHelpInfo; }
  // The entry on show; -1 before the first.
  int Index() const { return m_index; }
  HelpGhostView* CurrentView() const { return m_currentView; }
  double HorizontalMaxSize() const { return m_textMaxWidth; }
  // The lit spot of the control that is being explained, frame included, in the fader's space; empty for none.
  QRectF Hole() const { return m_hole; }
  static double ArrowSize() { return HelpPlacement::kArrowLength; }

  Q_INVOKABLE void OnNextTapped();
  Q_INVOKABLE void OnCloseTapped() { DismissHelp(); }
  Q_INVOKABLE void OnClickHyperlink(kelvo::Label* label, const QString& linkId);
  Q_INVOKABLE void OnNonClickHyperlink(kelvo::Label* label);

  QQuickItem* Fader = nullptr;
  Label* HelpArrow = nullptr;
  Label* HelpText = nullptr;
  QQuickItem* HelpTextFader = nullptr;
  QQuickItem* HelpTextFitter = nullptr;
  Button* CloseButton = nullptr;

 signals:
  void horizontalMaxSizeChanged();

 protected:
  void Init() override;
  void DoPanelShowing() override;
  void DoPanelShown() override;

 private:
  void ShowNextHelp();
  bool FindNextValidHelp();
  bool IsValid(const HelpInfo& info) const;
  void ShowCurrentHelp();
  void ShowCurrentArrowAndText();
  void DismissHelp();
  void FadeTo(QQuickItem* item, double to);
  void SetTextMaxWidth(double width);
  void SetHole(const QRectF& hole);

  int m_index = -1;
  std::vector<HelpInfo> m_listHelpInfo;
  HelpInfo m_currentHelpInfo;
  QPointer<HelpGhostView> m_currentView;
  double m_textMaxWidth = 600;
  QRectF m_hole;
  bool m_dismissing = false;
};

}  // namespace kelvo
