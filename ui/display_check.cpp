#include "display_check.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Qt may report from a thread of its own while the application object is made.
std::mutex heldLock;

std::vector<HeldMessage>& held() {
    static std::vector<HeldMessage> messages;
    return messages;
}

// The context's texts as Qt gave them: a missing one stays missing.
const char* orNull(const QByteArray& text) {
    return text.isNull() ? nullptr : text.constData();
}

// The German line for a start that failed for want of a display, or an empty
// text when the platform Qt was told to use needs none (offscreen, eglfs, a
// misspelt name): such a failure is not the display's and stays Qt's own.
std::string missingDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    struct Display {
        const char* variable;
        const char* platform;
    };
    std::vector<std::string> named;
    std::vector<std::string> unset;
    bool concerned = false;
    for (const Display display :
         {Display{"DISPLAY", "xcb"}, Display{"WAYLAND_DISPLAY", "wayland"}}) {
        // Without a choice the pick is Qt's, X11 or Wayland: either may be meant.
        if (!platform.isEmpty() && !platform.contains(display.platform)) {
            continue;
        }
        concerned = true;
        const QByteArray value = qgetenv(display.variable);
        if (value.isEmpty()) {
            unset.emplace_back(display.variable);
        } else {
            named.push_back("„" + value.toStdString() + "“");
        }
    }
    if (!concerned) {
        return {};
    }
    std::string line = "Quorvane braucht eine grafische Oberfläche (X11 oder Wayland), ";
    if (named.empty()) {
        line += unset.size() == 1 ? "aber " + unset[0] + " ist nicht gesetzt."
                                  : "aber keine Anzeige ist angegeben: weder " + unset[0] +
                                        " noch " + unset[1] + " ist gesetzt.";
    } else if (named.size() == 1) {
        line += "aber die Anzeige " + named[0] + " antwortet nicht.";
    } else {
        line += "aber weder die Anzeige " + named[0] + " noch " + named[1] + " antwortet.";
    }
    return line + "\n";
}

}  // namespace

DisplayCheck::DisplayCheck() {
    previous_ = qInstallMessageHandler(&DisplayCheck::hold);
}

DisplayCheck::~DisplayCheck() {
    passed();
}

void DisplayCheck::passed() {
    if (previous_ == nullptr) {
        return;
    }
    qInstallMessageHandler(previous_);
    handOn();
    previous_ = nullptr;
}

void DisplayCheck::hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        const std::lock_guard lock(heldLock);
        held().push_back(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // A fatal message while the application object is made is Qt giving up
    // on every platform it tried.
    const std::string line = missingDisplay();
    if (line.empty()) {
        handOn();
        previous_(type, context, text);
        return;
    }
    std::fputs(line.c_str(), stderr);
    // Ends at once, without the abort that would follow this handler.
    std::_Exit(1);
}

void DisplayCheck::handOn() {
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& message : held()) {
        const QMessageLogContext context(orNull(message.file), message.line,
                                         orNull(message.function), orNull(message.category));
        previous_(message.type, context, message.text);
    }
    held().clear();
}
