#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

// Everything the conversion asks of the window: the nine control properties
// it reads or writes, and the modal error box. Texts are UTF-8.
class View {
  public:
    virtual ~View() = default;

    // The selectors' values as they report them; the conversion clamps them itself.
    virtual std::int32_t SpinEdit1Value() const = 0;
    virtual std::int32_t SpinEdit2Value() const = 0;
    virtual void setSpinEdit1Value(std::int32_t value) = 0;
    virtual void setSpinEdit2Value(std::int32_t value) = 0;

    virtual std::string zahlText() const = 0;

    virtual void setLabel12Caption(std::string_view text) = 0;
    virtual void setLabel13Caption(std::string_view text) = 0;
    virtual void setErgText(std::string_view text) = 0;
    virtual void setBinText(std::string_view text) = 0;

    // Shows `text` in a modal error box and returns once the user has closed it.
    virtual void showErrorBox(std::string_view text) = 0;
};

}  // namespace quorvane
