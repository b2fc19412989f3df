// The window's design, its settings, its toolbar and the look of the toolbar buttons.
#include "ui/history/wndHistory.h"

#include "app/AppTexts.h"
#include "app/BundlePictures.h"
#include "app/Keywords.h"
#include "common/GraphicExtensions.h"
#include "common/ToolbarExtensions.h"
#include "native/appkit/NSSearchField.h"
#include "native/appkit/NSToolbar.h"
#include "native/appkit/NSWindow.h"
#include "native/core/PushButtonExtension.h"
#include "native/core/WindowExtensions.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/PushButton.h"
#include "ui/controls/CanvasToolbar.h"
#include "ui/controls/HTMLViewerPro.h"
#include "ui/controls/ImplicitWindow.h"
#include "ui/controls/Placed.h"
#include "ui/controls/SuperListbox.h"
#include "ui/menus/MainMenubar.h"

namespace {

constexpr int kBottomBar = 24;

std::shared_ptr<PushButton> toolbarButton(int left, int tabIndex, bool enabled) {
  auto button = placed(std::make_shared<PushButton>(), left, -98, 32, 24, tabIndex);
  button->Enabled(enabled);
  return button;
}

std::shared_ptr<SuperListbox> list(int left, int width, int columns, int rowHeight, int tabIndex) {
  auto made = placed(std::make_shared<SuperListbox>(), left, -1, width, 378, tabIndex);
  made->LockBottom(true);
  made->ColumnCount(columns);
  made->DefaultRowHeight(rowHeight);
  made->Hierarchical = false;
  made->AlternatingRowColors = true;
  return made;
}

// An image of the application bundle: found by name, else read from the bundle's picture file.
std::shared_ptr<Cocoa::NSImage> bundleImage(std::shared_ptr<Cocoa::NSImage> named, const std::string& name) {
  if (named) return named;
  return Cocoa::NSImage::CreateFromPicture(BundlePictures::Cached(name));
}

void paintBottomBar(Graphics& g) {
  GraphicExtensions::DrawGradient(g, Color::FromHex(0xEAEAEA), Color::FromHex(0xCCCCCC), g.Width(), g.Height(), 0, 0,
                                  true);
  g.ForeColor = Color::FromHex(0xA0A0A0);
  g.DrawLine(0, 0, g.Width(), 0);
}

}  // namespace

wndHistory::wndHistory() {
  Layout();
  CreateControls();
}

std::shared_ptr<wndHistory> wndHistory::Implicit() { return ImplicitWindow<wndHistory>(); }

void wndHistory::Layout() {
  Title(AppTexts::kHistory());
  MenuBar(MainMenubar::Shared());
  Width(600);
  Height(400);
  MinWidth(64);
  MinHeight(64);
  MaxWidth(32000);
  MaxHeight(32000);
  Resizeable(true);
  CloseButton(true);
  Placement = PlacementParentScreen;
  MinimizeButton(true);
  // A kept frame replaces this when the window opens.
  Cocoa::NSWindow(Handle(), false).Center();
}

void wndHistory::CreateControls() { _CreateControls0(); }

