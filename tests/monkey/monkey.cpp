/*
 * Plays random and half-sensible input into the running app and checks after each step for things
 * that must not happen: a secret in a log or message, a Qt warning, a failed check, a loading
 * overlay that stays up. Run starts the app; each step then tries KnowingStep, falls back to
 * RandomStep, lets virtual time pass in Settle and ends in Check. Meanwhile requests pass through
 * Arrived, which gathers secrets, tests the parental lock and may choose a fault. Report keeps the
 * first find, and that ends the loop.
 */
#include "monkey/monkey.h"

#include <gtest/gtest-spi.h>

#include <QDeadlineTimer>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>
#include <deque>
#include <random>
#include <set>

#include "controls/canvas_utility.h"
#include "controls/captioned_item.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/templates.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/allowance.h"
#include "model/user_profile.h"
#include "monkey/watched_http_client.h"
#include "monkey/watched_web_socket_client.h"
#include "platform/frame_loop.h"
#include "platform/image_worker.h"
#include "screens/framework/login_screen.h"
#include "screens/framework/passcode_screen.h"
#include "support/environment.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

constexpr int kTrailLength = 30;
// A share of the requests, in thousandths, that the service spoils.
constexpr int kFaultsPerThousand = 80;
// Virtual seconds for which the loading overlay may stay up while the service answers.
constexpr double kOverlayPatience = 150;

// Changes that only a parent may make, behind the parental passcode when the family has one.
const std::set<QString> kParentOnly = {
    "/addallowance",
    "/deleteallowance",
    "/setallowanceparams",
    "/setuserdetails",
    "/setchildsort",
    "/setchoreorder",
    "/allowancespend",
    "/allowancereward",
    "/allowancededuct",
    "/allowancetransfer",
    "/allowancesetlevel",
    "/allowanceapproveevent",
    "/allowancedeleteevent",
    "/setadminpin",
    "/changepassword",
    "/getdeletecode",
    "/deleteaccountwithcode",
    "/setsinglemultichoreassignment",
    "/setmultiplemultichoreassignment",
    "/deletechoredefinition",
    "/setchoredefinition",
    "/setchoreassignment",
    "/deletechoreassignment",
    "/deletechoreevent",
};

// The fields whose values are secrets, wherever they come from.
const std::set<QString> kSecretFields = {"password", "newpassword", "authtoken", "adminpin", "pin", "deletecode"};

// Steady across runs and machines, unlike qHash.
quint64 Mix(quint64 value) {
  // The arithmetic is meant to wrap at 64 bits. The shifts bring high bits down and the
  // multiplications carry low bits up, so that neighbouring inputs such as 1 and 2 give unrelated
  // results.
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

// Works on the UTF-8 bytes. The cast to unsigned char matters where char is signed: a byte above
// 127 would otherwise widen to a negative number and change the hash between platforms.
quint64 HashText(const QString& text) {
  quint64 hash = 1469598103934665603ULL;
  for (const char byte : text.toUtf8()) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
  return hash;
}

QString Describe(const QQuickItem* item) {
  QString name = QString::fromLatin1(item->metaObject()->className());
  if (const auto* captioned = qobject_cast<const CaptionedItem*>(item); captioned && !captioned->Text().isEmpty()) {
    name += " \"" + captioned->Text().left(40) + '"';
  }
  return name;
}

QString Point(QPointF point) { return QString("(%1, %2)").arg(qRound(point.x())).arg(qRound(point.y())); }

// Has no default case, so that a compiler can warn when a new fault lacks a name here.
const char* FaultName(devserver::Fault fault) {
  switch (fault) {
    case devserver::Fault::HttpError: return "HTTP 500";
    case devserver::Fault::NotJson: return "no JSON";
    case devserver::Fault::Drop: return "dropped";
    case devserver::Fault::DropAnswer: return "answer dropped";
    case devserver::Fault::Stall: return "stalled";
    case devserver::Fault::Truncated: return "truncated";
    case devserver::Fault::WrongJson: return "wrong JSON";
    case devserver::Fault::BadGateway: return "HTTP 502";
  }
  return "?";
}

// Messages may come from the picture decoder's threads too.
struct Heard {
  QMutex lock;
  QStringList warnings;
  QStringList messages;
};

// Points into the living monkey, and is null while there is none; Hear then drops what it gets.
Heard* g_heard = nullptr;

}  // namespace

