/*
 * Searches for images by words, shows the thumbnails two to a row, and sends the chosen full-size
 * image through the crop editor to the opener. DoSearch builds the row data, and each
 * ImageSearchItem downloads the thumbnails of its two sides. A tap on a loaded thumbnail leads to
 * OnImageSelected, which downloads the large image and opens the editor. Answers arrive later, so
 * the callbacks hold a QPointer and check it before they touch the row or the screen.
 */
#include "robot/pictures/image_search_screen.h"

#include <QPointer>

#include "core/profile_manager.h"
#include "model/responses.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "robot/pictures/photo_sources.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

ImageSearchItem::ImageSearchItem(QQuickItem* parent) : BaseScrollItem(parent) {}

ImageSearchItem::~ImageSearchItem() {
  // A download still running would go on for a row that no longer exists.
  if (m_webclientA) m_webclientA->Cancel();
  if (m_webclientB) m_webclientB->Cancel();
}

void ImageSearchItem::componentComplete() {
  BaseScrollItem::componentComplete();
  connect(ButtonA, &Button::Clicked, this, &ImageSearchItem::OnImageASelected);
  connect(ButtonB, &Button::Clicked, this, &ImageSearchItem::OnImageBSelected);
}

// Null when the row has no data, or for side B of the last row when the number of hits is odd.
ImageSearchHit ImageSearchItem::HitOf(bool sideB) const {
  const auto* info = DataAs<ImageSearchInfo>();
  if (!info) return nullptr;
  return sideB ? info->ImageB() : info->ImageA();
}

void ImageSearchItem::DoSetupContent() {
  SetupSide(false);
  SetupSide(true);
}

void ImageSearchItem::SetupSide(bool sideB) {
  const ImageSearchHit hit = HitOf(sideB);
  // The row may have shown another hit before, so its old picture, download and progress bar must
  // go too.
  if (!hit || hit->thumb.isEmpty()) {
    ClearImage(sideB);
    SideOf(sideB).progress->setVisible(false);
    return;
  }
  FetchImage(sideB);
}

void ImageSearchItem::FetchImage(bool sideB) {
  const ImageSearchHit hit = HitOf(sideB);
  Side side = SideOf(sideB);
  // The former download is cancelled first, so that its picture doesn't land in a row now filled
  // with another hit.
  SetWebclient(sideB, nullptr);
  side.picture->Clear();
  side.progress->SetValue(0);
  side.progress->setVisible(true);
  if (!hit) return;
  const QPointer<ImageSearchItem> self = this;
  const QPointer<ProgressBar> progress = side.progress;
  const auto onProgress = [self, progress, sideB](int percent, int) {
    // With the bar gone nobody can see the progress, so the download is given up if the row itself
    // remains.
    if (!progress) {
      if (self) self->SetWebclient(sideB, nullptr);
      return;
    }
    progress->SetValue(percent / 100.0);
  };
  const auto onComplete = [self, sideB](const QString&, const QImage& picture, const QString&) {
    if (!self) return;
    Side done = self->SideOf(sideB);
    // OnSelected takes a download that is set for one still running, so it is cleared on failure
    // as well; a tap can then try again.
    done.download = nullptr;
    done.progress->SetValue(0);
    done.progress->setVisible(false);
    if (!picture.isNull()) done.picture->SetImage(picture);
  };
  // A thumbnail that is cached already is shown before this returns, and no download is given back. One that is given
  // back always ends later, so it is kept whether or not the row is on screen yet: a row filled again must cancel it.
  const TempDownloadPtr download =
      ResourceLoadManager::Instance().DownloadFetchTempImageFile(hit->thumb, kThumbnailRetries, onComplete, onProgress);
  if (self && download) SetWebclient(sideB, download);
}

void ImageSearchItem::SetWebclient(bool sideB, const TempDownloadPtr& download) {
  TempDownloadPtr& present = SideOf(sideB).download;
  // Setting the same download again must not cancel it.
  if (present == download) return;
  if (present) present->Cancel();
  present = download;
}

void ImageSearchItem::ClearImage(bool sideB) {
  SetWebclient(sideB, nullptr);
  SideOf(sideB).picture->Clear();
}

void ImageSearchItem::DoClear() {
  ClearImage(false);
  ClearImage(true);
}

void ImageSearchItem::OnImageASelected() { OnSelected(false); }

void ImageSearchItem::OnImageBSelected() { OnSelected(true); }

void ImageSearchItem::OnSelected(bool sideB) {
  const Side side = SideOf(sideB);
  // A tap has three outcomes: it is ignored while the thumbnail loads, chooses the image once a
  // picture is there, and otherwise starts the failed download again.
  if (side.download) return;
  const ImageSearchHit hit = HitOf(sideB);
  if (!side.picture->Image().isNull()) {
    if (const auto* info = DataAs<ImageSearchInfo>(); info && hit)
      info->OnImageSelected(hit->image, side.picture->Image());
    return;
  }
  if (hit) FetchImage(sideB);
}

ImageSearchScreen::ImageSearchScreen(QQuickItem* parent) : BaseScreen(parent) {}

std::optional<RequiredAccess> ImageSearchScreen::GetScreenRequiredAccess() const {
  const auto profile = Profiles().CurrentUser();
  return RequiredAccess{false, profile && profile->IsChildPassImageSearch()};
}

