// The About window: the application icon, name and version, contact and web-site links, the
// copyright notice and the bundle's credits over a grey gradient, at a fixed 472 x 256. File > Close
// closes it while it is in front.
#pragma once

#include "app/LocalizableText.h"
#include "platform/framework/gui/Window.h"

#include <memory>
#include <string>

class Canvas;
class CanvasLogo;
class Graphics;
class Label;
class LinkLabelCanvas;
class TextArea;

class wndAbout : public Window {
 public:
  static constexpr LocalizableText kVersion{"wndAbout.kVersion", "Version"};
  static constexpr LocalizableText kContact{"wndAbout.kContact", "Contact"};
  static constexpr LocalizableText kWebSite{"wndAbout.kWebSite", "Web Site"};

  wndAbout();
  // The open About window, or a new one.
  static std::shared_ptr<wndAbout> Implicit();

  std::shared_ptr<CanvasLogo> cvsLogo() const { return cvsLogo_; }
  std::shared_ptr<Label> lblAppName() const { return lblAppName_; }
  std::shared_ptr<Label> lblVersion() const { return lblVersion_; }
  std::shared_ptr<LinkLabelCanvas> linkMailMe() const { return linkMailMe_; }
  std::shared_ptr<LinkLabelCanvas> linkWebsite() const { return linkWebsite_; }
  std::shared_ptr<Label> lblCopyright() const { return lblCopyright_; }
  std::shared_ptr<TextArea> edtCredits() const { return edtCredits_; }

  // The background: a vertical gradient over the whole of `g`, light grey at the top to a darker
  // grey at the bottom.
  virtual void Event_Paint(Graphics& g);
  // Closes the window; True.
  bool _FileClose_Action();

 protected:
  // The version shown after kVersion.
  virtual std::string prettyVersion() const;
  // The RTF shown as the credits.
  virtual std::string credits() const;

  void lblVersion_Open();
  void edtCredits_Open();

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void AddMenuHandlers();

  // Under every control: raises the window's Paint.
  std::shared_ptr<Canvas> background_;
  std::shared_ptr<CanvasLogo> cvsLogo_;
  std::shared_ptr<Label> lblAppName_;
  std::shared_ptr<Label> lblVersion_;
  std::shared_ptr<LinkLabelCanvas> linkMailMe_;
  std::shared_ptr<LinkLabelCanvas> linkWebsite_;
  std::shared_ptr<Label> lblCopyright_;
  std::shared_ptr<TextArea> edtCredits_;
};
