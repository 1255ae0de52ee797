#include "app/app.h"

#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

#include "app/screen_flow.h"
#include "app/services.h"
#include "controls/canvas_window.h"
#include "robot/chore_themes.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/startup_chooser.h"

namespace kelvo {
namespace {

// Drawn here at the sizes that window systems ask for, so that no icon plugin is needed.
QIcon AppIcon() {
  QSvgRenderer drawing(QString(":/assets/icon.svg"));
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();
    icon.addPixmap(QPixmap::fromImage(picture));
  }
  return icon;
}

}  // namespace

struct App::Members {
  ChoreThemes themes;
  Services services;
  // Outlives the screens, which ask it.
  StartupChooser prompts;
  CanvasWindow window;
  ScreenManager* screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", window.Canvas());
  ScreenFlow flow{*screens};
};

App::App() : m_members(std::make_unique<Members>()) {
  m_members->window.setIcon(AppIcon());
  ScreenManager& screens = *m_members->screens;
  RegisterScreens(screens);
  screens.SetStartupPrompts(&m_members->prompts);
  QObject::connect(&screens, &ScreenManager::LanguageChanging, &screens,
                   [] { ChoreThemes::ThemeInfo::ResetThemeInfos(); });
}

void App::Start() {
  m_members->themes.Start();
  m_members->window.show();
  m_members->services.Start(m_members->flow);
}

CanvasWindow& App::Window() { return m_members->window; }

ScreenManager& App::Screens() { return *m_members->screens; }

// The flow goes first, since errors that it still holds would be routed to the screens.
App::~App() { m_members->services.Stop(); }

}  // namespace kelvo
