#pragma once
// Parameters handed to a dialog's Setup: the empty base and the three of
// the simple dialogs. A dialog reads its own kind and ignores any other.

#include <memory>
#include <string>

#include "engine/core/event.h"

namespace fighter {

class DialogParams {
 public:
  virtual ~DialogParams() = default;
};

using DialogParamsPtr = std::shared_ptr<DialogParams>;

class MessageDialogParams : public DialogParams {
 public:
  MessageDialogParams() = default;
  explicit MessageDialogParams(std::string message) : msg(std::move(message)) {}
  std::string msg;
};

class MessageWithOptionDialogParams : public DialogParams {
 public:
  std::string msg;
  engine::Action<> OnOptionButton;  ///< may be none
  engine::Action<> OnBackButton;    ///< may be none
  std::string option;               ///< the option button's caption
  std::string defaultOption;        ///< the close button's caption; empty keeps the template's
};

class YesNoDialogParams : public DialogParams {
 public:
  std::string msg;
  engine::Action<> OnYesOption;  ///< may be none
  engine::Action<> OnNoOption;   ///< may be none
};

}  // namespace fighter
