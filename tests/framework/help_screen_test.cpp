/*
 * Checks the help overlay from the bare arithmetic up to the running window. The HelpPlacement
 * tests call the placement functions with plain rectangles and need no window. The HelpTest cases
 * share a fixture that builds a ScreenManager on the stage's canvas, opens the overlay and moves
 * it on by taps, each followed by device.Advance so that what the tap started has time to finish.
 * Help() looks the overlay up afresh and gives null once it has gone, so the loops ask it before
 * they use a HelpScreen pointer they hold. Small screens defined here supply known entries where
 * the sign-in form would not do.
 */
#include "screens/framework/help_screen.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

#include "app/screen_flow.h"
#include "controls/input_blocker.h"
#include "controls/rich_text.h"
#include "controls/scene_object_ext.h"
#include "core/local_data_keeper.h"
#include "platform/text_table.h"
#include "screens/framework/help_ghost_pixels.h"
#include "screens/framework/help_ghost_view.h"
#include "screens/framework/help_placement.h"
#include "screens/framework/login_screen.h"
#include "screens/framework/screen_manager.h"
#include "screens/framework/web_view_panel.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAreArray;

// The web engine reports on itself through Qt's warnings as it starts, and passes on what its pages write to their
// console; none of that is a mistake of ours. Everything else still fails the test.
class QuietWebEngine {
 public:
  // Keeps the handler it replaces, so that Filter can pass messages on and the destructor can put
  // it back. Only one of these may be alive at a time: a second would store Filter itself in
  // s_previous, and Filter would then call itself without end.
  QuietWebEngine() { s_previous = qInstallMessageHandler(&Filter); }
  ~QuietWebEngine() { qInstallMessageHandler(s_previous); }

 private:
  // Drops a message by its wording or by the category "js" and hands everything else to the
  // handler that was installed before. The category may be a null pointer, hence the empty string
  // in its place.
  static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool engine = message.contains("is neither a QObject, nor default- and copy-constructible") ||
                        message.startsWith("No suitable graphics backend found") ||
                        QByteArrayView(context.category ? context.category : "") == "js";
    if (!engine) s_previous(type, context, message);
  }

  // Static because Qt takes a plain function as its handler, which has no object to read this
  // from.
  static inline QtMessageHandler s_previous = nullptr;
};

// A text whose height is its length over the width, in lines of 50.
double Lines(double width) { return 50 * std::ceil(1200 / width); }

// One call of PlaceHelp and its expected result. Here y counts upwards from the bottom edge: on an
// overlay 2208 high, a control at y 100 is near the bottom.
struct PlacementCase {
  const char* what;
  // The direction the entry asks for. In these cases it settles only whether the text goes above
  // or below the control or to one side of it; which of the two sides is taken follows from the
  // room.
  HelpInfoType type;
  QRectF control;
  // The direction the arrow really gets. It points at the control, so ARROW_DOWN means that arrow
  // and text lie above it.
  HelpInfoType kind;
  QPointF arrow;
  // The point the text is held by: the middle of its edge towards the control, or its centre for a
  // text-only entry.
  QPointF textAnchor;
  // The width at which the text wraps: 600 with an arrow, 800 without, and less where the room is
  // narrower.
  double textMaxWidth;
};

