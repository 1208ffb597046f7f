#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "view.h"

namespace quorvane::test {

// A view without a window: answers reads from its fields and writes down every
// operation, in order, as one line each ("set erg: FF", "box: ...").
class RecordingView : public View {
  public:
    std::int32_t spin1 = 10;
    std::int32_t spin2 = 16;
    std::string zahl = "1";
    // Reads are logged as well: their order against the writes is part of the contract.
    mutable std::vector<std::string> log;
    // Runs while an error box is open, after it has been logged: what the
    // window could deliver from inside the box's own event loop.
    std::function<void()> whileBoxOpen;

    std::int32_t SpinEdit1Value() const override {
        note("read SpinEdit1");
        return spin1;
    }
    std::int32_t SpinEdit2Value() const override {
        note("read SpinEdit2");
        return spin2;
    }
    void setSpinEdit1Value(std::int32_t value) override {
        spin1 = value;
        note("set SpinEdit1: " + std::to_string(value));
    }
    void setSpinEdit2Value(std::int32_t value) override {
        spin2 = value;
        note("set SpinEdit2: " + std::to_string(value));
    }
    std::string zahlText() const override {
        note("read zahl");
        return zahl;
    }
    void setLabel12Caption(std::string_view text) override { set("Label12", text); }
    void setLabel13Caption(std::string_view text) override { set("Label13", text); }
    void setErgText(std::string_view text) override { set("erg", text); }
    void setBinText(std::string_view text) override { set("Bin", text); }
    void showErrorBox(std::string_view text) override {
        note("box: " + std::string(text));
        if (whileBoxOpen) {
            whileBoxOpen();
        }
    }

    // The text `control` shows now: the last one written to it, kept across log.clear().
    std::string shown(const std::string& control) const {
        const auto it = texts_.find(control);
        return it == texts_.end() ? "<unset>" : it->second;
    }

    int boxes() const {
        int n = 0;
        for (const auto& line : log) {
            n += line.starts_with("box: ") ? 1 : 0;
        }
        return n;
    }

  private:
    void set(const std::string& control, std::string_view text) {
        texts_[control] = text;
        note("set " + std::string(control) + ": " + std::string(text));
    }
    void note(std::string line) const { log.push_back(std::move(line)); }

    std::map<std::string, std::string> texts_;
};

}  // namespace quorvane::test
