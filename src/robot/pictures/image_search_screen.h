#pragma once

#include "controls/button.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list_advanced_vertical.h"
#include "controls/picture.h"
#include "controls/progress_bar.h"
#include "model/payloads.h"
#include "robot/pictures/resource_load_manager.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

using ImageSearchHit = std::shared_ptr<const ImageSearchElement>;

// A row of the search's hits: two side by side, or one on the left at the end.
class ImageSearchInfo : public BaseScrollData<ImageSearchInfo> {
 public:
  using SelectAction = Callback<const QString&, const QImage&>;

  ImageSearchInfo(ImageSearchHit a, ImageSearchHit b, SelectAction onSelect)
      : m_ImageA(std::move(a)), m_ImageB(std::move(b)), m_SelectImageAction(std::move(onSelect)) {}

  const ImageSearchHit& ImageA() const { return m_ImageA; }
  const ImageSearchHit& ImageB() const { return m_ImageB; }
  void OnImageSelected(const QString& address, const QImage& picture) const {
    if (m_SelectImageAction) m_SelectImageAction(address, picture);
  }
  // The same hits, not hits at the same addresses.
  bool operator==(const ImageSearchInfo& other) const {
    return m_ImageA == other.m_ImageA && m_ImageB == other.m_ImageB;
  }

 private:
  ImageSearchHit m_ImageA;
  ImageSearchHit m_ImageB;
  SelectAction m_SelectImageAction;
};

// Shows a row's two thumbnails, each with the progress of its download; a tap on a shown one chooses it.
class ImageSearchItem : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(ImageSearchItemBase)
  Q_PROPERTY(kelvo::Picture* imageA MEMBER ImageA REQUIRED)
  Q_PROPERTY(kelvo::Picture* imageB MEMBER ImageB REQUIRED)
  Q_PROPERTY(kelvo::Button* buttonA MEMBER ButtonA REQUIRED)
  Q_PROPERTY(kelvo::Button* buttonB MEMBER ButtonB REQUIRED)
  Q_PROPERTY(kelvo::ProgressBar* imageAProgress MEMBER ImageAProgress REQUIRED)
  Q_PROPERTY(kelvo::ProgressBar* imageBProgress MEMBER ImageBProgress REQUIRED)

 public:
  static constexpr int kThumbnailRetries = 2;

  explicit ImageSearchItem(QQuickItem* parent = nullptr);
  ~ImageSearchItem() override;

  QString ItemType() const override { return "ImageSearchItem"; }
  void OnImageASelected();
  void OnImageBSelected();
  bool IsLoading(bool sideB) const { return static_cast<bool>(sideB ? m_webclientB : m_webclientA); }

  Picture* ImageA = nullptr;
  Picture* ImageB = nullptr;
  Button* ButtonA = nullptr;
  Button* ButtonB = nullptr;
  ProgressBar* ImageAProgress = nullptr;
  ProgressBar* ImageBProgress = nullptr;

 protected:
  void componentComplete() override;
  void DoSetupContent() override;
  void DoClear() override;

 private:
  struct Side {
    Picture* picture;
    ProgressBar* progress;
    TempDownloadPtr& download;
  };
  Side SideOf(bool sideB) {
    return sideB ? Side{ImageB, ImageBProgress, m_webclientB} : Side{ImageA, ImageAProgress, m_webclientA};
  }
  ImageSearchHit HitOf(bool sideB) const;
  void SetupSide(bool sideB);
  void FetchImage(bool sideB);
  void SetWebclient(bool sideB, const TempDownloadPtr& download);
  void ClearImage(bool sideB);
  void OnSelected(bool sideB);

  TempDownloadPtr m_webclientA;
  TempDownloadPtr m_webclientB;
};

// The search's hits: ImageSearchItem rows over ImageSearchInfo records, two pictures to a row.
class ImageSearchScrollList : public ScrollListAdvancedVertical {
  Q_OBJECT
  QML_NAMED_ELEMENT(ImageSearchScrollListBase)

 public:
  using ScrollListAdvancedVertical::ScrollListAdvancedVertical;
};

// Sends typed words to the service, shows the hits two to a row, and takes the tapped one, at full size, through the
// crop editor back to the opener. Its pictures live in the temporary folder, which it empties on opening and hiding.
class ImageSearchScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ImageSearchScreenBase)
  Q_PROPERTY(kelvo::TQ_RichInputField* searchField MEMBER SearchField REQUIRED)
  Q_PROPERTY(kelvo::Button* searchButton MEMBER SearchButton REQUIRED)
  Q_PROPERTY(kelvo::ImageSearchScrollList* scrollImages MEMBER ScrollImages REQUIRED)
  Q_PROPERTY(kelvo::Label* searchPromptText MEMBER SearchPromptText REQUIRED)

 public:
  explicit ImageSearchScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::ImageSearch; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override;

  void DoSearch(const QString& words);
  const std::vector<std::shared_ptr<ImageSearchInfo>>& Rows() const { return m_listInfos; }

  TQ_RichInputField* SearchField = nullptr;
  Button* SearchButton = nullptr;
  ImageSearchScrollList* ScrollImages = nullptr;
  Label* SearchPromptText = nullptr;

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void DoPanelHidden() override;
  void DoPanelPopped() override;

 private:
  void OnImageSelected(const QString& address);

  std::vector<std::shared_ptr<ImageSearchInfo>> m_listInfos;
  Callback<const QString&, const QImage&> m_onImageSelected;
  QString m_lastSearch;
  bool m_isSearching = false;
};

}  // namespace kelvo