// The controls in design order, each registered under its name, then their handlers.
void wndHistory::_CreateControls0() {
  cvsToolbar = placed(std::make_shared<CanvasToolbar>(), 0, -110, 600, 48, 4);
  cvsToolbar->LockRight(true);
  cvsToolbar->Transparent(true);
  cvsToolbar->TabStop = false;
  cvsToolbar->Visible(false);
  btnMagnet = toolbarButton(56, 1, false);
  btnFile = toolbarButton(92, 2, false);
  btnWebLink = toolbarButton(128, 3, false);
  srchField = placed(std::make_shared<Cocoa::NSSearchField>(), 430, -98, 150, 24, 5);
  btnShowBrowser = toolbarButton(394, 4, true);
  btnRefreshFeeds = toolbarButton(20, 0, true);
  lstFeeds = list(0, 200, 1, 24, 0);
  lstFeedItems = list(199, 401, 5, 32, 1);
  lstFeedItems->LockRight(true);
  lstFeedItems->ColumnWidths("100%, *");
  WebBrowserView = placed(std::make_shared<HTMLViewerPro>(), 199, 429, 401, 219, 2);
  WebBrowserView->LockRight(true);
  WebBrowserView->LockBottom(true);
  WebBrowserView->Visible(false);
  cvsBottomBar = placed(std::make_shared<Canvas>(), 0, 400 - kBottomBar, 600, kBottomBar, 6);
  cvsBottomBar->LockTop(false);
  cvsBottomBar->LockRight(true);
  cvsBottomBar->LockBottom(true);
  cvsBottomBar->TabStop = false;
  lblFeedItemCount = placed(std::make_shared<Label>(), 480, 400 - kBottomBar, 100, kBottomBar, 3);
  lblFeedItemCount->LockLeft(false);
  lblFeedItemCount->LockTop(false);
  lblFeedItemCount->LockRight(true);
  lblFeedItemCount->LockBottom(true);
  lblFeedItemCount->TextAlign(Label::AlignCenter);
  lblFeedItemCount->TextSize(10);
  lblFeedItemCount->TextColor(Color::FromHex(0x000000));

  const std::initializer_list<std::pair<const char*, std::shared_ptr<RectControl>>> named{
      {"cvsToolbar", cvsToolbar},         {"btnMagnet", btnMagnet},
      {"btnFile", btnFile},               {"btnWebLink", btnWebLink},
      {"srchField", srchField},           {"btnShowBrowser", btnShowBrowser},
      {"btnRefreshFeeds", btnRefreshFeeds}, {"lstFeeds", lstFeeds},
      {"lstFeedItems", lstFeedItems},     {"WebBrowserView", WebBrowserView},
      {"cvsBottomBar", cvsBottomBar},     {"lblFeedItemCount", lblFeedItemCount}};
  for (const auto& [name, control] : named) {
    control->Name = name;
    AddControl(control);
  }
  HookUpEvents();
}

void wndHistory::HookUpEvents() {
  btnMagnet->Open = [this] { btnMagnet_Open(); };
  btnMagnet->Action = [this] { btnMagnet_Action(); };
  btnFile->Open = [this] { btnFile_Open(); };
  btnFile->Action = [this] { btnFile_Action(); };
  btnWebLink->Open = [this] { btnWebLink_Open(); };
  btnWebLink->Action = [this] { btnWebLink_Action(); };
  srchField->Action = [this] { srchField_Action(); };
  btnShowBrowser->Open = [this] { btnShowBrowser_Open(); };
  btnShowBrowser->Action = [this] { btnShowBrowser_Action(); };
  btnRefreshFeeds->Open = [this] { btnRefreshFeeds_Open(); };
  btnRefreshFeeds->Action = [this] { btnRefreshFeeds_Action(); };
  lstFeeds->Change = [this] { lstFeeds_Change(); };
  lstFeeds->Open = [this] { lstFeeds_Open(); };
  lstFeeds->ConstructContextualMenu = [this](MenuItem& base, int x, int y) {
    return lstFeeds_ConstructContextualMenu(base, x, y);
  };
  lstFeeds->ContextualMenuAction = [this](MenuItem& item) { return lstFeeds_ContextualMenuAction(item); };
  lstFeedItems->Change = [this] { lstFeedItems_Change(); };
  lstFeedItems->Open = [this] { lstFeedItems_Open(); };
  lstFeedItems->ConstructContextualMenu = [this](MenuItem& base, int x, int y) {
    return lstFeedItems_ConstructContextualMenu(base, x, y);
  };
  lstFeedItems->ContextualMenuAction = [this](MenuItem& item) { return lstFeedItems_ContextualMenuAction(item); };
  lstFeedItems->CellTextPaint = [this](Graphics& g, int row, int column, int x, int y) {
    return lstFeedItems_CellTextPaint(g, row, column, x, y);
  };
  lstFeedItems->KeyDown = [this](const std::string& key) { return lstFeedItems_KeyDown(key); };
  lstFeedItems->KeyUp = [this](const std::string& key) { lstFeedItems_KeyUp(key); };
  cvsBottomBar->Paint = paintBottomBar;
}