TEST(HelpPlacement, PutsArrowAndTextWhereThereIsRoom) {
  const QSizeF overlay(1242, 2208);
  // In the first case the control ends at 100 + 100 = 200, the arrow stands 20 further on at 220,
  // and the text 180 beyond that at 400. Texts keep 20 off the edges, so a cap of 600 holds the
  // centre at 20 + 300 = 320 on the left and at 1242 - 20 - 300 = 922 on the right. Left of a
  // control at x 600 the text ends at 600 - 20 - 180 = 400, which leaves a cap of 400 - 20 = 380.
  const PlacementCase cases[] = {
      {"a control near the bottom is explained from above",
       HelpInfoType::ARROW_UP,
       {500, 100, 200, 100},
       HelpInfoType::ARROW_DOWN,
       {600, 220},
       {600, 400},
       600},
      {"a control near the top is explained from below",
       HelpInfoType::ARROW_DOWN,
       {500, 1900, 200, 100},
       HelpInfoType::ARROW_UP,
       {600, 1880},
       {600, 1700},
       600},
      {"equal room above and below points up",
       HelpInfoType::ARROW_DOWN,
       {500, 1054, 200, 100},
       HelpInfoType::ARROW_UP,
       {600, 1034},
       {600, 854},
       600},
      {"the text is held inside the left edge by half its cap",
       HelpInfoType::ARROW_UP,
       {0, 100, 100, 100},
       HelpInfoType::ARROW_DOWN,
       {50, 220},
       {320, 400},
       600},
      {"and inside the right edge",
       HelpInfoType::ARROW_UP,
       {1142, 100, 100, 100},
       HelpInfoType::ARROW_DOWN,
       {1192, 220},
       {922, 400},
       600},
      {"a control near the right edge gets its text on the left, no wider than the room",
       HelpInfoType::ARROW_LEFT,
       {1000, 1000, 100, 100},
       HelpInfoType::ARROW_RIGHT,
       {980, 1050},
       {800, 1050},
       600},
      {"a narrow room on the left lowers the cap",
       HelpInfoType::ARROW_LEFT,
       {600, 1000, 100, 100},
       HelpInfoType::ARROW_RIGHT,
       {580, 1050},
       {400, 1050},
       380},
      {"a control near the left edge gets its text on the right",
       HelpInfoType::ARROW_RIGHT,
       {100, 1000, 100, 100},
       HelpInfoType::ARROW_LEFT,
       {220, 1050},
       {400, 1050},
       600},
      {"a text beside a control at the very top is held below the top edge",
       HelpInfoType::ARROW_RIGHT,
       {100, 2150, 100, 58},
       HelpInfoType::ARROW_LEFT,
       {220, 2179},
       {400, 2188 - 50},
       600},
      {"a text-only entry is centred and may be wider",
       HelpInfoType::TEXT_ONLY,
       {},
       HelpInfoType::TEXT_ONLY,
       {},
       {621, 1104},
       800},
  };
  for (const PlacementCase& c : cases) {
    // Lines gives 100 for a cap of 600, two lines of 50. A text beside a control is held by its
    // middle and so needs 50 above it: at the top edge its anchor stops at 2208 - 20 - 50 = 2138,
    // although the arrow stays at the control's middle, 2179.
    const HelpPlacement place = PlaceHelp(c.type, c.control, {}, overlay, Lines);
    EXPECT_EQ(place.kind, c.kind) << c.what;
    // A text-only entry has no arrow, so its case leaves that point empty and the returned one
    // isn't compared.
    if (c.kind != HelpInfoType::TEXT_ONLY) {
      EXPECT_EQ(place.arrow, c.arrow) << c.what;
    }
    EXPECT_EQ(place.textAnchor, c.textAnchor) << c.what;
    EXPECT_DOUBLE_EQ(place.textMaxWidth, c.textMaxWidth) << c.what;
  }
}

TEST(HelpPlacement, MovesArrowAndTextByTheOffsetAndTurnsTheArrowToTheControl) {
  const QSizeF overlay(1242, 2208);
  // Without an offset this control gives (600, 220) and (600, 400), so both points move by the
  // same (10, 30).
  const HelpPlacement above = PlaceHelp(HelpInfoType::ARROW_UP, {500, 100, 200, 100}, {10, 30}, overlay, Lines);
  EXPECT_EQ(above.arrow, QPointF(610, 250));
  EXPECT_EQ(above.textAnchor, QPointF(610, 430));
  // The rotation goes with the direction the arrow gets, not the one asked for: 0 for up, 90 for
  // left, 180 for down, 270 for right. The two ARROW_LEFT calls below differ only in the control's
  // x: at 1000 the text goes to its left, so the arrow turns right, to 270.
  EXPECT_EQ(above.arrowRotation, 180);
  EXPECT_EQ(PlaceHelp(HelpInfoType::TEXT_ONLY, {}, {0, -100}, overlay, Lines).textAnchor, QPointF(621, 1004));
  EXPECT_EQ(PlaceHelp(HelpInfoType::ARROW_DOWN, {500, 1900, 200, 100}, {}, overlay, Lines).arrowRotation, 0);
  EXPECT_EQ(PlaceHelp(HelpInfoType::ARROW_LEFT, {100, 1000, 100, 100}, {}, overlay, Lines).arrowRotation, 90);
  EXPECT_EQ(PlaceHelp(HelpInfoType::ARROW_LEFT, {1000, 1000, 100, 100}, {}, overlay, Lines).arrowRotation, 270);
}

