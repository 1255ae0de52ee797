#pragma once

#include <QPointer>

#include "controls/label.h"

namespace kelvo {

// The app's text field. Its looks are TQ_RichInputField, MultiLineField and AmountField. Whatever is typed shows
// literally. A change of the text from code is announced just as typing is.
class TQ_RichInputField : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(TQ_RichInputFieldBase)
  // Qt's TextInput or TextEdit, which does the editing.
  Q_PROPERTY(QQuickItem* editor MEMBER Editor REQUIRED)
  Q_PROPERTY(kelvo::Label* placeholderLabel MEMBER Placeholder REQUIRED)
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY contentChanged)
  Q_PROPERTY(ContentType contentType READ GetContentType WRITE SetContentType NOTIFY settingsChanged)
  Q_PROPERTY(int characterLimit READ CharacterLimit WRITE SetCharacterLimit NOTIFY settingsChanged)
  Q_PROPERTY(bool useAsteriskChar READ UseAsteriskChar WRITE SetUseAsteriskChar NOTIFY settingsChanged)
  Q_PROPERTY(
      KeyboardIMEAction keyboardIMEAction READ GetKeyboardIMEAction WRITE SetKeyboardIMEAction NOTIFY settingsChanged)
  Q_PROPERTY(int pointSize READ PointSize WRITE SetGlobalPointSize NOTIFY settingsChanged)
  Q_PROPERTY(QString fontAsset READ FontAsset WRITE SetGlobalFontAsset NOTIFY settingsChanged)
  Q_PROPERTY(bool allowKeyboardSuggestions MEMBER m_AllowKeyboardSuggestions NOTIFY settingsChanged)
  Q_PROPERTY(int keyboardHints READ KeyboardHints NOTIFY settingsChanged)
  Q_PROPERTY(int enterKeyType READ EnterKeyType NOTIFY settingsChanged)
  Q_PROPERTY(bool multiLine MEMBER multiLine)
  Q_PROPERTY(bool allowNegativeValue MEMBER allowNegativeValue)
  Q_PROPERTY(bool handleIMEActions MEMBER handleIMEActions)
  Q_PROPERTY(QQuickItem* nextIMESelectable READ NextIMESelectable WRITE SetNextIMESelectable)

 public:
  enum class ContentType { Standard, Name, EmailAddress, Password, IntegerNumber, DecimalNumber };
  Q_ENUM(ContentType)
  enum class KeyboardIMEAction { None, Go, Search, Send, Next, Done };
  Q_ENUM(KeyboardIMEAction)

  explicit TQ_RichInputField(QQuickItem* parent = nullptr);

  QString Text() const { return m_text; }
  void SetText(const QString& text);
  void SetTextWithoutNotify(const QString& text);
  void SetPlaceholder(const QString& text) { Placeholder->SetText(text); }

  ContentType GetContentType() const { return m_contentType; }
  void SetContentType(ContentType type);
  // How much can be typed; 0 for no limit.
  int CharacterLimit() const { return m_characterLimit; }
  void SetCharacterLimit(int limit);
  // Masks the text. A Password field starts out masked.
  bool UseAsteriskChar() const { return m_masked; }
  void SetUseAsteriskChar(bool masked);
  KeyboardIMEAction GetKeyboardIMEAction() const { return m_KeyboardIMEAction; }
  void SetKeyboardIMEAction(KeyboardIMEAction action);
  // Where Next goes. Without one it goes to the control at the right, or else the one below.
  QQuickItem* NextIMESelectable() const { return m_NextIMESelectable; }
  void SetNextIMESelectable(QQuickItem* next) { m_NextIMESelectable = next; }
  int PointSize() const { return m_pointSize; }
  void SetGlobalPointSize(int size);
  QString FontAsset() const { return m_font; }
  void SetGlobalFontAsset(const QString& family);

  bool IsFocused() const { return m_isFocused; }
  void ActivateInputField();
  void Select() { ActivateInputField(); }
  void DeactivateInputField() { setFocus(false); }

  QQuickItem* Editor = nullptr;
  Label* Placeholder = nullptr;
  bool multiLine = false;
  bool allowNegativeValue = false;
  // When false, the action key is only announced and the field keeps the keyboard.
  bool handleIMEActions = true;

 signals:
  void onValueChanged(const QString& text);
  void onEndEdit(const QString& text);
  void onFocusEvent(kelvo::TQ_RichInputField* field, bool focused);
  void onImeActionEvent(kelvo::TQ_RichInputField* field, kelvo::TQ_RichInputField::KeyboardIMEAction action);
  void contentChanged();
  void settingsChanged();

 protected:
  // Just before onEndEdit.
  virtual void OnEditingEnded() {}

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private slots:
  void OnEdited();

 private:
  bool IsNumeric() const;
  int KeyboardHints() const;
  int EnterKeyType() const;
  QString WithoutRefusedSign(const QString& text) const;
  // True when the text changed.
  bool Store(const QString& text, int cursor);
  void UpdateFocused();
  void Submit();
  void HandleNextAction();

  QString m_text;
  ContentType m_contentType = ContentType::Standard;
  int m_characterLimit = 0;
  bool m_masked = false;
  KeyboardIMEAction m_KeyboardIMEAction = KeyboardIMEAction::Done;
  QPointer<QQuickItem> m_NextIMESelectable;
  bool m_AllowKeyboardSuggestions = true;
  int m_pointSize = Theme::BodySize;
  QString m_font = Theme::Font;
  bool m_isFocused = false;
  bool m_writingToEditor = false;
};

}  // namespace kelvo
