#include "platform/framework/mends/Mends.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/AlertLayout.h"
#include "platform/framework/mends/ArrowlessScrollers.h"
#include "platform/framework/mends/ChordKeys.h"
#include "platform/framework/mends/ClickedMenus.h"
#include "platform/framework/mends/CollectionAndAspect.h"
#include "platform/framework/mends/CommandKey.h"
#include "platform/framework/mends/CueTexts.h"
#include "platform/framework/mends/DisabledTemplates.h"
#include "platform/framework/mends/DispatchFailures.h"
#include "platform/framework/mends/ImageRepresentations.h"
#include "platform/framework/mends/KeptFrames.h"
#include "platform/framework/mends/KeypadEnter.h"
#include "platform/framework/mends/MenuKeys.h"
#include "platform/framework/mends/ModalSessionsOnQuit.h"
#include "platform/framework/mends/MutableContents.h"
#include "platform/framework/mends/PlainDefaultButtons.h"
#include "platform/framework/mends/RetiredToolbars.h"
#include "platform/framework/mends/TextContainerTies.h"
#include "platform/framework/mends/TextViewsWithoutLayout.h"
#include "platform/framework/mends/ToolTipRoom.h"
#include "platform/framework/mends/ToolbarLayout.h"
#include "platform/framework/mends/ToolbarSelection.h"
#include "platform/framework/mends/ToolbarsOffBeforeDealloc.h"
#include "platform/framework/mends/WindowManagerClose.h"
#include "platform/framework/mends/WindowManagerMinimize.h"
#include "platform/framework/mends/WindowMenuBar.h"

namespace mends {

// Where two mends replace one method, the later one wraps the earlier: the order below is the order
// they were taken in before they were listed here. Two are taken at other moments: DimmedDrawing wraps
// the drawing of each class of view as a view of it is first dimmed (drawDimmedWhen), and the theme
// replaces GNUstep's theme loader where a theme bundle is used (appkit::useTheme).
void install() {
  static const bool installed = [] {
    // First, as the native wrappers' shims (shims::install) take them when the wrappers register:
    appkit::installImageRepresentations();  // removing a nil representation from an image removes none
    appkit::installTextContainerTies();       // a text view and its container let each other go
    appkit::installTextViewsWithoutLayout();  // a text view without a layout manager answers nil and zero
    appkit::installToolbarLayout();         // a toolbar's flexible spaces share its room without overrunning it
    appkit::installToolbarSelection();      // a toolbar's selected item shows on a darker ground
    appkit::installDisabledTemplates();     // a disabled button's template picture is clearly dimmed
    appkit::installRetiredToolbars();       // a toolbar whose owner has gone leaves its identifier's group
    appkit::installMutableContents();       // a mutable array or dictionary read from a URL is mutable
    // The mends the making of the application needs at their moments (appkit::application): before
    // it, Control as the command key (CommandKey) and minimized windows left to the window manager
    // (WindowManagerMinimize), which the display server reads as it opens; after its back end has
    // loaded, the display server's queued events served at once (QueuedEvents), the modifier keys of
    // the event being handled kept (EventModifiers), under the main menu's keys below, and each key
    // event's modifiers taken from the X state it carries (KeyStateModifiers).
    appkit::application();
    // Then, the theme's drawing (also taken where a theme is used, appkit::useTheme):
    appkit::showDefaultButtonsPlain();  // a default button shows its caption without GNUstep's return arrow
    appkit::makeScrollersArrowless();   // scrollers are a knob in a trough, without arrow buttons
    appkit::giveToolTipsRoom();         // a tool tip's panel holds its last letter (before the window sizes below)
    // Windows, keys and menus:
    WindowManagerClose::Take();                 // the window manager's close reaches every window
    WindowManagerMinimize::Take();              // its minimize does not lose a window without a minimize button
    ChordKeys::Take();                          // a Ctrl or Alt chord types no control character into a text
    KeypadEnter::Take();                        // keypad Enter presses a focused button as Return does
    ClickedMenus::Take();                       // a click opens a pop-up or context menu and leaves it open
    appkit::labelShortcutsAsLinux();            // menus label shortcuts "Ctrl+W", not "#w"
    appkit::endEnclosingModalSessionsOnQuit();  // a quit ends every nested modal session, not the innermost only
    MenuKeys::Take();                           // Alt and a head's first letter open the main menu
    appkit::keepMainMenusOwnItems();            // the main menu keeps its own items and shows in the windows only
    KeptFrames::Take();                         // a window's frame kept under its name comes back as it was
    appkit::wrapAlertTexts();                   // an alert's message wraps instead of running off the panel
    appkit::drawCueTexts();                     // an empty text field shows its cue text
    ToolbarsOffBeforeDealloc::Take();           // a window's toolbar is off before the window is freed
    CollectionAndAspect::Take();                // a window's collection behaviour and aspect ratios are kept and told
    // Last, as it wraps the application's sendEvent:, which mends above replace too:
    appkit::reportDispatchFailures();  // what an event's handling raises reaches the unhandled-exception handler
    return true;
  }();
  (void)installed;
}

}  // namespace mends
