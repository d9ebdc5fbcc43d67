#pragma once
// A window that takes every menu and accelerator command while it holds the
// keyboard focus (the text viewers): the frame sends the command there first.
namespace kemx {

class FocusedCommandReceiver {
 public:
  virtual ~FocusedCommandReceiver() = default;
  virtual void ReceiveCommand(int command) = 0;
};

}  // namespace kemx