// PlaceHelpClear is also given the lit spot and the text's measured size, and returns the whole
// rectangle of the text. These cases cover what it does when the plain rules would put that
// rectangle over an edge or the control.
TEST(HelpPlacement, KeepsTheTextOnTheOverlayAndOffTheLitSpotAndTheArrow) {
  struct Case {
    const char* what;
    QSizeF overlay;
    HelpInfoType type;
    QRectF control;
    QPointF offset;
    HelpInfoType kind;
    QRectF text;
  };
  using T = HelpInfoType;
  const QSizeF phone(1242, 2208);
  // In the second case there is 300 below the control and 108 above, so the text goes below; its
  // top would be at 300 - 20 - 180 = 100 and its foot at -50, so it is lifted to 20. In the
  // fourth, 100 below and 108 above can't hold a height of 150, so the text moves to the wider
  // side, at 1400 + 20 + 180 = 1600. In the last no side has room, and the text stops at 2208 - 20
  // - 150 = 2038 even though it then overlaps the control.
  const Case cases[] = {
      {"a text that fits stays where the rules put it",
       phone,
       T::ARROW_UP,
       {500, 100, 200, 100},
       {},
       T::ARROW_DOWN,
       {300, 400, 600, 150}},
      {"a text below a tall control is held up from the bottom edge",
       phone,
       T::ARROW_UP,
       {100, 300, 1042, 1800},
       {},
       T::ARROW_UP,
       {321, 20, 600, 150}},
      {"an offset that would take a centred text off the screen",
       phone,
       T::TEXT_ONLY,
       {},
       {0, -1100},
       T::TEXT_ONLY,
       {221, 20, 800, 150}},
      {"no room above or below a tall, narrow control: the text goes beside it",
       {3090, 2208},
       T::ARROW_DOWN,
       {1000, 100, 400, 2000},
       {},
       T::ARROW_LEFT,
       {1600, 1025, 600, 150}},
      {"a control that leaves no room on any side keeps the first side, on the screen",
       phone,
       T::ARROW_UP,
       {100, 150, 1042, 1900},
       {},
       T::ARROW_DOWN,
       {321, 2038, 600, 150}},
  };
  // How far the lit spot reaches beyond the control on each side.
  constexpr double kSpot = HelpGhostView::kFrameGap + 6;
  for (const Case& c : cases) {
    const QRectF spot = c.control.isNull() ? QRectF() : c.control.adjusted(-kSpot, -kSpot, kSpot, kSpot);
    // The text reports its cap as its width and 150 as its height, so the width of the returned
    // rectangle also shows which cap was used. A null control has no spot.
    const HelpPlacement place =
        PlaceHelpClear(c.type, c.control, spot, c.offset, c.overlay, [](double cap) { return QSizeF(cap, 150); });
    EXPECT_EQ(place.kind, c.kind) << c.what;
    EXPECT_EQ(place.text, c.text) << c.what;
    // The pivot is a fraction of the text's size, so this is where the anchor must lie on the
    // rectangle. If only the rectangle were held inside the edges, the two would part.
    const QPointF pivot(place.text.x() + place.textPivot.x() * place.text.width(),
                        place.text.y() + place.textPivot.y() * place.text.height());
    EXPECT_EQ(place.textAnchor, pivot) << c.what << ": the anchor moves with the text";
  }
}

// The sign-in screen alone on the full-screen stack, with the help overlay over it.
struct HelpTest : testing::Test, Stage {
  // The host is set before any screen exists, since the help links and the legal pages are built
  // from it.
  HelpTest() {
    device.options.webHost = "help.kelvo.test";
    screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", window.Canvas());
    RegisterScreens(*screens);
    finger.LayOut();
  }

  LoginScreen* ShowLogin() {
    auto* login =
        qobject_cast<LoginScreen*>(screens->ShowScreenAloneOnFullScreen(PanelScreens::Login, ShowType::Below, false));
    device.Advance(1);
    return login;
  }
  // Null when the navigation panel is empty or its current panel is something other than the
  // overlay, so it also serves as the test for whether the overlay is open.
  HelpScreen* Help() { return qobject_cast<HelpScreen*>(screens->ScreenNavigationPanel->CurrentPanel()); }
  // Opens the overlay by its button and lets it fade in.
  HelpScreen* OpenHelp() {
    finger.Tap("Help");
    device.Advance(1);
    return Help();
  }
  // A tap beside everything, and the time that the next entry takes to come.
  void TapAside() {
    finger.Tap(QPointF(20, window.Canvas()->height() / 2));
    device.Advance(1);
  }
  // Where on the text its link to `address` lies.
  QPointF LinkPoint(HelpScreen* help, const QString& address) { return LinkPoint(help->HelpText, address); }
  // Tries points 10 apart and returns the first that hits, in the canvas's coordinates as
  // finger.Tap needs them. A link smaller than 10 either way could fall between the points. A
  // missing link is recorded as a failure but doesn't end the test, which goes on with the point
  // (0, 0).
  QPointF LinkPoint(Label* label, const QString& address) {
    auto* links = label->findChild<RichTextHyperlinks*>();
    for (int y = 1; y < label->height(); y += 10) {
      for (int x = 1; x < label->width(); x += 10) {
        if (links->LinkAt(QPointF(x, y)) == address) return label->mapToItem(window.Canvas(), QPointF(x, y));
      }
    }
    ADD_FAILURE() << "no link to " << address.toStdString();
    return {};
  }

