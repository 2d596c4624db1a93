/*
 * Answers from the layouts and the display at each call and stores nothing, so a changed screen
 * type shows at once.
 */
#include "ui/ui_context.h"

#include "core/layouts/layouts.h"
#include "graphics/display/display.h"
#include "graphics/view/view_grid.h"

ScreenType UiContext::GetScreenType() const { return layouts.GetScreenType(); }

bool UiContext::IsSmallScreen() const {
  return GetScreenType() == ScreenType::Square || IsTinyScreen();
}

Rect UiContext::ViewRect() const { return display.ViewGrid().view; }