class Monkey::Private {
 public:
  explicit Private(quint64 seed) : seed(seed), random(seed) {
    // The device gets its counting HTTP client before anything of the app can reach the plain one.
    device.http.reset();
    // The old client is reset first because a plain assignment would build the new one while the
    // old one still existed.
    device.http = std::make_shared<WatchedHttpClient>(device.options.caFile);
    device.webSockets.reset();
    device.webSockets = std::make_shared<WatchedWebSocketClient>(device.options.caFile);
    app = std::make_unique<App>();
    // The in-app web view gets a stand-in for the web engine, whose own items the sanitizers can't check and which
    // fails them as it closes. The pages it would show are not the app's.
    Templates::Instance().Engine().addImportPath(SourcePath("tests/monkey/stand_ins"));
    finger = std::make_unique<Finger>(device, app->Window());
    finger->LayOut();
    RememberSampleSignIn(device);
    passwords.push_back(LocalService::kPassword);
    secrets.insert(LocalService::kPassword);
    secrets.insert(devserver::kSamplePasscode);
    service.SpoilWith([this](const QString& path, const devserver::Fields& fields) { return Arrived(path, fields); });
  }

  ~Private() {
    // Unhooks the callback, which holds this, before anything is torn down. The finger goes before
    // the app whose window it was given, and both go here because members declared after them,
    // such as the secrets and the failures, would otherwise be destroyed first.
    service.SpoilWith({});
    finger.reset();
    app.reset();
  }

  // The cast holds only because the constructor has put a watched client into the device.
  WatchedHttpClient& Http() { return static_cast<WatchedHttpClient&>(*device.http); }
  WatchedWebSocketClient& Sockets() { return static_cast<WatchedWebSocketClient&>(*device.webSockets); }

  // Each request that reaches the service: note its secrets, judge whether it was allowed, and maybe spoil it.
  std::optional<devserver::Fault> Arrived(const QString& path, const devserver::Fields& fields) {
    for (const auto& [name, value] : fields) {
      // Shorter values are left out, since they would turn up in harmless text by chance.
      if (kSecretFields.contains(name) && value.size() >= 4) secrets.insert(value);
    }
    // Noted on arrival, before it is known whether the request gets spoilt, so the password in
    // force may be this one or an earlier one. KnowingStep therefore tries them in turn.
    if (const auto found = fields.find("newpassword"); found != fields.end()) passwords.push_back(found->second);
    const bool parentsOnly = ParentOnly(path, fields);
    if (parentsOnly && !MayChange() && !find) {
      Report("the parent-only change " + path + " reached the service while the parental lock was closed");
    }
    ++requestCount;
    if (parentsOnly) parentOnly.insert(path);
    // The draw hangs on the seed, the path and how often that path has come, not on the shared
    // generator. Requests to different paths may thus arrive in another order without changing
    // which of them are spoilt.
    const quint64 draw = Mix(seed ^ HashText(path) ^ Mix(++arrivals[path]));
    // Separate parts of the draw decide separate things. With 123456042, the last three digits
    // give 42, below 80, so the request is spoilt; 123456 % 7 gives fault number 4; and were that
    // a stall, 17636 % 90 would give 86, a length of 88 seconds.
    if (draw % 1000 >= kFaultsPerThousand || !faultsOn) return std::nullopt;
    const auto fault = static_cast<devserver::Fault>((draw / 1000) % 7);
    Note(QString("  service: %1 %2").arg(path, FaultName(fault)));
    ++faultCount;
    lastFaultAt = device.Time().Now();
    if (fault == devserver::Fault::Stall) {
      const double length = 2 + static_cast<double>((draw / 7000) % 90);
      // A further stall can only put the release off, never bring it forward, as the held answers
      // go out together.
      releaseStallsAt = std::max(releaseStallsAt, lastFaultAt + length);
    }
    return fault;
  }