  LocalDataKeeper settings;
  ScreenManager* screens = nullptr;
};

TEST_F(HelpTest, TheSignInScreenExplainsItselfByModeAndByWhetherTheDeviceHasSignedInBefore) {
  struct Case {
    const char* what;
    bool everSignedIn;
    bool shown;
    bool switchMode;
    std::vector<std::tuple<const char*, const char*, HelpInfoType>> entries;
  };
  using T = HelpInfoType;
  // However the form came to ask for a new account, it explains the same.
  const std::vector<std::tuple<const char*, const char*, HelpInfoType>> signUp = {
      {"screen", "LOGIN_SCREEN_MORE_HELP_LINKS", T::TEXT_ONLY},
      {"fields", "LOGIN_SCREEN_HELP_CREATE_ACCOUNT", T::ARROW_UP},
      {"toggle", "LOGIN_SCREEN_HELP_SHOW_PASSWORD", T::ARROW_UP},
      {"switch", "LOGIN_SCREEN_HELP_SWITCH_TO_LOGIN_EXISTING", T::ARROW_DOWN},
      {"share", "LOGIN_SCREEN_HELP_SHARE_THE_APP", T::ARROW_DOWN},
      {"questions", "LOGIN_SCREEN_HELP_QUESTIONS", T::ARROW_DOWN}};
  const Case cases[] = {
      {"signing in",
       true,
       true,
       false,
       {{"screen", "LOGIN_SCREEN_MORE_HELP_LINKS", T::TEXT_ONLY},
        {"fields", "LOGIN_SCREEN_HELP_LOGIN", T::ARROW_DOWN},
        {"toggle", "LOGIN_SCREEN_HELP_SHOW_PASSWORD", T::ARROW_UP},
        {"restore", "LOGIN_SCREEN_HELP_RESET_PASSWORD", T::ARROW_UP},
        {"switch", "LOGIN_SCREEN_HELP_SWITCH_TO_CREATE_ACCOUNT", T::ARROW_DOWN},
        {"share", "LOGIN_SCREEN_HELP_SHARE_THE_APP", T::ARROW_DOWN},
        {"questions", "LOGIN_SCREEN_HELP_QUESTIONS", T::ARROW_DOWN}}},
      {"signing up after the screen has shown", false, true, false, signUp},
      {"signing up on a device that has signed in before", true, true, true, signUp},
      {"a new device before the screen has shown",
       false,
       false,
       false,
       {{"screen", "LOGIN_SCREEN_MORE_HELP_LINKS", T::TEXT_ONLY},
        {"screen", "LOGIN_SCREEN_HELP_GET_STARTED", T::TEXT_ONLY},
        {"toggle", "LOGIN_SCREEN_HELP_SHOW_PASSWORD", T::ARROW_UP},
        {"switch", "LOGIN_SCREEN_HELP_SWITCH_TO_LOGIN_EXISTING", T::ARROW_DOWN},
        {"share", "LOGIN_SCREEN_HELP_SHARE_THE_APP", T::ARROW_DOWN},
        {"questions", "LOGIN_SCREEN_HELP_QUESTIONS", T::ARROW_DOWN}}},
  };
  for (const Case& c : cases) {
    // Set before the screen is made or shown, because the form opens for signing in or for a new
    // account according to this flag.
    settings.SetHasEverLoggedIn(c.everSignedIn);
    // A screen that is made but not shown is how the entries of a first start are reached: there a
    // text-only welcome takes the place of the one for the fields.
    LoginScreen* login = c.shown ? ShowLogin() : qobject_cast<LoginScreen*>(screens->MakeScreen(PanelScreens::Login));
    if (c.switchMode) finger.Tap(login->SwitchMode);
    const std::map<QString, QQuickItem*> views{{"screen", login},
                                               {"fields", login->FieldsPanel},
                                               {"toggle", login->PasswordHidden},
                                               {"restore", login->RestorePassword},
                                               {"switch", login->SwitchMode},
                                               {"share", login->ShareTheApp},
                                               {"questions", login->Questions}};
    const std::vector<HelpInfo> entries = login->GetHelpInfos();
    // Stops the test on a mismatch, since the loop below indexes both lists by the same number.
    ASSERT_EQ(entries.size(), c.entries.size()) << c.what;
    for (size_t i = 0; i < entries.size(); ++i) {
      const auto& [view, key, type] = c.entries[i];
      EXPECT_EQ(entries[i].view, views.at(view)) << c.what << ", entry " << i;
      // Only the beginning is compared, because an entry may carry more after its translated text,
      // as the first one does with its links.
      EXPECT_TRUE(entries[i].text.startsWith(Tr(key))) << c.what << ", entry " << i;
      EXPECT_EQ(entries[i].type, type) << c.what << ", entry " << i;
      // Entries for the whole screen and for the card of fields whiten nothing. The other controls
      // get bright texts, and lightened icons too, except for the restore control.
      const bool lit = QString(view) != "fields" && QString(view) != "screen";
      EXPECT_EQ(entries[i].extra_whiten_text, lit) << c.what << ", entry " << i;
      EXPECT_EQ(entries[i].whiten_images, lit && QString(view) != "restore") << c.what << ", entry " << i;
    }
    // A screen that was never shown belongs to the test, which has to delete it.
    if (!c.shown) delete login;
  }
}

