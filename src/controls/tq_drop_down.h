#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "controls/drop_down_base.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/toggles/toggle.h"

namespace kelvo {

// One entry of a plain drop-down's open list. The pointer over it gives it the keyboard.
class DropdownItem : public Toggle {
  Q_OBJECT
  QML_NAMED_ELEMENT(DropdownItemBase)
  Q_PROPERTY(kelvo::Label* label MEMBER m_Text)
  Q_PROPERTY(kelvo::Picture* image MEMBER m_Image)

 public:
  explicit DropdownItem(QQuickItem* parent = nullptr);

  Label* m_Text = nullptr;
  Picture* m_Image = nullptr;

 protected:
  void hoverEnterEvent(QHoverEvent* event) override;
  // Right and left walk the list as down and up do, and stop at its ends.
  void keyPressEvent(QKeyEvent* event) override;
};

// A drop-down of plain choices, each a text, a picture (such as an avatar) or both. Texts are shown literally.
class TQDropDown : public DropDownBase {
  Q_OBJECT
  QML_NAMED_ELEMENT(TQDropDownBase)
  Q_PROPERTY(QQmlComponent* itemTemplate READ ItemTemplate WRITE SetItemTemplate NOTIFY settingsChanged)
  Q_PROPERTY(kelvo::Label* captionText READ CaptionText WRITE SetCaptionText NOTIFY settingsChanged)
  Q_PROPERTY(kelvo::Picture* captionImage READ CaptionImage WRITE SetCaptionImage NOTIFY settingsChanged)
  // What the caption shows, for the template's looks and for accessibility.
  Q_PROPERTY(QString shownText READ ShownText NOTIFY shownChanged)
  Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY shownChanged)

 public:
  // A drawing under assets/, such as "avatars/avatar_girl_baker.svg".
  struct OptionPicture {
    QString source;
  };

  struct OptionData {
    OptionData() = default;
    explicit OptionData(QString text) : m_Text(std::move(text)) {}
    explicit OptionData(OptionPicture image) : m_Image(std::move(image.source)) {}
    OptionData(QString text, OptionPicture image) : m_Text(std::move(text)), m_Image(std::move(image.source)) {}

    std::optional<QString> m_Text;
    // Empty for none.
    QString m_Image;
  };

  struct OptionDataList {
    std::vector<OptionData> m_Options;
  };

  using DropDownBase::DropDownBase;

  // The live list, which callers may search.
  OptionDataList& Options() { return m_Options; }
  void SetOptions(OptionDataList options);
  // None of these announce a change, and the value stays as it was.
  void AddOptions(const std::vector<OptionData>& options);
  void AddOptions(const QStringList& texts);
  void AddOptions(const std::vector<OptionPicture>& pictures);
  void ClearOptions();

  double DropDownItemHeight() const { return VisibleRows(); }
  void SetDropDownItemHeight(double rows) { SetVisibleRows(rows); }
  QQmlComponent* ItemTemplate() const { return m_ItemTemplate; }
  void SetItemTemplate(QQmlComponent* entry);
  Label* CaptionText() const { return m_CaptionText; }
  void SetCaptionText(Label* label);
  Picture* CaptionImage() const { return m_CaptionImage; }
  void SetCaptionImage(Picture* image);
  void ShowCaptionText(bool show);

  QString ShownText() const;
  bool HasPicture() const { return !Shown().m_Image.isEmpty(); }

  int OptionCount() const override { return static_cast<int>(m_Options.m_Options.size()); }
  void RefreshShownValue() override;

 signals:
  void shownChanged();

 protected:
  bool CheckTemplate() override;
  QQuickItem* CreateItem(int index, QQuickItem* content) override;
  bool IsChosen(QQuickItem* entry) const override;
  void SetChosen(QQuickItem* entry, bool chosen) override;
  QString ListName() const override { return "TQDropDown List"; }

 private:
  const OptionData& Shown() const;

  QPointer<QQmlComponent> m_ItemTemplate;
  QPointer<Label> m_CaptionText;
  QPointer<Picture> m_CaptionImage;
  OptionDataList m_Options;
};

}  // namespace kelvo