  // Ticking a chore off, or taking the tick back, is a parent's alone when the family has said so.
  static bool ParentOnly(const QString& path, const devserver::Fields& fields) {
    if (kParentOnly.contains(path)) return true;
    if (path != "/setchoreevent" || !ProfileManager::HasInstance()) return false;
    const UserProfilePtr user = ProfileManager::Instance().CurrentUser();
    const auto done = fields.find("done");
    if (!user || done == fields.end()) return false;
    return done->second == "1" ? user->IsParentCheckChores() : user->IsParentUncheckChores();
  }

  // Without a signed-in user, a passcode that is set up and one that is enabled, there is no lock
  // to respect. Otherwise the lock must be open, or a child's passcode must have been entered at
  // most 20 steps ago.
  bool MayChange() const {
    if (!ProfileManager::HasInstance()) return true;
    const UserProfilePtr user = ProfileManager::Instance().CurrentUser();
    if (!user || !user->IsPasscodeSetup() || !LocalDataKeeper::Instance().IsPasscodeEnable()) return true;
    return !ProfileManager::Instance().IsLock() || childGrantUntil >= step;
  }

  void Report(const QString& what) {
    // Later finds are dropped, since they may only follow from the first, and the trail is copied
    // at that moment.
    if (!find) find = MonkeyFind{step, what, Trail()};
  }

  void Note(const QString& action) {
    trail.push_back(QString("%1 %2").arg(step).arg(action));
    if (echo) std::fprintf(stderr, "%s\n", qUtf8Printable(trail.back()));
    while (trail.size() > kTrailLength) trail.pop_front();
  }

  QStringList Trail() const { return QStringList(trail.begin(), trail.end()); }

  // Needs a bound of at least 1 and gives 0 to below - 1. Each call moves the generator on, so
  // adding, removing or reordering a roll changes the rest of the run for every seed.
  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
  double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
  QPointF Anywhere() {
    const QSizeF size = CanvasUtility::Instance().size();
    // Braces evaluate their parts from left to right, so x takes its number before y with any
    // compiler; function arguments in parentheses would not promise that.
    return {Between(10, size.width() - 10), Between(10, size.height() - 10)};
  }

  // Well inside the window: a point on its very edge rounds to a pixel outside it.
  static bool Inside(QPointF point) {
    const QSizeF size = CanvasUtility::Instance().size();
    return point.x() >= 10 && point.y() >= 10 && point.x() <= size.width() - 10 && point.y() <= size.height() - 10;
  }

  // A move that ends inside the window, as a finger's would.
  QPointF Within(QPointF from, QPointF by) {
    // In a window 414 wide, a move of 300 from x = 400 is cut to end at 404, so 4 is returned. The
    // window must be at least 20 wide and high for the clamp to have a valid range.
    const QSizeF size = CanvasUtility::Instance().size();
    const QPointF to(std::clamp(from.x() + by.x(), 10.0, size.width() - 10),
                     std::clamp(from.y() + by.y(), 10.0, size.height() - 10));
    return to - from;
  }

  // Looks for items that take the left button or touch and whose middle can be hit. Whether
  // something else covers that middle is not checked, so a tap there may reach another item.
  std::vector<QQuickItem*> Touchable() {
    std::vector<QQuickItem*> found;
    for (QQuickItem* item : finger->All<QQuickItem>()) {
      if (!item->isVisible() || !item->isEnabled() || item->width() <= 0 || item->height() <= 0) continue;
      if (!(item->acceptedMouseButtons() & Qt::LeftButton) && !item->acceptTouchEvents()) continue;
      if (!Inside(Finger::Middle(item))) continue;
      found.push_back(item);
    }
    return found;
  }

