// Shows its child "on" or its child "off", whichever it has. Attribute: on.
#pragma once

#include "engine/ui/button.h"

namespace Hearth::Engine {

class Toggle : public Button {
 public:
  Listeners<bool> Changed;

  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);
  void SetOnWithoutNotify(bool isOn);

  void OnPointerClick(const Touch& touch) override;

 protected:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;
  void OnCreate() override;

 private:
  bool _isOn = false;
  Ref<Node> _on, _off;
};

}  // namespace Hearth::Engine
