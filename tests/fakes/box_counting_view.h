#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "view.h"

namespace quorvane::test {

// A view without a window that only counts the error boxes it is asked to
// show, for driving Konvert where nothing else of the window matters.
class BoxCountingView : public View {
  public:
    std::int32_t SpinEdit1Value() const override { return 10; }
    std::int32_t SpinEdit2Value() const override { return 16; }
    void setSpinEdit1Value(std::int32_t) override {}
    void setSpinEdit2Value(std::int32_t) override {}
    std::string zahlText() const override { return {}; }
    void setLabel12Caption(std::string_view) override {}
    void setLabel13Caption(std::string_view) override {}
    void setErgText(std::string_view) override {}
    void setBinText(std::string_view) override {}
    void showErrorBox(std::string_view) override { ++boxes; }

    int boxes = 0;
};

}  // namespace quorvane::test
