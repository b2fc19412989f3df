// The left Alt key held down on the test's X server while the object lives.
#pragma once

class HeldAltKey {
 public:
  HeldAltKey();
  ~HeldAltKey();
  HeldAltKey(const HeldAltKey&) = delete;
  HeldAltKey& operator=(const HeldAltKey&) = delete;

 private:
  void* display_;
  unsigned char code_;
};