  // Lets the answers come, short of those that the service holds back. Every answer is taken before the next frame,
  // so that a run does not depend on how quickly the network is.
  void TakeAnswers() {
    for (int round = 0; round < 3; ++round) {
      // Held-back answers stay in flight on the client's side, so waiting for zero would never end
      // while the service stalls one.
      device.WaitUntil([this] { return device.images->IsIdle() && Http().InFlight() <= service.StalledCount(); });
      if (SocketsSettled()) return;
      // A message to a socket that is going never arrives, so the socket gets a moment and no more.
      const QDeadlineTimer moment(50);
      // When the sockets do settle in time, the loop goes round again, because a notice may have
      // set off new requests. Three rounds bound this.
      device.WaitUntil([&] { return SocketsSettled() || moment.hasExpired(); });
      if (!SocketsSettled()) {
        const auto& counts = Sockets().Now();
        // Writes off what is missing as a difference of running totals. If the service has sent 5
        // notices and 4 came, this is -1, and SocketsSettled then compares 4 + 1 with 5 and is
        // content.
        lostIn = counts.received - service.NoticesSent();
        lostOut = service.NoticesReceived() - counts.sent;
        return;
      }
    }
  }

  bool SocketsSettled() {
    const auto& counts = Sockets().Now();
    return counts.opening == 0 && counts.received - lostIn >= service.NoticesSent() &&
           service.NoticesReceived() - lostOut >= counts.sent;
  }

  // Lets time pass, frame by frame where something asks for frames, taking the answers between them.
  void Settle(double seconds) {
    // Stalled answers are let go only here, once the virtual clock has reached the release time.
    // The release counts as a fault, so the overlay's patience starts afresh from it.
    if (device.Time().Now() >= releaseStallsAt && service.StalledCount() > 0) {
      Note("  service: stalled answers go out");
      service.ReleaseStalled();
      lastFaultAt = device.Time().Now();
    }
    TakeAnswers();
    const double end = device.Time().Now() + seconds;
    while (device.Time().Now() < end - 1e-6) {
      // When nothing asks for a frame, the rest of the time is taken in one stride.
      const double due = device.frameLoop->NextFrameDue().value_or(end);
      const double next = std::clamp(due, device.Time().Now() + FrameLoop::kFrameSeconds, end);
      device.Advance(next - device.Time().Now());
      TakeAnswers();
    }
  }

  QString RandomText() {
    static const QStringList kWords = {"12",  "3.50",  "0",        "-4",    "1e9",      "99999999999", "Maya",
                                       "Leo", "ü日本", "<b>x</b>", "&amp;", "a b  c",   "🙂",        "1234",
                                       ",5",  "0.001", "NaN",      "\t",    "Walk dog", "'; drop",     "x"};
    QString text;
    const int words = 1 + Roll(3);
    // Words are joined without a space, so "12" and "3.50" become "123.50".
    for (int i = 0; i < words; ++i) text += kWords[Roll(static_cast<int>(kWords.size()))];
    if (Roll(20) == 0) text = text.repeated(30);
    return text;
  }

  // By the keypad where it can be seen, else by the keyboard.
  void TapDigits(PasscodeScreen* screen, const QString& code) {
    // A tap may close and destroy the screen before the code is finished, so the guarded pointer
    // is looked at before each digit.
    const QPointer<PasscodeScreen> passcode = screen;
    for (const QChar digit : code) {
      if (!passcode) return;
      const int index = digit.digitValue();
      if (index < 0 || index >= passcode->DigitKeys.size()) continue;
      const QPointF key = Finger::Middle(passcode->DigitKeys[index]);
      if (Inside(key)) {
        finger->Tap(key);
      } else {
        finger->Type(digit);
      }
    }
  }