TEST_F(HelpTest, TheOverlayStepsThroughTheVisibleControlsOnEachTapAndThenCloses) {
  settings.SetHasEverLoggedIn(true);
  LoginScreen* login = ShowLogin();
  // Something that covers a control keeps it from being explained.
  auto* cover = new InputBlocker(login);
  const QRectF share = login->ShareTheApp->mapRectToItem(login, login->ShareTheApp->boundingRect());
  cover->setPosition(share.topLeft());
  cover->setSize(share.size());

  HelpScreen* help = OpenHelp();
  ASSERT_TRUE(help);
  EXPECT_EQ(help->Fader->opacity(), 1);
  EXPECT_EQ(help->Index(), 0);
  EXPECT_EQ(help->CurrentView(), nullptr) << "a text-only entry lifts no control";
  EXPECT_FALSE(help->HelpArrow->isVisible());
  EXPECT_DOUBLE_EQ(help->HorizontalMaxSize(), HelpPlacement::kTextOnlyMaxWidth);
  EXPECT_TRUE(help->HelpText->Text().startsWith(Tr("LOGIN_SCREEN_MORE_HELP_LINKS")));

  std::vector<QQuickItem*> explained;
  // Five controls remain once the share button is covered, so five taps reach them and the sixth
  // closes the overlay. The limit of 10 keeps a tour that doesn't end from hanging the test; the
  // check after the loop then fails.
  for (int taps = 0; taps < 10 && Help(); ++taps) {
    TapAside();
    // The tap may just have closed the overlay, so Help() is asked before the held pointer is
    // used.
    if (!Help() || !help->CurrentView()) continue;
    explained.push_back(help->CurrentView()->Source());
    EXPECT_EQ(help->HelpArrow->opacity(), 1);
    EXPECT_EQ(help->HelpTextFader->opacity(), 1);
    const QRectF control = help->CurrentView()->Source()->mapRectToScene(help->CurrentView()->Source()->boundingRect());
    const QRectF ghost = help->CurrentView()->mapRectToScene(help->CurrentView()->boundingRect());
    EXPECT_EQ(ghost, control) << "the lit spot lies over its control";
    // Hole is in the Fader's coordinates, so the copy's rectangle is mapped there rather than to
    // the scene.
    EXPECT_TRUE(
        help->Hole().contains(help->CurrentView()->mapRectToItem(help->Fader, help->CurrentView()->boundingRect())))
        << "and the dimming leaves it free";
    const QRectF text = help->HelpTextFader->mapRectToScene(help->HelpTextFader->boundingRect());
    EXPECT_FALSE(text.intersects(control)) << "the text leaves the control free";
    EXPECT_TRUE(help->Fader->mapRectToScene(help->Fader->boundingRect()).contains(text)) << "the text fits";
  }
  EXPECT_THAT(explained,
              ElementsAreArray(std::vector<QQuickItem*>{login->FieldsPanel, login->PasswordHidden,
                                                        login->RestorePassword, login->SwitchMode, login->Questions}));
  EXPECT_EQ(Help(), nullptr) << "a tap after the last entry closes the overlay";
  EXPECT_TRUE(login->PasswordHidden->IsOn()) << "taps on the lit toggle left it alone";
}

TEST_F(HelpTest, ALinkOpensItsPageInTheWebView) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "The web engine frees some of its own memory with the wrong size as a view goes, which the address "
                  "checker stops at; the plain build runs this.";