void wndHistory::Event_Settings() {
  PrefFrameName = "wndHistory";
  PrefToolbarName = "NSToolbarHistory";
  auto self = std::static_pointer_cast<Window>(shared_from_this());
  WindowExtensions::BorderBottomThickness(self, kBottomBar);
  WindowExtensions::TitleVisible(self, false);
  WindowPro::Event_Settings();
}

bool wndHistory::Event_ConstructToolbar(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar) {
  using namespace CocoaToolbar;
  toolbar->AllowsUserCustomization(false);
  toolbar->AutosavesConfiguration(true);
  toolbar->DisplayMode(NSToolbar::NSToolbarDisplayMode::IconOnly);
  toolbar->DefaultItems({btnRefreshFeeds->Name, btnMagnet->Name, btnFile->Name, btnWebLink->Name,
                         NSToolbarFlexibleSpaceItemIdentifier(), btnShowBrowser->Name, srchField->Name});
  toolbar->AllowedItems({NSToolbarSpaceItemIdentifier(), NSToolbarFlexibleSpaceItemIdentifier(),
                         NSToolbarCustomizeToolbarItemIdentifier(), NSToolbarSeparatorItemIdentifier(),
                         btnRefreshFeeds->Name, btnMagnet->Name, btnFile->Name, btnWebLink->Name, btnShowBrowser->Name,
                         srchField->Name});
  ToolbarExtensions::AddControl(toolbar, btnRefreshFeeds, "Refresh", "Refresh", "");
  ToolbarExtensions::AddControl(toolbar, btnMagnet, kMagnet(), kOpenMagnet(), "");
  ToolbarExtensions::AddControl(toolbar, btnFile, kTorrent(), kOpenFile(), "");
  ToolbarExtensions::AddControl(toolbar, btnWebLink, kWebLink(), kOpenWeb(), "");
  ToolbarExtensions::AddControl(toolbar, btnShowBrowser, kShowBrowser(), "", "");
  ToolbarExtensions::AddControl(toolbar, srchField, Keywords::kSearch(), "", "");
  WindowPro::Event_ConstructToolbar(toolbar);
  return true;
}

// A button's entry in the toolbar's overflow menu acts as the button would (the toolbar keeps the
// entry enabled with the button).
void wndHistory::Event_ToolbarActions(const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>& item) {
  for (const auto& button : {btnRefreshFeeds, btnMagnet, btnFile, btnWebLink, btnShowBrowser})
    if (button->Name == identifier && button->Enabled()) button->Event_Action();
  WindowPro::Event_ToolbarActions(identifier, item);
}

void wndHistory::giveLook(const std::shared_ptr<PushButton>& button, const std::shared_ptr<Cocoa::NSImage>& image) {
  button->Width(32);
  PushButtonExtension::BezelStyle(button, ControlExtension::NSBezelStyle::TexturedRounded);
  if (!image) return;
  PushButtonExtension::Image(button, image);
  // The button holds an image of its own: the flag and the size go on that one.
  auto held = PushButtonExtension::Image(button);
  if (held->Id() == nullptr) return;
  if (held->RespondsToSelector("setTemplate:")) held->Template(true);
  // Symbolic pictures of a current desktop's toolbar: 16 pixels square.
  PushButtonExtension::Image(button)->Size(Cocoa::NSMakeSize(16, 16));
}

void wndHistory::btnRefreshFeeds_Open() {
  giveLook(btnRefreshFeeds, bundleImage(Cocoa::NSImage::RefreshTemplate(), "NSRefreshTemplate"));
}
void wndHistory::btnMagnet_Open() {
  giveLook(btnMagnet, Cocoa::NSImage::CreateFromPicture(BundlePictures::toolicon_magnet()));
}
void wndHistory::btnFile_Open() {
  giveLook(btnFile, Cocoa::NSImage::CreateFromPicture(BundlePictures::toolicon_file()));
}
void wndHistory::btnWebLink_Open() {
  giveLook(btnWebLink, Cocoa::NSImage::CreateFromPicture(BundlePictures::toolicon_link()));
}
void wndHistory::btnShowBrowser_Open() {
  giveLook(btnShowBrowser, bundleImage(Cocoa::NSImage::LoadByName("toolicon_layout"), "toolicon_layout"));
}