  // What a person who knows the codes would do on a screen that asks for one.
  bool KnowingStep() {
    // Returns true when it has used up the step and false to leave it to RandomStep. The odds are
    // rolled only when such a screen is there, so what is on show affects later draws too.
    const auto passcodes = finger->All<PasscodeScreen>();
    if (!passcodes.empty() && Roll(2) == 0) {
      PasscodeScreen* passcode = passcodes.back();
      const UserProfilePtr user = ProfileManager::Instance().CurrentUser();
      QString code = user ? user->adminpin : QString();
      const AllowancePtr child =
          AllowancesManager::Instance().GetAllowance(AllowancesManager::Instance().SelectedAllowancePk());
      if (child && child->HasPasscode() && Roll(3) == 0) {
        code = child->pin;
        // From here MayChange lets parent-only requests pass for 20 more steps: entered at step 7,
        // the grant lasts through step 27.
        childGrantUntil = step + 20;
      }
      if (Roll(8) == 0) code = QString::number(1000 + Roll(9000));
      // The trail gets only the length of the code, as stars, so a find does not carry it.
      Note("enter the passcode " + QString(code.size(), '*') +
           (code == (user ? user->adminpin : "") ? "" : " (other)"));
      TapDigits(passcode, code);
      return true;
    }
    const auto logins = finger->All<LoginScreen>();
    if (!logins.empty() && logins.back()->IsLoginMode() && Roll(3) == 0) {
      LoginScreen* login = logins.back();
      // Goes round the known passwords: with two of them, the first, second and third attempts use
      // the first, the second and the first again.
      const QString password = passwords[signIns++ % passwords.size()];
      Note("sign in as the sample family");
      const QPointer<LoginScreen> screen = login;
      // Empties the field, brings it into view, taps it for the focus and types. The tap may close
      // the screen, hence the look at the guarded pointer before typing and between the calls
      // below.
      const auto fill = [&](TQ_RichInputField* field, const QString& text) {
        field->SetText({});
        finger->ScrollTo(field);
        if (Inside(Finger::Middle(field))) finger->Tap(Finger::Middle(field));
        if (screen) finger->Type(text);
      };
      fill(screen->Email, devserver::kSampleLogin);
      if (screen) fill(screen->Password, password);
      if (screen) finger->ScrollTo(screen->Login);
      if (screen && Inside(Finger::Middle(screen->Login))) finger->Tap(Finger::Middle(screen->Login));
      return true;
    }
    if (Roll(10) == 0) return FillIn();
    return false;
  }

  // What a parent does with a form: a sensible value in one of its fields, and now and then the button that saves it.
  bool FillIn() {
    static const QStringList kValues = {"2.50", "1", "0.75", "10", "3", "Ada", "Bike", "Rake leaves", "Comic"};
    static const QSet<QString> kCommits = {"Save",     "Save changes", "Apply", "Approve", "Add",    "Done",     "OK",
                                           "Continue", "Transfer",     "Send",  "Yes",     "Delete", "Unapprove"};
    std::vector<TQ_RichInputField*> fields;
    for (TQ_RichInputField* field : finger->All<TQ_RichInputField>()) {
      if (field->isVisible() && field->isEnabled() && Inside(Finger::Middle(field))) fields.push_back(field);
    }
    if (!fields.empty() && Roll(3) != 0) {
      const QPointer<TQ_RichInputField> field = fields[Roll(static_cast<int>(fields.size()))];
      const QString& value = kValues[Roll(static_cast<int>(kValues.size()))];
      Note("fill in " + Describe(field) + " with \"" + value + '"');
      finger->Tap(Finger::Middle(field));
      if (!field) return true;
      field->SetText({});
      finger->Type(value);
      return true;
    }
    std::vector<CaptionedItem*> commits;
    for (CaptionedItem* item : finger->All<CaptionedItem>()) {
      // Buttons are known by their exact caption, so one that is renamed in the app is no longer
      // chosen here until the list follows.
      if (kCommits.contains(item->Text()) && item->isEnabled() && Inside(Finger::Middle(item))) commits.push_back(item);
    }
    if (commits.empty()) return false;
    CaptionedItem* commit = commits[Roll(static_cast<int>(commits.size()))];
    Note("press " + Describe(commit));
    finger->Tap(Finger::Middle(commit));
    return true;
  }

