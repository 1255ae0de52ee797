#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace kelvo::devserver {

// A voice on offer. Its name is also its identifier.
struct Voice {
  QString name;
  bool male = false;
  QString language;
  QString country;
  QString languageName;
  QByteArray synthesiserVoice;
};

const std::vector<Voice>& Voices();
// The voices on offer, as a profile carries them.
QString VoicesText();
// A plain text as MP3; empty if that fails. The synthesiser starts on first use.
QByteArray Speak(const QString& text, const Voice& voice);

}  // namespace kelvo::devserver
