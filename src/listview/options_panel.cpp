#include "listview/options_panel.h"

namespace mervatil {

OptionsChoice ChoiceFor(int commandMode) {
  switch (commandMode) {
    case 2:
      return OptionsChoice::Sort;
    case 3:
      return OptionsChoice::Export;
    default:
      return OptionsChoice::Drop;
  }
}

int OptionToMark(int storedOption) {
  return storedOption < 0 ? 0 : storedOption;
}

}  // namespace mervatil
