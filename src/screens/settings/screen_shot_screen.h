#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QQmlListProperty>
#include <QString>
#include <utility>
#include <vector>

#include "controls/label.h"
#include "controls/picture.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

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

}  // namespace kelvo
