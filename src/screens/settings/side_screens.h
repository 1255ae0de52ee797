#pragma once

#include <QDateTime>
#include <QImage>
#include <QQmlListProperty>

#include "controls/button.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/result_dialog.h"

namespace kelvo {

// The message of a chore reminder that a parent sends to a child's devices, offered ready-made with the child's name.
class SendChoreReminderScreen : public BaseFadeInFadeOutResultDialog {
  Q_OBJECT
  QML_NAMED_ELEMENT(SendChoreReminderScreenBase)
  Q_PROPERTY(kelvo::Label* heading MEMBER Heading REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* messageEdit MEMBER MessageEdit REQUIRED)

 public:
  static constexpr int kLongestMessage = 200;

  explicit SendChoreReminderScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::SendChoreReminder; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }

  Label* Heading = nullptr;
  TQ_RichInputField* MessageEdit = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void OnStart() override;
  bool CanInvokeResultBlock() override;
  void InvokeResultBlock() override;

 private:
  QString m_name;
  Callback<const QString&> m_blockResult;
};

// A panel that invites the user to share the app, with a message and two share buttons.
class ShareItScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ShareItScreenBase)
  Q_PROPERTY(kelvo::Button* back MEMBER Back REQUIRED)
  Q_PROPERTY(kelvo::Button* facebook MEMBER Facebook REQUIRED)
  Q_PROPERTY(kelvo::Button* twitter MEMBER Twitter REQUIRED)
  Q_PROPERTY(kelvo::Label* info MEMBER Info REQUIRED)
  Q_PROPERTY(kelvo::Label* tapToShare MEMBER TapToShare REQUIRED)
  Q_PROPERTY(QQuickItem* shareItScreen MEMBER shareItScreen REQUIRED)

 public:
  static constexpr double kSlideTime = 0.4;

  explicit ShareItScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::ShareIt; }
  void Hide();

  Button* Back = nullptr;
  Button* Facebook = nullptr;
  Button* Twitter = nullptr;
  Label* Info = nullptr;
  Label* TapToShare = nullptr;
  QQuickItem* shareItScreen = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void DoPanelShowing() override;
  void DoPanelShown() override;

 private:
  std::shared_ptr<ShareItScreenSettings> m_settings;
  QString m_failureTitle;
  QString m_failureMessage;
  QString m_failureRepeat;
  QString m_failureAbort;
  bool m_hiding = false;
};

// Pictures of the app in frames with a caption each, laid out for the store's pages.
class ScreenShotScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScreenShotScreenBase)
  Q_PROPERTY(kelvo::Label* ctaText MEMBER CTAText REQUIRED)
  Q_PROPERTY(QQmlListProperty<kelvo::Label> bigTexts READ BigTextList)
  Q_PROPERTY(QQmlListProperty<kelvo::Label> littleTexts READ LittleTextList)
  Q_PROPERTY(QQmlListProperty<kelvo::Picture> shotImages READ ShotImageList)

 public:
  static constexpr int kCaptionCount = 6;

  explicit ScreenShotScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::ScreenShot; }
  // The first word of a caption and the rest; a caption without a blank after its first character stays whole.
  static std::pair<QString, QString> SplitCaption(const QString& caption);
  // Lays the screen out, then gives every one of `labels` the same font size: the largest at which each of their
  // texts still fits its box. Nothing changes when no label has room for any size.
  void SetCommonFontSize(const QList<Label*>& labels);
  void SetDirty() { m_needsLayout = true; }
  bool NeedsLayout() const { return m_needsLayout; }

  Label* CTAText = nullptr;
  QList<Label*> BigTexts;
  QList<Label*> LittleTexts;
  QList<Picture*> ShotImages;

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void OnStart() override;
  void DoPanelShowing() override;

 private:
  QQmlListProperty<Label> BigTextList() { return {this, &BigTexts}; }
  QQmlListProperty<Label> LittleTextList() { return {this, &LittleTexts}; }
  QQmlListProperty<Picture> ShotImageList() { return {this, &ShotImages}; }

  QString m_screenshotpath;
  std::vector<QImage> m_textures;
  QDateTime m_time;
  bool m_needsLayout = false;
};

// The credits: who made this build, and the fonts and libraries it is made with, under their licences.
class MoreScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(MoreScreenBase)
  Q_PROPERTY(kelvo::Label* creditsButton MEMBER CreditsButton REQUIRED)
  Q_PROPERTY(QQuickItem* creditsPanel MEMBER CreditsPanel REQUIRED)
  Q_PROPERTY(QQuickItem* teamPanel MEMBER TeamPanel REQUIRED)
  Q_PROPERTY(kelvo::Label* pellDescription MEMBER PellDescription REQUIRED)
  Q_PROPERTY(kelvo::Label* mirelDescription MEMBER MirelDescription REQUIRED)

 public:
  explicit MoreScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::More; }
  Q_INVOKABLE void PressedTolvane();
  Q_INVOKABLE void PressedPell() { PressedTolvane(); }
  Q_INVOKABLE void PressedMirel() { PressedTolvane(); }
  Q_INVOKABLE void OnHyperlinkClicked(const QString& linkId);

  Label* CreditsButton = nullptr;
  QQuickItem* CreditsPanel = nullptr;
  QQuickItem* TeamPanel = nullptr;
  Label* PellDescription = nullptr;
  Label* MirelDescription = nullptr;

 protected:
  void Init() override;
  void SetLocalization() override;
  void OnStart() override;
};

}  // namespace kelvo