#endif
  settings.SetHasEverLoggedIn(true);
  ShowLogin();
  HelpScreen* help = OpenHelp();
  const QString guides = "https://help.kelvo.test/Kelvo/StepByStepGuides/CreateAccount/index.html";
  const QString videos = "https://help.kelvo.test/Kelvo/HowToVideos/index.html";
  EXPECT_TRUE(help->HelpText->Text().contains(Tr("HELP_SCREEN_STEP_BY_STEP_GUIDES")));
  // Called only for the failure it records if the link to the videos is missing.
  LinkPoint(help, videos);
  // Installed before the tap, because opening the link is what starts the engine.
  QuietWebEngine quiet;
  finger.Tap(LinkPoint(help, guides));
  device.Advance(1);
  EXPECT_EQ(help->Index(), 0) << "a link doesn't move on";
  auto* web = help->findChild<WebViewPanel*>();
  ASSERT_TRUE(web);
  EXPECT_TRUE(web->isVisible());
  EXPECT_EQ(web->Url(), QUrl(guides));
  // The engine itself takes the page, and is done with it once it finds no such site.
  QQuickItem* page = nullptr;
  for (QQuickItem* item : web->findChildren<QQuickItem*>()) {
    // Found by its class name, so that the test needs no header of the engine for it.
    if (item->inherits("QQuickWebEngineView")) page = item;
  }
  ASSERT_TRUE(page);
  EXPECT_EQ(page->property("url").toUrl(), QUrl(guides));
  EXPECT_TRUE(device.WaitUntil([page] { return page->property("loadProgress").toInt() == 100; }));
  // The engine's own items are left alone from here on: they come from a library that the checks can't look into.
  help->CloseWebView();
  EXPECT_FALSE(web->isVisible());
}

TEST_F(HelpTest, TheTermsAndThePrivacyPolicyOpenFromTheSignUpForm) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "The web engine frees some of its own memory with the wrong size as a view goes; see above.";
#endif
  LoginScreen* login = ShowLogin();
  QuietWebEngine quiet;
  const QString site = "https://" + Platform::Instance().options.webHost;
  for (const auto& [link, page] : {std::pair{"TOS", "/TOS.html"}, std::pair{"PRP", "/Privacy_Policy.html"}}) {
    // The links in this text carry short keys instead of addresses, and the sign-in screen turns
    // them into pages.
    finger.Tap(LinkPoint(login->TosText, link));
    device.Advance(1);
    auto* web = login->findChild<WebViewPanel*>();
    ASSERT_TRUE(web);
    EXPECT_TRUE(web->isVisible()) << link;
    EXPECT_EQ(web->Url(), QUrl(site + page));
    login->CloseWebView();
    device.Advance(1);
  }
}

TEST_F(HelpTest, ATapOnTheWordsBesideTheLinksMovesOn) {
  settings.SetHasEverLoggedIn(true);
  ShowLogin();
  HelpScreen* help = OpenHelp();
  EXPECT_TRUE(help->HelpTextFader->isEnabled()) << "a text with links takes taps";
  const QRectF text = help->HelpText->mapRectToScene(help->HelpText->boundingRect());
  // Two units in from the corner lies on the text but on none of its links, so the tap has to
  // count as one on the overlay.
  finger.Tap(text.topLeft() + QPointF(2, 2));
  device.Advance(1);
  EXPECT_EQ(help->Index(), 1);
  EXPECT_FALSE(help->HelpTextFader->isEnabled()) << "one without lets them through to the overlay";
  EXPECT_EQ(help->findChild<WebViewPanel*>(), nullptr);
}

// A screen with one square to explain.
class Explained : public BaseScreen {
 public:
  Explained(PanelScreens type, QString text) : m_type(type), m_text(std::move(text)) {
    m_square.setParentItem(this);
    m_square.setSize({200, 200});
  }
  PanelScreens ScreenType() const override { return m_type; }
  std::vector<HelpInfo> GetHelpInfos() override { return {HelpInfo::Make(&m_square, m_text, HelpInfoType::ARROW_UP)}; }

 private:
  PanelScreens m_type;
  QString m_text;
  QQuickItem m_square;
};

// A screen with a word and an icon, explained four times: as it is, with its text whitened, with its text set
// bright, and with its icon whitened.
class Lit : public BaseScreen {
 public:
  PanelScreens ScreenType() const override { return PanelScreens::Settings; }
  // Content is read when the entries are collected, so it has to be set before the overlay opens.
  // Each entry starts from a fresh one, so that no flag carries over into the next.
  std::vector<HelpInfo> GetHelpInfos() override {
    const auto entry = [this] { return HelpInfo::Make(Content, "Look", HelpInfoType::ARROW_UP); };
    return {entry(), entry().WhitenText(), entry().ExtraWhitenText(), entry().WhitenImages()};
  }

  QQuickItem* Content = nullptr;
};

// The colours of a picture that are fully there, and how many of its pixels are clear.
std::pair<std::set<QRgb>, int> Colours(const QImage& picture) {
  std::set<QRgb> colours;
  int clear = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      if (qAlpha(pixel) == 255) colours.insert(pixel | 0xFF000000);
      if (qAlpha(pixel) == 0) ++clear;
    }
  }
  return {colours, clear};
}

