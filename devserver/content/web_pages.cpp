/*
 * Looks a path up in a fixed table of pages built into the program and wraps the match in one
 * shared HTML frame, so nothing is read from disk and a new page needs just a new table row.
 */
#include "devserver/content/web_pages.h"

namespace kelvo::devserver {
namespace {

struct Page {
  const char* path;
  const char* title;
  const char* body;
};

constexpr Page kPages[] = {
    {"/TOS.html", "Terms of service",
     "<p>This is Kelvo's local service, made for developing and trying out the app on one computer.</p>"
     "<p>Kelvo keeps count of what you owe your children. It holds no real money and moves none.</p>"},
    {"/Privacy_Policy.html", "Privacy",
     "<p>Everything you enter stays in this service's data folder, on this computer. Nothing is sent anywhere else, "
     "and mail is written to the folder <code>outbox</code> there.</p>"
     "<p>Deleting your account in the app's settings deletes your family's data and pictures.</p>"},
    {"/Kelvo/StepByStepGuides/CreateAccount/index.html", "Getting started",
     "<ol><li>Sign up with your e-mail address and a password.</li>"
     "<li>Choose a four-digit passcode that only parents know.</li>"
     "<li>Pick how often allowance is paid, and on which day.</li>"
     "<li>Add each child, with a picture and an allowance.</li>"
     "<li>Add chores on the chore chart. Required ones count towards the allowance; reward chores earn extra.</li>"
     "<li>On payday, open a child and approve the payment.</li></ol>"},
    {"/Kelvo/HowToVideos/index.html", "How-to videos",
     "<p>The local service has no videos. The <a href='/Kelvo/StepByStepGuides/CreateAccount/index.html'>step-by-step "
     "guide</a> covers the first steps, and the help button on a screen explains what is on it.</p>"},
};

// Both %1 marks take the title and %2 takes the body. A percent sign followed by a digit in the
// style rules would be read as another mark, so keep those out of the frame.
constexpr char kFrame[] =
    "<!doctype html><html lang='en'><meta charset='utf-8'><meta name='viewport' content='width=device-width'>"
    "<title>%1</title><style>body{background:#fbf6ea;color:#243b3b;font:18px/1.5 Quicksand,sans-serif;"
    "max-width:36em;margin:auto;padding:1.5em}h1,a{color:#0b7a7a}li{margin:.5em 0}</style><h1>%1</h1>%2</html>";

}  // namespace

// The match is exact and minds case, so "/tos.html" finds nothing. Passing both texts in a single
// arg call matters: they go in together, and a "%2" inside a title would stay as it is.
QByteArray WebPage(const QString& path) {
  for (const Page& page : kPages) {
    if (path == page.path) return QString(kFrame).arg(page.title, page.body).toUtf8();
  }
  return {};
}

}  // namespace kelvo::devserver
