#pragma once

#include "view.h"

class TForm1;

// The conversion's view of the window: its nine operations read and set the
// controls of a TForm1, and its error box opens over that window.
class FormView : public quorvane::View {
  public:
    explicit FormView(TForm1& form) : form_(form) {}

    std::int32_t SpinEdit1Value() const override;
    std::int32_t SpinEdit2Value() const override;
    void setSpinEdit1Value(std::int32_t value) override;
    void setSpinEdit2Value(std::int32_t value) override;

    std::string zahlText() const override;

    void setLabel12Caption(std::string_view text) override;
    void setLabel13Caption(std::string_view text) override;
    void setErgText(std::string_view text) override;
    void setBinText(std::string_view text) override;

    void showErrorBox(std::string_view text) override;

  private:
    TForm1& form_;
};