void ImageSearchScreen::Init() {
  // Temporary files are cleared here and again in DoPanelHidden, so thumbnails are kept for one
  // visit at most.
  ResourceLoadManager::ClearTempFileFolder();
  _showLock = false;
  _showHelp = false;
  _navBar = NavigationBarType::Cancel;
  SearchField->SetKeyboardIMEAction(TQ_RichInputField::KeyboardIMEAction::Search);
  connect(SearchButton, &Button::Clicked, this, [this] { DoSearch(SearchField->Text()); });
}

void ImageSearchScreen::Setup(const ScreenSettingsPtr& settings) {
  if (const auto record = std::dynamic_pointer_cast<ImageSearchScreenSettings>(settings)) {
    m_onImageSelected = record->SuccessAction;
  }
  // One input may arrive through several of these signals and the button; DoSearch drops the
  // repeats.
  connect(SearchField, &TQ_RichInputField::onEndEdit, this, [this] { DoSearch(SearchField->Text()); });
  connect(SearchField, &TQ_RichInputField::onImeActionEvent, this, [this] { DoSearch(SearchField->Text()); });
}

void ImageSearchScreen::SetLocalization() {
  SetTitleStringId("IMAGE_SEARCH_SCREEN");
  SetInputFieldMark(SearchField, Tr("IMAGE_SEARCH_SCREEN_PROMPT"));
  SearchPromptText->SetText(Tr("IMAGE_SEARCH_SCREEN_SEARCH_PROMPT"));
  SearchButton->SetText(Tr("IMAGE_SEARCH_SCREEN_SEARCH"));
}

void ImageSearchScreen::DoPanelHidden() { ResourceLoadManager::ClearTempFileFolder(); }

void ImageSearchScreen::DoPanelPopped() {
  // A field that loses its focus while closing could still end its edit and start a search.
  disconnect(SearchField, nullptr, this, nullptr);
  disconnect(SearchButton, nullptr, this, nullptr);
}

void ImageSearchScreen::DoSearch(const QString& words) {
  // The words are remembered only when an answer has come, and an error forgets them, so a failed
  // search can be repeated with the same words.
  if (words.isEmpty() || m_isSearching || words == m_lastSearch) return;
  m_isSearching = true;
  SearchPromptText->setVisible(false);
  Screens().ShowLoadingScreen();
  const QPointer<ImageSearchScreen> self = this;
  Profiles().ImageSearch(
      words,
      [self, words](const ImageSearchResponse& answer) {
        if (!self) return;
        self->m_isSearching = false;
        self->m_lastSearch = words;
        self->m_listInfos.clear();
        std::vector<RowDataPtr> rows;
        const auto& hits = answer.data;
        // The thumbnail is not used further: the chosen address is downloaded in full size.
        const auto select = [self](const QString& address, const QImage&) {
          if (self) self->OnImageSelected(address);
        };
        // Hits are taken in pairs: five give three rows, (0, 1), (2, 3) and (4, none).
        for (size_t i = 0; i < hits.size(); i += 2) {
          auto a = std::make_shared<const ImageSearchElement>(hits[i]);
          auto b = i + 1 < hits.size() ? std::make_shared<const ImageSearchElement>(hits[i + 1]) : nullptr;
          self->m_listInfos.push_back(std::make_shared<ImageSearchInfo>(a, b, select));
          rows.push_back(self->m_listInfos.back());
        }
        self->ScrollImages->SetNormalizedPosition(1);
        self->ScrollImages->SetupData(std::move(rows));
        Screens().HideLoadingScreen();
      },
      [self](const ErrorResponsePtr& error) {
        // Done before the check of self, since the loading screen belongs to the whole app and
        // must go even when this screen has closed.
        Screens().HideLoadingScreen();
        if (self) {
          self->m_isSearching = false;
          self->m_lastSearch.clear();
        }
        auto alert = std::make_shared<AlertScreenSettings>();
        alert->Title = Tr("IMAGE_SEARCH_SCREEN");
        alert->Text = Tr("IMAGE_SEARCH_SCREEN_ERROR");
        // The error counts as handled only once the user has accepted the alert.
        alert->AcceptAction = [error] {
          if (error) error->FinishedHandlingError();
        };
        Screens().ShowAlert(alert);
      });
}

void ImageSearchScreen::OnImageSelected(const QString& address) {
  Screens().ShowLoadingScreen();
  const QPointer<ImageSearchScreen> self = this;
  // No retries here, unlike for the thumbnails; after a failure the user sees an alert and can tap
  // again.
  ResourceLoadManager::Instance().DownloadFetchTempImageFile(
      address, 0, [self](const QString& from, const QImage& picture, const QString&) {
        Screens().HideLoadingScreen();
        if (!self) return;
        if (picture.isNull()) {
          ShowAlert(Tr("IMAGE_SEARCH_SCREEN"), Tr("IMAGE_SEARCH_SCREEN_FULL_SIZE_DOWNLOAD_ERROR"));
          return;
        }
        // The gallery gets the whole picture, before any cropping.
        PhotoSources::SaveToGallery(picture);
        auto record = std::make_shared<ImageEditorScreenSettings>();
        record->Image = picture;
        record->DoneAction = [self, from](const QImage& cropped) {
          if (!self) return;
          // Copied before PopPanel, so that the call doesn't depend on this screen still being
          // there. The opener gets the address of the full image along with the cropped picture.
          const auto done = self->m_onImageSelected;
          self->PopPanel(true);
          if (done) done(from, cropped);
        };
        record->CancelAction = [] {};
        Screens().ShowScreenOnContentPanel(PanelScreens::ImageEditor, ShowType::Right, true, record);
      });
}

}  // namespace kelvo
