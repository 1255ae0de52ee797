#include "app/app.h"

#include "app/screen_flow.h"
#include "app/services.h"
#include "controls/canvas_window.h"
#include "robot/chore_themes.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

struct App::Members {
  ChoreThemes themes;
  Services services;
  CanvasWindow window;
  ScreenManager* screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", window.Canvas());
  ScreenFlow flow{*screens};
};

App::App() : m_members(std::make_unique<Members>()) {
  ScreenManager& screens = *m_members->screens;
  RegisterScreens(screens);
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