  // One roll in a thousand is compared with rising limits, so the gap between two limits is that
  // action's share: a tap on an item has 440, a drag 620 - 520 = 100, dropped sockets the last 6.
  void RandomStep() {
    const int roll = Roll(1000);
    if (roll < 440) {
      const std::vector<QQuickItem*> items = Touchable();
      if (!items.empty()) {
        QQuickItem* item = items[Roll(static_cast<int>(items.size()))];
        const QPointF point = Finger::Middle(item);
        // Noted before the tap, which may destroy the item, and so that the trail already names
        // the action if it brings the app down.
        Note("tap " + Describe(item) + " at " + Point(point));
        finger->Tap(point);
        return;
      }
    }
    // A roll below 440 also lands here when nothing touchable was found, and becomes a tap
    // anywhere.
    if (roll < 520) {
      const QPointF point = Anywhere();
      Note("tap anywhere at " + Point(point));
      finger->Tap(point);
    } else if (roll < 620) {
      const QPointF from = Anywhere();
      const QPointF by = Within(from, {Between(-800, 800), Between(-1400, 1400)});
      const double seconds = Between(0.1, 0.6);
      Note(QString("drag from %1 by %2 in %3 s").arg(Point(from), Point(by)).arg(seconds, 0, 'f', 2));
      finger->Drag(from, by, seconds);
    } else if (roll < 680) {
      const QPointF from = Anywhere();
      const QPointF by = Within(from, {Between(-300, 300), Between(-900, 900)});
      Note("flick from " + Point(from) + " by " + Point(by));
      finger->Drag(from, by, 0.05);
    } else if (roll < 700) {
      const QPointF point = Anywhere();
      const double notches = Between(-6, 6);
      Note(QString("wheel at %1 by %2").arg(Point(point)).arg(notches, 0, 'f', 1));
      finger->Wheel(point, notches);
    } else if (roll < 790) {
      const QString text = RandomText();
      Note("type \"" + text.left(40) + (text.size() > 40 ? "…\"" : "\""));
      finger->Type(text);
    } else if (roll < 860) {
      static const std::vector<std::pair<Qt::Key, const char*>> kKeys = {{Qt::Key_Tab, "Tab"},
                                                                         {Qt::Key_Backtab, "Backtab"},
                                                                         {Qt::Key_Return, "Return"},
                                                                         {Qt::Key_Enter, "Enter"},
                                                                         {Qt::Key_Backspace, "Backspace"},
                                                                         {Qt::Key_Delete, "Delete"},
                                                                         {Qt::Key_Left, "Left"},
                                                                         {Qt::Key_Right, "Right"},
                                                                         {Qt::Key_Up, "Up"},
                                                                         {Qt::Key_Down, "Down"},
                                                                         {Qt::Key_Home, "Home"},
                                                                         {Qt::Key_End, "End"},
                                                                         {Qt::Key_Space, "Space"},
                                                                         {Qt::Key_A, "Ctrl+A"},
                                                                         {Qt::Key_Z, "Ctrl+Z"},
                                                                         {Qt::Key_V, "Ctrl+V"}};
      const auto& [key, name] = kKeys[Roll(static_cast<int>(kKeys.size()))];
      // The name decides the modifier, so a new entry must start with "Ctrl" to be pressed with
      // it.
      const bool control = QByteArray(name).startsWith("Ctrl");
      Note(QString("key ") + name);
      finger->Key(key, control ? Qt::ControlModifier : Qt::NoModifier);
    } else if (roll < 920) {
      Note("back");
      finger->Key(Qt::Key_Back);
    } else if (roll < 950) {
      const double seconds = Between(2, 40);
      Note(QString("wait %1 s").arg(seconds, 0, 'f', 1));
      Settle(seconds);
    } else if (roll < 962) {
      static const QSize kSizes[] = {{414, 736}, {1120, 800}, {800, 1120}, {375, 667}, {1366, 1024}, {600, 960}};
      const QSize size = kSizes[Roll(std::size(kSizes))];
      Note(QString("resize to %1 x %2").arg(size.width()).arg(size.height()));
      finger->Resize(size);
    } else if (roll < 974) {
      const QSize size = app->Window().size().transposed();
      Note(QString("turn to %1 x %2").arg(size.width()).arg(size.height()));
      finger->Resize(size);
    } else if (roll < 986) {
      static const double kPauses[] = {3, 30, 200, 400, 4000};
      const double seconds = kPauses[Roll(std::size(kPauses))];
      Note(QString("pause for %1 s").arg(seconds));
      device.PauseFor(seconds);
    } else if (roll < 994) {
      Note("next day");
      service.NextDay();
    } else {
      Note("  service: the change-notice sockets drop");
      service.DropSockets();
    }
  }