// The pixel nearest the middle of the picture amid others of its colour, all fully there, so that it shows the same
// when drawn again.
std::optional<QPoint> SolidPixel(const QImage& picture) {
  // Stays empty if no pixel qualifies, as in a picture under 3 pixels wide or high, where the
  // loops find no pixel with neighbours on all sides.
  std::optional<QPoint> nearest;
  const QPoint middle = picture.rect().center();
  for (int y = 1; y < picture.height() - 1; ++y) {
    for (int x = 1; x < picture.width() - 1; ++x) {
      const QRgb pixel = picture.pixel(x, y);
      bool solid = qAlpha(pixel) == 255;
      for (int j = -1; solid && j <= 1; ++j) {
        for (int i = -1; solid && i <= 1; ++i) solid = picture.pixel(x + i, y + j) == pixel;
      }
      // The strict comparison keeps the first of several equally near pixels, so the result
      // doesn't vary between runs.
      if (solid && (!nearest || (QPoint(x, y) - middle).manhattanLength() < (*nearest - middle).manhattanLength())) {
        nearest = QPoint(x, y);
      }
    }
  }
  return nearest;
}

TEST_F(HelpTest, TheCopyShowsTheControlInItsPlaceWithTheTextsOrIconsThatItsEntryWhitensLightened) {
  auto* lit = new Lit;
  // The factory hands out this one object, which lets the test fill in its content after it has
  // been shown.
  screens->Register(PanelScreens::Settings, [lit] { return lit; });
  screens->ShowScreenOnMainPanel(PanelScreens::Settings, ShowType::Over, false);
  lit->Content = Show(R"(
      Rectangle {
          x: 200; y: 600; width: 600; height: 200
          color: Theme.backgroundLight
          Label { x: 36; y: 30; text: "Hello"; bold: true; size: Theme.displaySize }
          Icon { x: 400; y: 30; text: "check"; size: 150 }
      })");
  lit->Content->setParentItem(lit);
  finger.LayOut();
  // Taken before the overlay dims anything. Both pictures are converted because QImage treats
  // images of different formats as unequal.
  const QImage before = finger.Picture().convertToFormat(QImage::Format_ARGB32);
  // Pixels of the picture per unit of the window, which differ on a display with scaling.
  const double ratio = before.width() / static_cast<double>(window.width());
  const QRgb text = qRgb(0x00, 0x5B, 0x5B);
  const QRgb icon = qRgb(0x00, 0x91, 0x93);
  const QRgb ground = Theme::Background_Light.rgb();

  screens->ShowHelpScreen();
  device.Advance(1);
  struct Expected {
    const char* what;
    std::vector<QRgb> shown;
    std::vector<QRgb> gone;
  };
  // Whitening takes a colour's brightness three quarters of the way to full: the text's 91 of 255
  // becomes 91 + 0.75 * 164 = 214, or 0xD6, and the icon's 147 becomes 228. Extra whitening sets
  // the brightness to 0.95 whatever it was: 0.95 * 255 is 242, or 0xF2.
  const Expected entries[] = {
      {"as it is", {text, icon, ground}, {}},
      {"whitened text", {qRgb(0x00, 0xD6, 0xD6), icon}, {text, ground}},
      {"extra-whitened text", {qRgb(0x00, 0xF2, 0xF2), icon}, {text, ground}},
      {"whitened icon", {text, qRgb(0, 225, 228)}, {icon, ground}},
  };
  for (const Expected& entry : entries) {
    SCOPED_TRACE(entry.what);
    HelpGhostView* ghost = Help() ? Help()->CurrentView() : nullptr;
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->mapRectToScene(ghost->boundingRect()), lit->Content->mapRectToScene(lit->Content->boundingRect()));
    const QRectF scene = ghost->mapRectToScene(ghost->PixelsRect());
    // Rounded outwards to whole pixels, as the copy has to cover every pixel the control touches
    // even in part.
    const QRect under = QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect();
    ASSERT_EQ(ghost->Pixels().size(), under.size());
    const auto [colours, clear] = Colours(ghost->Pixels());
    for (QRgb colour : entry.shown) {
      EXPECT_TRUE(colours.contains(colour)) << QColor(colour).name().toStdString();
    }
    for (QRgb colour : entry.gone) {
      EXPECT_FALSE(colours.contains(colour)) << QColor(colour).name().toStdString();
    }
    // Only the entry that whitens nothing has no missing colours; its copy keeps the ground and
    // must match the window pixel for pixel.
    if (entry.gone.empty()) {
      EXPECT_EQ(ghost->Pixels(), before.copy(under)) << "the window's own pixels";
    } else {
      EXPECT_GT(clear, ghost->Pixels().width() * ghost->Pixels().height() / 2) << "its ground is left to the dimming";
    }
    // Where the copy is fully there, the window shows it, over the dimming.
    const QImage after = finger.Picture().convertToFormat(QImage::Format_ARGB32);
    const std::optional<QPoint> solid = SolidPixel(ghost->Pixels());
    ASSERT_TRUE(solid);
    const QRgb drawn = ghost->Pixels().pixel(*solid);
    // The chosen pixel counts from the copy's corner, so the corner's place in the window is
    // added.
    const QColor seen = after.pixelColor(under.topLeft() + *solid);
    EXPECT_NEAR(seen.red(), qRed(drawn), 3);
    EXPECT_NEAR(seen.green(), qGreen(drawn), 3);
    EXPECT_NEAR(seen.blue(), qBlue(drawn), 3);
    TapAside();
  }
}

