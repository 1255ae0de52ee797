#pragma once

#include <functional>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "platform/callback.h"
#include "screens/framework/screen_settings.h"

namespace kelvo {

// What the alert screen asks of its two views.
class IBaseAlertView {
 public:
  // Runs when a button closes the alert, with what is to run once the alert has gone.
  using CloseHandler = std::function<void(Callback<>)>;

  virtual ~IBaseAlertView() = default;

  virtual QQuickItem* LayoutRect() = 0;
  void SetCloseHandler(CloseHandler handler) { m_closeEvent = std::move(handler); }
  virtual void DisableControls() = 0;
  virtual void EnableControls() = 0;
  virtual void SetSettings(const AlertBaseScreenSettings& settings) = 0;
  void Show() { LayoutRect()->setVisible(true); }
  void Hide() { LayoutRect()->setVisible(false); }

 protected:
  void Close(Callback<> then) const {
    if (m_closeEvent) m_closeEvent(std::move(then));
  }
  // Stores the key when the user asked never to see this alert again.
  static void StoreDontShowAgain(int key, const Toggle* toggle);
  static void ShowDontShowAgain(int key, Toggle* toggle);

 private:
  CloseHandler m_closeEvent;
};

// A message and an OK button. The button's action runs at once, while the alert fades.
class AlertView : public ComponentExt, public IBaseAlertView {
  Q_OBJECT
  QML_NAMED_ELEMENT(AlertViewBase)
  Q_PROPERTY(kelvo::Label* title MEMBER Title REQUIRED)
  Q_PROPERTY(kelvo::Label* message MEMBER Message REQUIRED)
  Q_PROPERTY(kelvo::Toggle* dontShowAgain MEMBER DontShowAgain REQUIRED)
  Q_PROPERTY(kelvo::Button* confirmButton MEMBER ConfirmButton REQUIRED)
  Q_PROPERTY(bool alignTextLeft READ AlignTextLeft NOTIFY alignmentChanged)

 public:
  explicit AlertView(QQuickItem* parent = nullptr);

  QQuickItem* LayoutRect() override { return this; }
  void DisableControls() override { ConfirmButton->setEnabled(false); }
  void EnableControls() override { ConfirmButton->setEnabled(true); }
  void SetSettings(const AlertBaseScreenSettings& settings) override;
  bool AlignTextLeft() const { return m_alignTextLeft; }

  Label* Title = nullptr;
  Label* Message = nullptr;
  Toggle* DontShowAgain = nullptr;
  Button* ConfirmButton = nullptr;

 signals:
  void alignmentChanged();

 protected:
  void componentComplete() override;

 private:
  Callback<> _acceptAction;
  int m_dontShowAgainKey = -1;
  bool m_alignTextLeft = false;
};

// A question with Yes and No. The answer's action runs once the alert has gone.
class ConfirmView : public ComponentExt, public IBaseAlertView {
  Q_OBJECT
  QML_NAMED_ELEMENT(ConfirmViewBase)
  Q_PROPERTY(kelvo::Label* title MEMBER Title REQUIRED)
  Q_PROPERTY(kelvo::Label* info MEMBER Info REQUIRED)
  Q_PROPERTY(kelvo::Label* question MEMBER Question REQUIRED)
  Q_PROPERTY(kelvo::Toggle* dontShowAgain MEMBER DontShowAgain REQUIRED)
  Q_PROPERTY(kelvo::Button* confirmButton MEMBER ConfirmButton REQUIRED)
  Q_PROPERTY(kelvo::Button* abortButton MEMBER AbortButton REQUIRED)

 public:
  explicit ConfirmView(QQuickItem* parent = nullptr);

  QQuickItem* LayoutRect() override { return this; }
  void DisableControls() override;
  void EnableControls() override;
  void SetSettings(const AlertBaseScreenSettings& settings) override;

  Label* Title = nullptr;
  Label* Info = nullptr;
  Label* Question = nullptr;
  Toggle* DontShowAgain = nullptr;
  Button* ConfirmButton = nullptr;
  Button* AbortButton = nullptr;

 protected:
  void componentComplete() override;

 private:
  void Answer(const Callback<>& action);

  Callback<> _confirmAction;
  Callback<> _abortAction;
  int m_dontShowAgainKey = -1;
};

}  // namespace kelvo