  void Check() {
    for (const BaseScreen* screen : app->Screens().TopScreens()) {
      // Types defined in QML have generated class names, so this climbs to the nearest C++ class
      // of the app. The 7 characters cut off below are "kelvo::".
      const QMetaObject* type = screen->metaObject();
      while (type && !QByteArray(type->className()).startsWith("kelvo::")) type = type->superClass();
      if (type) screensSeen.insert(QString::fromLatin1(type->className()).sliced(7));
    }
    // The children's passcodes come in the service's answers, not in what the app sends.
    if (AllowancesManager::HasInstance()) {
      for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) {
        if (child && child->pin.size() >= 4) secrets.insert(child->pin);
      }
    }
    const QStringList& lines = device.LogLines();
    // Each line is checked once, against the secrets known by then. That is why the children's
    // passcodes are gathered first.
    for (; logSeen < lines.size(); ++logSeen) CheckSecrets("log", lines[logSeen]);
    QStringList messages;
    QString warning;
    {
      // Held only for copying. A Qt message raised while checking would come back through Hear,
      // which takes this same lock, and the thread would wait for itself.
      const QMutexLocker locked(&g_heard->lock);
      messages = g_heard->messages.mid(heardSeen);
      heardSeen = g_heard->messages.size();
      if (!g_heard->warnings.isEmpty()) warning = g_heard->warnings.first();
    }
    for (const QString& message : messages) CheckSecrets("message", message);
    if (!warning.isNull()) Report("Qt warning: " + warning);
    if (failures.size() > failuresSeen) {
      Report(QString("check failed: ") + failures.GetTestPartResult(failuresSeen).message());
      failuresSeen = failures.size();
    }
    if (app->Screens().IsLoadingScreenShowing()) {
      // A fault restarts the count. With the overlay up since 100 and a fault at 180, the report
      // comes only after 330, and not while an answer is still held back.
      const double since = std::max({overlaySince.value_or(device.Time().Now()), lastFaultAt});
      overlaySince = since;
      if (service.StalledCount() == 0 && device.Time().Now() - since > kOverlayPatience) {
        Report(QString("the loading overlay has been up for %1 s while the service answers")
                   .arg(qRound(device.Time().Now() - since)));
      }
    } else {
      overlaySince.reset();
    }
  }

  void CheckSecrets(const char* where, const QString& line) {
    for (const QString& secret : secrets) {
      // A short number must stand alone to count: 1234 is found in "pin=1234&" but not in "51234"
      // or "1234.5", where it is probably part of an amount or an id. Other secrets are found
      // anywhere in the line.
      const bool digits = secret.size() <= 6 && std::ranges::all_of(secret, [](QChar c) { return c.isDigit(); });
      const bool found =
          digits ? line.contains(QRegularExpression("(?<![\\d.])" + secret + "(?![\\d.])")) : line.contains(secret);
      if (found) Report(QString("a secret in the %1: %2").arg(where, line.left(300)));
    }
  }

  std::optional<MonkeyFind> Run(int steps, const std::function<void(int)>& progress) {
    // For as long as Run lasts, failed checks from any thread land in the array instead of failing
    // the test, so that Check can turn them into a find with its trail.
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
    Note("start the app, signed in to the sample family");
    app->Start();
    Settle(1);
    Check();
    // Faults begin only after the start has been checked, so each run sets out from a signed-in
    // app. Arrivals are counted before that too.
    faultsOn = true;
    for (step = 1; step <= steps && !find; ++step) {
      if (progress) progress(step);
      if (!KnowingStep()) RandomStep();
      Settle(Roll(8) == 0 ? Between(0.5, 1.5) : Between(0.03, 0.2));
      Check();
      // While the overlay is up most input goes nowhere; let the time that it waits for pass.
      if (overlaySince && Roll(2) == 0) Settle(10);
    }
    return find;
  }

  quint64 seed;
  bool echo = false;
  std::mt19937_64 random;
  // Must stay above the device, which is built from this service's options; members are made in
  // the order of declaration.
  LocalService service{LocalService::Content::Sample};
  TestDevice device{service.AppOptions()};
  std::unique_ptr<App> app;
  std::unique_ptr<Finger> finger;

  int step = 0;
  std::deque<QString> trail;
  std::optional<MonkeyFind> find;
  bool faultsOn = false;
  std::map<QString, quint64> arrivals;
  double lastFaultAt = 0;
  double releaseStallsAt = 0;
  std::optional<double> overlaySince;
  // Below step 0, so that no grant holds at the start.
  int childGrantUntil = -1;
  std::set<QString> secrets;
  // Socket messages that never arrived, so that waiting for them stops.
  int lostIn = 0;
  int lostOut = 0;
  std::set<QString> screensSeen;
  std::set<QString> parentOnly;
  int requestCount = 0;
  int faultCount = 0;
  std::vector<QString> passwords;
  size_t signIns = 0;
  qsizetype logSeen = 0;
  qsizetype heardSeen = 0;
  testing::TestPartResultArray failures;
  int failuresSeen = 0;
  Heard heard;
};