TEST_F(HelpTest, TheLitSpotFollowsTheControlsRoundedOutline) {
  settings.SetHasEverLoggedIn(true);
  LoginScreen* login = ShowLogin();
  HelpScreen* help = OpenHelp();
  std::map<QQuickItem*, double> radii;
  for (int taps = 0; taps < 10 && Help(); ++taps) {
    TapAside();
    // Keyed by the control, so a control that was never explained reads as radius 0 below and
    // fails its check.
    if (Help() && help->CurrentView()) radii[help->CurrentView()->Source()] = help->CurrentView()->Radius();
  }
  EXPECT_EQ(radii[login->FieldsPanel], Theme::Radius) << "the card's corners";
  EXPECT_EQ(radii[login->SwitchMode], login->SwitchMode->height() / 2 - 1) << "a pill";
  EXPECT_NEAR(radii[login->PasswordHidden], login->PasswordHidden->height() / 2, 1) << "a round button";
}

TEST_F(HelpTest, CollectsTheEntriesOfTheTopScreensFullScreenFirst) {
  screens->Register(PanelScreens::Settings, [] { return new Explained(PanelScreens::Settings, "main"); });
  screens->Register(PanelScreens::More, [] { return new Explained(PanelScreens::More, "below"); });
  screens->Register(PanelScreens::NewVersion, [] { return new Explained(PanelScreens::NewVersion, "over"); });
  screens->ShowScreenOnMainPanel(PanelScreens::More, ShowType::Over, false);
  screens->ShowScreenOnMainPanel(PanelScreens::Settings, ShowType::Over, false);
  screens->ShowScreenFullScreen(PanelScreens::NewVersion, ShowType::Over, false);
  screens->ShowHelpScreen();
  std::vector<QString> texts;
  // Read without letting time pass, since the entries are collected as the overlay is shown.
  for (const HelpInfo& info : Help()->Entries()) texts.push_back(info.text);
  EXPECT_EQ(texts, (std::vector<QString>{"over", "main"})) << "only the top of each stack";
}

TEST_F(HelpTest, NamesInAnEntryShowAsTheyAre) {
  const QString name = "<b>Mia</b> & Leo";
  screens->Register(PanelScreens::Settings, [name] {
    return new Explained(PanelScreens::Settings, HelpInfo::Text("LOGIN_SCREEN_CONFIRM_EMAIL_MESSAGE", {name}));
  });
  screens->ShowScreenOnMainPanel(PanelScreens::Settings, ShowType::Over, false);
  screens->ShowHelpScreen();
  device.Advance(1);
  ASSERT_TRUE(Help()->CurrentView());
  // This is the string handed on for drawing, where the name's angle brackets and ampersand must
  // already be escaped; otherwise the name would turn bold and lose its tags.
  const auto* drawn = Help()->HelpText->property("textItem").value<QQuickItem*>();
  EXPECT_TRUE(drawn->property("text").toString().contains("&lt;b&gt;Mia&lt;/b&gt; &amp; Leo"))
      << "the name is no markup";
}

TEST_F(HelpTest, TheCloseButtonEndsTheTourAndNoHelpIsOfferedWhileLoading) {
  settings.SetHasEverLoggedIn(true);
  ShowLogin();
  OpenHelp();
  finger.Tap("Close help");
  device.Advance(1);
  EXPECT_EQ(Help(), nullptr);

  // The overlay is gone by now, so a null Help() below can only mean that none was opened while
  // loading.
  screens->ShowLoadingScreen();
  screens->ShowHelpScreen();
  device.Advance(1);
  EXPECT_EQ(Help(), nullptr);
  screens->HideLoadingScreen();
}

TEST_F(HelpTest, AnOverlayWithNothingToExplainGoesAtOnce) {
  // No screen has been shown in this test, so there are no entries to collect.
  screens->ShowHelpScreen();
  device.Advance(1);
  EXPECT_EQ(Help(), nullptr);
}

}  // namespace
}  // namespace kelvo
