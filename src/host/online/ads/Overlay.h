#pragma once

#include <string_view>

#include "platform/scene/Node.h"

/// Something that the platform shows over the game, whose time stands still meanwhile.
class Overlay : public Component {
 public:
  /// Throws `DataError` when the template is missing or broken.
  template <class T>
  static T& Open(std::string_view templatePath) {
    return dynamic_cast<T&>(OpenTemplate(templatePath));
  }

 protected:
  void OnShow() override;
  void OnHide() override;
  void Close();

 private:
  static Overlay& OpenTemplate(std::string_view path);
};