// Listening begins once the app has been built. Only one monkey may live at a time: a second would
// take over the pointer, and the end of either would stop the listening.
Monkey::Monkey(quint64 seed) : d(std::make_unique<Private>(seed)) { g_heard = &d->heard; }

// Runs before the members are destroyed, so messages from the app's shutdown find no listener
// rather than a half-destroyed one.
Monkey::~Monkey() { g_heard = nullptr; }

std::optional<MonkeyFind> Monkey::Run(int steps, const std::function<void(int)>& progress) {
  return d->Run(steps, progress);
}

QStringList Monkey::Trail() const { return d->Trail(); }

void Monkey::EchoActions(bool on) { d->echo = on; }

QStringList Monkey::Summary() const {
  return {
      QString("%1 requests reached the service, %2 of them spoilt").arg(d->requestCount).arg(d->faultCount),
      QString("parent-only changes made: %1").arg(QStringList(d->parentOnly.begin(), d->parentOnly.end()).join(' ')),
      QString("%1 kinds of screen seen: %2")
          .arg(d->screensSeen.size())
          .arg(QStringList(d->screensSeen.begin(), d->screensSeen.end()).join(' '))};
}

QImage Monkey::Picture() { return d->finger->Picture(); }

void Monkey::Hear(QtMsgType type, const char* category, const QString& message) {
  if (!g_heard) return;
  const QMutexLocker locked(&g_heard->lock);
  // Kept whatever its type or source, since a secret may not stand in any message; the sorting
  // below concerns warnings alone.
  g_heard->messages << message;
  // The web engine reports on itself as it starts, and passes on what its pages write to their console: not ours.
  const bool engine = message.contains("is neither a QObject, nor default- and copy-constructible") ||
                      message.startsWith("No suitable graphics backend found") ||
                      QByteArrayView(category ? category : "") == "js";
  if (engine) return;
  if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) g_heard->warnings << message;
}

}  // namespace kelvo
