/*
 * Serves picture search, spoken text, device registration and the two forms that send a message to
 * the makers. Speech answers with a sound instead of JSON, through the call's reply. The two
 * message routes need no sign-in and share one function.
 */
#include "devserver/content/pictures.h"
#include "devserver/content/speech.h"
#include "devserver/requests/routes.h"

namespace kelvo::devserver {
namespace {

// Counted in QString's UTF-16 units, after trimming.
constexpr int kLongestSpeech = 1000;

QJsonValue SearchPictures(Call& call) {
  QJsonArray found;
  for (const QString& name : SearchLibrary(call.form.Text("search"))) {
    found.push_back(QJsonObject{{"image", call.context.origin + LibraryPath(name)},
                                {"thumb", call.context.origin + LibraryThumbPath(name)}});
  }
  return found;
}

QJsonValue SpeakText(Call& call) {
  const QString text = call.form.OptionalText("text").trimmed();
  const auto voice = std::ranges::find(Voices(), call.form.OptionalText("voiceid"), &Voice::name);
  const bool valid = voice != Voices().end() && !text.isEmpty() && text.size() <= kLongestSpeech &&
                     call.form.OptionalText("format") == "mp3";
  // Speak runs just for valid input, which also keeps the end iterator from being dereferenced.
  // Invalid input and speech that yields no sound both end as an empty array, and so as the same
  // refusal below.
  const QByteArray sound = valid ? Speak(text, *voice) : QByteArray();
  if (call.form.Require(!sound.isEmpty(), Status::BadSpeech)) call.reply = Reply{"audio/mpeg", sound};
  return {};
}

QJsonValue MailToMakers(Call& call, const QString& subject, const QString& sender, qsizetype longest) {
  const QString message = call.form.Text("message", longest);
  // simplified() turns line breaks in the sender into spaces, which keeps the subject on one line.
  // A sender or message that was refused sends no mail.
  if (call.Ok()) call.Mail("Kelvo", subject + " from " + sender.simplified(), message);
  return {};
}

QJsonValue RegisterDevice(Call& call) {
  call.store.AddDevice(call.owner.key, call.form.OptionalText("trigby"), true);
  return {};
}

}  // namespace

std::vector<Route> OtherRoutes() {
  return {
      {"/imagesearch", SearchPictures},
      {"/getspokentext", SpeakText},
      {"/adddevicetoken", RegisterDevice},
      // The sign-in screen offers feedback too, and a failure can happen before anybody has signed in.
      {"/sendfeedback",
       [](Call& call) { return MailToMakers(call, "Feedback", call.form.Text("fromemail"), Reader::kLongestFeedback); },
       false},
      {"/reportunexpectederror",
       [](Call& call) {
         return MailToMakers(call, "Error report", call.form.OptionalText("username"), Reader::kLongestReport);
       },
       false}};
}

}  // namespace kelvo::devserver
